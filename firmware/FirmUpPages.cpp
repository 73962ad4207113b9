/*
 * Runs the pages of the firmware upgrade wizard. Each OnSetActive sets the wizard buttons and
 * fills the texts, and the pages share the file, the printer name and the finish message through
 * the sheet. Where OnWizardNext is overridden it picks the way: 0 goes to the following page, -1
 * keeps the current one, a template id jumps to that page. A normal pass leads from the file to
 * its version notice and the printer list, then through the update and the confirmation to the
 * finish page, whose Next starts over at the file.
 */
#include "firmware/FirmUpPages.h"

#include "access/ModelPrinters.h"

#include "firmware/FirmUpApp.h"
#include "firmware/FirmUpSheet.h"
#include "firmware/FirmwareFile.h"
#include "firmware/ResourceIds.h"
#include "kit/UiTexts.h"
#include "ui/CommonDialogs.h"
#include "ui/Messages.h"
#include "ui/Controls.h"
#include "ui/OwnerDraw.h"
#include "ui/Screen.h"

namespace firmware {
namespace {

// Searched for literally in the loaded text, so it has to match the placeholder in the string
// resources character for character.
constexpr std::u16string_view kVersionFormat = u"%01x.%02x.%04x";

// The text with its version placeholder filled; a text without one stays as it is, and nothing of
// the text is ever read as a format.
std::u16string WithVersion(std::u16string text, uint32_t version) {
  const size_t at = text.find(kVersionFormat);
  // Only the first placeholder is replaced. Version 0x01020003 puts "1.02.0003" in its place.
  if (at != std::u16string::npos) text.replace(at, kVersionFormat.size(), FormatVersion(version));
  return text;
}

}  // namespace

CFirmUpSelectFile::CFirmUpSelectFile(CFirmUpSheet& sheet)
    : PropertyPage(Resources(), kSelectFileTemplate), sheet_(sheet) {}

bool CFirmUpSelectFile::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  // Posted, not sent, so the buttons are set after the activation has finished. There is no Back,
  // as this page comes first.
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_NEXT);
  kit::SetControlText(Item(kSelectFileText), kSelectFileString);
  kit::SetControlText(Item(kBrowseButton), kBrowseString);
  return shown;
}

// The box wins over the stored path, so a typed path counts as much as a browsed one. Without the
// box m_path keeps its value.
void CFirmUpSelectFile::TakePathFromBox() {
  if (ui::Window* box = Item(kPathBox)) m_path = box->GetText();
}

void CFirmUpSelectFile::OnBrowse() {
  // Read first so that the dialog opens at whatever the user has typed.
  TakePathFromBox();
  ui::FileDialogOptions options;
  options.open = true;
  options.filter = u"QWF File (*.qwf)|*.qwf|All files (*.*)|*.*||";
  options.defaultExtension = u"qwf";
  options.initialPath = m_path;
  options.confirmOverwrite = false;
  options.owner = nullptr;
  const std::optional<std::u16string> chosen = ui::FileDialog(options);
  // On cancel m_path keeps the text just read from the box, and the box itself is not touched.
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

// The check happens here and not in OnBrowse, so typed and browsed paths both pass through it. The
// sheet also keeps the path from this call for its later reads of the file.
intptr_t CFirmUpSelectFile::OnWizardNext() {
  TakePathFromBox();
  if (sheet_.CheckFirmwareFile(m_path)) return 0;
  ShowErrorMessage(kSelectQwfString, 0);
  return -1;
}

CFirmUpFirst::CFirmUpFirst(CFirmUpSheet& sheet) : PropertyPage(Resources(), kFirstTemplate), sheet_(sheet) {}

bool CFirmUpFirst::OnInitDialog() {
  PropertyPage::OnInitDialog();
  // Done once when the dialog is created; OnSetActive runs on each visit and only renews texts and
  // buttons.
  if (ui::Window* warning = Item(kWarningText)) sheet_.ApplyEmphasisFont(*warning);
  return true;
}

bool CFirmUpFirst::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_BACK | ui::PSWIZB_NEXT);
  std::u16string text;
  if (kit::LoadUiString(kUpgradeVersionString, text) == 0) {
    // The version is read from the file on each activation, so going back and choosing another
    // file shows the new one. A failed read counts as version 0 and shows as "0.00.0000".
    if (ui::Window* version = Item(kVersionText)) version->SetText(WithVersion(text, sheet_.GetFileFirmwareVersion()));
  }
  kit::SetControlText(Item(kWarningText), kWarningString);
  kit::SetControlText(Item(kCheckPointsText), kCheckPointsString);
  kit::SetControlText(Item(kFirstPointText), kFirstPointString);
  kit::SetControlText(Item(kSecondPointText), kSecondPointString);
  kit::SetControlText(Item(kThirdPointText), kThirdPointString);
  return shown;
}

