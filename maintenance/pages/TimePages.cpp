/*
 * Sets the printer's clock and its circulation schedule from wizard pages. The clock page shows
 * the PC's time and sends it on Next. The first schedule page either cancels the schedule or has
 * the sheet fetch the printer's and leads on to the second, which edits the start times as text,
 * checks them and sends them with one time flagged. Entries are normalised to HH:MM before they
 * are compared or sent; outside the page a time is a number, hour * 256 + minute. Failed sends
 * show the printer error and keep the wizard where it is.
 */
#include "maintenance/TimePages.h"

#include <algorithm>
#include <cstdio>

#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/WukeSheet.h"
#include "platform/Clock.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace maintenance {
namespace {

constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
// The pages show hours and minutes only, so a tick each second keeps the display about a second
// behind the clock at worst.
constexpr unsigned kTimerPeriodMs = 1000;
constexpr ui::COLORREF kRed = ui::RGB(255, 0, 0);

constexpr uint32_t kTimeSetString = 312;
constexpr uint32_t kScheduleCancelledString = 319;
constexpr uint32_t kIntervalString = 332;
constexpr uint32_t kScheduleSetString = 333;
constexpr uint32_t kTimeRangeString = 334;
constexpr uint32_t kTooFewTimesString = 339;
constexpr uint32_t kNoRadioString = 340;
constexpr uint32_t kEmptyRadioString = 341;
// The longest interval alone would let four times cover the day (4 * 360 = 1440 minutes); this
// minimum asks for more.
constexpr size_t kMinimumTimes = 6;
constexpr int kMinutesPerDay = 24 * 60;
// Both limits are in minutes and inclusive: gaps of exactly 60 and exactly 360 pass.
constexpr int kShortestInterval = 60;
constexpr int kLongestInterval = 6 * 60;
// Marks an unused slot in the sheet's schedule. It cannot clash with a real time, since 23:59
// packs to 23 * 256 + 59 = 5947.
constexpr uint32_t kSkippedTime = 0xFFFF;

constexpr std::array<std::pair<int, int>, 5> kClockTexts = {{
    {kClockStep, 192}, {kClockTitle, 309}, {kClockNowLabel, 310}, {kClockSetText, 311}, {kClockWarning, 335}}};
constexpr std::array<std::pair<int, int>, 5> kSchedule1Texts = {{
    {kSchedule1Step, 192}, {kSchedule1Title, 315}, {kScheduleSetRadio, 316}, {kScheduleCancelRadio, 317},
    {kSchedule1Rules, 318}}};
// The eight radio captions rely on consecutive control ids counted up from kScheduleFirstRadio.
constexpr std::array<std::pair<int, int>, 14> kSchedule2Texts = {{
    {kSchedule2Step, 193}, {kSchedule2Title, 320}, {kScheduleNowLabel, 321}, {kScheduleEntriesLabel, 322},
    {kScheduleFirstRadio, 323}, {kScheduleFirstRadio + 1, 324}, {kScheduleFirstRadio + 2, 325},
    {kScheduleFirstRadio + 3, 326}, {kScheduleFirstRadio + 4, 327}, {kScheduleFirstRadio + 5, 328},
    {kScheduleFirstRadio + 6, 329}, {kScheduleFirstRadio + 7, 330}, {kScheduleRules, 331}, {kScheduleWarning, 336}}};

std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// The zero padding matters beyond looks: with two digits on each side, sorting these strings as
// text also sorts them by time.
std::u16string HoursAndMinutes(int hour, int minute) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return Ascii(text);
}

// The PC's local time as "%H:%M".
std::u16string LocalHoursAndMinutes() {
  const platform::LocalTime now = platform::NowLocal();
  return HoursAndMinutes(now.hour, now.minute);
}

// The value of a run of digits; an empty run counts 0, a long one stays large (never overflows).
int DecimalValue(std::u16string_view digits) {
  int value = 0;
  // The cap is applied after every digit, so the largest intermediate is 1000000 * 10 + 9, well
  // inside an int. Characters must already be known to be digits.
  for (char16_t c : digits) value = std::min(value * 10 + (c - u'0'), 1000000);
  return value;
}

