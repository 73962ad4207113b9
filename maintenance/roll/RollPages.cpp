/*
 * Runs the roll build's own versions of wizard pages for alignment, firing and platen adjustment.
 * MakeRollPage creates them by template id; the sheet they share talks to the printer and holds
 * the return page, with which one page tells a later one where the user came from. A Next handler
 * sends its settings or pattern first and moves on only if the printer accepts. Wizard handlers
 * return 0 for the following page, -1 to stay, or the template id of the page to jump to.
 */
#include "roll/RollPages.h"

#include <array>
#include <cstdio>
#include <string>

#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentIds.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "roll/RollIds.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Screen.h"

namespace maintenance::roll {
namespace {

constexpr uint32_t kBack = ui::PSWIZB_BACK;
constexpr uint32_t kNext = ui::PSWIZB_NEXT;
constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
constexpr int kSecondAlignmentPattern = 301;
constexpr int kPlatenDoneString = 292;
// SetActivePage takes these positions in the sheet, while the wizard handlers return template ids.
// They have to follow any change in the page order.
constexpr int kStep1Index = 8;      // CPos2Page
constexpr int kValuesIndex = 31;    // CImpact8Page
constexpr int kStep7Index = 29;     // CImpact6Page
// The stored X alignment plus the correction must stay within -64 ... 63.
constexpr uint32_t kLargestShiftedX = 127;
// Moves -64 ... 63 to 0 ... 127, so that one unsigned comparison checks both ends: a negative sum
// wraps to a huge value and fails too.
constexpr int32_t kXShift = 64;

void SetString(ui::Dialog& dialog, int id, int string) {
  kit::SetControlText(dialog.Item(id), static_cast<uint32_t>(string));
}

// A template without the control is passed over.
void ShowItem(ui::Dialog& dialog, int id, bool visible) {
  if (ui::Window* control = dialog.Item(id)) control->Show(visible);
}

// Shows the message of a non-zero code; true when the code was 0.
bool Succeeded(int32_t code) {
  if (code == 0) return true;
  CWukeSheet::ShowPrinterError(code);
  return false;
}

}  // namespace

// Alignment step 1.
bool CPos2Page::OnInitDialog() {
  // The base class fills the page first, so the step text set afterwards is the one that stays.
  maintenance::CPos2Page::OnInitDialog();
  SetString(*this, kPos2Step, 192);
  return true;
}

intptr_t CPos2Page::OnWizardBack() {
  sheet_.SetReturnPage(kPos2Template);
  return kMainPageTemplate;
}

intptr_t CPos2Page::OnWizardNext() {
  // The reset goes out only if ticked, and a refused reset keeps the page and sends no pattern.
  // The order matters: the pattern must be printed with the alignment already reset.
  if (IsChecked(kPos2ResetCheck) && !Succeeded(sheet_.ResetWhiteColorAlignment())) return -1;
  if (!Succeeded(sheet_.SendTestPattern(kAlignmentShirtPattern))) return -1;
  return 0;
}

// Alignment steps 2 and 5.
CPosPatternPage::CPosPatternPage(CWukeSheet& sheet, int templateId, int step, int stepString, int title, int text,
                                 int titleString, uint32_t buttons)
    : CStepPicturePage(sheet, templateId), step_(step), stepString_(stepString), title_(title), text_(text),
      titleString_(titleString), buttons_(buttons) {}

// Calls CSheetPage directly, past the immediate base class. The members ending in an underscore
// are control ids, apart from the two string ids stepString_ and titleString_; text 396 serves
// both steps.
bool CPosPatternPage::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetString(*this, step_, stepString_);
  SetString(*this, title_, titleString_);
  SetString(*this, text_, 396);
  SetSemibold(step_);
  return true;
}

bool CPosPatternPage::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(buttons_);
  ShowStepBitmap(kPosPrintShirtBitmap);
  return true;
}

intptr_t CPosPatternPage::OnWizardNext() {
  return Succeeded(sheet_.SendTestPattern(kSecondAlignmentPattern)) ? 0 : -1;
}

