#include "firmware/FirmUpPages.h"

#include "firmware/FirmUpApp.h"
#include "firmware/FirmUpSheet.h"
#include "firmware/FirmwareFile.h"
#include "firmware/ResourceIds.h"
#include "kit/UiTexts.h"
#include "ui/CommonDialogs.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"

namespace firmware {
namespace {

constexpr std::u16string_view kVersionFormat = u"%01x.%02x.%04x";

// The text with its version placeholder filled; a text without one stays as it is, and nothing of
// the text is ever read as a format.
std::u16string WithVersion(std::u16string text, uint32_t version) {
  const size_t at = text.find(kVersionFormat);
  if (at != std::u16string::npos) text.replace(at, kVersionFormat.size(), FormatVersion(version));
  return text;
}

}  // namespace

CFirmUpSelectFile::CFirmUpSelectFile(CFirmUpSheet& sheet)
    : PropertyPage(Resources(), kSelectFileTemplate), sheet_(sheet) {}

bool CFirmUpSelectFile::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_NEXT);
  kit::SetControlText(Item(kSelectFileText), kSelectFileString);
  kit::SetControlText(Item(kBrowseButton), kBrowseString);
  return shown;
}

void CFirmUpSelectFile::TakePathFromBox() {
  if (ui::Window* box = Item(kPathBox)) m_path = box->GetText();
}

void CFirmUpSelectFile::OnBrowse() {
  TakePathFromBox();
  ui::FileDialogOptions options;
  options.open = true;
  options.filter = u"QWF File (*.qwf)|*.qwf|All files (*.*)|*.*||";
  options.defaultExtension = u"qwf";
  options.initialPath = m_path;
  options.confirmOverwrite = false;
  options.owner = nullptr;
  const std::optional<std::u16string> chosen = ui::FileDialog(options);
  if (!chosen) return;
  m_path = *chosen;
  if (ui::Window* box = Item(kPathBox)) {
    box->SetText(m_path);
    box->Invalidate();
  }
}

void CFirmUpSelectFile::OnCommand(int id, int code) {
  if (id == kBrowseButton && code == ui::BN_CLICKED) {
    OnBrowse();
    return;
  }
  PropertyPage::OnCommand(id, code);
}

intptr_t CFirmUpSelectFile::OnWizardNext() {
  TakePathFromBox();
  if (sheet_.CheckFirmwareFile(m_path)) return 0;
  ShowErrorMessage(kSelectQwfString, 0);
  return -1;
}

CFirmUpFirst::CFirmUpFirst(CFirmUpSheet& sheet) : PropertyPage(Resources(), kFirstTemplate), sheet_(sheet) {}

bool CFirmUpFirst::OnInitDialog() {
  PropertyPage::OnInitDialog();
  if (ui::Window* warning = Item(kWarningText)) sheet_.ApplyEmphasisFont(*warning);
  return true;
}

bool CFirmUpFirst::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_BACK | ui::PSWIZB_NEXT);
  std::u16string text;
  if (kit::LoadUiString(kUpgradeVersionString, text) == 0) {
    if (ui::Window* version = Item(kVersionText)) version->SetText(WithVersion(text, sheet_.GetFileFirmwareVersion()));
  }
  kit::SetControlText(Item(kWarningText), kWarningString);
  kit::SetControlText(Item(kCheckPointsText), kCheckPointsString);
  kit::SetControlText(Item(kFirstPointText), kFirstPointString);
  kit::SetControlText(Item(kSecondPointText), kSecondPointString);
  kit::SetControlText(Item(kThirdPointText), kThirdPointString);
  return shown;
}

bool CFirmUpFirst::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kWarningText) return PropertyPage::OnCtlColorStatic(control, colours);
  colours.text = ui::RGB(255, 0, 0);
  return true;
}

}  // namespace firmware