// Empty text also gives true, so a caller that cares must test for it first, as ParseScheduleTime
// does.
bool AllDigits(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Unpacks hour * 256 + minute: 06:30 is stored as 1566 and gives 6 * 60 + 30 = 390. Negative parse
// codes must be filtered out before the call.
int MinutesOf(int32_t time) { return (time >> 8) * 60 + (time & 0xFF); }

uint32_t SecondsNow() { return static_cast<uint32_t>(platform::UnixSeconds()); }

}  // namespace

CLocalTimeSetting1Page::CLocalTimeSetting1Page(CWukeSheet& sheet) : CSheetPage(sheet, kClockTemplate) {}

bool CLocalTimeSetting1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kClockTexts);
  SetSemibold(kClockStep);
  SetLarge(kClockWarning);
  SetTimer(kTimerId, kTimerPeriodMs);
  // The first tick comes a full period after SetTimer, so the time is filled in by hand to avoid
  // an empty field until then.
  UpdateCurrentTime();
  return true;
}

void CLocalTimeSetting1Page::UpdateCurrentTime() {
  currentTime_ = LocalHoursAndMinutes();
  SetItemText(kClockNow, currentTime_);
}

void CLocalTimeSetting1Page::OnTimer(uintptr_t id) {
  if (id == kTimerId) {
    UpdateCurrentTime();
  } else {
    CSheetPage::OnTimer(id);
  }
}

bool CLocalTimeSetting1Page::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  // False leaves every control but the warning with its default colours.
  if (control.GetDlgCtrlID() != kClockWarning) return false;
  colours.text = kRed;
  return true;
}

bool CLocalTimeSetting1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  return true;
}

intptr_t CLocalTimeSetting1Page::OnWizardBack() {
  sheet_.SetReturnPage(kClockTemplate);
  return kMainPageTemplate;
}

intptr_t CLocalTimeSetting1Page::OnWizardNext() {
  // The time is read again at the moment of the press rather than taken from the displayed text,
  // which has no seconds.
  if (const int32_t code = sheet_.SetLocalTime(SecondsNow()); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  kit::ShowInfoMessage(kTimeSetString, this);
  return kMainPageTemplate;
}

CCirculationSchedule1Page::CCirculationSchedule1Page(CWukeSheet& sheet) : CSheetPage(sheet, kSchedule1Template) {}

bool CCirculationSchedule1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kSchedule1Texts);
  SetSemibold(kSchedule1Step);
  return true;
}

void CCirculationSchedule1Page::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_Radio(exchange, kScheduleSetRadio, choice_);
}

bool CCirculationSchedule1Page::OnSetActive() {
  // Each activation starts from the "set" radio again, so an earlier choice to cancel is not
  // carried into a new visit.
  choice_ = 0;
  UpdateData(false);
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  return true;
}

