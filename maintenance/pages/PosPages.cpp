// The white/colour alignment: choose the background, optionally reset and print the alignment
// check pattern, read X and Y of the aligned square, check X against the stored alignment and send
// the correction, reprint and confirm.
#include <array>
#include <cstdio>
#include <string>

#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentIds.h"
#include "maintenance/FiringAlignmentPages.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/WukeSheet.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Screen.h"

namespace maintenance {
namespace {

constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
// Position of "0" in the lists that FillOffsetList builds from 6 down to -6: index i shows 6 - i.
// It has to change together with the start of that loop.
constexpr int kZeroIndex = 6;
// The stored X alignment plus the correction must stay within -64 ... 63.
constexpr uint32_t kLargestShiftedX = 127;
// Moves the permitted range -64 ... 63 to 0 ... 127, so that one unsigned comparison checks both
// ends.
constexpr int32_t kXShift = 64;

constexpr std::array<std::pair<int, int>, 5> kPos1Texts = {{
    {kPos1Step, 192}, {kPos1Title, 161}, {kPos1Text, 162}, {kShirtRadio, 211}, {kPaperRadio, 212}}};
constexpr std::array<std::pair<int, int>, 6> kPos2Texts = {{
    {kPos2Step, 193}, {kPos2Title, 128}, {kPos2Click, 137}, {kPos2AutoErase, 305}, {kPos2ResetNote, 306},
    {kPos2ResetCheck, 213}}};
constexpr std::array<std::pair<int, int>, 4> kPos3Texts = {{
    {kPos3Step, 194}, {kPos3Title, 139}, {kPos3Panel, 168}, {kPos3After, 141}}};
constexpr std::array<std::pair<int, int>, 7> kPos4Texts = {{
    {kPos4Step, 195}, {kPos4Title, 170}, {kPos4Find, 171}, {kPos4Click, 146}, {kShowExampleButton, 158},
    {kPosYLabel, 173}, {kPosXLabel, 174}}};
constexpr std::array<std::pair<int, int>, 3> kPos5Texts = {{{kPos5Step, 196}, {kPos5Title, 147}, {kPos5After, 141}}};
constexpr std::array<std::pair<int, int>, 10> kPos6Texts = {{
    {kPos6Step, 197}, {kPos6Title, 176}, {kPos6Question, 177}, {kPos6Hint, 304}, {kPos6Click, 146},
    {kPos6Restart, 145}, {kYesRadio, 156}, {kNoRadio, 157}, {kShowExampleButton, 158}, {kReadjustButton, 129}}};

// What differs by background: 0 T-shirt, 1 black paper.
struct Background {
  // The string members are text ids and the bitmap members resource ids. printBitmap serves steps
  // 3 and 5; exampleBitmap is the picture of the step 4 example and also the bad print in the step
  // 6 example.
  int placementString, placementBitmap, pattern, printBitmap, reprintString, exampleBitmap, goodBitmap;
};
// The values are matched to the members by position, so a new member of Background needs its place
// in both constants.
constexpr Background kShirt{165, kPosPlaceShirtBitmap, kAlignmentShirtPattern, kPosPrintShirtBitmap, 184,
                            kPosExampleShirtBitmap, kPosGoodShirtBitmap};
constexpr Background kPaper{337, kPosPlacePaperBitmap, kAlignmentPaperPattern, kPosPrintPaperBitmap, 338,
                            kPosExamplePaperBitmap, kPosGoodPaperBitmap};
// Asks the sheet at each call, so a page shows the background chosen in step 1 even if its dialog
// was created before the choice changed.
const Background& BackgroundOf(const CWukeSheet& sheet) { return sheet.IsBlackPaper() != 0 ? kPaper : kShirt; }

// A control missing from the template is skipped.
void ShowItem(ui::Dialog& dialog, int id, bool visible) {
  if (ui::Window* control = dialog.Item(id)) control->Show(visible);
}

void SetString(ui::Dialog& dialog, int id, int string) { kit::SetControlText(dialog.Item(id), static_cast<uint32_t>(string)); }

void LoadPicture(ui::Dialog& dialog, int id, int bitmapId) {
  if (auto* picture = dialog.ItemAs<ui::Picture>(id)) picture->SetBitmap(ui::Bitmap::Load(dialog.GetModule(), bitmapId));
}

}  // namespace

// Step 1.
CPos1Page::CPos1Page(CWukeSheet& sheet) : CSheetPage(sheet, kPos1Template) {}

bool CPos1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  Check(kPaperRadio, true);
  SetTexts(kPos1Texts);
  SetSemibold(kPos1Step);
  // The T-shirt cannot be chosen here.
  if (ui::Window* radio = Item(kShirtRadio)) radio->Enable(false);
  return true;
}

