/*
 * Leads the user through wizard pages that print feeding test patterns, take the numbers read off
 * the prints and send them to the printer as carriage round trip correction and belt pitch. The
 * sheet activates a page through OnSetActive, and OnWizardNext or OnWizardBack answers with the
 * template id of the page to go to, 0 for the neighbour in sheet order, or -1 to stay after an
 * error. The picture pages are one class driven by a setup record. Pages share state through the
 * sheet, chiefly the return page, which a page writes before it leaves and some target pages read
 * when activated.
 */
#include "maintenance/PlatenPages.h"

#include <cstdio>
#include <utility>

#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "ui/Bitmap.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

constexpr uint32_t kBack = ui::PSWIZB_BACK;
constexpr uint32_t kNext = ui::PSWIZB_NEXT;
constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
constexpr uint32_t kPlatenDoneString = 292;

// Widens each char to one UTF-16 unit, which is right for ASCII text alone; the callers here pass
// formatted numbers.
std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// The format must consume exactly one int. The longest text the lists need is three characters,
// such as "-14", and snprintf would cut anything beyond 15.
std::u16string Formatted(const char* format, int value) {
  char text[16] = {};
  std::snprintf(text, sizeof text, format, value);
  return Ascii(text);
}

// The signed number an item shows ("+5", "0", "-14"); false for any other text.
bool ItemNumber(std::u16string_view text, int& value) {
  // On false the caller's value is left untouched, since it is written after the last character
  // has been accepted. Example: "-14" sets negative and moves to index 1, number goes 1, then 14,
  // and value becomes -14.
  size_t at = 0;
  bool negative = false;
  // One step records the sign and moves past it; a plus is skipped and leaves negative false.
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  // Refuses an empty text and a sign without digits. The limit of three digits also keeps the sum
  // below 1000, so it cannot overflow.
  if (at == text.size() || text.size() - at > 3) return false;
  int number = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < u'0' || text[at] > u'9') return false;
    number = number * 10 + (text[at] - u'0');
  }
  value = negative ? -number : number;
  return true;
}

// Emptying the list first keeps a second fill from doubling the entries. The order of the items
// matters: the pages select 0 by its position, and CImpact3Page computes its numbers from the
// selected index.
void FillList(ui::ComboBox* list, const std::vector<std::u16string>& items) {
  if (list == nullptr) return;
  list->ResetContent();
  for (const std::u16string& item : items) list->AddString(item);
}

}  // namespace

// Step 1.

CImpactPreCheckPage::CImpactPreCheckPage(CWukeSheet& sheet) : CSheetPage(sheet, kImpactPreCheckTemplate) {}

bool CImpactPreCheckPage::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {
      {kPreCheckStep, 192}, {kPreCheckTitle, 269}, {kPreCheckText, 270}, {kPreCheckBox, 271}};
  SetTexts(kTexts);
  SetSemibold(kPreCheckStep);
  return true;
}

// Only a start from the main page clears the confirmation: Back from step 2 keeps it.
bool CImpactPreCheckPage::OnSetActive() {
  if (sheet_.GetReturnPage() == kMainPageTemplate) {
    // Using up the mark makes the next activation, for example Back from step 2, skip this branch.
    // The tick then stays, and so do the Back and Next buttons that step 2 had set.
    sheet_.SetReturnPage(-1);
    sheet_.SetWizardButtonsDeferred(kBack);
    Check(kPreCheckBox, false);
  }
  return true;
}

intptr_t CImpactPreCheckPage::OnWizardBack() { return kMainPageTemplate; }
intptr_t CImpactPreCheckPage::OnWizardNext() { return kImpact1Template; }

// Next is offered while the box is ticked and withdrawn as soon as the tick is removed, so the
// confirmation cannot be passed over.
void CImpactPreCheckPage::OnConfirmClicked() {
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(IsChecked(kPreCheckBox) ? kBackAndNext : kBack));
}