void CCirculationSchedule1Page::OnCommand(int id, int code) {
  if ((id == kScheduleSetRadio || id == kScheduleCancelRadio) && code == ui::BN_CLICKED) {
    UpdateData(true);
    sheet_.SetWizardButtonsDeferred(kBackAndNext);
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

intptr_t CCirculationSchedule1Page::OnWizardBack() {
  sheet_.SetReturnPage(kSchedule1Template);
  return kMainPageTemplate;
}

intptr_t CCirculationSchedule1Page::OnWizardNext() {
  UpdateData(true);
  // Index 1 is the cancel radio. Every other value, including -1 for no radio, leads to the
  // schedule page, so cancelling takes an explicit choice.
  if (choice_ != 1) {
    // The schedule page shows what the printer holds; a failed read keeps the sheet's schedule.
    sheet_.FetchCirculationSchedule();
    return kSchedule2Template;
  }
  // A count of zero with no arrays is how a schedule is cancelled.
  if (const int32_t code = sheet_.SetCirculationSchedule(0, nullptr, nullptr); code != 0) {
    CWukeSheet::ShowPrinterError(code);
    return -1;
  }
  kit::ShowInfoMessage(kScheduleCancelledString, this);
  return kMainPageTemplate;
}

CCirculationSchedule2Page::CCirculationSchedule2Page(CWukeSheet& sheet) : CSheetPage(sheet, kSchedule2Template) {}

// Gives hour * 256 + minute, or a negative code: -4 for empty text, -2 for a character that is
// neither digit nor colon, -3 for a second colon, -1 for a time out of range. "930" is split into
// 9 and 30 and gives 9 * 256 + 30 = 2334; "7" is 00:07. A missing side of the colon counts 0, so
// "9:" is 09:00.
int32_t CCirculationSchedule2Page::ParseScheduleTime(std::u16string_view text) {
  if (text.empty()) return -4;
  int hour = 0, minute = 0;
  if (AllDigits(text)) {
    // Only the last four digits count: minute = n mod 100, hour = (n div 100) mod 100.
    const std::u16string_view last = text.size() > 4 ? text.substr(text.size() - 4) : text;
    const int value = DecimalValue(last);
    minute = value % 100;
    hour = value / 100 % 100;
  } else {
    for (char16_t c : text) {
      if (c != u':' && (c < u'0' || c > u'9')) return -2;
    }
    // A colon is certain to be found: the text is not all digits, and the loop above let through
    // nothing but digits and colons.
    const size_t colon = text.find(u':');
    if (text.find(u':', colon + 1) != std::u16string_view::npos) return -3;
    hour = DecimalValue(text.substr(0, colon));
    minute = DecimalValue(text.substr(colon + 1));
  }
  if (hour > 23 || minute > 59) return -1;
  return minute + 256 * hour;
}

// Measures forward from the first time to the second, past midnight if needed: 22:00 to 02:00 is
// 120 - 1320 = -1200, plus 1440 gives 240 minutes. Equal times give 0 and fail.
bool CCirculationSchedule2Page::IsIntervalValid(std::u16string_view from, std::u16string_view to) {
  const int32_t first = ParseScheduleTime(from);
  const int32_t second = ParseScheduleTime(to);
  if (first < 0 || second < 0) return false;
  int difference = MinutesOf(second) - MinutesOf(first);
  if (difference < 0) difference += kMinutesPerDay;
  return difference >= kShortestInterval && difference <= kLongestInterval;
}

void CCirculationSchedule2Page::CollectStartTimes(const Entries& entries, int checkedRadio,
                                                  std::vector<std::u16string>& startTimes,
                                                  std::u16string& markedTime) {
  startTimes.clear();
  // "*" stands for no radio checked, while an empty string means the checked radio belongs to an
  // empty entry. OnWizardNext tells the two apart to choose its message.
  markedTime = u"*";
  for (size_t k = 0; k < entries.size(); ++k) {
    if (!entries[k].empty()) startTimes.push_back(entries[k]);
    // The marked time is kept as text and not as an index, because sorting and removing repeats
    // below can move it.
    if (static_cast<int>(k) == checkedRadio) markedTime = entries[k];
  }
  // Text order equals time order only for HH:MM strings, so the entries must have been through
  // FormatScheduleTime. Sorting also puts repeats side by side, which unique needs.
  std::sort(startTimes.begin(), startTimes.end());
  startTimes.erase(std::unique(startTimes.begin(), startTimes.end()), startTimes.end());
}

void CCirculationSchedule2Page::CollectStartTimes() { CollectStartTimes(entries_, radio_, startTimes_, markedTime_); }

bool CCirculationSchedule2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kSchedule2Texts);
  SetSemibold(kSchedule2Step);
  SetLarge(kScheduleWarning);
  SetItemText(kScheduleNow, currentTime_);
  ShowMembers();
  SetTimer(kTimerId, kTimerPeriodMs);
  return true;
}

void CCirculationSchedule2Page::DoDataExchange(ui::DataExchange& exchange) {
  for (size_t i = 0; i < kEntries; ++i) {
    const int id = kScheduleFirstEntry + static_cast<int>(i);
    ui::DDX_Text(exchange, id, entries_[i]);
    // Five characters is the length of HH:MM.
    ui::DDV_MaxChars(exchange, id, entries_[i], 5);
  }
  ui::DDX_Radio(exchange, kScheduleFirstRadio, radio_);
}

void CCirculationSchedule2Page::ShowMembers() {
  // Writing the edits raises EN_CHANGE for them; without the flag OnCommand would take that for
  // typing and read the controls back halfway through the update.
  writing_ = true;
  UpdateData(false);
  writing_ = false;
}

void CCirculationSchedule2Page::ReadMembers() {
  writing_ = true;
  UpdateData(true);
  writing_ = false;
}