CPos7Page::CPos7Page(CWukeSheet& sheet)
    : CPosPatternPage(sheet, kPos7Template, kPos7Step, 193, kPos7Title, kPos7Text, 139, kBackAndNext) {}

// Unlike step 2, this step offers no Back button.
CPos8Page::CPos8Page(CWukeSheet& sheet)
    : CPosPatternPage(sheet, kPos8Template, kPos8Step, 196, kPos8Title, kPos8Text, 147, kNext) {}

// Alignment step 4.
CPos4Page::CPos4Page(CWukeSheet& sheet) : CSheetPage(sheet, kPos4Template) {}

// Takes list indices, not values. The lists run from 6 down to -6, so the result has the opposite
// sign to the choice. With zero at index 6, the choices 2, 2, 1, 1 are indices 4, 4, 5, 5: (18 -
// 24) / 4 = -1, as the division drops the fraction towards zero.
int32_t CPos4Page::Average(int a, int b, int c, int d) { return (a + b + c + d - 4 * kZeroIndex) / 4; }

bool CPos4Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  for (size_t row = 0; row < kRowXCombos.size(); ++row) {
    for (int id : {kRowXCombos[row], kRowYCombos[row]}) {
      auto* combo = ItemAs<ui::ComboBox>(id);
      if (combo == nullptr) continue;
      // Descending order is what Average relies on; turning it round would reverse the sign of the
      // correction.
      for (int value = 6; value >= -6; --value) {
        char text[8] = {};
        std::snprintf(text, sizeof text, "%d", value);
        // Widens character by character, which is enough for digits and a minus sign.
        combo->AddString(std::u16string(text, text + std::char_traits<char>::length(text)));
      }
      combo->SetCurSel(kZeroIndex);
    }
    SetString(*this, kRowLabels[row], 282 + static_cast<int>(row));
  }
  static constexpr std::array<std::pair<int, int>, 7> kTexts = {{
      {kPos4Step, 195}, {kPos4Title, 170}, {kPos4Find, 171}, {kPos4Click, 146}, {kShowExampleButton, 158},
      {kPosYLabel, 173}, {kPosXLabel, 174}}};
  SetTexts(kTexts);
  SetSemibold(kPos4Step);
  return true;
}

bool CPos4Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  for (size_t row = 0; row < kRowXCombos.size(); ++row) {
    for (int id : {kRowXCombos[row], kRowYCombos[row]}) {
      // Back to zero on each activation, so that a correction from an earlier visit is not applied
      // a second time by accident.
      if (auto* combo = ItemAs<ui::ComboBox>(id)) combo->SetCurSel(kZeroIndex);
    }
  }
  // The return page is read once and cleared, so it does not steer a later visit; Back uses the
  // copy kept here.
  returnPage_ = sheet_.GetReturnPage();
  sheet_.SetReturnPage(-1);
  return true;
}

intptr_t CPos4Page::OnWizardBack() { return returnPage_ == kPos6Template ? kPos6Template : kPos3Template; }

intptr_t CPos4Page::OnWizardNext() {
  ui::WaitCursor wait;
  UpdateData(true);
  // A missing list or one without a selection counts as zero correction.
  auto index = [this](int id) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    return selected >= 0 ? selected : kZeroIndex;
  };
  std::array<int, 4> x{};
  std::array<int, 4> y{};
  for (size_t row = 0; row < x.size(); ++row) {
    x[row] = index(kRowXCombos[row]);
    y[row] = index(kRowYCombos[row]);
  }
  int16_t first = 0;
  int16_t stored = 0;
  // The correction is relative, so the range check needs the printer's present X value first. If
  // it cannot be read, nothing is changed.
  if (!Succeeded(sheet_.FetchCurrentAlignment(first, stored))) return -1;
  const int32_t averageY = Average(y[0], y[1], y[2], y[3]);
  const int32_t averageX = Average(x[0], x[1], x[2], x[3]);
  // A stored 60 with a correction of 5 gives 60 + 64 + 5 = 129 and is refused; -60 with -5 gives
  // -1, which wraps and is refused as well.
  if (static_cast<uint32_t>(stored + kXShift + averageX) > kLargestShiftedX) {
    std::u16string text;
    std::u16string caption;
    kit::LoadUiString(kXOutOfRangeString, text);
    kit::LoadUiString(kCaptionString, caption);
    ui::MessageBox(nullptr, text, caption, ui::MB_OK | ui::MB_ICONERROR);
    return -1;
  }
  // Y comes before X in this call. The pattern follows only after the new values are accepted, so
  // that the print shows them.
  if (!Succeeded(sheet_.SetWhiteColorAlignment(averageY, averageX))) return -1;
  if (!Succeeded(sheet_.SendTestPattern(kAlignmentShirtPattern))) return -1;
  return 0;
}