// Only the warning is coloured here; the other static controls keep the colours of the base class.
bool CFirmUpFirst::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kWarningText) return PropertyPage::OnCtlColorStatic(control, colours);
  colours.text = ui::RGB(255, 0, 0);
  return true;
}

}  // namespace firmware

namespace firmware {
namespace {

constexpr uint32_t kListedModels = 0x60000004;
constexpr char16_t kVirtualPrinter[] = u"Virtual printer";

}  // namespace

CFirmUpSelectPrinter::CFirmUpSelectPrinter(CFirmUpSheet& sheet)
    : PropertyPage(Resources(), kSelectPrinterTemplate), sheet_(sheet) {}

void CFirmUpSelectPrinter::SetTexts() {
  kit::SetControlText(Item(kReSearchButton), kReSearchString);
  kit::SetControlText(Item(kSelectPrinterText), kSelectPrinterString);
  kit::SetControlText(Item(kNotListedText), kNotListedString);
  kit::SetControlText(Item(kPressNextText), kPressNextString);
}

// Next is offered only while the list has an entry, so this has to run after the list was filled.
void CFirmUpSelectPrinter::PostButtons() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  const bool any = list != nullptr && list->GetCount() > 0;
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, any ? ui::PSWIZB_BACK | ui::PSWIZB_NEXT : ui::PSWIZB_BACK);
}

bool CFirmUpSelectPrinter::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  // Comes before PostButtons, which counts the entries this call leaves in the list.
  RefreshPrinterList();
  PostButtons();
  SetTexts();
  return shown;
}

// Called once for each printer name the enumeration reports. Names that do not fit the roll or
// non-roll kind of the chosen file are left out, yet the answer is 1 for them too.
int32_t CFirmUpSelectPrinter::AddFirmwarePrinterToList(std::u16string_view printerName) {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  if (list != nullptr && sheet_.MatchesRollPrinterName(printerName)) list->AddString(printerName);
  return 1;
}

// Rebuilds the list and tries to keep the user's choice by name, since positions can change
// between two searches. Without an earlier choice the first entry is selected. Demo mode lists the
// virtual printer alone and enumerates nothing.
int32_t CFirmUpSelectPrinter::RefreshPrinterList() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  if (list == nullptr) return printeraccess::kEnumerationListFailed;
  std::u16string remembered;
  const bool hadSelection = list->GetCurSel() >= 0;
  // Has to be read before ResetContent, which drops the entries and the selection.
  if (hadSelection) remembered = list->GetLBText(list->GetCurSel());
  list->ResetContent();
  int32_t result = printeraccess::kEnumerationDone;
  if (sheet_.IsDemoMode()) {
    list->AddString(kVirtualPrinter);
    list->SetCurSel(0);
  } else {
    result = printeraccess::ForEachModelPrinter(kListedModels, [this](printeraccess::ModelMask, std::u16string_view name) {
      return AddFirmwarePrinterToList(name);
    });
    if (hadSelection) {
      list->SelectString(-1, remembered);
    } else if (list->GetCount() > 0) {
      list->SetCurSel(0);
    }
  }
  // Called directly so that m_selectedName follows the rebuilt list without waiting for a
  // CBN_SELCHANGE.
  OnSelChangePrinter();
  return result;
}

void CFirmUpSelectPrinter::OnSelChangePrinter() {
  auto* list = ItemAs<ui::ComboBox>(kPrinterList);
  if (list == nullptr) return;
  if (const int selected = list->GetCurSel(); selected >= 0) m_selectedName = list->GetLBText(selected);
}

void CFirmUpSelectPrinter::OnReSearchPrinter() {
  // Holding Ctrl and Shift while searching turns demo mode on. It must be set before the refresh,
  // which reads it to decide what to list.
  if (CZubFirmUpApp::IsCtrlShiftDown()) sheet_.App().SetDemoMode();
  RefreshPrinterList();
  PostButtons();
}