bool CCirculationSchedule2Page::OnSetActive() {
  // The sheet's schedule is copied in on the first activation only, so returning to the page keeps
  // the entries as the user left them.
  if (!loaded_) {
    uint32_t count = 0;
    std::array<uint32_t, 8> times{}, longFlags{};
    sheet_.GetCirculationSchedule(count, times, longFlags);
    // Slots keep their position: a skipped slot 2 leaves entry 2 as it was rather than moving
    // later times up. If several slots are flagged, the last one gets the radio.
    for (size_t i = 0; i < count && i < kEntries; ++i) {
      if (times[i] == kSkippedTime) continue;
      entries_[i] = HoursAndMinutes(static_cast<int>(times[i] >> 8), static_cast<int>(times[i] & 0xFF));
      if (longFlags[i] != 0) radio_ = static_cast<int>(i);
    }
    ShowMembers();
    loaded_ = true;
  }
  UpdateNextButton();
  return true;
}

void CCirculationSchedule2Page::UpdateCurrentTime() {
  currentTime_ = LocalHoursAndMinutes();
  SetItemText(kScheduleNow, currentTime_);
}

void CCirculationSchedule2Page::OnTimer(uintptr_t id) {
  if (id == kTimerId) {
    UpdateCurrentTime();
  } else {
    CSheetPage::OnTimer(id);
  }
}

bool CCirculationSchedule2Page::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kScheduleWarning) return false;
  colours.text = kRed;
  return true;
}

// Works on the member alone, so callers run ReadMembers before it and ShowMembers after it. A
// valid time is rewritten as HH:MM; anything else is cleared, with a message only when hour or
// minute is out of range.
bool CCirculationSchedule2Page::FormatScheduleTime(size_t entry) {
  const int32_t time = ParseScheduleTime(entries_[entry]);
  if (time >= 0) {
    entries_[entry] = HoursAndMinutes(time >> 8, time & 0xFF);
    return true;
  }
  if (time == -1) kit::ShowErrorMessage(kTimeRangeString, 0);
  entries_[entry].clear();
  return false;
}

bool CCirculationSchedule2Page::ReformatAllTimes() {
  ReadMembers();
  bool lastValid = false;
  for (size_t i = 0; i < kEntries; ++i) {
    if (entries_[i].empty()) continue;
    lastValid = FormatScheduleTime(i);
  }
  ShowMembers();
  return lastValid;
}

void CCirculationSchedule2Page::OnCommand(int id, int code) {
  if (id >= kScheduleFirstEntry && id < kScheduleFirstEntry + static_cast<int>(kEntries) && code == ui::EN_CHANGE) {
    // Only what the user types; texts the page writes itself are not changes to react to.
    if (!writing_) OnTimeChanged(id);
    return;
  }
  CSheetPage::OnCommand(id, code);
}

void CCirculationSchedule2Page::OnTimeChanged(int id) {
  ReadMembers();
  const auto entry = static_cast<size_t>(id - kScheduleFirstEntry);
  const std::u16string& text = entries_[entry];
  // Four digits are complete without a colon, so "0930" becomes 09:30 at once. "12:5" also has
  // four characters but is left alone, as a digit may still follow.
  const bool fourDigits = text.size() == 4 && AllDigits(text);
  const bool fiveAndParses = text.size() == 5 && ParseScheduleTime(text) >= 0;
  if (fourDigits || fiveAndParses) {
    FormatScheduleTime(entry);
    ShowMembers();
  }
  UpdateNextButton();
}

void CCirculationSchedule2Page::UpdateNextButton() {
  bool any = false;
  // Reads the controls and not entries_, so the button follows what is on screen even when the
  // members have not been refreshed.
  for (size_t i = 0; i < kEntries; ++i) any = any || !ItemText(kScheduleFirstEntry + static_cast<int>(i)).empty();
  sheet_.SetWizardButtonsDeferred(ui::PSWIZB_BACK | (any ? ui::PSWIZB_NEXT : 0u));
}

// Gives the entry's index, or -1 when the handle belongs to no entry, which lets
// PreTranslateMessage pass other controls' keys on.
int CCirculationSchedule2Page::EntryOf(ui::HWND handle) const {
  ui::Window* window = ui::WindowFromHandle(handle);
  if (window == nullptr) return -1;
  for (size_t i = 0; i < kEntries; ++i) {
    if (Item(kScheduleFirstEntry + static_cast<int>(i)) == window) return static_cast<int>(i);
  }
  return -1;
}