void CImpactPreCheckPage::OnCommand(int id, int code) {
  if (id == kPreCheckBox && code == ui::BN_CLICKED) {
    OnConfirmClicked();
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

// The pages of instructions and pictures.

CImpactPicturePage::CImpactPicturePage(CWukeSheet& sheet, Setup setup)
    : CSheetPage(sheet, setup.templateId), setup_(std::move(setup)) {}

// The picture comes from the module of the sheet's variant, so the same bitmap id can show a
// different image for another variant. A page without the picture control is left as it is.
void CImpactPicturePage::ShowBitmap() {
  if (auto* picture = ItemAs<ui::Picture>(kImpactPicture)) {
    // The bitmap shown before comes back and is freed here.
    picture->SetBitmap(ui::Bitmap::Load(*sheet_.GetVariant().module(), setup_.bitmap));
  }
}

bool CImpactPicturePage::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(setup_.texts);
  SetSemibold(setup_.step);
  // With bitmapOnce the picture is loaded here and kept for the life of the dialog; otherwise
  // OnSetActive loads it again at each activation. Exactly one of the two places does the loading.
  if (setup_.bitmapOnce) ShowBitmap();
  return true;
}

bool CImpactPicturePage::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(setup_.buttons);
  if (!setup_.bitmapOnce) ShowBitmap();
  return true;
}

intptr_t CImpactPicturePage::OnWizardBack() { return setup_.back; }

// Works in a fixed order: reset, test pattern, return page, next page. An error code other than 0
// from the printer is shown and -1 keeps the user on the page, so Next can be pressed again; the
// return page is then unchanged.
intptr_t CImpactPicturePage::OnWizardNext() {
  if (setup_.resetFirst) {
    // A refused reset sends no pattern.
    if (const int32_t code = sheet_.ResetCarriageRoundTripCorrection(); code != 0) {
      CWukeSheet::ShowPrinterError(code);
      return -1;
    }
  }
  // Pattern 0 marks a page that prints nothing itself and just moves on.
  if (setup_.pattern != 0) {
    if (const int32_t code = sheet_.SendTestPattern(static_cast<uint16_t>(setup_.pattern)); code != 0) {
      CWukeSheet::ShowPrinterError(code);
      return -1;
    }
  }
  // Overwrites an older mark. Example: CImpact5Page::OnReturnToStep2 leaves kImpact5Template,
  // CImpact1Page does not touch it, and CImpact2Page replaces it with its own id here.
  // CImpact3Page then goes Back to step 3 and not to step 6.
  if (setup_.setsReturnPage) sheet_.SetReturnPage(setup_.templateId);
  return setup_.next;
}

// The one picture page with resetFirst: the first feeding pattern has to be printed without the
// correction of an earlier run, because the numbers read from it are sent as the new correction.
CImpact1Page::CImpact1Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact1Template,
                                 .texts = {{kImpact1Step, 193}, {kImpact1Title, 128}, {kImpact1Text, 268},
                                           {kImpact1Click, 137}, {kImpact1Note, 260}, {kImpact1AutoErase, 305}},
                                 .step = kImpact1Step,
                                 .bitmap = kPlatenPortraitBitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpactPreCheckTemplate,
                                 .next = kImpact2Template,
                                 .pattern = kFeedingPattern1,
                                 .resetFirst = true,
                                 .setsReturnPage = false}) {}

// Reuses the control id kImpact1Step for its step label, so its template must carry the label
// under that id. Its setsReturnPage is what tells CImpact3Page that it was reached in the normal
// order.
CImpact2Page::CImpact2Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact2Template,
                                 .texts = {{kImpact1Step, 194}, {kImpact2Title, 139}, {kImpact2Text, 261},
                                           {kImpact2Click, 141}},
                                 .step = kImpact1Step,
                                 .bitmap = kPlatenPrintBitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpact1Template,
                                 .next = kImpact3Template,
                                 .pattern = 0,
                                 .resetFirst = false,
                                 .setsReturnPage = true}) {}

// Offers Next but no Back, as the correction has already been sent when this page appears. Its
// picture does not change, so it is loaded once.
CImpact4Page::CImpact4Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact4Template,
                                 .texts = {{kImpact4Step, 196}, {kImpact4Title, 147}, {kImpact4Text, 272},
                                           {kImpact4Click, 141}},
                                 .step = kImpact4Step,
                                 .bitmap = kPlatenPrintBitmap,
                                 .bitmapOnce = true,
                                 .buttons = kNext,
                                 .back = kImpact3Template,
                                 .next = kImpact5Template,
                                 .pattern = 0,
                                 .resetFirst = false,
                                 .setsReturnPage = true}) {}

