/*
 * Takes the user through setting the V-rating of the colour and the white head after entry of a
 * serial number. Step 1 shows which heads are done, reads the printer's current ratings and
 * records the chosen head in the sheet; step 2 sends the serial, then the rating, and marks the
 * head done. The wizard goes back to step 1 until both heads are done. The pages hand the head and
 * its rating to each other through the sheet, so step 2 relies on step 1 having run. A further
 * page offers both lists side by side.
 */
#include "maintenance/VRatingPages.h"

#include <QString>

#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/WukeSheet.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

constexpr uint32_t kBack = ui::PSWIZB_BACK;
constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
constexpr uint32_t kDoneString = 126;
constexpr uint32_t kNotDoneString = 127;
constexpr uint32_t kColourHeadString = 245;
constexpr uint32_t kWhiteHeadString = 246;
constexpr uint32_t kAllHeadsDoneString = 257;
// These two codes are raised by the page itself but shown through ShowPrinterError, like the codes
// that come back from the sheet.
constexpr int32_t kNoVRatingCode = -57;
constexpr int32_t kBadHeadCode = -56;
// The list runs downwards from 17, so index 8 is rating 17 - 8 = 9.
constexpr int kDefaultListIndex = 8;

// Both demo serials have the form that IsSerialOfHead accepts for their head, so a demo run can
// pass step 2 without typing.
constexpr char16_t kDemoColourSerial[] = u"GXA1234";
constexpr char16_t kDemoWhiteSerial[] = u"XAA1234";

std::u16string StringOf(uint32_t id) {
  std::u16string text;
  kit::LoadUiString(id, text);
  return text;
}

bool IsUpperLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

void FillList(ui::ComboBox* list) {
  if (list == nullptr) return;
  // Emptying the list first keeps a second fill from doubling the items, which would break the
  // link between index and rating.
  list->ResetContent();
  for (const std::u16string& item : CVRating2Page::VRatingItems()) list->AddString(item);
}

}  // namespace

// Step 1.

CVRating1Page::CVRating1Page(CWukeSheet& sheet) : CSheetPage(sheet, kVRating1Template) {}

bool CVRating1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {{kVRating1Step, 192},
                                                   {kVRating1Title, 243},
                                                   {kVRating1Text, 244},
                                                   {kVRatingColourRadio, kColourHeadString},
                                                   {kVRatingWhiteRadio, kWhiteHeadString}};
  SetTexts(kTexts);
  SetSemibold(kVRating1Step);
  return true;
}

void CVRating1Page::DoDataExchange(ui::DataExchange& exchange) {
  // Index 0 is the colour head and 1 the white head, the same numbering the sheet uses for its
  // heads.
  ui::DDX_Radio(exchange, kVRatingColourRadio, head_);
  ui::DDX_Text(exchange, kVRatingColourState, colourState_);
  ui::DDX_Text(exchange, kVRatingWhiteState, whiteState_);
}

// The white head is preselected once the colour head alone is done.
bool CVRating1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  const bool colourDone = sheet_.IsVRatingDone(0);
  const bool whiteDone = sheet_.IsVRatingDone(1);
  // Colour is chosen when both heads are done as well as when neither is.
  head_ = colourDone && !whiteDone ? 1 : 0;
  colourState_ = StringOf(colourDone ? kDoneString : kNotDoneString);
  whiteState_ = StringOf(whiteDone ? kDoneString : kNotDoneString);
  UpdateData(false);
  return true;
}

intptr_t CVRating1Page::OnWizardBack() { return kMainPageTemplate; }

