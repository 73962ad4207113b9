// The firing adjustment: choose the head and resolution, reset it and print the firing check
// pattern, pick the smoothest pattern number, send the correction, reprint and confirm.
#include <array>
#include <cstdio>
#include <string>

#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentIds.h"
#include "maintenance/FiringAlignmentPages.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
constexpr int kDoneString = 126;
constexpr int kNotDoneString = 127;

// Each pair is a control and the number of its string; OnInitDialog hands the table to SetTexts
// once. Texts that depend on the head are left out and set in OnSetActive instead.
constexpr std::array<std::pair<int, int>, 9> kFire1Texts = {{
    {kFire1Step, 192}, {kFire1Title, 119}, {kFire1Text, 120}, {kFire1200Label, 155}, {kFire600Label, 167},
    {kColour1200Radio, 121}, {kColour600Radio, 123}, {kWhite1200Radio, 122}, {kWhite600Radio, 124}}};
constexpr std::array<std::pair<int, int>, 5> kFire2Texts = {{
    {kFire2Step, 193}, {kFire2Title, 128}, {kFire2Click, 137}, {kFire2Note, 138}, {kFire2AutoErase, 305}}};
constexpr std::array<std::pair<int, int>, 3> kFire3Texts = {{{kFire3Step, 194}, {kFire3Title, 139}, {kFire3After, 141}}};
constexpr std::array<std::pair<int, int>, 5> kFire4Texts = {{
    {kFire4Step, 195}, {kFire4Title, 143}, {kFire4Find, 169}, {kFire4Click, 146}, {kShowExampleButton, 158}}};
constexpr std::array<std::pair<int, int>, 3> kFire5Texts = {{{kFire5Step, 196}, {kFire5Title, 147}, {kFire5After, 141}}};
constexpr std::array<std::pair<int, int>, 11> kFire6Texts = {{
    {kFire6Step, 197}, {kFire6Title, 148}, {kFire6Question, 149}, {kFire6Hint, 150}, {kFire6Restart, 145},
    {kFire6Click, 146}, {kYesRadio, 156}, {kNoRadio, 157}, {kShowExampleButton, 158}, {kReturnToStep1Button, 159},
    {kReadjustButton, 129}}};

// Bit 0 of the model's "SetupMode" value offers the 600-dpi colour mode.
bool Offers600Dpi() { return (toolsregistry::GetSetupModeOfModel(toolsregistry::kVokProModelBit) & 1) != 0; }

// A control that the template lacks is skipped, so callers can list ids without checking them
// first.
void ShowItem(ui::Dialog& dialog, int id, bool visible) {
  if (ui::Window* control = dialog.Item(id)) control->Show(visible);
}

void SetString(ui::Dialog& dialog, int id, int string) { kit::SetControlText(dialog.Item(id), static_cast<uint32_t>(string)); }

}  // namespace

// Steps 2, 3 and 5 call this on each activation, because the picture follows the head mode chosen
// in step 1, and that can change between visits.
void CStepPicturePage::ShowStepBitmap(int bitmapId) {
  auto* picture = ItemAs<ui::Picture>(kStepPicture);
  if (picture == nullptr) return;
  // The bitmap the control hands back is the one shown before; it is freed here.
  picture->SetBitmap(ui::Bitmap::Load(GetModule(), bitmapId));
}

// Step 1.
CFire1Page::CFire1Page(CWukeSheet& sheet) : CSheetPage(sheet, kFire1Template) {}

bool CFire1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire1Texts);
  SetSemibold(kFire1Step);
  // Gives the group a checked radio from the start. OnSetActive may move it to the next
  // combination that is still to be done.
  Check(kColour1200Radio, true);
  if (!Offers600Dpi()) {
    ShowItem(*this, kFire600Label, false);
    ShowItem(*this, kColour600Radio, false);
    ShowItem(*this, kColour600Status, false);
  }
  // White at 600 dpi is hidden on every model, and OnWizardNext has no branch for it.
  ShowItem(*this, kWhite600Radio, false);
  ShowItem(*this, kWhite600Status, false);
  return true;
}