// Starts the second pattern without a reset; a reset here would undo the correction that
// CImpact3Page has just sent.
CImpact6Page::CImpact6Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact6Template,
                                 .texts = {{kImpact6Step, 276}, {kImpact6Title, 128}, {kImpact6Text, 299},
                                           {kImpact6Click, 137}, {kImpact6Note, 260}, {kImpact6AutoErase, 305}},
                                 .step = kImpact6Step,
                                 .bitmap = kPlatenLandscapeBitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpact5Template,
                                 .next = kImpact7Template,
                                 .pattern = kFeedingPattern2,
                                 .resetFirst = false,
                                 .setsReturnPage = false}) {}

// Prints nothing itself: the pattern was sent by Next on CImpact6Page, and the values read from it
// are entered on CImpact8Page.
CImpact7Page::CImpact7Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact7Template,
                                 .texts = {{kImpact7Step, 277}, {kImpact7Title, 139}, {kImpact7Text, 293},
                                           {kImpact7Click, 141}},
                                 .step = kImpact7Step,
                                 .bitmap = kPlatenPrint2Bitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpact6Template,
                                 .next = kImpact8Template,
                                 .pattern = 0,
                                 .resetFirst = false,
                                 .setsReturnPage = true}) {}

// Shares its bitmap and most strings with CImpact6Page, but sends kFeedingPattern2Second and has
// no auto erase line.
CImpact9Page::CImpact9Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact9Template,
                                 .texts = {{kImpact9Step, 279}, {kImpact9Title, 128}, {kImpact9Text, 299},
                                           {kImpact9Click, 137}, {kImpact9Note, 260}},
                                 .step = kImpact9Step,
                                 .bitmap = kPlatenLandscapeBitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpact8Template,
                                 .next = kImpact10Template,
                                 .pattern = kFeedingPattern2Second,
                                 .resetFirst = false,
                                 .setsReturnPage = false}) {}

// Shows the same bitmap as CImpact7Page with a different instruction text, and leads to the lists
// of CImpact11Page.
CImpact10Page::CImpact10Page(CWukeSheet& sheet)
    : CImpactPicturePage(sheet, {.templateId = kImpact10Template,
                                 .texts = {{kImpact10Step, 280}, {kImpact10Title, 139}, {kImpact10Text, 294},
                                           {kImpact10Click, 141}},
                                 .step = kImpact10Step,
                                 .bitmap = kPlatenPrint2Bitmap,
                                 .bitmapOnce = false,
                                 .buttons = kBackAndNext,
                                 .back = kImpact9Template,
                                 .next = kImpact11Template,
                                 .pattern = 0,
                                 .resetFirst = false,
                                 .setsReturnPage = true}) {}

// Step 4.

CImpact3Page::CImpact3Page(CWukeSheet& sheet) : CSheetPage(sheet, kImpact3Template) {}

// Gives 21 texts from "+10" down to "-10", with 0 at position 10, which kZeroIndex has to match.
// Zero needs its own format because "%+d" would print it as "+0".
std::vector<std::u16string> CImpact3Page::PatternItems() {
  std::vector<std::u16string> items;
  for (int n = 10; n >= -10; --n) items.push_back(Formatted(n == 0 ? "%d" : "%+d", n));
  return items;
}

bool CImpact3Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {{kImpact3Step, 195}, {kImpact3Title, 262},
                                                   {kImpact3Text, 169}, {kImpact3Click, 146},
                                                   {kImpactExampleButton, 158}};
  SetTexts(kTexts);
  SetSemibold(kImpact3Step);
  const std::vector<std::u16string> items = PatternItems();
  // The lists have to be filled before the first OnSetActive, whose UpdateData selects an entry by
  // its index.
  FillList(ItemAs<ui::ComboBox>(kImpact3Fwd), items);
  FillList(ItemAs<ui::ComboBox>(kImpact3Rvs), items);
  return true;
}

// Serves both directions: UpdateData(false) selects the entries named by fwd_ and rvs_, and
// UpdateData(true) reads the selected indexes back into them. Both members hold list positions,
// not the numbers shown.
void CImpact3Page::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_CBIndex(exchange, kImpact3Fwd, fwd_);
  ui::DDX_CBIndex(exchange, kImpact3Rvs, rvs_);
}

// Each activation starts again at 0 for both directions, so an earlier choice is not carried over
// into a readjustment. The members are set first because UpdateData(false) copies them to the
// lists.
bool CImpact3Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  fwd_ = kZeroIndex;
  rvs_ = kZeroIndex;
  UpdateData(false);
  // Kept in the page because OnWizardBack needs to know later how this activation came about:
  // kImpact5Template after a readjustment, another value in the normal order.
  returnPage_ = sheet_.GetReturnPage();
  return true;
}