intptr_t CVRating1Page::OnWizardNext() {
  UpdateData(true);
  uint8_t colour = kDefaultColourVRating;
  uint8_t white = kDefaultWhiteVRating;
  // The ratings are read into locals, so a failed read leaves the sheet's ratings and selected
  // head as they were.
  if (const int32_t code = sheet_.FetchHeadSettingState(colour, white); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // The read covers both heads, but only the chosen head's rating is stored; the other keeps its
  // value in the sheet.
  if (head_ == 0) {
    sheet_.SetSelectedHead(0);
    sheet_.HeadVRating[0] = colour;
  } else if (head_ == 1) {
    sheet_.SetSelectedHead(1);
    sheet_.HeadVRating[1] = white;
  }
  // With no radio checked head_ is -1, which the cast turns into 255; step 2 refuses a value of 2
  // or more before it sends a rating.
  sheet_.SetVRatingRadio(static_cast<uint8_t>(head_));
  return kVRating2Template;
}

// Step 2.

CVRating2Page::CVRating2Page(CWukeSheet& sheet) : CSheetPage(sheet, kVRating2Template) {}

// Highest first, so an item's index is kHighestVRating - rating: 17 sits at 0 and 1 at 16. The
// other methods convert with that formula, so the order here must not change alone.
std::vector<std::u16string> CVRating2Page::VRatingItems() {
  std::vector<std::u16string> items;
  for (int v = kHighestVRating; v >= 1; --v) {
    const std::string text = std::to_string(v);
    items.emplace_back(text.begin(), text.end());
  }
  return items;
}

std::u16string CVRating2Page::NormaliseSerial(std::u16string_view text) {
  std::u16string halfWidth(text);
  for (char16_t& c : halfWidth) {
    if (c >= 0xFF01 && c <= 0xFF5E) {
      // Full-width forms lie in the same order as ASCII 0x21 to 0x7E, so one offset maps them all:
      // 0xFF21, the full-width A, becomes 0xFF21 - 0xFF01 + 0x21 = 0x41.
      c = static_cast<char16_t>(c - 0xFF01 + 0x21);
    } else if (c == 0x3000) {
      // The ideographic space becomes a plain one, and trimmed() then drops it at either end.
      c = u' ';
    }
  }
  const QString mapped =
      QString::fromUtf16(halfWidth.data(), static_cast<qsizetype>(halfWidth.size())).toUpper().trimmed();
  return std::u16string(reinterpret_cast<const char16_t*>(mapped.utf16()), static_cast<size_t>(mapped.size()));
}

// Expects text already normalised, as lower case fails. The form is the head's two-letter prefix,
// one capital and four digits. The length is tested first because the indexing after it depends on
// it.
bool CVRating2Page::IsSerialOfHead(std::u16string_view serial, int head) {
  if (serial.size() != 7 || !IsUpperLetter(serial[2])) return false;
  for (size_t i = 3; i < 7; ++i) {
    if (!IsDigit(serial[i])) return false;
  }
  if (head == 0) return serial.substr(0, 2) == u"GX";
  if (head == 1) return serial.substr(0, 2) == u"XA";
  return false;
}

int32_t CVRating2Page::CheckAndSendSerial(const std::u16string& serial) {
  const std::u16string normalised = NormaliseSerial(serial);
  // A serial of the wrong form, or one for the other head, is refused here and never reaches
  // SetPrintHeadSerialNumber.
  if (!IsSerialOfHead(normalised, sheet_.GetSelectedHead())) return kSerialRefusedCode;
  return sheet_.SetPrintHeadSerialNumber(normalised);
}

bool CVRating2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {{kVRating2Step, 193}, {kVRating2Title, 251},
                                                   {kVRating2Text, 252}, {kVRatingLabel, 253},
                                                   {kSerialLabel, 255}, {kHeadLabel, 256}};
  SetTexts(kTexts);
  SetSemibold(kVRating2Step);
  FillList(ItemAs<ui::ComboBox>(kVRatingList));
  if (auto* list = ItemAs<ui::ComboBox>(kVRatingList)) list->SetCurSel(kDefaultListIndex);
  return true;
}

void CVRating2Page::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_Text(exchange, kSerialEdit, serial_);
  ui::DDX_Text(exchange, kHeadName, headName_);
}

// The name is written to the control and then read back into headName_; otherwise the
// UpdateData(false) in OnSetActive would put the old name back. The read also fills serial_ from
// the edit, so OnSetActive sets serial_ only after this call.
void CVRating2Page::ShowSelectedHead() {
  SetItemText(kHeadName, StringOf(sheet_.GetSelectedHead() == 0 ? kColourHeadString : kWhiteHeadString));
  UpdateData(true);
}

