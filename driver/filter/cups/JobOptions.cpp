/*
 * Keeps the table that ties each CUPS option keyword to its choices and to a pair of functions
 * that read and write the matching device mode fields. MakeOptions builds it once and JobOptions
 * shares it read-only; a caller finds an option with FindJobOption, picks a choice with FindChoice
 * and passes that choice's value to the option's write function. Where the device mode codes a
 * setting differently from its choice value, the two functions convert in opposite directions and
 * must be changed together.
 */
#include "cupsfilter/JobOptions.h"

namespace cupsfilter {
namespace {

using driver::OemPrivateDevmode;

// Both ends are included and the number serves as keyword and label alike, so Range(-5, 5) gives
// eleven choices, "-5" to "5". A first above last gives an empty list.
std::vector<OptionChoice> Range(int32_t first, int32_t last) {
  std::vector<OptionChoice> choices;
  for (int32_t v = first; v <= last; ++v) choices.push_back({std::to_string(v), std::to_string(v), v});
  return choices;
}

// False and True are the keywords that PPD files use for Boolean options.
std::vector<OptionChoice> OnOff() { return {{"False", "Off", 0}, {"True", "On", 1}}; }

// Ink choice: the settings page's list, coded in three flags (none set = colour with white).
enum Ink : int32_t { kColorWhite = 0, kWhiteOnly = 1, kColorOnly = 2, kBlackOnly = 3 };

// The white flag outranks the other two, and the black flag counts only together with the colour
// flag; set alone it reads as colour with white.
int32_t ReadInk(const OemPrivateDevmode& d) {
  if (d.bWhiteInkOnly != 0) return kWhiteOnly;
  if (d.bColorInkOnly != 0) return d.bBlackInkOnly != 0 ? kBlackOnly : kColorOnly;
  return kColorWhite;
}

// Sets all three flags each time, so nothing of an earlier choice remains. Black is coded as a
// kind of colour-only printing: kBlackOnly gives white 0, colour 1, black 1, while kColorOnly
// gives 0, 1, 0.
void WriteInk(OemPrivateDevmode& d, int32_t v) {
  d.bWhiteInkOnly = v == kWhiteOnly ? 1 : 0;
  d.bColorInkOnly = v == kColorOnly || v == kBlackOnly ? 1 : 0;
  d.bBlackInkOnly = v == kBlackOnly ? 1 : 0;
}

// Tolerance 0..50 is stored plus one; a stored 0 reads as the default 30.
int32_t ReadTolerance(const OemPrivateDevmode& d) { return d.iToleranceStored == 0 ? 30 : d.iToleranceStored - 1; }

// Expands to two lambdas separated by a comma, which fill the read and write places of a
// JobOption. It suits fields that store the choice value unchanged; a field with its own coding
// needs functions written out.
#define DUVIDU_FIELD(field)                                                     \
  [](const OemPrivateDevmode& d) -> int32_t { return static_cast<int32_t>(d.field); }, \
      [](OemPrivateDevmode& d, int32_t v) { d.field = v; }

// Keywords must be unique, since FindJobOption stops at the first match, and they must agree with
// those in the PPD, or ApplyJobOptions passes the option over.
std::vector<JobOption> MakeOptions() {
  std::vector<JobOption> options;
  options.push_back({"DuviduInk", "Select Ink", OptionKind::PickOne,
                     {{"ColorWhite", "Color+White Ink", kColorWhite},
                      {"WhiteOnly", "White Ink Only", kWhiteOnly},
                      {"ColorOnly", "Color Ink Only", kColorOnly},
                      {"BlackOnly", "Black Ink Only", kBlackOnly}},
                     ReadInk, WriteInk});
  // Written out instead of using the macro because the field is a single byte and the value has to
  // be narrowed to it.
  options.push_back({"DuviduWhiteInkVer", "White Ink Ver.", OptionKind::PickOne, Range(0, 1),
                     [](const OemPrivateDevmode& d) -> int32_t { return d.byInkVer; },
                     [](OemPrivateDevmode& d, int32_t v) { d.byInkVer = static_cast<uint8_t>(v); }});
  options.push_back({"DuviduMode", "Mode", OptionKind::PickOne, {{"Normal", "Normal", 0}, {"Eco", "Eco-Mode", 1}},
                     DUVIDU_FIELD(bEcoMode)});
  // The settings page keeps the highlight it restores when "2 Layer White" changes in step.
  options.push_back({"DuviduHighlight", "Highlight", OptionKind::PickOne, Range(1, 13),
                     [](const OemPrivateDevmode& d) -> int32_t { return d.iHighlight; },
                     [](OemPrivateDevmode& d, int32_t v) { d.iHighlight = d.iHighlightMemo = v; }});
  options.push_back({"DuviduMask", "Mask", OptionKind::PickOne, Range(1, 5), DUVIDU_FIELD(iMask)});
  // The colour ink volume 1..10 is stored as 10 minus the volume.
  options.push_back({"DuviduInkVolume", "Ink Volume", OptionKind::PickOne, Range(1, 10),
                     [](const OemPrivateDevmode& d) -> int32_t { return 10 - d.iInkVolumeCut; },
                     [](OemPrivateDevmode& d, int32_t v) { d.iInkVolumeCut = 10 - v; }});
  options.push_back({"DuviduDoublePrint", "Double Printing", OptionKind::PickOne, Range(0, 3), DUVIDU_FIELD(iDoublePrint)});
  options.push_back({"DuviduFastWhite", "Fast White Print Mode", OptionKind::Boolean, OnOff(), DUVIDU_FIELD(bFastMode)});
  options.push_back({"DuviduTwoLayerWhite", "2 Layer White", OptionKind::Boolean, OnOff(), DUVIDU_FIELD(bDivide)});
  options.push_back({"DuviduTwoLayerWhiteInterval", "2 Layer White Interval (sec.)", OptionKind::PickOne, Range(0, 60),
                     DUVIDU_FIELD(iDivideSpan)});
  options.push_back({"DuviduPause", "White/Color Pause", OptionKind::Boolean, OnOff(), DUVIDU_FIELD(bPause)});
  options.push_back({"DuviduPauseInterval", "White/Color Pause Interval (sec.)", OptionKind::PickOne, Range(0, 60),
                     DUVIDU_FIELD(iPauseSpan)});
  options.push_back({"DuviduBlackBackground", "Use background black color", OptionKind::Boolean, OnOff(),
                     DUVIDU_FIELD(bMaterialBlack)});
  options.push_back({"DuviduMultiplePass", "Color Multiple Pass Printing", OptionKind::Boolean, OnOff(),
                     DUVIDU_FIELD(bMultiple)});
  // The raster host turns these same values 0, 1 and 2 into its resolution commands 100, 105 and
  // 108, so a new choice needs an entry there too.
  options.push_back({"DuviduPrintQuality", "Print Quality", OptionKind::PickOne,
                     {{"600x600dpi", "600 x 600 dpi", 0}, {"1200x600dpi", "1200 x 600 dpi", 1},
                      {"1200x1200dpi", "1200 x 1200 dpi", 2}},
                     DUVIDU_FIELD(iResolution)});
  // Tolerance 0 is stored as 1 and 50 as 51, so a choice written here never leaves the 0 that
  // ReadTolerance takes for the default.
  options.push_back({"DuviduTolerance", "Tolerance", OptionKind::PickOne, Range(0, 50), ReadTolerance,
                     [](OemPrivateDevmode& d, int32_t v) { d.iToleranceStored = v + 1; }});
  options.push_back({"DuviduChoke", "Choke", OptionKind::PickOne, Range(0, 10), DUVIDU_FIELD(iChoke)});
  options.push_back({"DuviduMinWhite", "Minimum Whiteness", OptionKind::PickOne, Range(0, 6), DUVIDU_FIELD(iMinWhite)});
  options.push_back({"DuviduSaturation", "Saturation", OptionKind::PickOne, Range(0, 40), DUVIDU_FIELD(iSaturation)});
  options.push_back({"DuviduBrightness", "Brightness", OptionKind::PickOne, Range(0, 40), DUVIDU_FIELD(iBrightness)});
  options.push_back({"DuviduContrast", "Contrast", OptionKind::PickOne, Range(0, 40), DUVIDU_FIELD(iContrast)});
  options.push_back({"DuviduCyanBalance", "Cyan Balance", OptionKind::PickOne, Range(-5, 5), DUVIDU_FIELD(iCyanBalance)});
  options.push_back({"DuviduMagentaBalance", "Magenta Balance", OptionKind::PickOne, Range(-5, 5),
                     DUVIDU_FIELD(iMagentaBalance)});
  options.push_back({"DuviduYellowBalance", "Yellow Balance", OptionKind::PickOne, Range(-5, 5),
                     DUVIDU_FIELD(iYellowBalance)});
  options.push_back({"DuviduBlackBalance", "Black Balance", OptionKind::PickOne, Range(-5, 5), DUVIDU_FIELD(iBlackBalance)});
  options.push_back({"DuviduUniDirection", "Unidirectional Printing", OptionKind::Boolean, OnOff(),
                     DUVIDU_FIELD(bUniDirection)});
  return options;
}

#undef DUVIDU_FIELD

}  // namespace

// Compares the value after the read function has converted it. Null means that the device mode
// holds something outside the list, such as a highlight of 0 where the choices run from 1 to 13.
const OptionChoice* JobOption::ChoiceOf(const driver::OemPrivateDevmode& devmode) const {
  const int32_t value = read(devmode);
  for (const OptionChoice& choice : choices) {
    if (choice.value == value) return &choice;
  }
  return nullptr;
}

// The match is exact, including case. ApplyJobOptions leaves the device mode alone when this gives
// null.
const OptionChoice* JobOption::FindChoice(std::string_view name) const {
  for (const OptionChoice& choice : choices) {
    if (choice.keyword == name) return &choice;
  }
  return nullptr;
}

std::span<const JobOption> JobOptions() {
  // Built at the first call, which C++ guards against concurrent callers, and kept until the
  // program ends, so the span and the pointers from FindJobOption stay valid.
  static const std::vector<JobOption> options = MakeOptions();
  return options;
}

const JobOption* FindJobOption(std::string_view keyword) {
  for (const JobOption& option : JobOptions()) {
    if (option.keyword == keyword) return &option;
  }
  // Null is an ordinary answer, as a job's option text can also carry options that this table does
  // not know.
  return nullptr;
}

}  // namespace cupsfilter