intptr_t CImpact3Page::OnWizardBack() { return returnPage_ == kImpact5Template ? kImpact5Template : kImpact2Template; }

// Reads the lists, sends both corrections in one call and moves on once the printer has accepted
// them. Example: index 7 shows "+3" and gives 10 - 7 = 3, while index 12 shows "-2" and gives 10 -
// 12 = -2.
intptr_t CImpact3Page::OnWizardNext() {
  UpdateData(true);
  // Index i shows the number 10 - i; each goes out as one byte.
  const auto fwd = static_cast<int8_t>(kZeroIndex - fwd_);
  const auto rvs = static_cast<int8_t>(kZeroIndex - rvs_);
  if (const int32_t code = sheet_.SetCarriageRoundTripCorrection(fwd, rvs); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // Written after success, so a refused correction leaves the mark as it was. It also replaces a
  // kImpact5Template left by OnReadjust.
  sheet_.SetReturnPage(kImpact3Template);
  return kImpact4Template;
}

// DoModal returns when the dialog is closed, so the dialog can live on the stack. The variant's
// module supplies its template.
void CImpact3Page::OnShowExample() {
  CImpactExam1Dlg example(*sheet_.GetVariant().module(), this);
  example.DoModal();
}

void CImpact3Page::OnCommand(int id, int code) {
  if (id == kImpactExampleButton && code == ui::BN_CLICKED) {
    OnShowExample();
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

// Step 6.

CImpact5Page::CImpact5Page(CWukeSheet& sheet) : CSheetPage(sheet, kImpact5Template) {}

bool CImpact5Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {
      {kImpact5Step, 197},       {kImpact5Title, 148},    {kImpact5Question, 263},       {kImpact5Click, 146},
      {kImpact5Restart, 274},    {kImpact5Hint, 150},     {kImpactYesRadio, 156},        {kImpactNoRadio, 157},
      {kImpactExampleButton, 158}, {kImpactReturnButton, 273}, {kImpactReadjustButton, 129}};
  SetTexts(kTexts);
  SetSemibold(kImpact5Step);
  SetSemibold(kImpact5Restart);
  // The hint gets its text but stays hidden; the later show and hide steps of this page do not
  // touch it.
  if (ui::Window* hint = Item(kImpact5Hint)) hint->Show(false);
  return true;
}

// Asks the question afresh at each activation: no answer is ticked, and Next is missing until
// OnYes offers it. The controls that depend on an answer are hidden to match.
bool CImpact5Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBack);
  Check(kImpactYesRadio, false);
  Check(kImpactNoRadio, false);
  for (int id : {kImpactReadjustButton, kImpact5Click}) {
    if (ui::Window* item = Item(id)) item->Show(false);
  }
  return true;
}

intptr_t CImpact5Page::OnWizardBack() { return kImpact4Template; }

intptr_t CImpact5Page::OnWizardNext() {
  sheet_.SetReturnPage(kImpact5Template);
  return kImpact6Template;
}

// Yes accepts the print: it offers Next and shows the prompt to click it. It has to undo
// everything OnNo does, as the user may switch between the two answers.
void CImpact5Page::OnYes() {
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(kBackAndNext));
  if (ui::Window* readjust = Item(kImpactReadjustButton)) readjust->Show(false);
  if (ui::Window* click = Item(kImpact5Click)) click->Show(true);
}

// No withdraws Next and offers the readjust button in place of the prompt, so the way on leads
// through a new correction.
void CImpact5Page::OnNo() {
  sheet_.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(kBack));
  if (ui::Window* readjust = Item(kImpactReadjustButton)) readjust->Show(true);
  if (ui::Window* click = Item(kImpact5Click)) click->Show(false);
}

// The return page has to be set before the page is activated, because CImpact3Page::OnSetActive
// reads it to decide that Back leads here again.
void CImpact5Page::OnReadjust() {
  sheet_.SetReturnPage(kImpact5Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kImpact3Template));
}

// Runs the adjustment again from the first pattern; Next on that page resets the correction before
// it prints. If the user goes Back further to step 1, the mark is not kMainPageTemplate, so the
// confirmation stays ticked.
void CImpact5Page::OnReturnToStep2() {
  sheet_.SetReturnPage(kImpact5Template);
  sheet_.SetActivePage(sheet_.PageIndexOfTemplate(kImpact1Template));
}