bool CVRating2Page::OnSetActive() {
  serialChanged_ = false;
  ShowSelectedHead();
  const int head = sheet_.GetSelectedHead();
  if (sheet_.IsDemoMode()) {
    sheet_.SetWizardButtonsDeferred(kBackAndNext);
    serial_ = head == 0 ? kDemoColourSerial : kDemoWhiteSerial;
  } else {
    sheet_.SetWizardButtonsDeferred(kBack);
    serial_.clear();
  }
  // Filling the edit raises EN_CHANGE; the flag stops OnSerialChanged from taking it for typing
  // and switching Next on.
  settingSerial_ = true;
  UpdateData(false);
  settingSerial_ = false;
  // The list shows the head's current V-rating; a value outside 1-17 selects nothing.
  const int rating = head == 0 || head == 1 ? sheet_.HeadVRating[static_cast<size_t>(head)] : 0;
  if (auto* list = ItemAs<ui::ComboBox>(kVRatingList)) {
    // The inverse of the list order: rating 9 selects index 17 - 9 = 8.
    list->SetCurSel(rating >= 1 && rating <= kHighestVRating ? kHighestVRating - rating : -1);
  }
  return true;
}

void CVRating2Page::OnSerialChanged() {
  // Only the first edit since activation has work to do. Next then stays on even if the field is
  // emptied again, and the serial check in OnWizardNext deals with that.
  if (settingSerial_ || serialChanged_) return;
  serialChanged_ = true;
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
}

void CVRating2Page::OnCommand(int id, int code) {
  if (id == kSerialEdit && code == ui::EN_CHANGE) {
    OnSerialChanged();
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

intptr_t CVRating2Page::OnWizardBack() { return kVRating1Template; }

intptr_t CVRating2Page::OnWizardNext() {
  UpdateData(true);
  // The serial goes first, and the rating is sent only after the serial has been accepted.
  if (const int32_t code = CheckAndSendSerial(serial_); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    if (auto* edit = ItemAs<ui::Edit>(kSerialEdit)) {
      edit->SetFocus();
      // Selects the whole text, so that typing replaces the refused serial.
      edit->SetSel(0, -1);
      edit->ScrollCaret();
    }
    return -1;
  }
  auto* list = ItemAs<ui::ComboBox>(kVRatingList);
  const int selected = list != nullptr ? list->GetCurSel() : -1;
  // No selection, or no list, gives -1 and so 17 + 1 = 18, which the range check below turns into
  // the missing-rating error.
  const auto rating = static_cast<uint8_t>(kHighestVRating - selected);
  if (rating < 1 || rating > kHighestVRating) {
    CWukeSheet::ShowPrinterError(kNoVRatingCode);
    return -1;
  }
  if (sheet_.GetVRatingRadio() >= 2) {
    CWukeSheet::ShowPrinterError(kBadHeadCode);
    return -1;
  }
  if (const int32_t code = sheet_.SetVRating(rating); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  // Reached only when both the serial and the rating were accepted, so a head is not marked done
  // after a failed send.
  sheet_.MarkVRatingDone();
  if (sheet_.IsVRatingDone(0) && sheet_.IsVRatingDone(1)) {
    kit::ShowInfoMessage(kAllHeadsDoneString, this);
    return kMainPageTemplate;
  }
  // One head is still open; if it is the white one, step 1 will have it preselected.
  return kVRating1Template;
}

// The page of two V-rating lists.

CNewVRating1Page::CNewVRating1Page(CWukeSheet& sheet) : CSheetPage(sheet, kNewVRating1Template) {}

bool CNewVRating1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  static constexpr std::pair<int, int> kTexts[] = {{kNewVRatingStep, 192},
                                                   {kNewVRatingColourNote, 297},
                                                   {kNewVRatingWhiteNote, 298},
                                                   {kNewVRatingColourLabel, kColourHeadString},
                                                   {kNewVRatingWhiteLabel, kWhiteHeadString}};
  SetTexts(kTexts);
  SetSemibold(kNewVRatingStep);
  FillList(ItemAs<ui::ComboBox>(kNewVRatingColourList));
  FillList(ItemAs<ui::ComboBox>(kNewVRatingWhiteList));
  return true;
}

void CNewVRating1Page::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_CBIndex(exchange, kNewVRatingColourList, colour_);
  ui::DDX_CBIndex(exchange, kNewVRatingWhiteList, white_);
}

bool CNewVRating1Page::OnSetActive() {
  // Both lists return to rating 9 on each activation; unlike step 2, this page does not show the
  // ratings held in the sheet.
  colour_ = kDefaultListIndex;
  white_ = kDefaultListIndex;
  UpdateData(false);
  return true;
}

intptr_t CNewVRating1Page::OnWizardBack() { return 0; }

// The selections are read and not used: the page sends nothing.
intptr_t CNewVRating1Page::OnWizardNext() {
  UpdateData(true);
  return kMainPageTemplate;
}

}  // namespace maintenance
