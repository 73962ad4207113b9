/*
 * Holds the wizard together: the sheet owns the pages and the state they share, which is the file
 * path, the roll flag and the finish message with its error flag. CheckFirmwareFile has to run
 * first, because it stores the path that the later reads of header words and bytes go by. Those
 * reads build a new FirmwareFile each time, so no file stays open between pages. ShowErrorMessage
 * serves the pages as their common warning box.
 */
#include "firmware/FirmUpSheet.h"

#include <QApplication>
#include <QWidget>

#include "firmware/FirmUpApp.h"
#include "firmware/ResourceIds.h"
#include "kit/AboutDlg.h"
#include "kit/SheetHelpers.h"
#include "kit/UiTexts.h"
#include "platform/TextConversion.h"
#include "ui/Bitmap.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

namespace firmware {

CFirmUpSheet::CFirmUpSheet(CZubFirmUpApp& app, std::u16string caption)
    : PropertySheet(std::move(caption)),
      app_(app),
      selectFile_(*this),
      first_(*this),
      selectPrinter_(*this),
      oneTime_(*this),
      finish_(*this),
      confirm_(*this) {
  // The order decides where a page leads when its OnWizardNext returns 0, and PageIndexOfTemplate
  // repeats it. The confirmation comes after the finish page and is reached by its template id.
  AddPage(selectFile_);
  AddPage(first_);
  AddPage(selectPrinter_);
  AddPage(oneTime_);
  AddPage(finish_);
  AddPage(confirm_);
  SetIcon(Resources(), kProgramIcon);
  SetWizardMode();
  m_rollFile = 0;
  m_finishIsError = 0;
  std::u16string aboutItem;
  if (kit::LoadUiString(kAboutMenuString, aboutItem) == 0) kit::AppendAboutItem(*this, aboutItem);
}

CFirmUpSheet::~CFirmUpSheet() = default;

bool CFirmUpSheet::IsDemoMode() const { return app_.IsDemoMode() != 0; }

// The array must keep the order of the AddPage calls, or the index names the wrong page. An
// unknown template gives -1.
int CFirmUpSheet::PageIndexOfTemplate(int templateId) const {
  const ui::PropertyPage* pages[] = {&selectFile_, &first_, &selectPrinter_, &oneTime_, &finish_, &confirm_};
  for (int i = 0; i < 6; ++i) {
    if (pages[i]->TemplateId() == templateId) return i;
  }
  return -1;
}

FirmwareFile CFirmUpSheet::File() const { return FirmwareFile(platform::Utf16ToUtf8Lossy(m_firmwarePath)); }

bool CFirmUpSheet::CheckFirmwareFile(const std::u16string& path) {
  // Stored before the check, so a refused path also replaces the earlier one.
  m_firmwarePath = path;
  // A path that is not valid UTF-16 names no file here.
  const std::optional<std::string> utf8 = platform::Utf16ToUtf8(path);
  if (!utf8) return false;
  const FileCheck check = firmware::CheckFirmwareFile(*utf8);
  // Changed only when the header was recognised; a file refused before that leaves the flag of the
  // last one.
  if (check.roll) m_rollFile = *check.roll ? 1 : 0;
  return check.accepted;
}

uint32_t CFirmUpSheet::ReadHeaderWord(uint32_t index) const { return File().ReadWord(index); }

bool CFirmUpSheet::ReadFileBytes(uint64_t offset, uint32_t length, uint8_t* buffer) const {
  // A null buffer is accepted only together with length 0.
  if (buffer == nullptr && length != 0) return false;
  return File().ReadBytes(offset, std::span<uint8_t>(buffer, length));
}

uint32_t CFirmUpSheet::GetFileFirmwareVersion() const { return ReadHeaderWord(kFileVersionWord); }

void CFirmUpSheet::SetFinishMessage(uint32_t stringId, int32_t isError) {
  kit::LoadUiString(stringId, m_finishMessage);
  m_finishIsError = isError;
}

void CFirmUpSheet::ClearFinishMessage() {
  m_finishMessage.clear();
  m_finishIsError = 0;
}

int32_t CFirmUpSheet::GetFinishMessage(std::u16string& text) const {
  text = m_finishMessage;
  return m_finishIsError;
}

void CFirmUpSheet::SetWizardButtonsDeferred(uint32_t flags) {
  kit::SetWizardButtonsDeferred(*this, flags, kDeferredButtonsMs, false);
}

void CFirmUpSheet::EnableCancelButton(bool enabled) { EnableCancel(enabled); }

void CFirmUpSheet::ApplyEmphasisFont(ui::Window& control) { m_fontSize.ApplyLargeBoldFont(control); }

void CFirmUpSheet::OnTimer(uintptr_t id) { kit::OnTimer(*this, id); }

void CFirmUpSheet::OnSysCommand(unsigned command) {
  // Commands the kit does not take go on to the base class, or the ordinary system menu entries
  // would stop working.
  if (!kit::OnSysCommand(command, [this] { ShowAbout(); })) PropertySheet::OnSysCommand(command);
}

void CFirmUpSheet::ShowAbout() {
  kit::CAboutDlg about(Resources(), kAboutTemplate, [](kit::CAboutDlg& dialog) {
    kit::SetControlText(dialog.Item(kAboutName), kAboutNameString);
    kit::SetControlText(dialog.Item(kAboutNotice), kAboutNoticeString);
    if (auto* banner = dialog.ItemAs<ui::Picture>(kAboutPicture)) banner->ScaleByScreen();
  }, this);
  about.DoModal();
}

// Returns 0 once the box was shown, or the load error without showing anything. A code other than
// 0 is added in brackets, so -5 ends the text with " (-5)".
int ShowErrorMessage(uint32_t stringId, int32_t code) {
  std::u16string text;
  const int result = kit::LoadUiString(stringId, text);
  if (result != 0) return result;
  if (code != 0) {
    const std::string number = std::to_string(code);
    // Copying char by char is enough here, as the number holds only ASCII digits and a sign.
    text += u" (" + std::u16string(number.begin(), number.end()) + u")";
  }
  ui::Window* owner = nullptr;
  if (ui::App* app = ui::App::Current()) owner = app->MainWindow();
  // Without a main window the active Qt window becomes the owner, so the box does not open
  // unattached while one is there.
  if (owner == nullptr && QApplication::instance() != nullptr) owner = ui::Window::FromWidget(QApplication::activeWindow());
  ui::MessageBox(owner, text, kMessageTitle, ui::MB_OK | ui::MB_ICONWARNING);
  return 0;
}

}  // namespace firmware