void CPos4Page::OnCommand(int id, int code) {
  if (id == kShowExampleButton && code == ui::BN_CLICKED) {
    CPosExam1Dlg dialog(GetModule(), &sheet_);
    dialog.DoModal();
    return;
  }
  CSheetPage::OnCommand(id, code);
}

// Alignment step 6.
bool CPos5Page::OnInitDialog() {
  maintenance::CPos5Page::OnInitDialog();
  SetString(*this, kPos5Step, 197);
  SetString(*this, kPos5Placement, 168);
  return true;
}

bool CPos5Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kNext);
  ShowStepBitmap(kPosPrintShirtBitmap);
  return true;
}

// Alignment step 7.
bool CPos6Page::OnInitDialog() {
  maintenance::CPos6Page::OnInitDialog();
  SetString(*this, kPos6Step, 276);
  return true;
}

intptr_t CPos6Page::OnWizardNext() { return kMainPageTemplate; }

void CPos6Page::OnCommand(int id, int code) {
  if (id == kReturnToStep1Button && code == ui::BN_CLICKED) {
    // The return page is set before the jump so that it is in place when the sheet activates
    // another page.
    sheet_.SetReturnPage(kPos6Template);
    sheet_.SetActivePage(kStep1Index);
    return;
  }
  maintenance::CPos6Page::OnCommand(id, code);
}

// Firing step 4: the boxes list the pattern numbers 1 to 9.
intptr_t CFire4Page::OnWizardNext() {
  auto value = [this](int id) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    // Index 0 is pattern 1, so pattern n gives n - 5: 1 becomes -4, 5 becomes 0 and 9 becomes +4,
    // the same numbers as the shifts drawn in the firing pattern's blocks.
    return combo != nullptr ? combo->GetCurSel() - 4 : 0;
  };
  return Succeeded(sheet_.SetFiringAdjustment(value(kFireCCombo), value(kFireMCombo), value(kFireYCombo),
                                              value(kFireKCombo)))
             ? 0
             : -1;
}

// Platen step 4.
intptr_t CImpact3Page::OnWizardNext() {
  UpdateData(true);
  auto value = [this](int id) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    // Turns the index into a distance from the zero entry; no selection counts as zero.
    return (selected >= 0 ? selected : kZeroIndex) - kZeroIndex;
  };
  if (!Succeeded(sheet_.SetCarriageRoundTripCorrection(value(kImpact3Fwd), value(kImpact3Rvs)))) return -1;
  // Recorded only after the printer has accepted the correction; on a refusal the return page
  // keeps its former value.
  sheet_.SetReturnPage(kImpact3Template);
  return kImpact4Template;
}

// Platen step 7.
CImpact6Page::CImpact6Page(CWukeSheet& sheet) : CSheetPage(sheet, kImpact6Template) {}

bool CImpact6Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::array<std::pair<int, int>, 6> kTexts = {{
      {kImpact6Step, 276}, {kImpact6Title, 128}, {kImpact6Text, 299}, {kImpact6Note, 398},
      {kImpact6AutoErase, 305}, {kRollImpact6ResetCheck, 213}}};
  SetTexts(kTexts);
  SetSemibold(kImpact6Step);
  ShowItem(*this, kImpact6Click, false);
  return true;
}