void CFirmUpSelectPrinter::OnCommand(int id, int code) {
  if (id == kReSearchButton && code == ui::BN_CLICKED) {
    OnReSearchPrinter();
    return;
  }
  if (id == kPrinterList && code == ui::CBN_SELCHANGE) {
    OnSelChangePrinter();
    return;
  }
  PropertyPage::OnCommand(id, code);
}

// Two checks decide the way: first whether the model is supported, then whether any part in the
// printer is older than in the file. The second runs only when the first gave result 0 and
// supported 1.
intptr_t CFirmUpSelectPrinter::OnWizardNext() {
  ui::WaitCursor wait;
  // The checks below take no printer name, so the sheet has to know it before they start.
  sheet_.SetPrinterName(m_selectedName);
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_BACK);
  int32_t supported = 1;
  int32_t result = 0;
  // With Ctrl and Shift held the model check is skipped; result and supported keep their starting
  // values 0 and 1, and the versions are still compared.
  if (!CZubFirmUpApp::IsCtrlShiftDown()) result = sheet_.CheckPrinterModel(supported);
  int32_t anyOlder = 1;
  if (result == 0 && supported == 1) result = sheet_.CompareVersions(anyOlder);
  if (const uint32_t message = ErrorMessageForResult(result); message != 0) {
    // The page stays after an error, so the Next button taken away above is given back for another
    // try.
    sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_BACK | ui::PSWIZB_NEXT);
    ShowErrorMessage(message, result);
    return -1;
  }
  // Results with a finish message end the pass: the finish page shows the text, and the flag 1
  // makes it offer Next for a new start.
  if (const uint32_t message = FinishMessageForResult(result); message != 0) {
    sheet_.SetFinishMessage(message, 1);
    return kFinishTemplate;
  }
  if (supported == 1) {
    // With anyOlder 1 the update page follows; otherwise the pass ends as up to date, with flag 0
    // so that the finish page offers Finish.
    if (anyOlder == 1) return kOneTimeTemplate;
    sheet_.SetFinishMessage(kUpToDateString, 0);
    return kFinishTemplate;
  }
  ShowErrorMessage(kNotSupportedString, 0);
  return -1;
}

CFirmUp1Time::CFirmUp1Time(CFirmUpSheet& sheet) : PropertyPage(Resources(), kOneTimeTemplate), sheet_(sheet) {}

// Builds two texts for side by side columns whose rows must line up. With part A to update and
// part C unchanged, the left rows are heading, A, heading, C and the right rows are blank, version
// of A, blank, version of C.
bool CFirmUp1Time::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_BACK | ui::PSWIZB_NEXT);
  kit::SetControlText(Item(kClickNextText), kClickNextString);
  kit::SetControlText(Item(kTurnOffOnText), kTurnOffOnString);
  kit::SetControlText(Item(kNoteText), kNoteString);
  std::u16string names;
  std::u16string versions;
  sheet_.FormatPartsToUpdate(names, versions);
  std::u16string left;
  kit::LoadUiString(kStartUpdateString, left);
  left += u"\r\n" + names;
  // The leading line break leaves the row beside the heading empty.
  std::u16string right = u"\r\n" + versions;
  // Fills the same two strings again, so the first block must already be in left and right.
  sheet_.FormatPartsUnchanged(names, versions);
  if (!names.empty()) {
    std::u16string unchanged;
    kit::LoadUiString(kNotUpdatedString, unchanged);
    left += u"\r\n" + unchanged + u"\r\n" + names;
    // Two line breaks here: one ends the last version, the other skips the row of the second
    // heading.
    right += u"\r\n\r\n" + versions;
  }
  if (ui::Window* column = Item(kPartNamesColumn)) column->SetText(left);
  if (ui::Window* column = Item(kPartVersionsColumn)) column->SetText(right);
  return shown;
}

bool CFirmUp1Time::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kPartVersionsColumn) return PropertyPage::OnCtlColorStatic(control, colours);
  // No background of its own: the column lies over the left one's.
  colours.background.reset();
  return true;
}

// The update runs inside this call, before the page changes. An error keeps the page, so Next can
// start it again.
intptr_t CFirmUp1Time::OnWizardNext() {
  const int32_t result = sheet_.RunUpdate();
  if (const uint32_t message = ErrorMessageForResult(result); message != 0) {
    ShowErrorMessage(message, result);
    return -1;
  }
  if (const uint32_t message = FinishMessageForResult(result); message != 0) {
    sheet_.SetFinishMessage(message, 1);
    return kFinishTemplate;
  }
  // Named by its template because 0 would lead to the finish page, which the sheet adds directly
  // after this one.
  return kConfirmTemplate;
}