bool CCirculationSchedule2Page::PreTranslateMessage(ui::MSG& message) {
  // Releasing a mouse button tidies the entries, as a click may be taking the user out of one.
  // False lets the click go on to its control.
  if (message.message == ui::WM_LBUTTONUP || message.message == ui::WM_RBUTTONUP) {
    ReformatAllTimes();
    return false;
  }
  if (message.message != ui::WM_KEYDOWN || (message.wParam != ui::VK_TAB && message.wParam != ui::VK_RETURN)) {
    return false;
  }
  const int entry = EntryOf(message.hwnd);
  if (entry < 0) return false;
  const bool back = message.wParam == ui::VK_TAB && ui::IsKeyDown(ui::VK_SHIFT);
  ReadMembers();
  const auto index = static_cast<size_t>(entry);
  const bool formatted = FormatScheduleTime(index);
  ShowMembers();
  if (formatted || entries_[index].empty()) {
    const int count = static_cast<int>(kEntries);
    // Moves round the entries as a ring. Adding count - 1 steps back without a negative remainder:
    // with eight entries, Shift+Tab on entry 0 gives (0 + 7) % 8 = 7.
    const int target = (entry + (back ? count - 1 : 1)) % count;
    if (ui::Window* next = Item(kScheduleFirstEntry + target)) next->SetFocus();
  }
  UpdateNextButton();
  // True marks the key as handled, so Enter in an entry moves the focus instead of also acting on
  // the dialog.
  return true;
}

intptr_t CCirculationSchedule2Page::OnWizardNext() {
  const bool valid = ReformatAllTimes();
  CollectStartTimes();
  bool passed = false;
  if (valid && startTimes_.size() >= kMinimumTimes) {
    passed = true;
    for (size_t i = 0; i < startTimes_.size() && passed; ++i) {
      // The last time is paired with the first, so the gap over midnight is checked too. Six times
      // from 00:00 to 20:00, four hours apart, end with 20:00 to 00:00, which is 240 minutes and
      // passes.
      passed = IsIntervalValid(startTimes_[i], startTimes_[(i + 1) % startTimes_.size()]);
    }
  }
  intptr_t result = -1;
  if (!passed) {
    // Too few times is reported ahead of a bad interval, since the intervals are not examined
    // until there are enough times.
    kit::ShowErrorMessage(startTimes_.size() < kMinimumTimes ? kTooFewTimesString : kIntervalString, 0);
  } else if (markedTime_ == u"*") {
    kit::ShowErrorMessage(kNoRadioString, 0);
  } else if (markedTime_.empty()) {
    // The clock is set ahead of the schedule whose times depend on it; if that fails, the schedule
    // is not sent.
    kit::ShowErrorMessage(kEmptyRadioString, 0);
  } else if (const int32_t clock = sheet_.SetLocalTime(SecondsNow()); clock != 0) {
    CWukeSheet::ShowPrinterError(clock);
  } else {
    std::array<uint32_t, 8> times{}, longFlags{};
    for (size_t i = 0; i < startTimes_.size() && i < times.size(); ++i) {
      // Parsing cannot fail here: ReformatAllTimes has left each entry either in HH:MM form or
      // empty, and the empty ones were not collected.
      times[i] = static_cast<uint32_t>(ParseScheduleTime(startTimes_[i]));
      // Repeats are gone, so the marked time matches a single slot even if it was typed twice.
      longFlags[i] = startTimes_[i] == markedTime_ ? 1 : 0;
    }
    const auto count = static_cast<uint32_t>(std::min(startTimes_.size(), times.size()));
    if (const int32_t code = sheet_.SetCirculationSchedule(count, times.data(), longFlags.data()); code != 0) {
      CWukeSheet::ShowPrinterError(code);
    } else {
      kit::ShowInfoMessage(kScheduleSetString, this);
      result = kMainPageTemplate;
    }
  }
  // The entries show the times sorted and without repeats, whatever the outcome.
  radio_ = -1;
  for (size_t j = 0; j < kEntries; ++j) {
    entries_[j] = j < startTimes_.size() ? startTimes_[j] : std::u16string();
    // The radio follows its time to the new position: if 02:00 was marked in the last entry and
    // sorts first, radio 0 ends up checked.
    if (j < startTimes_.size() && startTimes_[j] == markedTime_) radio_ = static_cast<int>(j);
  }
  ShowMembers();
  return result;
}

intptr_t CCirculationSchedule2Page::OnWizardBack() {
  sheet_.SetReturnPage(kSchedule2Template);
  return kSchedule1Template;
}

}  // namespace maintenance