// Refreshes the status texts, then decides which radio is preselected from the way the user came
// here. The sheet is asked again on each visit, since step 6 may have marked a mode done in the
// meantime.
bool CFire1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  const bool whiteOffered = sheet_.GetModelChoice() == 1;
  if (ui::Window* radio = Item(kWhite1200Radio)) radio->Enable(whiteOffered);
  ShowItem(*this, kWhite1200Status, whiteOffered);
  std::u16string done;
  std::u16string notDone;
  kit::LoadUiString(kDoneString, done);
  kit::LoadUiString(kNotDoneString, notDone);
  // The position in this array is the mode number: 0 colour 1200, 1 white 1200, 2 colour 600, 3
  // white 600. It must agree with the numbers OnWizardNext passes to SetHeadMode, or a status
  // would appear beside the wrong radio.
  constexpr std::array<int, 4> statuses = {kColour1200Status, kWhite1200Status, kColour600Status, kWhite600Status};
  for (int mode = 0; mode < 4; ++mode) {
    SetItemText(statuses[static_cast<size_t>(mode)], sheet_.IsFiringModeDone(mode) ? done : notDone);
  }
  // The sheet's return page is a one-time note: it is copied for OnWizardBack and reset to -1, so
  // that a later visit by another road doesn't act on an old value.
  returnPage_ = sheet_.GetReturnPage();
  sheet_.SetReturnPage(-1);
  // Someone coming back from step 2, or from step 6 by its button, keeps the radio they had
  // chosen. Other arrivals, including step 6's Next, which stores this page's own template, get a
  // fresh suggestion.
  if (returnPage_ != kFire2Template && returnPage_ != kFire6Template) {
    // The next combination that is not done.
    int radio = kColour1200Radio;
    // With mode 0 done, white not offered and mode 2 open on a model with 600 dpi, the first two
    // tests fail and colour 600 is picked. When nothing is left to do, the choice stays at colour
    // 1200.
    if (!sheet_.IsFiringModeDone(0)) {
      radio = kColour1200Radio;
    } else if (whiteOffered && !sheet_.IsFiringModeDone(1)) {
      radio = kWhite1200Radio;
    } else if (!sheet_.IsFiringModeDone(2) && Offers600Dpi()) {
      radio = kColour600Radio;
    }
    for (int id : {kColour1200Radio, kWhite1200Radio, kColour600Radio}) Check(id, id == radio);
  }
  return true;
}

// Back leads to step 6 only if its button brought the user here; otherwise it leaves the
// adjustment for the main page.
intptr_t CFire1Page::OnWizardBack() { return returnPage_ == kFire6Template ? kFire6Template : kMainPageTemplate; }

// Colour 1200 is the fallback when neither other radio is checked. The mode is kept in the sheet,
// where the later steps read it through IsWhiteHeadMode.
intptr_t CFire1Page::OnWizardNext() {
  int mode = 0;
  if (IsChecked(kWhite1200Radio)) {
    mode = 1;
  } else if (IsChecked(kColour600Radio)) {
    mode = 2;
  }
  sheet_.SetHeadMode(mode);
  return kFire2Template;
}

// Step 2.
CFire2Page::CFire2Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kFire2Template) {}

bool CFire2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire2Texts);
  SetSemibold(kFire2Step);
  return true;
}

// The placement text and picture are set here and not in OnInitDialog, which runs only once, when
// the page is created, and so would miss a later change of head.
bool CFire2Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  const bool white = sheet_.IsWhiteHeadMode();
  SetString(*this, kFire2Placement, white ? 135 : 134);
  ShowStepBitmap(white ? kFirePlaceWhiteBitmap : kFirePlaceColourBitmap);
  return true;
}

// The note makes step 1 keep the user's radio instead of suggesting the next open combination.
// Returning 0 moves to the neighbouring page.
intptr_t CFire2Page::OnWizardBack() {
  sheet_.SetReturnPage(kFire2Template);
  return 0;
}

// The reset comes first, so the pattern is printed without an earlier correction. The pattern is
// sent only if the reset returned 0, and both failures share the message below; -1 then keeps the
// user on this page, where Next repeats both commands.
intptr_t CFire2Page::OnWizardNext() {
  int32_t code = sheet_.ResetFiringAdjustment();
  if (code == 0) {
    code = sheet_.SendTestPattern(static_cast<uint16_t>(sheet_.IsWhiteHeadMode() ? kFiringWhitePattern
                                                                                 : kFiringColourPattern));
  }
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return 0;
}

// Step 3.
CFire3Page::CFire3Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kFire3Template) {}

bool CFire3Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire3Texts);
  SetSemibold(kFire3Step);
  return true;
}

bool CFire3Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  const bool white = sheet_.IsWhiteHeadMode();
  SetString(*this, kFire3Panel, white ? 142 : 140);
  ShowStepBitmap(white ? kFirePrintWhiteBitmap : kFirePrintColourBitmap);
  return true;
}