// Takes over the return page and clears it, so that the mark counts for this activation alone.
// Coming from step 2 or step 6 keeps the background chosen before; any other start selects the
// paper again.
bool CPos1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  returnPage_ = sheet_.GetReturnPage();
  sheet_.SetReturnPage(-1);
  if (returnPage_ != kPos2Template && returnPage_ != kPos6Template) {
    Check(kShirtRadio, false);
    Check(kPaperRadio, true);
  }
  return true;
}

intptr_t CPos1Page::OnWizardBack() { return returnPage_ == kPos6Template ? kPos6Template : kMainPageTemplate; }

// The background must be stored before step 2 is activated, as that page picks its text and
// picture from it.
intptr_t CPos1Page::OnWizardNext() {
  sheet_.SetAlignmentBackground(IsChecked(kPaperRadio) ? 1 : 0);
  return kPos2Template;
}

// Step 2.
CPos2Page::CPos2Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kPos2Template) {}

bool CPos2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kPos2Texts);
  SetSemibold(kPos2Step);
  return true;
}

bool CPos2Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  // The tick does not outlive the activation, so a reset has to be asked for again each time the
  // page is shown.
  Check(kPos2ResetCheck, false);
  const Background& background = BackgroundOf(sheet_);
  SetString(*this, kPos2Placement, background.placementString);
  ShowStepBitmap(background.placementBitmap);
  return true;
}

intptr_t CPos2Page::OnWizardBack() {
  // Tells step 1 that this is a way back and not a new start, which keeps its selection.
  sheet_.SetReturnPage(kPos2Template);
  return kPos1Template;
}

// Resets first, if ticked, so that the pattern is printed with the alignment already cleared; a
// refused reset prints nothing. If the pattern is refused after a reset, the box is still ticked
// and the next try resets again.
intptr_t CPos2Page::OnWizardNext() {
  if (IsChecked(kPos2ResetCheck)) {
    const int32_t code = sheet_.ResetWhiteColorAlignment();
    if (code != 0) {
      CWukeSheet::ShowPrinterError(code);
      return -1;
    }
  }
  const int32_t code = sheet_.SendTestPattern(static_cast<uint16_t>(BackgroundOf(sheet_).pattern));
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // 0 moves on to the next page in the order of the sheet.
  return 0;
}

// Step 3.
CPos3Page::CPos3Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kPos3Template) {}

bool CPos3Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kPos3Texts);
  SetSemibold(kPos3Step);
  return true;
}

bool CPos3Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  // Loaded at each activation, because the user may have gone back and chosen the other
  // background.
  ShowStepBitmap(BackgroundOf(sheet_).printBitmap);
  return true;
}

// Step 4.
CPos4Page::CPos4Page(CWukeSheet& sheet) : CSheetPage(sheet, kPos4Template) {}

// Adds 13 entries without emptying the list first, so it is called once per combo box, from
// OnInitDialog.
void CPos4Page::FillOffsetList(int comboId) {
  auto* combo = ItemAs<ui::ComboBox>(comboId);
  if (combo == nullptr) return;
  for (int value = 6; value >= -6; --value) {
    char text[8] = {};
    std::snprintf(text, sizeof text, "%d", value);
    combo->AddString(std::u16string(text, text + std::char_traits<char>::length(text)));
  }
  combo->SetCurSel(kZeroIndex);
}