CFirmUp3_From3::CFirmUp3_From3(CFirmUpSheet& sheet) : PropertyPage(Resources(), kConfirmTemplate), sheet_(sheet) {}

bool CFirmUp3_From3::OnInitDialog() {
  PropertyPage::OnInitDialog();
  if (ui::Window* text = Item(kDoNotPressText)) sheet_.ApplyEmphasisFont(*text);
  return true;
}

bool CFirmUp3_From3::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  // No way forward, back or out until the box is ticked; OnConfirm opens Next and Cancel.
  sheet_.SetWizardButtons(0);
  sheet_.EnableCancelButton(false);
  // A second pass through the wizard shows the same page object again, so the tick of the last
  // pass has to go.
  m_confirmed = 0;
  if (auto* box = ItemAs<ui::Button>(kConfirmBox)) box->SetCheck(ui::BST_UNCHECKED);
  kit::SetControlText(Item(kUpdatingText), kUpdatingString);
  kit::SetControlText(Item(kDoNotPressText), kDoNotPressString);
  kit::SetControlText(Item(kFinishedWhenText), kFinishedWhenString);
  kit::SetControlText(Item(kRestartedText), kRestartedString);
  kit::SetControlText(Item(kConfirmBox), kConfirmString);
  return shown;
}

// Works in both directions: removing the tick takes Next and Cancel away again.
void CFirmUp3_From3::OnConfirm() {
  auto* box = ItemAs<ui::Button>(kConfirmBox);
  m_confirmed = box != nullptr && box->GetCheck() == ui::BST_CHECKED ? 1 : 0;
  sheet_.SetWizardButtons(m_confirmed != 0 ? ui::PSWIZB_NEXT : 0);
  sheet_.EnableCancelButton(m_confirmed != 0);
}

void CFirmUp3_From3::OnCommand(int id, int code) {
  if (id == kConfirmBox && code == ui::BN_CLICKED) {
    OnConfirm();
    return;
  }
  PropertyPage::OnCommand(id, code);
}

bool CFirmUp3_From3::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kDoNotPressText) return PropertyPage::OnCtlColorStatic(control, colours);
  colours.text = ui::RGB(255, 0, 0);
  return true;
}

// Compares the versions once more after the restart the user confirmed. A part that is still
// older, or a result other than 0 without an error message, counts as a failed update; an error
// message keeps the page for another try.
intptr_t CFirmUp3_From3::OnWizardNext() {
  // Demo mode skips the comparison and sets no message, so the finish page shows its success text.
  if (sheet_.IsDemoMode()) return kFinishTemplate;
  int32_t anyOlder = 0;
  const int32_t result = sheet_.CompareVersions(anyOlder);
  if (const uint32_t message = ErrorMessageForResult(result); message != 0) {
    ShowErrorMessage(message, result);
    return -1;
  }
  if (result != 0 || anyOlder != 0) sheet_.SetFinishMessage(kUpdateFailedString, 1);
  return kFinishTemplate;
}

CFirmUpFinish::CFirmUpFinish(CFirmUpSheet& sheet) : PropertyPage(Resources(), kFinishTemplate), sheet_(sheet) {}

bool CFirmUpFinish::OnSetActive() {
  const bool shown = PropertyPage::OnSetActive();
  std::u16string message;
  // Flag 1 offers Next, which starts over at the file; otherwise the wizard can only be finished
  // and Cancel is switched off.
  if (sheet_.GetFinishMessage(message) == 1) {
    sheet_.SetWizardButtonsDeferred(ui::PSWIZB_NEXT);
  } else {
    sheet_.EnableCancelButton(false);
    sheet_.SetWizardButtonsDeferred(ui::PSWIZB_FINISH);
  }
  // An empty message stands for success, since failures and the up-to-date case set a text of
  // their own.
  if (message.empty()) {
    kit::SetControlText(Item(kFinishText), kUpdatedString);
  } else if (ui::Window* text = Item(kFinishText)) {
    text->SetText(message);
  }
  return shown;
}

intptr_t CFirmUpFinish::OnWizardNext() {
  // Without this the old message would show up again at the end of a later, successful pass.
  sheet_.ClearFinishMessage();
  return kSelectFileTemplate;
}

}  // namespace firmware