bool CImpact6Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  // Cleared on each activation, so coming back to this page does not repeat a reset without a new
  // tick.
  Check(kRollImpact6ResetCheck, false);
  if (auto* picture = ItemAs<ui::Picture>(kImpactPicture)) {
    picture->SetBitmap(ui::Bitmap::Load(GetModule(), kPlatenLandscapeBitmap));
  }
  return true;
}

intptr_t CImpact6Page::OnWizardBack() { return kImpact5Template; }

intptr_t CImpact6Page::OnWizardNext() {
  // A refused reset sends no pattern.
  if (IsChecked(kRollImpact6ResetCheck) && !Succeeded(sheet_.ResetBeltPitch())) return -1;
  if (!Succeeded(sheet_.SendTestPattern(kFeedingPattern2))) return -1;
  return kImpact7Template;
}

// Platen step 8.
intptr_t CImpact7Page::OnWizardNext() { return kImpact8Template; }

// Platen step 9.
bool CImpact8Page::OnSetActive() {
  // Taken before the base class activates the page, and kept because Back needs it later: it leads
  // to step 11 if the user came from there, otherwise to step 8.
  returnPage_ = sheet_.GetReturnPage();
  return maintenance::CImpact8Page::OnSetActive();
}

intptr_t CImpact8Page::OnWizardBack() {
  return returnPage_ == kImpact10Template ? kImpact10Template : kImpact7Template;
}

intptr_t CImpact8Page::OnWizardNext() {
  UpdateData(true);
  std::array<int, 4> values{};
  if (!SelectedValues(values)) {
    // Every list holds a selection from its activation on; none is an internal fault.
    CWukeSheet::ShowPrinterError(-1);
    return -1;
  }
  // The four values are sent with their signs turned: a chosen 3 goes out as -3.
  if (!Succeeded(sheet_.SetBeltPitch(-values[0], -values[1], -values[2], -values[3]))) return -1;
  sheet_.SetReturnPage(kImpact8Template);
  return kImpact9Template;
}

// Platen step 10.
CImpact9Page::CImpact9Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kImpact9Template) {}

bool CImpact9Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::array<std::pair<int, int>, 4> kTexts = {{
      {kRollImpact9Step, 279}, {kRollImpact9Title, 147}, {kRollImpact9Text, 272}, {kRollImpact9After, 141}}};
  SetTexts(kTexts);
  SetSemibold(kRollImpact9Step);
  return true;
}

bool CImpact9Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kNext);
  ShowStepBitmap(kPlatenPrint2Bitmap);
  return true;
}

intptr_t CImpact9Page::OnWizardBack() { return kImpact8Template; }
intptr_t CImpact9Page::OnWizardNext() { return kImpact10Template; }

// Platen step 11.
CImpact10Page::CImpact10Page(CWukeSheet& sheet) : CSheetPage(sheet, kImpact10Template) {}

bool CImpact10Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::array<std::pair<int, int>, 11> kTexts = {{
      {kRollImpact10Step, 280}, {kRollImpact10Restart, 394}, {kRollImpact10Title, 148},
      {kRollImpact10Question, 294}, {kRollImpact10Click, 146}, {kRollImpact10Hint, 150}, {kYesRadio, 156},
      {kNoRadio, 157}, {kShowExampleButton, 158}, {kReturnToStep1Button, 393}, {kReadjustButton, 129}}};
  SetTexts(kTexts);
  SetSemibold(kRollImpact10Step);
  SetSemibold(kRollImpact10Restart);
  // The platen-height hint stays hidden: the film has no platen height.
  ShowItem(*this, kRollImpact10Hint, false);
  return true;
}

bool CImpact10Page::OnSetActive() {
  // Only Back works until the question is answered. Both answers are cleared on each visit, so an
  // earlier Yes does not carry over.
  sheet_.SetWizardButtonsDeferred(kBack);
  Check(kYesRadio, false);
  Check(kNoRadio, false);
  ShowItem(*this, kReadjustButton, false);
  ShowItem(*this, kRollImpact10Click, false);
  return true;
}

intptr_t CImpact10Page::OnWizardBack() { return kImpact9Template; }

