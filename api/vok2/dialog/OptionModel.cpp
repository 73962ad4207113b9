/*
 * Holds the dialog's settings apart from its controls and applies the rules between them. The
 * constructor turns a print record into settings, the Choose and Set methods change them, and
 * Write turns them back into a record. Values such as resolution, the multiple pass and the pass
 * count are worked out from the settings on request, so they follow a change of ink or highlight
 * by themselves. Choices that a rule overrides are kept beside the effective values and travel in
 * the top byte of uiReserved1, so they survive closing and reopening the dialog.
 */
#include "OptionModel.h"

#include <algorithm>
#include <array>

#include "DerivedTexts.h"
#include "DialogIds.h"
#include "ImageRecords.h"
#include "OptionCheck.h"
#include "VisibilityRules.h"

namespace vok2dialog {
namespace {

using optiondialog::VisibilityRow;

// The index is the ink list's entry. The order must match the strings that the dialog puts in that
// list.
constexpr uint8_t kInkOfEntry[] = {vok2::kInkColourAndWhite, vok2::kInkWhite, vok2::kInkColour, vok2::kInkBlack};

// The state byte is the top byte of uiReserved1: bit 0 the multiple choice, bit 1 the 600-dpi
// choice, bits 2 to 5 the held-back highlight, bit 7 the hidden first platen.
constexpr uint32_t kStateShift = 24;
constexpr uint32_t kKeptMultipleBit = 1u << 0;
constexpr uint32_t kKept600Bit = 1u << 1;
// The highlight is stored less 9, so that 0 can mean none: 12 becomes 3 and sits in the byte as 3
// << 2 = 0x0C.
constexpr uint32_t kKeptHighlightShift = 2;
constexpr uint32_t kKeptHighlightMask = 0xFu << kKeptHighlightShift;
constexpr uint32_t kHideFirstPlatenBit = 1u << 7;
// Bit 6 of the state byte is not the dialog's: it is kept as it was.
constexpr uint32_t kForeignStateBits = 1u << 6;

// Highlights above this need two-layer white.
constexpr int kSingleLayerHighlight = 9;
constexpr int kHighestHighlight = 13;
// A base pass count of this forces the multiple pass when white is printed in one go.
constexpr uint32_t kForcingBaseCount = 8;
// The print time of one pass, in hundredths of the reference time.
constexpr int32_t kPrintTimePerPass = 25;

// These masks combine the ink choices under which a row appears; Shown tests them against the
// current ink.
constexpr uint32_t kWhiteInks = optiondialog::kShowColourAndWhite | optiondialog::kShowWhiteOnly;
constexpr uint32_t kBothInks = optiondialog::kShowColourAndWhite;
constexpr uint32_t kCmyInks = optiondialog::kShowColourAndWhite | optiondialog::kShowColourOnly;
constexpr uint32_t kColourInks = kCmyInks | optiondialog::kShowBlackOnly;
constexpr uint32_t kColourWithoutWhite = optiondialog::kShowColourOnly | optiondialog::kShowBlackOnly;

// A row gives the first id, the last id (included) and the inks that show them. Rows with plain
// numbers depend on the template's numbering and must follow it when controls are renumbered.
constexpr std::array kRows = {
    // White ink version.
    VisibilityRow{kWhiteInkVersionList, kWhiteInkVersionList, kWhiteInks},
    VisibilityRow{kWhiteInkVersionLabel, kWhiteInkVersionLabel, kWhiteInks},
    // Highlight and mask: trackbar, tick labels, value.
    VisibilityRow{kHighlight, kHighlight, kWhiteInks}, VisibilityRow{1018, 1024, kWhiteInks},
    VisibilityRow{kHighlightValue, kHighlightValue, kWhiteInks},
    VisibilityRow{kMask, kMaskValue, kWhiteInks}, VisibilityRow{1041, 1045, kWhiteInks},
    // Print time and whiteness.
    VisibilityRow{kPrintTimeLabel, kWhitenessText, kWhiteInks},
    // Two-layer white and its interval.
    VisibilityRow{kDivide, kDivide, kWhiteInks}, VisibilityRow{kDivideSpanLabel, kDivideSpanLabel, kWhiteInks},
    VisibilityRow{kDivideSpan, kDivideSpanValue, kWhiteInks}, VisibilityRow{1194, 1200, kWhiteInks},
    // Transparent colour and tolerance.
    VisibilityRow{kTransColor, kToleranceValue, kWhiteInks},
    // Eco mode, the pause and its interval, background black, minimum whiteness, choke.
    VisibilityRow{kModeLabel, kModeEco, kBothInks},
    VisibilityRow{kPause, kPause, kBothInks}, VisibilityRow{kPauseSpanLabel, kPauseSpanLabel, kBothInks},
    VisibilityRow{kPauseSpan, kPauseSpanValue, kBothInks}, VisibilityRow{1187, 1193, kBothInks},
    VisibilityRow{kMaterialBlack, kMaterialBlack, kBothInks},
    VisibilityRow{kMinWhiteLabel, kMinWhiteValue, kBothInks}, VisibilityRow{kMinWhiteNormal, kMinWhiteSpecial, kBothInks},
    VisibilityRow{1114, 1120, kBothInks},
    VisibilityRow{kChokeLabel, kChokeValue, kBothInks},
    // Cyan, magenta and yellow balance.
    VisibilityRow{1165, 1173, kCmyInks},
    // Multiple pass, the balance scale and black balance.
    VisibilityRow{kMultiple, kMultiple, kColourInks}, VisibilityRow{1154, 1164, kColourInks},
    VisibilityRow{1174, 1176, kColourInks},
    // Ink volume and double printing in place of highlight and mask.
    VisibilityRow{kInkVolume, kInkVolume, kColourWithoutWhite}, VisibilityRow{1027, 1036, kColourWithoutWhite},
    VisibilityRow{kInkVolumeValue, kInkVolumeValue, kColourWithoutWhite},
    VisibilityRow{kDoublePrint, kDoublePrint, kColourWithoutWhite},
    VisibilityRow{kDoublePrintValue, kDoublePrintValue, kColourWithoutWhite},
    VisibilityRow{1056, 1059, kColourWithoutWhite},
};

// A non-zero flag of any value counts as set, while Write stores plain 1 or 0.
bool Set(int32_t flag) { return flag != 0; }

}  // namespace

// An entry outside the list, such as -1 or 4, falls back to colour and white.
uint8_t InkOfEntry(int entry) {
  return entry >= 0 && entry < static_cast<int>(std::size(kInkOfEntry)) ? kInkOfEntry[entry] : kInkOfEntry[0];
}

// An ink value that is not in the table also becomes colour and white, and Write then stores that
// ink in place of the unknown one.
int EntryOfInk(uint8_t ink) {
  const auto* found = std::find(std::begin(kInkOfEntry), std::end(kInkOfEntry), ink);
  return found != std::end(kInkOfEntry) ? static_cast<int>(found - std::begin(kInkOfEntry)) : kEntryColourAndWhite;
}

// For example, 0x8C000000 gives the byte 0x8C: bit 7 hides the first platen, bits 2 to 5 hold 3
// and so highlight 12, and the multiple and 600-dpi choices are off.
StateByte ReadStateByte(uint32_t reserved1) {
  const uint32_t bits = reserved1 >> kStateShift;
  StateByte state;
  state.keptMultiple = (bits & kKeptMultipleBit) != 0;
  state.kept600 = (bits & kKept600Bit) != 0;
  const uint32_t kept = (bits & kKeptHighlightMask) >> kKeptHighlightShift;
  // Only 10 to 13 are highlights that single-layer white holds back.
  state.keptHighlight = kept >= 1 && kept <= 4 ? static_cast<uint8_t>(kept + kSingleLayerHighlight) : 0;
  state.hideFirstPlaten = (bits & kHideFirstPlatenBit) != 0;
  return state;
}

// The inverse of ReadStateByte. The lower 24 bits and bit 6 pass through unchanged, and a kept
// highlight outside 10 to 13 is stored as 0.
uint32_t WithStateByte(uint32_t reserved1, const StateByte& state) {
  uint32_t bits = (reserved1 >> kStateShift) & kForeignStateBits;
  if (state.keptMultiple) bits |= kKeptMultipleBit;
  if (state.kept600) bits |= kKept600Bit;
  if (state.keptHighlight > kSingleLayerHighlight && state.keptHighlight <= kHighestHighlight) {
    bits |= static_cast<uint32_t>(state.keptHighlight - kSingleLayerHighlight) << kKeptHighlightShift;
  }
  if (state.hideFirstPlaten) bits |= kHideFirstPlatenBit;
  return (reserved1 & 0x00FFFFFFu) | (bits << kStateShift);
}

// The order of the assignments matters: WhiteInUse needs the ink entry, and MultipleForced at the
// end needs the ink, resolution, highlight, two-layer and pause settings already in place.
OptionModel::OptionModel(const Vok2PrintOption& record, uint32_t setupMode) : setupMode_(setupMode) {
  const StateByte state = ReadStateByte(record.uiReserved1);
  Settings& s = settings_;
  s.copies = record.uiCopies;
  s.hideFirstPlaten = state.hideFirstPlaten;
  // A hidden first platen is never written back unseen: the list shows, and OK writes, the next.
  s.platen = state.hideFirstPlaten ? std::max<uint8_t>(record.byPlatenSize, 1) : record.byPlatenSize;
  s.inkEntry = EntryOfInk(record.byInk);
  s.whiteInkVersion = record.byWhiteInkVer;
  s.eco = Set(record.bEcoMode);
  // White ink prints at 1200 dpi only, so a record with white keeps the 600-dpi choice in its byte.
  s.chose600 = WhiteInUse() ? state.kept600 : record.byResolution == 0;
  s.divide = Set(record.bDivide);
  s.highlight = record.byHighlight;
  // Without two-layer white, a record highlight of 12 is shown as 9 and 12 is held back. A record
  // highlight of 5 stays 5, and the held-back value comes from the state byte. With two-layer
  // white the byte's value is not used.
  if (!s.divide) {
    if (s.highlight > kSingleLayerHighlight) {
      s.keptHighlight = s.highlight;
      s.highlight = kSingleLayerHighlight;
    } else {
      s.keptHighlight = state.keptHighlight;
    }
  }
  s.mask = record.byMask;
  s.inkVolume = record.byInkVolume;
  s.doublePrint = record.byDoublePrint;
  s.divideSpan = record.byDivideSpan;
  s.pause = Set(record.bPause);
  s.pauseSpan = record.byPauseSpan;
  s.materialBlack = Set(record.bMaterialBlack);
  s.transColour = Set(record.bTransColor);
  s.colour = record.colorTrans;
  s.tolerance = record.byTolerance;
  // The record has no field for the kind, so it is read from the value: 3 and above is special,
  // while 0 to 2 opens as normal.
  s.specialMinWhite = record.byMinWhite > 2;
  s.minWhite = record.byMinWhite;
  s.choke = record.byChoke;
  s.saturation = record.bySaturation;
  s.brightness = record.byBrightness;
  s.contrast = record.byContrast;
  s.cyanBalance = record.iCyanBalance;
  s.magentaBalance = record.iMagentaBalance;
  s.yellowBalance = record.iYellowBalance;
  s.blackBalance = record.iBlackBalance;
  s.uniDirection = Set(record.bUniDirection);
  s.transLayer = record.byTransLayer != 0;
  // While the box is forced the record's tick is the rule's; the user's own is in the byte.
  s.choseMultiple = MultipleForced() ? state.keptMultiple : Set(record.bMultiple);
}

bool OptionModel::WhiteInUse() const {
  const uint8_t ink = Ink();
  return ink == vok2::kInkWhite || ink == vok2::kInkColourAndWhite;
}

bool OptionModel::Shown(uint32_t rule) const { return optiondialog::IsShown(rule, Ink(), 0); }

bool OptionModel::Offers600() const { return (setupMode_ & vok2::kSetupAllows600Dpi) != 0; }

// Works from the ink and setup as they are now and leaves chose600 alone, so going to white ink
// and back to colour brings the 600-dpi choice back.
bool OptionModel::At1200() const { return WhiteInUse() || !settings_.chose600 || !Offers600(); }

Range OptionModel::HighlightRange() const {
  return {1, settings_.divide ? kHighestHighlight : kSingleLayerHighlight};
}

// The upper end depends on the kind chosen; the lower end is 0 only where the setup mode permits
// no minimum whiteness.
Range OptionModel::MinWhiteRange() const {
  const int low = (setupMode_ & vok2::kSetupAllowsNoMinWhite) != 0 ? 0 : 1;
  return {low, settings_.specialMinWhite ? 6 : 2};
}

RowLabels OptionModel::Labels() const {
  if (WhiteInUse()) return {kStringWhiteSettings, kStringHighlight, kStringMask};
  return {kStringColourSettings, kStringInkVolume, kStringDoublePrint};
}

// With the first platen hidden, platen 3 is list entry 2; ChoosePlatenEntry adds the one back.
int OptionModel::PlatenEntry() const { return settings_.platen - (settings_.hideFirstPlaten ? 1 : 0); }

void OptionModel::ChoosePlatenEntry(int entry) {
  settings_.platen = static_cast<uint8_t>(std::max(entry, 0) + (settings_.hideFirstPlaten ? 1 : 0));
}

void OptionModel::ChooseInk(int entry) { settings_.inkEntry = entry; }

// The choice is taken only where the user has one. Otherwise the 1200 dpi that white ink imposes
// would overwrite the 600 dpi chosen for colour.
void OptionModel::ChooseResolution(bool at1200) {
  if (!WhiteInUse() && Offers600()) settings_.chose600 = !at1200;
}

void OptionModel::ChooseHighlight(int highlight) {
  const Range range = HighlightRange();
  settings_.highlight = std::clamp(highlight, range.low, range.high);
  // A highlight the user set replaces the one that was held back.
  settings_.keptHighlight = 0;
}

// Switching off holds back a highlight above 9 and switching on restores it: 12 becomes 9 and then
// 12 again. If the user sets 7 in between, ChooseHighlight clears the held value and the highlight
// stays 7.
void OptionModel::SetDivide(bool on) {
  Settings& s = settings_;
  s.divide = on;
  if (on) {
    // Zero means that nothing is held back, so the current highlight stands.
    if (s.keptHighlight != 0) s.highlight = s.keptHighlight;
    s.keptHighlight = 0;
  } else if (s.highlight > kSingleLayerHighlight) {
    s.keptHighlight = s.highlight;
    s.highlight = kSingleLayerHighlight;
  }
}

void OptionModel::SetMaterialBlack(bool on) {
  settings_.materialBlack = on;
  // The mask returns to 3 whether the box is ticked or cleared, which replaces a mask the user had
  // set.
  settings_.mask = 3;
}

void OptionModel::ChooseMinWhiteKind(bool special) {
  settings_.specialMinWhite = special;
  // 1 lies in the range of both kinds, so the value fits whichever one is chosen.
  settings_.minWhite = 1;
}

// A forced box ignores the change, so that the user's own choice is still there when the rule
// ends.
void OptionModel::ChooseMultiple(bool on) {
  if (!MultipleForced()) settings_.choseMultiple = on;
}

// Two values are not reset to the defaults of Settings: the hidden-platen flag stays as it is, and
// transLayer goes back to what the record holds, dropping an edit made since.
void OptionModel::SetDefaults(const Vok2PrintOption& record) {
  Settings defaults;
  defaults.hideFirstPlaten = settings_.hideFirstPlaten;
  defaults.transLayer = record.byTransLayer != 0;
  settings_ = defaults;
}

// Fills a scratch record for counting passes, with the fields not set here left at zero. It may
// call MultipleShown because that relies on BasePassCount, which builds a record of its own, and
// so does not come back here.
Vok2PrintOption OptionModel::PassRecord() const {
  Vok2PrintOption record{};
  // The machine list's only entry counts as machine mode 1, as the job's open raises it.
  record.byMachineMode = 1;
  record.byResolution = At1200() ? 1 : 0;
  record.byInk = Ink();
  record.byHighlight = static_cast<uint8_t>(settings_.highlight);
  record.bMultiple = MultipleShown() ? 1 : 0;
  record.bDivide = settings_.divide ? 1 : 0;
  record.bPause = settings_.pause ? 1 : 0;
  return record;
}

// The base count leaves the multiple, two-layer and pause flags at zero, so the rule does not
// depend on the tick it decides.
bool OptionModel::MultipleForced() const {
  return MultiplePassForced(BasePassCount(At1200(), Ink(), settings_.highlight), settings_.divide, settings_.pause);
}

bool OptionModel::MultipleShown() const { return MultipleForced() || settings_.choseMultiple; }

uint32_t OptionModel::PassCount() const { return vok2::PassCount(PassRecord()); }

std::u16string OptionModel::PrintTime() const { return PrintTimeOfPasses(PassCount()); }

int32_t OptionModel::Whiteness() const {
  return static_cast<int32_t>(vok2::WhitenessOfHighlight(static_cast<uint8_t>(settings_.highlight)));
}

bool OptionModel::Write(Vok2PrintOption& record) const {
  const Settings& s = settings_;
  // Tested before the first assignment, so a refused record is left exactly as it was.
  if (s.copies < 1 || s.copies > 999) return false;
  record.uiCopies = s.copies;
  // Stores the machine list's entry, which is 0, while PassRecord counts with mode 1.
  record.byMachineMode = 0;
  record.byPlatenSize = s.platen;
  record.byInk = Ink();
  record.byWhiteInkVer = s.whiteInkVersion;
  record.byResolution = At1200() ? 1 : 0;
  record.bEcoMode = s.eco ? 1 : 0;
  record.byHighlight = static_cast<uint8_t>(s.highlight);
  record.byMask = static_cast<uint8_t>(s.mask);
  record.byInkVolume = static_cast<uint8_t>(s.inkVolume);
  record.byDoublePrint = static_cast<uint8_t>(s.doublePrint);
  record.bDivide = s.divide ? 1 : 0;
  record.byDivideSpan = static_cast<uint8_t>(s.divideSpan);
  record.bPause = s.pause ? 1 : 0;
  record.byPauseSpan = static_cast<uint8_t>(s.pauseSpan);
  record.bMaterialBlack = s.materialBlack ? 1 : 0;
  // The record gets the tick in effect, forced or chosen; the user's own choice goes into the
  // state byte below.
  record.bMultiple = MultipleShown() ? 1 : 0;
  // Stored as off when no white is printed, though the model keeps the tick for a later change of
  // ink.
  record.bTransColor = s.transColour && WhiteInUse() ? 1 : 0;
  record.colorTrans = s.colour;
  record.byTolerance = static_cast<uint8_t>(s.tolerance);
  record.byMinWhite = static_cast<uint8_t>(s.minWhite);
  record.byChoke = static_cast<uint8_t>(s.choke);
  record.bySaturation = static_cast<uint8_t>(s.saturation);
  record.byBrightness = static_cast<uint8_t>(s.brightness);
  record.byContrast = static_cast<uint8_t>(s.contrast);
  record.iCyanBalance = s.cyanBalance;
  record.iMagentaBalance = s.magentaBalance;
  record.iYellowBalance = s.yellowBalance;
  record.iBlackBalance = s.blackBalance;
  record.bUniDirection = s.uniDirection ? 1 : 0;
  record.byTransLayer = s.transLayer ? 1 : 0;
  StateByte state;
  state.keptMultiple = s.choseMultiple;
  state.kept600 = s.chose600;
  state.keptHighlight = static_cast<uint8_t>(s.keptHighlight);
  state.hideFirstPlaten = s.hideFirstPlaten;
  // The old value is passed in because its lower 24 bits and bit 6 have to be carried over.
  record.uiReserved1 = WithStateByte(record.uiReserved1, state);
  return true;
}

// Eight passes give 8 * 25 = 200, twice the reference time.
std::u16string PrintTimeOfPasses(uint32_t passes) {
  return optiondialog::PrintTimeText(static_cast<int32_t>(passes) * kPrintTimePerPass);
}

// Counts colour and white separately under the same resolution and highlight. When both are
// printed the larger count decides: 4 for colour and 8 for white would give 8. Black counts as
// colour.
uint32_t BasePassCount(bool at1200, uint8_t ink, int highlight) {
  Vok2PrintOption record{};
  record.byMachineMode = 1;
  record.byResolution = at1200 ? 1 : 0;
  record.byHighlight = static_cast<uint8_t>(highlight);
  record.byInk = vok2::kInkColour;
  const uint32_t colour = vok2::PassCount(record);
  record.byInk = vok2::kInkWhite;
  const uint32_t white = vok2::PassCount(record);
  switch (ink) {
    case vok2::kInkWhite:
      return white;
    case vok2::kInkColourAndWhite:
      return std::max(colour, white);
    default:
      return colour;
  }
}

// Only a count of exactly 8 forces the multiple pass, and choosing either two-layer white or the
// pause lifts it.
bool MultiplePassForced(uint32_t baseCount, bool divide, bool pause) {
  return baseCount == kForcingBaseCount && !divide && !pause;
}

// The table has static storage, so the span stays valid for the caller.
std::span<const optiondialog::VisibilityRow> Vok2VisibilityRows() { return kRows; }

}  // namespace vok2dialog