// Step 4.
CFire4Page::CFire4Page(CWukeSheet& sheet) : CSheetPage(sheet, kFire4Template) {}

bool CFire4Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire4Texts);
  SetSemibold(kFire4Step);
  // Only the K row's combo box stays.
  for (int id : {kFireYCombo, kFireCCombo, kFireMCombo, kFireYLabel, kFireCLabel, kFireMLabel}) {
    ShowItem(*this, id, false);
  }
  return true;
}

bool CFire4Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  SetItemText(kFireKLabel, sheet_.IsWhiteHeadMode() ? u"W (1 - 9)" : u"CMYK (1 - 9)");
  // The hidden rows are filled as well: their preselected 5 is what makes OnWizardNext send 0 for
  // them.
  for (int id : {kFireKCombo, kFireYCombo, kFireCCombo, kFireMCombo}) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    if (combo == nullptr) continue;
    // Without this, each further visit would append another nine numbers to the list.
    combo->ResetContent();
    for (int number = 1; number <= 9; ++number) {
      char text[8] = {};
      std::snprintf(text, sizeof text, "%d", number);
      combo->AddString(std::u16string(text, text + std::char_traits<char>::length(text)));
    }
    // Preselects 5, the middle of the scale, which stands at index 4 and therefore means no
    // correction. An earlier choice isn't kept across visits.
    for (int index = 0; index < combo->GetCount(); ++index) {
      if (combo->GetLBText(index) == u"5") combo->SetCurSel(index);
    }
  }
  // Read and cleared as in step 1: step 6's readjust button leaves its template here, and
  // OnWizardBack then returns there instead of to step 3.
  returnPage_ = sheet_.GetReturnPage();
  sheet_.SetReturnPage(-1);
  return true;
}

intptr_t CFire4Page::OnWizardBack() { return returnPage_ == kFire6Template ? kFire6Template : kFire3Template; }

intptr_t CFire4Page::OnWizardNext() {
  // Item 1 ... 9 gives +4 ... -4.
  auto value = [this](int id) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    return combo != nullptr ? 4 - combo->GetCurSel() : 0;
  };
  // The order of the arguments is C, M, Y, K, which differs from the order of the rows in
  // OnSetActive. For the white head the value also travels in the K place.
  const int32_t code = sheet_.SetFiringAdjustment(value(kFireCCombo), value(kFireMCombo), value(kFireYCombo),
                                                  value(kFireKCombo));
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return 0;
}

void CFire4Page::OnCommand(int id, int code) {
  if (id == kShowExampleButton && code == ui::BN_CLICKED) {
    OnShowExample();
    return;
  }
  CSheetPage::OnCommand(id, code);
}

void CFire4Page::OnShowExample() {
  CFireExam1Dlg dialog(GetModule(), &sheet_);
  dialog.DoModal();
}

// Step 5.
CFire5Page::CFire5Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kFire5Template) {}

bool CFire5Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire5Texts);
  SetSemibold(kFire5Step);
  return true;
}

bool CFire5Page::OnSetActive() {
  // Only Next is offered here; a correction that turns out wrong is redone from step 6, whose
  // readjust button leads back to step 4.
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_NEXT);
  const bool white = sheet_.IsWhiteHeadMode();
  SetString(*this, kFire5Placement, white ? 183 : 182);
  ShowStepBitmap(white ? kFirePrintWhiteBitmap : kFirePrintColourBitmap);
  return true;
}

// Step 6.
CFire6Page::CFire6Page(CWukeSheet& sheet) : CSheetPage(sheet, kFire6Template) {}

bool CFire6Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFire6Texts);
  SetSemibold(kFire6Step);
  SetSemibold(kFire6Restart);
  ShowItem(*this, kFire6Hint, false);
  return true;
}

// Each visit starts unanswered. Next stays disabled until OnYes enables it, so a mode can't be
// marked done by simply clicking through.
bool CFire6Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_BACK);
  Check(kYesRadio, false);
  Check(kNoRadio, false);
  ShowItem(*this, kReadjustButton, false);
  ShowItem(*this, kFire6Click, false);
  return true;
}

