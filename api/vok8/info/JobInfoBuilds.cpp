// The job-information records of the three Vok8-family builds: each value at its offset.
#include "vok8family/JobInformation.h"

namespace vok8family {
namespace {

using F = InfoField;

// Each offset is the sum of the widths before it, as InfoFieldWidth gives them: the name takes 0
// to 127, the date 128 to 147, the print method one byte at 148, and the platen name eight from
// 149, so the next field starts at 157. The last field, four bytes at 241, ends the record at 245.
// Adding or widening a field therefore moves every later offset and the record size, which
// applications reading the record by offset depend on.
constexpr InfoFieldAt kVok8Fields[] = {
    {0, F::kJobName},           {128, F::kDate},
    {148, F::kPrintMethod},     {149, F::kPlatenName},
    {157, F::kPlatenHeightGiven}, {161, F::kPlatenHeight},
    {162, F::kInkSet},          {163, F::kSettings2Byte21},
    {164, F::kEcoMode},         {168, F::kResolutionCode},
    {169, F::kHighlight},       {170, F::kMask},
    {171, F::kInkVolume},       {172, F::kDoublePrinting},
    {173, F::kScaledSettingValue}, {177, F::kWhiteness},
    {181, F::kTwoLayerWhite},   {185, F::kTwoLayerInterval},
    {186, F::kPause},           {190, F::kPauseInterval},
    {191, F::kBlackBackground}, {195, F::kMultiplePass},
    {199, F::kTransparentOn},   {203, F::kTransparentColour},
    {207, F::kTolerance},       {208, F::kMinWhiteness},
    {209, F::kChoke},           {210, F::kSaturation},
    {211, F::kBrightness},      {212, F::kContrast},
    {213, F::kCyanBalance},     {217, F::kMagentaBalance},
    {221, F::kYellowBalance},   {225, F::kBlackBalance},
    {229, F::kUniDirection},    {233, F::kColourInk},
    {237, F::kWhiteInk},        {241, F::kPrintCount},
};

// Keeps the order of kVok8Fields and inserts six values: one-byte fields at 163 and 165 and
// four-byte fields at 212, 235, 239 and 251. Those 18 bytes account for the growth from 245 to
// 263, and everything after the first insertion sits at a different offset than in the Vok8
// record.
constexpr InfoFieldAt kExtraColourFields[] = {
    {0, F::kJobName},           {128, F::kDate},
    {148, F::kPrintMethod},     {149, F::kPlatenName},
    {157, F::kPlatenHeightGiven}, {161, F::kPlatenHeight},
    {162, F::kInkSet},          {163, F::kSubInkCodeTwo},
    {164, F::kSettings2Byte21}, {165, F::kSettings2Byte15},
    {166, F::kEcoMode},         {170, F::kResolutionCode},
    {171, F::kHighlight},       {172, F::kMask},
    {173, F::kInkVolume},       {174, F::kDoublePrinting},
    {175, F::kScaledSettingValue}, {179, F::kWhiteness},
    {183, F::kTwoLayerWhite},   {187, F::kTwoLayerInterval},
    {188, F::kPause},           {192, F::kPauseInterval},
    {193, F::kBlackBackground}, {197, F::kMultiplePass},
    {201, F::kTransparentOn},   {205, F::kTransparentColour},
    {209, F::kTolerance},       {210, F::kMinWhiteness},
    {211, F::kChoke},           {212, F::kDriver30Bit2},
    {216, F::kSaturation},      {217, F::kBrightness},
    {218, F::kContrast},        {219, F::kCyanBalance},
    {223, F::kMagentaBalance},  {227, F::kYellowBalance},
    {231, F::kBlackBalance},    {235, F::kSettings2Byte7},
    {239, F::kSettings2Byte8},  {243, F::kUniDirection},
    {247, F::kColourInk},       {251, F::kExtraInk},
    {255, F::kWhiteInk},        {259, F::kPrintCount},
};

// Not an extension of the Vok8 order: the resolution code comes before the eco flag, ink volume
// and double printing come before highlight and mask, and settings2 byte 20 comes before byte 19.
// Offset 148 holds settings2 byte 14 unchanged instead of the derived print method, and 162 uses
// the bit 4 ink rule, whose codes differ from those of kInkSet for some ink bytes.
constexpr InfoFieldAt kVok8eFields[] = {
    {0, F::kJobName},           {128, F::kDate},
    {148, F::kSettings2Byte14}, {149, F::kPlatenName},
    {157, F::kPlatenHeightGiven}, {161, F::kPlatenHeight},
    {162, F::kInkSetBit4},      {163, F::kSettings2Byte18},
    {164, F::kResolutionCode},  {165, F::kEcoMode},
    {169, F::kInkVolume},       {170, F::kDoublePrinting},
    {171, F::kHighlight},       {172, F::kMask},
    {173, F::kSettings2Byte20}, {174, F::kSettings2Byte19},
    {175, F::kScaledSettingValue}, {179, F::kWhiteness},
    {183, F::kTwoLayerWhite},   {187, F::kTwoLayerInterval},
    {188, F::kPause},           {192, F::kPauseInterval},
    {193, F::kBlackBackground}, {197, F::kMultiplePass},
    {201, F::kTransparentOn},   {205, F::kTransparentColour},
    {209, F::kTolerance},       {210, F::kMinWhiteness},
    {211, F::kChoke},           {212, F::kSaturation},
    {213, F::kBrightness},      {214, F::kContrast},
    {215, F::kCyanBalance},     {219, F::kMagentaBalance},
    {223, F::kYellowBalance},   {227, F::kBlackBalance},
    {231, F::kUniDirection},    {235, F::kColourInk},
    {239, F::kWhiteInk},        {243, F::kSecondExtraInk},
    {247, F::kPrintCount},
};

// These checks let FillJobInfo write at the table offsets without bounds tests. They compare
// offsets and widths only: two neighbouring one-byte fields exchanged by mistake would still
// compile, so the order within a table has to be kept by hand.
static_assert(FieldsTileRecord(kVok8Fields, kVok8JobInfoSize));
static_assert(FieldsTileRecord(kExtraColourFields, kExtraColourJobInfoSize));
static_assert(FieldsTileRecord(kVok8eFields, kVok8eJobInfoSize));

}  // namespace

// The static is built on the first call and shared by all later ones, so callers may keep the
// reference. Its span points into the constexpr table above, which lives as long as the program,
// and the reader is stored as a function address that ExtractData calls later.
const JobInfoBuild& Vok8JobInfoBuild() {
  static const JobInfoBuild build{&Vok8ReaderBuild, kVok8JobInfoSize, kVok8Fields, PreviewInks{}};
  return build;
}

const JobInfoBuild& ExtraColourJobInfoBuild() {
  // The composite is drawn with its extra inks, folded by its sub-ink code.
  static const JobInfoBuild build{&ExtraColourReaderBuild, kExtraColourJobInfoSize, kExtraColourFields,
                                  PreviewInks{.foldBySubInkCode = true}};
  return build;
}

const JobInfoBuild& Vok8eJobInfoBuild() {
  // Fold mode 2: channels 4 and 5 folded as green and orange.
  static const JobInfoBuild build{&Vok8eReaderBuild, kVok8eJobInfoSize, kVok8eFields,
                                  PreviewInks{.fold = ExtraInkFold::kGreenOrange}};
  return build;
}

}  // namespace vok8family