void CImpact5Page::OnShowExample() {
  CImpactExam2Dlg example(*sheet_.GetVariant().module(), this);
  // Must come before DoModal: the dialog's OnInitDialog uses the sheet to set the font of its two
  // headings.
  example.SetSheet(&sheet_);
  example.DoModal();
}

void CImpact5Page::OnCommand(int id, int code) {
  if (code != ui::BN_CLICKED) {
    CSheetPage::OnCommand(id, code);
    return;
  }
  switch (id) {
    case kImpactYesRadio: OnYes(); break;
    case kImpactNoRadio: OnNo(); break;
    case kImpactReadjustButton: OnReadjust(); break;
    case kImpactReturnButton: OnReturnToStep2(); break;
    case kImpactExampleButton: OnShowExample(); break;
    default: CSheetPage::OnCommand(id, code); break;
  }
}

// Steps 9 and 12.

CImpactPitchPage::CImpactPitchPage(CWukeSheet& sheet, int templateId, std::array<int, 4> lists, bool plusSign)
    : CSheetPage(sheet, templateId), lists_(lists), plusSign_(plusSign) {}

// Gives 29 texts from 14 down to -14, with 0 at position 14. Index 9 shows 14 - 9 = 5, as "+5"
// with plusSign and "5" without. Zero never gets a sign, and ItemNumber reads both forms.
std::vector<std::u16string> CImpactPitchPage::PitchItems(bool plusSign) {
  std::vector<std::u16string> items;
  for (int n = 14; n >= -14; --n) items.push_back(Formatted(plusSign && n >= 1 ? "+%d" : "%d", n));
  return items;
}

// Meant for OnInitDialog of the derived pages, once the list controls exist. All four lists get
// the same entries and start at 0.
void CImpactPitchPage::FillPitchLists() {
  const std::vector<std::u16string> items = PitchItems(plusSign_);
  for (int id : lists_) FillList(ItemAs<ui::ComboBox>(id), items);
  SelectZero();
}

// kZeroIndex must stay the position of "0" in PitchItems; changing the range there moves it.
void CImpactPitchPage::SelectZero() {
  for (int id : lists_) {
    if (auto* list = ItemAs<ui::ComboBox>(id)) list->SetCurSel(kZeroIndex);
  }
}

// Choices do not survive leaving the page: each activation puts the four lists back to 0.
bool CImpactPitchPage::OnSetActive() {
  SelectZero();
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  return true;
}

// Fills values in the order of lists_ and stops at the first list that is missing, has no
// selection or shows no number. Entries before that one are already written, so values must not be
// used after false.
bool CImpactPitchPage::SelectedValues(std::array<int, 4>& values) const {
  for (size_t i = 0; i < lists_.size(); ++i) {
    auto* list = ItemAs<ui::ComboBox>(lists_[i]);
    // The -1 stands for a missing list as well as for no selection. The test for selected < 0
    // therefore also keeps the null list from being used in the next condition.
    const int selected = list != nullptr ? list->GetCurSel() : -1;
    if (selected < 0 || !ItemNumber(list->GetLBText(selected), values[i])) return false;
  }
  return true;
}