intptr_t CImpact10Page::OnWizardNext() {
  // Next is enabled only by the Yes answer, so this closes a confirmed adjustment: the message
  // comes first, then the main page.
  sheet_.SetReturnPage(kImpact10Template);
  kit::ShowInfoMessage(kPlatenDoneString, this);
  return kMainPageTemplate;
}

void CImpact10Page::OnCommand(int id, int code) {
  if (code != ui::BN_CLICKED) {
    CSheetPage::OnCommand(id, code);
    return;
  }
  switch (id) {
    case kYesRadio:
      // Yes and No mirror each other: Yes enables Next and shows the prompt to click it, No takes
      // Next away and offers the readjust button. Each case must undo what the other one showed,
      // as the user can switch between them.
      sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(kBackAndNext));
      ShowItem(*this, kReadjustButton, false);
      ShowItem(*this, kRollImpact10Click, true);
      break;
    case kNoRadio:
      sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(kBack));
      ShowItem(*this, kReadjustButton, true);
      ShowItem(*this, kRollImpact10Click, false);
      break;
    case kReadjustButton:
      // Must come before the jump: step 9 reads the return page as it is activated, and its Back
      // button then leads here again.
      sheet_.SetReturnPage(kImpact10Template);
      sheet_.SetActivePage(kValuesIndex);
      break;
    case kReturnToStep1Button:
      sheet_.SetReturnPage(kImpact10Template);
      sheet_.SetActivePage(kStep7Index);
      break;
    // The braces give the dialog its own scope; without them the jump to the default label would
    // cross its initialisation, which does not compile.
    case kShowExampleButton: {
      CImpactExam4Dlg example(GetModule(), this, &sheet_);
      example.DoModal();
      break;
    }
    default: CSheetPage::OnCommand(id, code); break;
  }
}

// The confirmation's example.
CImpactExam4Dlg::CImpactExam4Dlg(const ui::Module& module, ui::Window* owner, CWukeSheet* sheet)
    : Dialog(module, kImpactExam4Template, owner), sheet_(sheet) {}

bool CImpactExam4Dlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetString(*this, kRollExam4GoodLabel, 202);
  SetString(*this, kRollExam4BadLabel, 203);
  SetString(*this, kRollExam4GoodText, 264);
  SetString(*this, kRollExam4BadText, 265);
  SetString(*this, ui::IDOK, kCloseString);
  // The sheet may be null; the headings then keep the dialog's ordinary font.
  if (sheet_ != nullptr) {
    for (int id : {kRollExam4GoodLabel, kRollExam4BadLabel}) {
      if (ui::Window* heading = Item(id)) sheet_->SetSemiboldFont(*heading);
    }
  }
  return true;
}

// Inside this namespace the class names mean the roll versions, even where the base class has the
// same name. The caller owns the page; null means that the template has no roll version here.
std::unique_ptr<ui::PropertyPage> MakeRollPage(CWukeSheet& sheet, int templateId) {
  switch (templateId) {
    case kFire4Template: return std::make_unique<CFire4Page>(sheet);
    case kPos2Template: return std::make_unique<CPos2Page>(sheet);
    case kPos7Template: return std::make_unique<CPos7Page>(sheet);
    case kPos4Template: return std::make_unique<CPos4Page>(sheet);
    case kPos8Template: return std::make_unique<CPos8Page>(sheet);
    case kPos5Template: return std::make_unique<CPos5Page>(sheet);
    case kPos6Template: return std::make_unique<CPos6Page>(sheet);
    case kImpact3Template: return std::make_unique<CImpact3Page>(sheet);
    case kImpact6Template: return std::make_unique<CImpact6Page>(sheet);
    case kImpact7Template: return std::make_unique<CImpact7Page>(sheet);
    case kImpact8Template: return std::make_unique<CImpact8Page>(sheet);
    case kImpact9Template: return std::make_unique<CImpact9Page>(sheet);
    case kImpact10Template: return std::make_unique<CImpact10Page>(sheet);
    default: return nullptr;
  }
}

}  // namespace maintenance::roll
