/*
 * Models the print-settings dialog as plain data, a state per control id, so that its rules run
 * without a window. InitOptionDialog loads a record and must come first, since it fills the lists
 * and ranges that later calls rely on. User input is stored by Click, Select or Drag and goes
 * through the command or scroll handler to UpdateOptionDialog, which first settles values and then
 * visibility and enabling. An item of 0 means that everything is updated. TakeChanged tells which
 * controls to redraw, and Read turns the state back into a record.
 */
#include "OptionDialogModel.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "ControlVisibilityTable.h"
#include "DerivedTexts.h"
#include "DialogIds.h"
#include "VisibilityRules.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace vok500dialog {
namespace {

constexpr uint8_t kDtg = 0;
constexpr uint8_t kRoll = 1;
constexpr uint8_t kCutSheet = 2;
constexpr uint32_t kDtgOnlyBit = VOK500_DTG_ONLY_BIT;
// "SetupMode" bit that lets the minimum whiteness go down to 0.
constexpr uint32_t kRelaxedMinimumBit = 2;

// The platen lists: names and the codes they stand for.
constexpr std::array<const char16_t*, 6> kDtgPlatens = {u"16x21", u"16x18", u"14x16.5",
                                                        u"14x16", u"10x12", u"7x8"};
// Parallel to kDtgPlatens, so both must change together: entry 3, "14x16", is code 2.
constexpr std::array<uint8_t, 6> kDtgPlatenCodes = {0, 1, 7, 2, 3, 4};
constexpr std::array<uint8_t, 2> kDtfPlatenCodes = {0, 7};
constexpr int kDtfPlatenEntries = 2;
// Platen codes 0 to 7 in the DTG list; 5 and 6 share "14x16.5" with 7.
constexpr std::array<int, 8> kPlatenEntryOfCode = {0, 1, 3, 4, 5, 2, 2, 2};
constexpr int kDtfPlatenOther = 1;  // "14x16.5" in the DTF list
constexpr int kDtgPlatenOther = 2;  // "14x16.5" in the DTG list

// The ink lists: strings and codes; the DTF list is the first two entries.
constexpr std::array<int, 4> kInkStrings = {kStringColourAndWhite, kStringWhiteOnly, kStringColourOnly,
                                            kStringBlackOnly};
// Parallel to kInkStrings. Colour and white must stay first, because the minimum whiteness rule
// takes selection 0 for it, and the two inks with white must lead, because the DTF list is cut
// after them.
constexpr std::array<uint8_t, 4> kInkCodes = {2, 1, 0, 3};
constexpr int kDtfInkEntries = 2;

struct Trackbar {
  int id;
  int valueLabel;  // 0: shown elsewhere
  int low, high;
};
// Ranges set at start; the minimum whiteness gets its range from the value rules.
constexpr std::array<Trackbar, 18> kTrackbars = {{
    {kHighlight, kHighlightValue, 1, 13},
    {kMask, kMaskValue, 1, 5},
    {kInkVolume, kInkVolumeValue, 1, 10},
    {kDoublePrint, kDoublePrintValue, 0, 3},
    {kDivideSpan, kDivideSpanValue, 0, 60},
    {kPauseSpan, kPauseSpanValue, 0, 60},
    {kTolerance, kToleranceValue, 0, 50},
    {kChoke, kChokeValue, 0, 10},
    {kSaturation, kSaturationValue, 0, 40},
    {kBrightness, kBrightnessValue, 0, 40},
    {kContrast, kContrastValue, 0, 40},
    {kCyanBalance, kCyanBalanceValue, -5, 5},
    {kMagentaBalance, kMagentaBalanceValue, -5, 5},
    {kYellowBalance, kYellowBalanceValue, -5, 5},
    {kBlackBalance, kBlackBalanceValue, -5, 5},
    {kNonBleed, kNonBleedValue, 0, 3},
    {kWhiteEnhance, kWhiteEnhanceValue, 0, 24},
    {kMinWhite, kMinWhiteValue, 0, 6},
}};

// Null tells Scroll that the id is no trackbar with rules; the copies control, for one, is not in
// the table.
const Trackbar* FindTrackbar(int id) {
  for (const Trackbar& trackbar : kTrackbars) {
    if (trackbar.id == id) return &trackbar;
  }
  return nullptr;
}

// Radio groups: a click checks its radio and clears the others of the group.
struct RadioGroup {
  // Both ends belong to the group, and the ids between them must be consecutive.
  int first, last;
};
constexpr std::array<RadioGroup, 5> kRadioGroups = {{{kMethodDtg, kMethodCutSheet},
                                                     {kResolutionPq, kResolutionPlain},
                                                     {kEcoNormal, kEcoMode},
                                                     {kQualityFirst, kQualityLast},
                                                     {kMinWhiteNormal, kMinWhiteSpecial}}};
// kTransLayer is listed although InitOptionDialog hides it; Click refuses hidden controls, so a
// click cannot toggle it.
constexpr std::array<int, 9> kCheckBoxes = {kFastMode,      kDivide,       kPause,
                                            kMaterialBlack, kMultiple,     kTransColor,
                                            kBleedReduce,   kUniDirection, kTransLayer};

const RadioGroup* FindRadioGroup(int id) {
  for (const RadioGroup& group : kRadioGroups) {
    if (id >= group.first && id <= group.last) return &group;
  }
  return nullptr;
}

bool Among(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

std::u16string Number(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// Ink codes 1 (white only) and 2 (colour and white).
bool UsesWhite(uint8_t ink) { return ink == 1 || ink == 2; }

}  // namespace

// Not a strict inverse of PlatenCodeOfEntry: codes 5 and 6 select "14x16.5" and are read back as
// 7, and a code above 7 selects "16x21".
int PlatenEntryOfCode(uint8_t code) {
  return code < kPlatenEntryOfCode.size() ? kPlatenEntryOfCode[code] : 0;
}

// The caller must say which list is meant, since entry 1 is code 7 in the DTF list but code 1 in
// the DTG list. No selection (-1) or an entry past the end gives code 0.
uint8_t PlatenCodeOfEntry(bool dtfList, int entry) {
  if (dtfList)
    return entry >= 0 && entry < kDtfPlatenEntries ? kDtfPlatenCodes[static_cast<size_t>(entry)] : 0;
  return entry >= 0 && entry < static_cast<int>(kDtgPlatenCodes.size())
             ? kDtgPlatenCodes[static_cast<size_t>(entry)]
             : 0;
}

// An unknown code falls back to entry 0, colour and white, as InkCodeOfEntry does for an unknown
// entry.
int InkEntryOfCode(uint8_t code) {
  for (size_t entry = 0; entry < kInkCodes.size(); ++entry) {
    if (kInkCodes[entry] == code) return static_cast<int>(entry);
  }
  return 0;
}

uint8_t InkCodeOfEntry(int entry) {
  return entry >= 0 && entry < static_cast<int>(kInkCodes.size()) ? kInkCodes[static_cast<size_t>(entry)]
                                                                  : kInkCodes[0];
}

// The trackbar counts half steps: position 5 reads "2.5" and position 4 reads "2".
std::u16string HalfStepText(int value) {
  if (value % 2 != 0) return optiondialog::FormatShortText("%.1f", value * 0.5);
  return Number(value / 2);
}

OptionDialogModel::OptionDialogModel(const ui::DialogTemplate& dialogTemplate, const OptionRules& rules,
                                     std::function<std::u16string(int)> texts)
    : rules_(rules), texts_(std::move(texts)) {
  // Every control starts as changed, so the first TakeChanged reports the whole dialog.
  for (const ui::ControlTemplate& control : dialogTemplate.controls) {
    ControlState& state = controls_[control.id];
    state.enabled = (control.style & ui::WS_DISABLED) == 0;
    state.x = control.x;
    state.y = control.y;
    changed_.insert(control.id);
  }
  // The template's places are kept now because SetMinWhiteRange later moves the labels and
  // computes from these two ends. Control throws if the template lacks either label.
  minWhiteZeroX_ = Control(kMinWhiteTickFirst).x;
  minWhiteSixX_ = Control(kMinWhiteTickLast).x;
}

const ControlState& OptionDialogModel::Control(int id) const {
  const auto found = controls_.find(id);
  if (found == controls_.end())
    throw std::out_of_range("no control " + std::to_string(id) + " in the dialog");
  return found->second;
}

// Marks the control as changed even if the caller then writes the same value, which is why most
// setters compare before they call it.
ControlState& OptionDialogModel::Mutable(int id) {
  ControlState& state = controls_.at(id);
  changed_.insert(id);
  return state;
}

// Hands over the set and leaves it empty, so a change is reported once.
std::set<int> OptionDialogModel::TakeChanged() { return std::exchange(changed_, {}); }

void OptionDialogModel::Check(int id, bool checked) {
  if (Checked(id) != checked) Mutable(id).checked = checked;
}

// An id outside the range as `checked` clears the whole group.
void OptionDialogModel::CheckRadio(int first, int last, int checked) {
  for (int id = first; id <= last; ++id) Check(id, id == checked);
}

// The range has to be set before the position, or the value is held to the old range. The inner
// max keeps std::clamp defined if high lies below low.
void OptionDialogModel::SetPos(int id, int position) {
  const ControlState& state = Control(id);
  // As a trackbar does, the position stays within the range.
  const int kept = std::clamp(position, state.low, std::max(state.low, state.high));
  if (state.position != kept) Mutable(id).position = kept;
}

// Narrowing loses the old position for good: 5 in a range cut to 1..2 becomes 2, and widening the
// range again does not bring it back. Needs low <= high.
void OptionDialogModel::SetRange(int id, int low, int high) {
  ControlState& state = Mutable(id);
  state.low = low;
  state.high = high;
  state.position = std::clamp(state.position, low, high);
}

void OptionDialogModel::SetText(int id, std::u16string text) {
  if (Control(id).text != text) Mutable(id).text = std::move(text);
}

void OptionDialogModel::Show(int id, bool shown) {
  if (Control(id).shown != shown) Mutable(id).shown = shown;
}

void OptionDialogModel::Enable(int id, bool enabled) {
  if (Control(id).enabled != enabled) Mutable(id).enabled = enabled;
}

void OptionDialogModel::EnableRange(int first, int last, bool enabled) {
  for (int id = first; id <= last; ++id) Enable(id, enabled);
}

// A selection outside the new items becomes -1, meaning none.
void OptionDialogModel::SetItems(int id, std::vector<std::u16string> items, int selection) {
  ControlState& state = Mutable(id);
  state.items = std::move(items);
  state.selection = selection >= 0 && selection < static_cast<int>(state.items.size()) ? selection : -1;
}

// Unlike SetItems, an entry outside the list is ignored and the current selection stays.
void OptionDialogModel::SetSel(int id, int selection) {
  const ControlState& state = Control(id);
  if (selection < 0 || selection >= static_cast<int>(state.items.size())) return;
  if (state.selection != selection) Mutable(id).selection = selection;
}

// This and the next two setters store input without marking the control as changed, and they check
// nothing; Click, Select and Drag do the checking before they call them.
void OptionDialogModel::SetChecked(int id, bool checked) { controls_.at(id).checked = checked; }

void OptionDialogModel::SetPosition(int id, int position) { controls_.at(id).position = position; }

void OptionDialogModel::SetSelection(int id, int selection) { controls_.at(id).selection = selection; }

// The number is not held to 1..999 here, so that the OK command can refuse it instead of printing
// a different count.
void OptionDialogModel::SetCopies(int copies, bool valid) {
  controls_.at(kCopies).position = copies;
  copiesValid_ = valid;
}

// The swatch is marked even for the same colour, since the colour is kept outside the control
// states.
void OptionDialogModel::SetColour(uint32_t colour) {
  colour_ = colour;
  changed_.insert(kSwatch);
}

// With neither DTF radio checked, the method is DTG.
uint8_t OptionDialogModel::Method() const {
  if (Checked(kMethodRoll)) return kRoll;
  if (Checked(kMethodCutSheet)) return kCutSheet;
  return kDtg;
}

// One table serves both ink lists, because the DTF list is the start of the full one.
uint8_t OptionDialogModel::Ink() const { return InkCodeOfEntry(Control(kInkList).selection); }

// The list's kind is told by its length alone, so the DTG list must never have exactly two
// entries. An empty list counts as DTG, which is why ArrangeLists tests for it separately.
bool OptionDialogModel::PlatenListIsDtf() const {
  return Control(kPlatenList).items.size() == kDtfPlatenEntries;
}

void OptionDialogModel::InitOptionDialog(const PrintOption& record) {
  // The method may be overridden below, and the caller's record must not show it.
  PrintOption working = record;
  methodHidden_ = (record.uiReserved1 & kDtgOnlyBit) != 0;
  if (methodHidden_) {
    working.byPrintMethod = kDtg;
    for (int id = kMethodLabel; id <= kMethodCutSheet; ++id) Show(id, false);
  }
  // Kept for the record's transfer-layer field; never shown.
  Show(kTransLayer, false);
  // The full lists come before the record is loaded, because SetSel ignores an entry that the list
  // does not have.
  ArrangeLists(false);
  // Ranges likewise come before positions, which SetPos holds to the range in force.
  for (const Trackbar& trackbar : kTrackbars) SetRange(trackbar.id, trackbar.low, trackbar.high);
  SetRange(kCopies, 1, 999);
  arrangedMethod_.reset();
  SetOptionDialogControls(working);
  UpdateOptionDialog(0);
}

// Sets bare values without applying the rules between them, so the caller has to follow with
// UpdateOptionDialog(0).
void OptionDialogModel::SetOptionDialogControls(const PrintOption& record) {
  // Capped while still unsigned, so a huge count cannot turn negative in the cast. A count of 0 is
  // raised to 1 by the control's range.
  SetPos(kCopies, static_cast<int>(std::min<uint32_t>(record.uiCopies, 999)));
  copiesValid_ = true;
  // Relies on the three method radios having consecutive ids in code order; a method above 2
  // selects cut sheet.
  CheckRadio(kMethodDtg, kMethodCutSheet, kMethodDtg + std::min<int>(record.byPrintMethod, kCutSheet));
  // The record's platen and ink are found in the full lists; the update then arranges the lists
  // for the record's method.
  if (PlatenListIsDtf()) ArrangeLists(false);
  SetSel(kPlatenList, PlatenEntryOfCode(record.byPlatenSize));
  SetSel(kInkList, InkEntryOfCode(record.byInk));

  // Codes 5 and 4 have radios of their own, and any other code selects the plain one, which Read
  // writes as 1.
  const int resolution = record.byResolution == 5   ? kResolutionPq
                         : record.byResolution == 4 ? kResolutionHq
                                                    : kResolutionPlain;
  CheckRadio(kResolutionPq, kResolutionPlain, resolution);
  CheckRadio(kEcoNormal, kEcoMode, record.bEcoMode != 0 ? kEcoMode : kEcoNormal);
  CheckRadio(kQualityFirst, kQualityLast,
             kQualityFirst + std::min<int>(record.byQuality, kQualityLast - kQualityFirst));

  SetPos(kHighlight, record.byHighlight);
  SetPos(kMask, record.byMask);
  SetPos(kInkVolume, record.byInkVolume);
  SetPos(kDoublePrint, record.byDoublePrint);
  SetPos(kDivideSpan, record.byDivideSpan);
  SetPos(kPauseSpan, record.byPauseSpan);
  SetPos(kTolerance, record.byTolerance);
  SetPos(kChoke, record.byChoke);
  SetPos(kSaturation, record.bySaturation);
  SetPos(kBrightness, record.byBrightness);
  SetPos(kContrast, record.byContrast);
  SetPos(kCyanBalance, record.iCyanBalance);
  SetPos(kMagentaBalance, record.iMagentaBalance);
  SetPos(kYellowBalance, record.iYellowBalance);
  SetPos(kBlackBalance, record.iBlackBalance);
  SetPos(kWhiteEnhance, record.byWhiteEnhance);
  SetPos(kNonBleed, record.byWhiteEnhanceNonBleed);
  // The widest range first, so that the value survives until the value rules narrow the range.
  SetRange(kMinWhite, 0, 6);
  SetPos(kMinWhite, record.byMinWhite);
  // The special radio must be set for values above 2, because SetMinWhiteRange takes its upper end
  // from it: a stored 5 would otherwise be cut to 2 on DTG.
  CheckRadio(kMinWhiteNormal, kMinWhiteSpecial, record.byMinWhite > 2 ? kMinWhiteSpecial : kMinWhiteNormal);

  Check(kFastMode, record.bFastMode != 0);
  Check(kDivide, record.bDivide != 0);
  Check(kPause, record.bPause != 0);
  Check(kMaterialBlack, record.bMaterialBlack != 0);
  Check(kMultiple, record.bMultiple != 0);
  Check(kTransColor, record.bTransColor != 0);
  Check(kBleedReduce, record.bBleedReduce != 0);
  Check(kUniDirection, record.bUniDirection != 0);
  Check(kTransLayer, record.byTransLayer != 0);
  SetColour(record.colorTrans);
}

// Overwrites the fields that the dialog controls and leaves the rest, such as the file and job
// names, as they are. The record passed in should hold the earlier settings, since the transfer
// layer depends on its old value.
void OptionDialogModel::Read(PrintOption& record) const {
  // A negative number would wrap to a huge unsigned count, so it becomes 0.
  record.uiCopies = static_cast<uint32_t>(std::max(Position(kCopies), 0));
  record.byPrintMethod = Method();
  record.byPlatenSize = PlatenCodeOfEntry(PlatenListIsDtf(), Control(kPlatenList).selection);
  record.byInk = Ink();
  record.byResolution = Checked(kResolutionPq) ? 5 : Checked(kResolutionHq) ? 4 : 1;
  record.bEcoMode = Checked(kEcoMode) ? 1 : 0;
  record.byQuality = 0;
  for (int id = kQualityFirst; id <= kQualityLast; ++id) {
    if (Checked(id)) record.byQuality = static_cast<uint8_t>(id - kQualityFirst);
  }
  // Fits the trackbars whose ranges lie within 0 to 60. The four balances go down to -5 and are
  // read as full integers below.
  auto byte = [this](int id) { return static_cast<uint8_t>(Position(id)); };
  record.byInkVolume = byte(kInkVolume);
  record.byDoublePrint = byte(kDoublePrint);
  record.byHighlight = byte(kHighlight);
  record.byMask = byte(kMask);
  record.byWhiteEnhance = byte(kWhiteEnhance);
  record.byWhiteEnhanceNonBleed = byte(kNonBleed);
  record.bFastMode = Checked(kFastMode) ? 1 : 0;
  record.bDivide = Checked(kDivide) ? 1 : 0;
  record.byDivideSpan = byte(kDivideSpan);
  record.bPause = Checked(kPause) ? 1 : 0;
  record.byPauseSpan = byte(kPauseSpan);
  record.bMaterialBlack = Checked(kMaterialBlack) ? 1 : 0;
  record.bMultiple = Checked(kMultiple) ? 1 : 0;
  // The check may stay set after a change to an ink without white, so the ink is tested as well.
  record.bTransColor = Checked(kTransColor) && UsesWhite(record.byInk) ? 1 : 0;
  record.colorTrans = colour_;
  record.byTolerance = byte(kTolerance);
  record.byMinWhite = byte(kMinWhite);
  record.byChoke = byte(kChoke);
  record.bBleedReduce = Checked(kBleedReduce) ? 1 : 0;
  record.bySaturation = byte(kSaturation);
  record.byBrightness = byte(kBrightness);
  record.byContrast = byte(kContrast);
  record.iCyanBalance = Position(kCyanBalance);
  record.iMagentaBalance = Position(kMagentaBalance);
  record.iYellowBalance = Position(kYellowBalance);
  record.iBlackBalance = Position(kBlackBalance);
  record.bUniDirection = Checked(kUniDirection) ? 1 : 0;
  // The hidden check says only whether a transfer layer is in use: a record that prints with the
  // transfer file's mask (2) keeps that mode rather than turning into making transfer data (1).
  record.byTransLayer = Checked(kTransLayer) ? (record.byTransLayer != 0 ? record.byTransLayer : 1) : 0;
}

// Rebuilds a list only when it is empty or of the other kind, so calling it again for the same
// method changes nothing.
void OptionDialogModel::ArrangeLists(bool dtf) {
  const ControlState& platen = Control(kPlatenList);
  const bool platenDtf = PlatenListIsDtf();
  if (platen.items.empty() || platenDtf != dtf) {
    std::vector<std::u16string> names;
    const size_t count = dtf ? kDtfPlatenEntries : kDtgPlatens.size();
    for (size_t entry = 0; entry < count; ++entry)
      names.emplace_back(dtf ? kDtgPlatens[entry == 0 ? 0 : kDtgPlatenOther] : kDtgPlatens[entry]);
    // The same platen stays selected where the other list has it; in the DTF list every platen
    // but "16x21" becomes "14x16.5".
    int selection = platen.selection < 0 ? 0 : platen.selection;
    // The way there and back is not lossless: "10x12" becomes "14x16.5" in the DTF list and stays
    // "14x16.5" on return to DTG.
    if (!platen.items.empty()) {
      if (dtf)
        selection = selection == 0 ? 0 : kDtfPlatenOther;
      else
        selection = selection == 0 ? 0 : kDtgPlatenOther;
    }
    SetItems(kPlatenList, std::move(names), selection);
  }
  const ControlState& ink = Control(kInkList);
  const size_t inkCount = dtf ? kDtfInkEntries : kInkStrings.size();
  if (ink.items.size() != inkCount) {
    std::vector<std::u16string> names;
    for (size_t entry = 0; entry < inkCount; ++entry) names.push_back(texts_(kInkStrings[entry]));
    // Colour only and black only have no entry in the DTF list and fall back to colour and white.
    const int selection =
        ink.selection >= 0 && ink.selection < static_cast<int>(inkCount) ? ink.selection : 0;
    SetItems(kInkList, std::move(names), selection);
  }
}

// The lower end is 0 on DTF or with the relaxed bit, else 1. The upper end is 2, or 6 on DTG with
// the special radio.
void OptionDialogModel::SetMinWhiteRange(bool dtf) {
  const bool relaxed = (rules_.setupMode() & kRelaxedMinimumBit) != 0;
  const int low = dtf || relaxed ? 0 : 1;
  const int high = dtf ? 2 : Checked(kMinWhiteSpecial) ? 6 : 2;
  // SetRange marks the control as changed each time, so it is called only for a different range.
  if (Control(kMinWhite).low != low || Control(kMinWhite).high != high) SetRange(kMinWhite, low, high);
  // The labels of the values in range, spread evenly from the place of "0" to the place of "6",
  // shown only for colour and white.
  const bool colourAndWhite = Control(kInkList).selection == 0;
  for (int value = 0; value <= 6; ++value) {
    const int id = kMinWhiteTickFirst + value;
    const bool inside = value >= low && value <= high;
    if (inside) {
      // With the ends at x 10 and 130, the range 1..2 puts "1" at 10 and "2" at 130, while 0..6
      // puts "3" at 70. The divisor cannot be 0, as low is at most 1 and high at least 2.
      const int x = minWhiteZeroX_ + (minWhiteSixX_ - minWhiteZeroX_) * (value - low) / (high - low);
      if (Control(id).x != x) Mutable(id).x = x;
    }
    Show(id, inside && colourAndWhite);
  }
}

// In half steps, like the trackbar. On DTG with highlight 5 it is 18 - 10 = 8, or 26 - 10 = 16
// with two layers of white. On DTF the base of 0 makes it negative, so callers must not use it as
// a position unchecked.
int OptionDialogModel::WhiteEnhanceLimit() const {
  const int base = Method() != kDtg ? 0 : Checked(kDivide) ? 13 : 9;
  return 2 * base - 2 * Position(kHighlight);
}

// The white enhancement is left out because its label shows half steps, written by the value
// rules.
void OptionDialogModel::ShowValueLabels() {
  for (const Trackbar& trackbar : kTrackbars) {
    if (trackbar.valueLabel != kWhiteEnhanceValue)
      SetText(trackbar.valueLabel, Number(Position(trackbar.id)));
  }
}

// Works on a temporary record, so normalising it changes neither the controls nor the caller's
// record. The estimates expect a normalised record, hence the order.
void OptionDialogModel::ShowEstimates() {
  PrintOption record{};
  Read(record);
  rules_.normalize(record);
  SetText(kWhitenessText,
          optiondialog::WhitenessText(texts_(kStringWhitenessFormat), rules_.whiteness(record)));
  SetText(kPrintTimeText, optiondialog::PrintTimeText(rules_.printTime(record)));
}

// `item` is the control that changed, or the label or group id that stands for a set of radios.
// The steps build on each other: lists set the ink and platen, the highlight limits the
// enhancement, and that limits the border. False means that nothing changed and the states need no
// update.
bool OptionDialogModel::UpdateOptionDialogValues(int item) {
  const uint8_t method = Method();
  const bool dtf = method != kDtg;
  const bool dtg = method == kDtg;

  // 1. The lists follow the method.
  if (item == 0 || item == kMethodLabel) {
    // A click on the method already in force must not run the resets below, which would discard
    // the user's choke and other settings.
    if (item == kMethodLabel && arrangedMethod_ == method) return false;
    arrangedMethod_ = method;
    ArrangeLists(dtf);
  }
  // 2. The minimum whiteness's range and scale.
  if (Among(item, {0, kInkList, kMethodLabel, kMinWhiteGroup})) SetMinWhiteRange(dtf);
  // 3. What a change of method resets.
  if (item == kMethodLabel) {
    // Resolution can be chosen on cut sheet alone. These resets run for a change of method but not
    // for item 0, so a freshly loaded record keeps its values.
    if (method != kCutSheet) CheckRadio(kResolutionPq, kResolutionPlain, kResolutionPlain);
    if (dtf) {
      for (int id : {kFastMode, kDivide, kPause, kMaterialBlack}) Check(id, false);
      CheckRadio(kMinWhiteNormal, kMinWhiteSpecial, kMinWhiteNormal);
      SetPos(kDoublePrint, 0);
      SetPos(kWhiteEnhance, 0);
      SetPos(kNonBleed, 0);
      // The same choke values that the record forms start from: 3 for DTF, 2 for DTG.
      SetPos(kChoke, 3);
      SetPos(kMinWhite, std::min(Position(kMinWhite), 2));
    } else {
      SetPos(kChoke, 2);
    }
  }
  // 4. The highlight's limit: 13 with two layers of white on DTG, else 9.
  if (Among(item, {0, kHighlight, kMethodLabel, kDivide})) {
    const int limit = Checked(kDivide) && dtg ? 13 : 9;
    // Must happen before the enhancement's step, whose limit is computed from this position.
    // Turning off two-layer white with highlight 12 brings it to 9.
    if (Position(kHighlight) > limit) SetPos(kHighlight, limit);
    SetText(kHighlightValue, Number(Position(kHighlight)));
  }
  // 5. The white enhancement's limit, and the border's (at most the enhancement, at most 3).
  if (Among(item, {0, kResolutionGroup, kHighlight, kMethodLabel, kDivide, kWhiteEnhance, kNonBleed})) {
    const int limit = WhiteEnhanceLimit();
    // On DTG with highlight 5 and one layer, an enhancement of 12 is cut to 8, shown as "4".
    if (dtg && Position(kWhiteEnhance) > limit) SetPos(kWhiteEnhance, std::max(limit, 0));
    SetText(kWhiteEnhanceValue, HalfStepText(Position(kWhiteEnhance)));
    if (dtg) {
      // Both trackbars are compared by position: enhancement 2 allows a border of up to 2, and
      // enhancement 10 one of up to 3.
      const int border = std::min(Position(kWhiteEnhance), 3);
      if (Position(kNonBleed) > border) SetPos(kNonBleed, border);
    }
  }
  // 6. Every value label shows its trackbar, also where a rule above moved the trackbar.
  ShowValueLabels();
  // 7. The print time and whiteness of the settings as they would print.
  if (Among(item, {0, kResolutionGroup, kHighlight, kMultiple, kInkList, kMethodLabel, kQualityGroup, kPause,
                   kDivide, kUniDirection, kFastMode, kWhiteEnhance})) {
    ShowEstimates();
  }
  return true;
}

// Changes visibility, enabling and one text but no value, and reads positions that
// UpdateOptionDialogValues has already settled. Run alone, it could enable controls for stale
// limits.
void OptionDialogModel::UpdateOptionDialogStates(int item) {
  const uint8_t method = Method();
  const bool dtf = method != kDtg;
  const bool dtg = method == kDtg;
  const bool cutSheet = method == kCutSheet;
  const uint8_t ink = Ink();
  const bool white = UsesWhite(ink);
  const bool whiteOnly = ink == 1;

  if (Among(item, {0, kInkList, kMethodLabel})) {
    SetText(kMultiple, texts_(dtf && whiteOnly ? kStringWhiteMultiple : kStringColourMultiple));
    for (const optiondialog::VisibilityRow& row : ControlVisibilityTable()) {
      const bool shown = optiondialog::IsShown(row.rule, ink, method);
      // Each id in a row's range must exist in the template, since Show throws for an unknown one.
      for (int id = row.first; id <= row.last; ++id) Show(id, shown);
    }
  }
  if (Among(item, {0, kMethodLabel})) {
    EnableRange(kResolutionGroup, kResolutionPlain, cutSheet);
    Enable(kMaterialBlack, !cutSheet);
    Enable(kFastMode, dtg);
    Enable(kBleedReduce, dtf);
  }
  if (Among(item, {0, kInkList, kMethodLabel})) {
    // On DTG the ink volume is open only to inks without white; on DTF it is open to all. The
    // second group below needs an ink without white, which the DTF list does not offer.
    const bool inkVolume = !white || dtf;
    for (int id : {1095, 1018, 1038, 1096}) Enable(id, inkVolume);
    EnableRange(1027, 1036, inkVolume);
    for (int id : {1097, 1101, 1098}) Enable(id, !white);
    EnableRange(1056, 1059, !white);
  }
  if (Among(item, {0, kMethodLabel, kDivide})) {
    Enable(kDivide, dtg);
    // The interval controls need both the check and DTG, so they are off on DTF whatever the check
    // says.
    const bool interval = Checked(kDivide) && dtg;
    for (int id : {kDivideSpan, kDivideSpanValue, 1054}) Enable(id, interval);
    EnableRange(1194, 1200, interval);
  }
  if (Among(item, {0, kMethodLabel, kPause})) {
    Enable(kPause, dtg);
    const bool interval = Checked(kPause) && dtg;
    for (int id : {kPauseSpan, kPauseSpanValue, 1052}) Enable(id, interval);
    EnableRange(1187, 1193, interval);
  }
  if (Among(item, {0, kMaterialBlack, kMethodLabel})) {
    // A black background locks the minimum whiteness on DTG. DTF keeps the trackbar open but not
    // the two radios, as its range is 0..2 either way.
    const bool plainGarment = !Checked(kMaterialBlack);
    for (int id : {kMinWhiteGroup, kMinWhite, kMinWhiteValue}) Enable(id, plainGarment || dtf);
    EnableRange(kMinWhiteTickFirst, kMinWhiteTickLast, plainGarment || dtf);
    EnableRange(kMinWhiteNormal, kMinWhiteSpecial, plainGarment && dtg);
  }
  if (Among(item, {0, kTransColor})) {
    EnableRange(kSwatch, kToleranceValue, Checked(kTransColor));
    // Marked even when the enabling did not change, so that the swatch is redrawn.
    changed_.insert(kSwatch);
  }
  // Open on cut sheet with either ink, on DTG unless the ink is white only, and closed on roll.
  if (Among(item, {0, kInkList, kMethodLabel})) Enable(kMultiple, cutSheet || (dtg && !whiteOnly));
  if (Among(item, {0, kMethodLabel, kDivide})) {
    // The labels 11 and 13 can be reached only while the highlight's limit is 13.
    const bool high = Checked(kDivide) && dtg;
    Enable(kHighlightTick11, high);
    Enable(kHighlightTick13, high);
  }
  if (Among(item, {0, kHighlight, kMethodLabel, kDivide, kWhiteEnhance})) {
    const int limit = WhiteEnhanceLimit();
    // Each step covers four trackbar positions. A limit of 8 enables steps 1 and 2; a limit of 10
    // also enables step 3, in whose span it ends. On DTF the limit is negative and none is
    // enabled.
    for (int step = 1; step <= 6; ++step) Enable(kWhiteEnhanceTickFirst + step, limit > 4 * (step - 1));
    for (int id : {1262, kWhiteEnhance, kWhiteEnhanceValue, kWhiteEnhanceTickFirst}) Enable(id, dtg);
    const int enhancement = Position(kWhiteEnhance);
    // The labels "0" and "1" need an enhancement above 0, the next one above 1 and the last above
    // 2, so an enhancement of 2 enables the first three.
    for (int step = 0; step < 4; ++step)
      Enable(kNonBleedTickFirst + step, dtg && enhancement > std::max(step - 1, 0));
    for (int id : {1275, kNonBleed, kNonBleedValue}) Enable(id, dtg && enhancement > 0);
  }
}

void OptionDialogModel::UpdateOptionDialog(int item) {
  if (UpdateOptionDialogValues(item)) UpdateOptionDialogStates(item);
}

// Expects the control's new state to be stored already, since the update reads it from there. The
// outcome tells the caller what is left to do; no record is written here.
CommandOutcome OptionDialogModel::OnOptionDialogCommand(int id, int notification) {
  switch (id) {
    case ui::IDOK:
    case kOk: {
      // Both tests are needed: the flag covers an entry that was not valid, the range a number
      // that SetCopies took unchecked.
      const int copies = Position(kCopies);
      return copiesValid_ && copies >= 1 && copies <= 999 ? CommandOutcome::kEndOk
                                                          : CommandOutcome::kCopiesRefused;
    }
    case ui::IDCANCEL:
    case kCancel:
      return CommandOutcome::kEndCancel;
    case kDefault:
      // The caller's record stays as it is until OK.
      SetOptionDialogControls(rules_.defaults());
      UpdateOptionDialog(0);
      return CommandOutcome::kNone;
    case kInkList:
      if (notification == ui::CBN_SELCHANGE) UpdateOptionDialog(kInkList);
      return CommandOutcome::kNone;
    default:
      break;
  }
  // Buttons and checks react to clicks alone; other notifications change nothing.
  if (notification != ui::BN_CLICKED) return CommandOutcome::kNone;
  if (id == kChooseColour) return CommandOutcome::kChooseColour;
  // The update rules test for one id per radio group, so a click on any member is passed on as the
  // group's or label's id.
  if (id >= kResolutionPq && id <= kResolutionPlain) {
    UpdateOptionDialog(kResolutionGroup);
  } else if (id >= kMethodDtg && id <= kMethodCutSheet) {
    UpdateOptionDialog(kMethodLabel);
  } else if (id >= kQualityFirst && id <= kQualityLast) {
    UpdateOptionDialog(kQualityGroup);
  } else if (id == kMinWhiteNormal || id == kMinWhiteSpecial) {
    UpdateOptionDialog(kMinWhiteGroup);
  } else if (Among(id, {kMaterialBlack, kMultiple, kTransColor, kPause, kDivide, kUniDirection, kFastMode})) {
    // Eco mode and bleeding reduction start no update, because neither update method has a step
    // for their ids. Their checks are simply picked up by Read.
    UpdateOptionDialog(id);
  }
  return CommandOutcome::kNone;
}

void OptionDialogModel::Scroll(int id) {
  if (FindTrackbar(id) != nullptr) UpdateOptionDialog(id);
}

// Acts as a user's click would: hidden or disabled controls do not react. The check is stored
// before the command runs, because the rules read the new state. An id that is neither radio nor
// check box goes straight to the command.
CommandOutcome OptionDialogModel::Click(int id) {
  const ControlState& state = Control(id);
  if (!state.shown || !state.enabled) return CommandOutcome::kNone;
  if (const RadioGroup* group = FindRadioGroup(id)) {
    for (int other = group->first; other <= group->last; ++other) SetChecked(other, other == id);
  } else if (std::find(kCheckBoxes.begin(), kCheckBoxes.end(), id) != kCheckBoxes.end()) {
    SetChecked(id, !state.checked);
  }
  return OnOptionDialogCommand(id, ui::BN_CLICKED);
}

void OptionDialogModel::Select(int id, int index) {
  const ControlState& state = Control(id);
  // The index is tested here because SetSelection stores whatever it is given.
  if (!state.shown || !state.enabled || index < 0 || index >= static_cast<int>(state.items.size())) return;
  SetSelection(id, index);
  OnOptionDialogCommand(id, ui::CBN_SELCHANGE);
}

void OptionDialogModel::Drag(int id, int position) {
  const ControlState& state = Control(id);
  if (!state.shown || !state.enabled) return;
  // SetPosition does not hold the value to the range, so it is done here; the rules run by Scroll
  // may then lower it further.
  SetPosition(id, std::clamp(position, state.low, state.high));
  Scroll(id);
}

}  // namespace vok500dialog