bool CPos4Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  FillOffsetList(kPosYCombo);
  FillOffsetList(kPosXCombo);
  SetTexts(kPos4Texts);
  SetSemibold(kPos4Step);
  return true;
}

// Both lists return to 0 at each activation, since the numbers are read from a new print every
// time.
bool CPos4Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  for (int id : {kPosYCombo, kPosXCombo}) {
    if (auto* combo = ItemAs<ui::ComboBox>(id)) combo->SetCurSel(kZeroIndex);
  }
  returnPage_ = sheet_.GetReturnPage();
  // Cleared after it was copied; otherwise a later arrival from step 3 would still look like a
  // readjustment, and Back would lead to step 6.
  sheet_.SetReturnPage(-1);
  return true;
}

intptr_t CPos4Page::OnWizardBack() { return returnPage_ == kPos6Template ? kPos6Template : kPos3Template; }

// Sends the correction when the stored X alignment leaves room for it. Any failure returns -1 and
// leaves the page open with its selections, so another value can be tried.
intptr_t CPos4Page::OnWizardNext() {
  ui::WaitCursor wait;
  auto* yCombo = ItemAs<ui::ComboBox>(kPosYCombo);
  auto* xCombo = ItemAs<ui::ComboBox>(kPosXCombo);
  const int yIndex = yCombo != nullptr ? yCombo->GetCurSel() : kZeroIndex;
  // X goes out with the sign shown, Y with the opposite one. With index 4 in both lists, each
  // shows 2: x becomes 6 - 4 = 2, while the Y argument below becomes 4 - 6 = -2. A missing list
  // counts as 0.
  const int x = kZeroIndex - (xCombo != nullptr ? xCombo->GetCurSel() : kZeroIndex);
  int16_t first = 0;
  int16_t storedX = 0;
  // The stored value is fetched at each try, because the limit applies to the sum of the stored X
  // and the new correction.
  int32_t code = sheet_.FetchCurrentAlignment(first, storedX);
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // Example: stored 60 with x = 3 gives 127 and passes, with x = 5 it gives 129 and is refused.
  // Stored -62 with x = -3 gives -1, which turns into a huge unsigned number and is refused as
  // well.
  if (static_cast<uint32_t>(storedX + kXShift + x) > kLargestShiftedX) {
    std::u16string text;
    std::u16string caption;
    kit::LoadUiString(kXOutOfRangeString, text);
    kit::LoadUiString(kCaptionString, caption);
    ui::MessageBox(nullptr, text, caption, ui::MB_OK | ui::MB_ICONERROR);
    return -1;
  }
  code = sheet_.SetWhiteColorAlignment(yIndex - kZeroIndex, x);
  if (code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  return 0;
}

void CPos4Page::OnCommand(int id, int code) {
  if (id == kShowExampleButton && code == ui::BN_CLICKED) {
    OnShowExample();
    return;
  }
  CSheetPage::OnCommand(id, code);
}

void CPos4Page::OnShowExample() {
  // The sheet has to be the owner: the dialog finds the background through its owner window.
  CPosExam1Dlg dialog(GetModule(), &sheet_);
  dialog.DoModal();
}

// Step 5.
CPos5Page::CPos5Page(CWukeSheet& sheet) : CStepPicturePage(sheet, kPos5Template) {}

bool CPos5Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kPos5Texts);
  SetSemibold(kPos5Step);
  return true;
}

// Offers Next alone, as the correction has already been sent. The picture is that of step 3, with
// a text for the second print.
bool CPos5Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_NEXT);
  const Background& background = BackgroundOf(sheet_);
  SetString(*this, kPos5Placement, background.reprintString);
  ShowStepBitmap(background.printBitmap);
  return true;
}

// Step 6.
CPos6Page::CPos6Page(CWukeSheet& sheet) : CSheetPage(sheet, kPos6Template) {}

