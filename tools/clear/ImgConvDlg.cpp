/*
 * Drives the main dialog, which converts dropped files one after another, and the About box, which
 * it opens from an item added to its system menu. Each dialog is given the language when
 * constructed and fills its texts in OnInitDialog; a string that cannot be loaded leaves the
 * template's text standing.
 */
#include "ImgConvDlg.h"

#include "ClearIds.h"
#include "ImgConvApp.h"
#include "WhiteTransparent.h"
#include "platform/TextConversion.h"
#include "ui/Bitmap.h"
#include "ui/Screen.h"
#include "ui/SystemMenu.h"
#include "ui_modules/ClearModule.h"

namespace lumclear {

CImgConvDlg::CImgConvDlg(uint16_t language, ui::Window* owner)
    : ui::Dialog(ClearModule(), kMainDialogId, owner), language_(language) {}

bool CImgConvDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  std::u16string about;
  // Without a text there is no About item at all, rather than a blank one.
  if (LoadLocalizedString(language_, kAboutMenuString, about) == 0 && !about.empty()) {
    ui::AppendSystemMenuItem(*this, kAboutCommand, about);
  }
  ui::SetWindowIcons(*this, ClearModule(), kProgramIconId);
  SetLocalizedText(this, language_, kTitleString);
  SetLocalizedText(Item(kFirstTextId), language_, kDropString);
  SetLocalizedText(Item(kSecondTextId), language_, kExplanationString);
  return true;
}

void CImgConvDlg::OnSysCommand(unsigned command) {
  // Windows keeps the low four bits of a system command for itself, so an item's id must have them
  // clear, as 16 does.
  if ((command & ui::kSystemMenuCommandMask) == kAboutCommand) {
    CAboutDlg about(language_, this);
    about.DoModal();
    return;
  }
  ui::Dialog::OnSysCommand(command);
}

void CImgConvDlg::OnDropFileList(const std::vector<std::u16string>& files) {
  ui::WaitCursor wait;
  for (const std::u16string& file : files) {
    const std::optional<std::string> input = platform::Utf16ToUtf8(file);
    // A name that is not valid UTF-16 is skipped, and the files after it are still converted.
    if (!input) continue;
    MakeWhiteTransparent(*input, OutputPathFor(*input));
  }
}

CAboutDlg::CAboutDlg(uint16_t language, ui::Window* owner)
    : ui::Dialog(ClearModule(), kAboutDialogId, owner), language_(language) {}

bool CAboutDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetLocalizedText(this, language_, kTitleString);
  SetLocalizedText(Item(kFirstTextId), language_, kAboutFirstLineString);
  SetLocalizedText(Item(kSecondTextId), language_, kAboutSecondLineString);
  // The banner grows with the screen's density from its top-left corner, in whole pixels.
  if (ui::Window* banner = Item(kBannerId)) {
    const ui::Rect place = banner->WindowRect();
    const int dpi = ui::ScreenDpi();
    // Multiplying first keeps the fraction: 330 pixels at 144 dpi become 330 * 144 / 96 = 495,
    // whereas 144 / 96 alone would be 1.
    banner->Move({place.left, place.top, place.left + place.Width() * dpi / 96, place.top + place.Height() * dpi / 96});
  }
  return true;
}

}  // namespace lumclear