// The button is handled once for both pages; the derived page decides through its OnShowExample
// which dialog opens.
void CImpactPitchPage::OnCommand(int id, int code) {
  if (id == kImpactExampleButton && code == ui::BN_CLICKED) {
    OnShowExample();
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

// The order of the list ids fixes the order of the values passed to SetBeltPitch. Positive entries
// carry a plus sign here, unlike on CImpact11Page.
CImpact8Page::CImpact8Page(CWukeSheet& sheet)
    : CImpactPitchPage(sheet, kImpact8Template, {kPitch1List, kPitch2List, kPitch3List, kPitch4List}, true) {}

bool CImpact8Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {
      {kImpact8Step, 278}, {kImpact8Title, 286}, {kImpact8Text, 169}, {kImpactExampleButton, 158},
      {kPitch1Label, 282}, {kPitch1Label + 1, 283}, {kPitch1Label + 2, 284}, {kPitch1Label + 3, 285}};
  // The labels are addressed as kPitch1Label + 1 to + 3, so their four control ids must stay
  // consecutive.
  SetTexts(kTexts);
  SetSemibold(kImpact8Step);
  FillPitchLists();
  return true;
}

bool CImpact8Page::OnSetActive() { return CImpactPitchPage::OnSetActive(); }

// 0 names no template and leaves the step back to the order of the pages in the sheet.
intptr_t CImpact8Page::OnWizardBack() { return 0; }

// Reads the four lists, sends them in one call and ends at the main page. The closing message and
// the new return page follow a successful send, so after an error the page stays with its
// selections.
intptr_t CImpact8Page::OnWizardNext() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  std::array<int, 4> values{};
  if (!SelectedValues(values)) {
    // Every list holds a selection from its activation on; none is an internal fault.
    CWukeSheet::ShowPrinterError(-1);
    return -1;
  }
  if (const int32_t code = sheet_.SetBeltPitch(values[0], values[1], values[2], values[3]); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  kit::ShowInfoMessage(kPlatenDoneString, this);
  sheet_.SetReturnPage(kImpact8Template);
  return kMainPageTemplate;
}

void CImpact8Page::OnShowExample() {
  CImpactExam3Dlg example(*sheet_.GetVariant().module(), this);
  example.DoModal();
}

// Same lists as on CImpact8Page with other ids; false leaves out the plus sign, so 5 is shown as
// "5".
CImpact11Page::CImpact11Page(CWukeSheet& sheet)
    : CImpactPitchPage(sheet, kImpact11Template, {kPitch5List, kPitch6List, kPitch7List, kPitch8List}, false) {}

bool CImpact11Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {
      {kImpact11Step, 281}, {kImpact11Title, 287}, {kImpact11Text, 169}, {kImpactExampleButton, 158},
      {kPitch5Label, 288}, {kPitch5Label + 1, 289}, {kPitch5Label + 2, 290}, {kPitch5Label + 3, 291}};
  SetTexts(kTexts);
  SetSemibold(kImpact11Step);
  FillPitchLists();
  return true;
}

bool CImpact11Page::OnSetActive() { return CImpactPitchPage::OnSetActive(); }

intptr_t CImpact11Page::OnWizardBack() { return kImpact10Template; }

// The second phase's values are not sent: its lists are read by nothing.
intptr_t CImpact11Page::OnWizardNext() { return kMainPageTemplate; }

void CImpact11Page::OnShowExample() {
  CImpactExam4Dlg example(*sheet_.GetVariant().module(), this);
  example.DoModal();
}

// The example dialogs.

CImpactExamDlg::CImpactExamDlg(const ui::Module& module, int templateId, std::vector<std::pair<int, int>> texts,
                               ui::Window* owner)
    : Dialog(module, templateId, owner), texts_(std::move(texts)) {}

// The texts are set after the base call, when the controls can be looked up. The OK button keeps
// its id, which closes the dialog, and is labelled with kCloseString.
bool CImpactExamDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  for (const auto& [id, string] : texts_) kit::SetControlText(Item(id), static_cast<uint32_t>(string));
  kit::SetControlText(Item(ui::IDOK), kCloseString);
  return true;
}

CImpactExam1Dlg::CImpactExam1Dlg(const ui::Module& module, ui::Window* owner)
    : CImpactExamDlg(module, kImpactExam1Template, {{kExam1Text, 267}}, owner) {}

CImpactExam2Dlg::CImpactExam2Dlg(const ui::Module& module, ui::Window* owner)
    : CImpactExamDlg(module, kImpactExam2Template,
                     {{kExam2Good, 202}, {kExam2Bad, 203}, {kExam2GoodText, 264}, {kExam2BadText, 265}}, owner) {}

// Without SetSheet the dialog still works, but the two headings keep their normal font.
bool CImpactExam2Dlg::OnInitDialog() {
  CImpactExamDlg::OnInitDialog();
  if (sheet_ != nullptr) {
    for (int id : {kExam2Good, kExam2Bad}) {
      if (ui::Window* heading = Item(id)) sheet_->SetSemiboldFont(*heading);
    }
  }
  return true;
}

CImpactExam3Dlg::CImpactExam3Dlg(const ui::Module& module, ui::Window* owner)
    : CImpactExamDlg(module, kImpactExam3Template, {{kExam3Text, 295}}, owner) {}

CImpactExam4Dlg::CImpactExam4Dlg(const ui::Module& module, ui::Window* owner)
    : CImpactExamDlg(module, kImpactExam4Template, {{kExam4Text, 296}}, owner) {}

}  // namespace maintenance