// Runs only after Yes, which is what enables Next. It records the current head mode as done and
// then either ends at the main page or goes round again from step 1.
intptr_t CFire6Page::OnWizardNext() {
  sheet_.MarkFiringModeDone();
  if (sheet_.AreAllFiringModesDone()) {
    kit::ShowInfoMessage(kAllFiringDoneString, this);
    return kMainPageTemplate;
  }
  // Step 1 takes neither of its special roads for this value, so it suggests the next open
  // combination and its Back leads to the main page.
  sheet_.SetReturnPage(kFire1Template);
  return kFire1Template;
}

void CFire6Page::OnCommand(int id, int code) {
  if (code == ui::BN_CLICKED) {
    switch (id) {
      case kYesRadio: OnYes(); return;
      case kNoRadio: OnNo(); return;
      case kReadjustButton: OnReadjust(); return;
      case kReturnToStep1Button: OnReturnToStep1(); return;
      case kShowExampleButton: OnShowExample(); return;
      default: break;
    }
  }
  CSheetPage::OnCommand(id, code);
}

void CFire6Page::OnYes() {
  // The message carries the complete set of buttons, so Back has to be named again or it would be
  // disabled.
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, kBackAndNext);
  ShowItem(*this, kReadjustButton, false);
  ShowItem(*this, kFire6Click, true);
}

// Takes Next away again, in case Yes was clicked first, and offers the readjust button in its
// place.
void CFire6Page::OnNo() {
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, ui::PSWIZB_BACK);
  ShowItem(*this, kReadjustButton, true);
  ShowItem(*this, kFire6Click, false);
}

// The return page must be stored before the switch, because step 4 reads and clears it when it
// becomes active.
void CFire6Page::OnReadjust() {
  sheet_.SetReturnPage(kFire6Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kFire4Template));
}

// Here the note has two effects in step 1: the chosen radio is kept, and Back returns to step 6.
void CFire6Page::OnReturnToStep1() {
  sheet_.SetReturnPage(kFire6Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kFire1Template));
}

void CFire6Page::OnShowExample() {
  CFireExam2Dlg dialog(GetModule(), &sheet_);
  // Must come before DoModal, which runs OnInitDialog, where the sheet supplies the semibold font.
  dialog.SetSheet(&sheet_);
  dialog.DoModal();
}

// The example dialogs; their bitmaps come with the templates.
CFireExam1Dlg::CFireExam1Dlg(const ui::Module& module, ui::Window* owner)
    : Dialog(module, kFireExam1Template, owner) {}

bool CFireExam1Dlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetString(*this, kFireExam1Text, 198);
  SetString(*this, ui::IDOK, kCloseString);
  return true;
}

CFireExam2Dlg::CFireExam2Dlg(const ui::Module& module, ui::Window* owner)
    : Dialog(module, kFireExam2Template, owner) {}

bool CFireExam2Dlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetString(*this, kFireExamGoodLabel, 202);
  SetString(*this, kFireExamBadLabel, 203);
  SetString(*this, kFireExamGoodText, 204);
  SetString(*this, kFireExamBadText, 205);
  SetString(*this, ui::IDOK, kCloseString);
  // Without a sheet the dialog still works; its two labels just keep their ordinary font.
  if (sheet_ != nullptr) {
    for (int id : {kFireExamGoodLabel, kFireExamBadLabel}) {
      if (ui::Window* control = Item(id)) sheet_->SetSemiboldFont(*control);
    }
  }
  return true;
}

// Creates the page that belongs to a template and passes its ownership to the caller. An unknown
// template yields nullptr, so the caller has to check. A new step needs a case here as well as its
// class.
std::unique_ptr<ui::PropertyPage> MakeFiringAlignmentPage(CWukeSheet& sheet, int templateId) {
  switch (templateId) {
    case kFire1Template: return std::make_unique<CFire1Page>(sheet);
    case kFire2Template: return std::make_unique<CFire2Page>(sheet);
    case kFire3Template: return std::make_unique<CFire3Page>(sheet);
    case kFire4Template: return std::make_unique<CFire4Page>(sheet);
    case kFire5Template: return std::make_unique<CFire5Page>(sheet);
    case kFire6Template: return std::make_unique<CFire6Page>(sheet);
    case kPos1Template: return std::make_unique<CPos1Page>(sheet);
    case kPos2Template: return std::make_unique<CPos2Page>(sheet);
    case kPos3Template: return std::make_unique<CPos3Page>(sheet);
    case kPos4Template: return std::make_unique<CPos4Page>(sheet);
    case kPos5Template: return std::make_unique<CPos5Page>(sheet);
    case kPos6Template: return std::make_unique<CPos6Page>(sheet);
    default: return nullptr;
  }
}

}  // namespace maintenance