bool CPos6Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kPos6Texts);
  SetString(*this, kReturnToStep1Button, 159);
  SetSemibold(kPos6Step);
  SetSemibold(kPos6Restart);
  ShowItem(*this, kPos6Hint, false);
  return true;
}

// Starts without an answer and without Next; OnYes adds Next, OnNo shows the readjust button.
bool CPos6Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_BACK);
  Check(kYesRadio, false);
  Check(kNoRadio, false);
  ShowItem(*this, kReadjustButton, false);
  ShowItem(*this, kPos6Click, false);
  return true;
}

// Reached after Yes, which is what enables Next. The message is shown first, while this page is
// still active and can own it.
intptr_t CPos6Page::OnWizardNext() {
  kit::ShowInfoMessage(kAllAlignmentDoneString, this);
  return kMainPageTemplate;
}

// Handled clicks return at once; other notifications and unknown ids go on to the base class.
void CPos6Page::OnCommand(int id, int code) {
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

// Reverses each step of OnNo, so that changing the answer leaves no control of the other one
// visible.
void CPos6Page::OnYes() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  ShowItem(*this, kReadjustButton, false);
  ShowItem(*this, kPos6Click, true);
}

void CPos6Page::OnNo() {
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_BACK);
  ShowItem(*this, kReadjustButton, true);
  ShowItem(*this, kPos6Click, false);
}

// The mark must be set before the activation: CPos4Page::OnSetActive reads and clears it, and its
// Back then leads here again.
void CPos6Page::OnReadjust() {
  sheet_.SetReturnPage(kPos6Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kPos4Template));
}

// With this mark step 1 keeps the chosen background, and its Back button returns here instead of
// to the main page.
void CPos6Page::OnReturnToStep1() {
  sheet_.SetReturnPage(kPos6Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kPos1Template));
}

void CPos6Page::OnShowExample() {
  CPosExam2Dlg dialog(GetModule(), &sheet_);
  // Needed before DoModal, because this dialog takes the background and the heading font from the
  // sheet set here and not from its owner.
  dialog.SetSheet(&sheet_);
  dialog.DoModal();
}

// The example dialogs.
CPosExam1Dlg::CPosExam1Dlg(const ui::Module& module, ui::Window* owner) : Dialog(module, kPosExam1Template, owner) {}

bool CPosExam1Dlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetString(*this, kPosExam1Text, 301);
  SetString(*this, ui::IDOK, kCloseString);
  // The sheet is the dialog's parent window.
  const auto* sheet = dynamic_cast<const CWukeSheet*>(Owner());
  // With no owner, or an owner that is not the sheet, the cast gives null and the T-shirt picture
  // is shown.
  const bool paper = sheet != nullptr && sheet->IsBlackPaper() != 0;
  LoadPicture(*this, kStepPicture, paper ? kPaper.exampleBitmap : kShirt.exampleBitmap);
  return true;
}

CPosExam2Dlg::CPosExam2Dlg(const ui::Module& module, ui::Window* owner) : Dialog(module, kPosExam2Template, owner) {}

bool CPosExam2Dlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetString(*this, kPosExamGoodLabel, 202);
  SetString(*this, kPosExamBadLabel, 203);
  SetString(*this, kPosExamGoodText, 302);
  SetString(*this, kPosExamBadText, 303);
  SetString(*this, ui::IDOK, kCloseString);
  // Without a sheet the T-shirt pictures are used and the headings below keep their normal font.
  const bool paper = sheet_ != nullptr && sheet_->IsBlackPaper() != 0;
  const Background& background = paper ? kPaper : kShirt;
  LoadPicture(*this, kPosExamGoodPicture, background.goodBitmap);
  LoadPicture(*this, kPosExamBadPicture, background.exampleBitmap);
  if (sheet_ != nullptr) {
    for (int id : {kPosExamGoodLabel, kPosExamBadLabel}) {
      if (ui::Window* control = Item(id)) sheet_->SetSemiboldFont(*control);
    }
  }
  return true;
}

}  // namespace maintenance
