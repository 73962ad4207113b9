// The Vok8 build's dialog tables.
#include "vok8dialog/Vok8SettingsDialog.h"

#include <string>

#include "toolsregistry/ToolsRegistry.h"
#include "ui/Language.h"
#include "ui_modules/Vok8ApiModule.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8family/Vok8Options.h"

namespace vok8dialog {
namespace {

// Describes the Vok8 build to the shared settings dialog through constant tables and a profile
// that gathers them. Some tables are keyed by control id and must follow the ids of the dialog
// template; others are matched by position, so partner lists need the same order and length.
// Vok8SettingsDialog builds the profile on its first call and hands out the same object from then
// on, with the resource context that supplies the module, registry key and language reader.
constexpr ControlText kControlTexts[] = {
    {1007, 1207}, {1090, 1270}, {1091, 1271}, {1092, 1272}, {1073, 1259}, {1009, 1208}, {1099, 1273},
    {1070, 1244}, {1071, 1245}, {1072, 1246}, {1013, 1212}, {1014, 1214}, {1015, 1213}, {1016, 1255},
    {1017, 1257}, {1018, 1258}, {1095, 1217}, {1019, 1219}, {1097, 1223}, {1087, 1216}, {1088, 1218},
    {1041, 1220}, {1049, 1221}, {1051, 1222}, {1139, 1250}, {1056, 1251}, {1138, 1232}, {1053, 1252},
    {1054, 1224}, {1057, 1226}, {1102, 1227}, {1104, 1228}, {1105, 1229}, {1121, 1230}, {1093, 1247},
    {1094, 1248}, {1124, 1231}, {1145, 1233}, {1148, 1234}, {1151, 1235}, {1165, 1236}, {1168, 1237},
    {1171, 1238}, {1174, 1239}, {1177, 1240}, {1178, 1241}, {1179, 1242}, {1004, 1204}, {1002, 1202},
    {1003, 1203},
};

// Each mask holds one bit for each ink choice under which a control is shown: black only 1, colour
// only 2, white only 4, colour and white 8.
constexpr uint8_t kWhiteInks = kShowWhiteOnly | kShowColourAndWhite;                      // 12
constexpr uint8_t kColourInks = kShowBlackOnly | kShowColourOnly | kShowColourAndWhite;   // 11
// For settings that need both inks in one print, such as the pause between them.
constexpr uint8_t kBothOnly = kShowColourAndWhite;                                        // 8
constexpr uint8_t kAllInks = kColourInks | kShowWhiteOnly;                                // 15
// Leaves out black only, where cyan, magenta and yellow balance have nothing to act on.
constexpr uint8_t kCmyInks = kShowColourOnly | kShowColourAndWhite;                       // 10

// Each tick label is a control of its own and needs its own pair, or it would stay behind when its
// trackbar is hidden. For white only (4), highlight with mask 12 is shown, since 12 & 4 is not 0,
// and choke with mask 8 is hidden. The balance scale is shared, so it carries the wider mask of
// the black balance, 11, and not the 10 of the other three. Controls without a pair, such as
// saturation and the resolution radios, are not governed by this table.
constexpr VisibilityPair kVisibility[] = {
    // White ink version.
    {1099, kWhiteInks}, {1100, kWhiteInks},
    // Colour ink settings.
    {1095, kColourInks}, {1019, kColourInks}, {1039, kColourInks}, {1028, kColourInks}, {1029, kColourInks},
    {1030, kColourInks}, {1031, kColourInks}, {1032, kColourInks}, {1033, kColourInks}, {1034, kColourInks},
    {1035, kColourInks}, {1036, kColourInks}, {1037, kColourInks}, {1096, kColourInks},
    // Double printing.
    {1097, kColourInks}, {1101, kColourInks}, {1058, kColourInks}, {1059, kColourInks}, {1060, kColourInks},
    {1061, kColourInks}, {1098, kColourInks},
    // White ink settings, mask, print time and whiteness.
    {1087, kWhiteInks}, {1088, kWhiteInks}, {1038, kWhiteInks}, {1020, kWhiteInks}, {1021, kWhiteInks},
    {1022, kWhiteInks}, {1023, kWhiteInks}, {1024, kWhiteInks}, {1025, kWhiteInks}, {1027, kWhiteInks},
    {1089, kWhiteInks}, {1041, kWhiteInks}, {1047, kWhiteInks}, {1042, kWhiteInks}, {1043, kWhiteInks},
    {1044, kWhiteInks}, {1045, kWhiteInks}, {1046, kWhiteInks}, {1048, kWhiteInks}, {1049, kWhiteInks},
    {1050, kWhiteInks}, {1051, kWhiteInks}, {1052, kWhiteInks},
    // Eco mode.
    {1070, kBothOnly}, {1071, kBothOnly}, {1072, kBothOnly},
    // Two layers of white.
    {1139, kWhiteInks}, {1194, kWhiteInks}, {1195, kWhiteInks}, {1196, kWhiteInks}, {1197, kWhiteInks},
    {1198, kWhiteInks}, {1199, kWhiteInks}, {1200, kWhiteInks}, {1056, kWhiteInks}, {1183, kWhiteInks},
    {1184, kWhiteInks},
    // The pause between white and colour.
    {1138, kBothOnly}, {1187, kBothOnly}, {1188, kBothOnly}, {1189, kBothOnly}, {1190, kBothOnly},
    {1191, kBothOnly}, {1192, kBothOnly}, {1193, kBothOnly}, {1053, kBothOnly}, {1185, kBothOnly},
    {1186, kBothOnly},
    // Background black, colour multiple pass.
    {1054, kBothOnly}, {1057, kAllInks},
    // Transparent colour and tolerance.
    {1102, kWhiteInks}, {1103, kWhiteInks}, {1104, kWhiteInks}, {1112, kWhiteInks}, {1105, kWhiteInks},
    {1106, kWhiteInks}, {1107, kWhiteInks}, {1108, kWhiteInks}, {1109, kWhiteInks}, {1110, kWhiteInks},
    {1111, kWhiteInks}, {1113, kWhiteInks},
    // Minimum whiteness and choke.
    {1121, kBothOnly}, {1122, kBothOnly}, {1093, kBothOnly}, {1094, kBothOnly}, {1114, kBothOnly},
    {1115, kBothOnly}, {1116, kBothOnly}, {1117, kBothOnly}, {1118, kBothOnly}, {1119, kBothOnly},
    {1120, kBothOnly}, {1123, kBothOnly}, {1136, kBothOnly}, {1124, kBothOnly}, {1125, kBothOnly},
    {1126, kBothOnly}, {1127, kBothOnly}, {1128, kBothOnly}, {1129, kBothOnly}, {1130, kBothOnly},
    {1131, kBothOnly}, {1132, kBothOnly}, {1133, kBothOnly}, {1134, kBothOnly}, {1135, kBothOnly},
    {1137, kBothOnly},
    // Balance tick labels.
    {1154, kColourInks}, {1155, kColourInks}, {1156, kColourInks}, {1157, kColourInks}, {1158, kColourInks},
    {1159, kColourInks}, {1160, kColourInks}, {1161, kColourInks}, {1162, kColourInks}, {1163, kColourInks},
    {1164, kColourInks},
    // Cyan, magenta and yellow balance.
    {1165, kCmyInks}, {1166, kCmyInks}, {1167, kCmyInks}, {1168, kCmyInks}, {1169, kCmyInks},
    {1170, kCmyInks}, {1171, kCmyInks}, {1172, kCmyInks}, {1173, kCmyInks},
    // Black balance.
    {1174, kColourInks}, {1175, kColourInks}, {1176, kColourInks},
    {-1, 0},
};
// A new pair goes before the closing {-1, 0}, and this count goes up with it.
static_assert(std::size(kVisibility) == 135, "134 pairs and the end");

// Lowest and highest value of each trackbar. The tick labels in the template assume these ranges:
// 1 to 13 makes 12 steps for highlight, -5 to 5 makes 10 for the balances. Minimum whiteness has
// no row because its range is not fixed; the dialog has RefreshMinWhiteRange for it, which depends
// on ink and method.
constexpr TrackbarRange kTrackbarRanges[] = {
    {kHighlight, 1, 13},    {kMask, 1, 5},          {kInkVolume, 1, 10},     {kDoublePrint, 0, 3},
    {kDivideSpan, 0, 60},   {kPauseSpan, 0, 60},    {kTolerance, 0, 50},     {kChoke, 0, 10},
    {kSaturation, 0, 40},   {kBrightness, 0, 40},   {kContrast, 0, 40},      {kCyanBalance, -5, 5},
    {kMagentaBalance, -5, 5}, {kYellowBalance, -5, 5}, {kBlackBalance, -5, 5},
};

// Links each trackbar to the box that shows its number. Highlight is absent here; its box is named
// in the profile's ids instead.
constexpr ValueBox kValueBoxes[] = {
    {kMask, kMaskValue},           {kInkVolume, kInkVolumeValue},
    {kDoublePrint, kDoublePrintValue}, {kDivideSpan, kDivideSpanValue},
    {kPauseSpan, kPauseSpanValue}, {kTolerance, kToleranceValue},
    {kMinWhite, kMinWhiteValue},   {kChoke, kChokeValue},
    {kSaturation, kSaturationValue}, {kBrightness, kBrightnessValue},
    {kContrast, kContrastValue},   {kCyanBalance, kCyanBalanceValue},
    {kMagentaBalance, kMagentaBalanceValue}, {kYellowBalance, kYellowBalanceValue},
    {kBlackBalance, kBlackBalanceValue},
};

constexpr int kDtgOnlyByMethod[] = {kMaterialBlack};

// Matched by position with kPlatenValues: item 3, "16x18", stands for the value 1. Adding or
// moving a platen means changing both lists alike.
constexpr const char16_t* kPlatenNames[] = {u"24x34", u"24x24", u"18x22", u"16x18", u"14x16", u"10x12", u"7x8"};
constexpr uint8_t kPlatenValues[] = {7, 5, 6, 1, 2, 3, 4};
// The item's offset equals its value only up to 7; the ninth item, offset 8, stands for 18.
constexpr uint8_t kPlatenHeightValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 18};
// Ink value by list position: the first item stands for 2 and the third for 0.
constexpr uint8_t kInkValues[] = {2, 1, 0, 3};
// In the order of the resolution radios 1014 to 1018, so an offset in this list is also the offset
// of the radio.
constexpr ResolutionKind kResolutionKinds[] = {ResolutionKind::k1200Pq, ResolutionKind::k1200Hq, ResolutionKind::k1200,
                                               ResolutionKind::k900, ResolutionKind::k600};
// Record value by radio offset; the table below is its inverse, so the two must change together.
// HQ is offset 1 and gives 4, and entry 4 below leads back to 1. The inverse has entries for 0 to
// 5 only, so a larger value must not be used as its index.
constexpr uint8_t kResolutionValues[] = {5, 4, 1, 2, 3};
// byResolution 0 shows as 1200 x 600, which OK writes as 3.
constexpr uint8_t kResolutionOffsets[] = {4, 2, 3, 4, 1, 0};

// Sixteen is the number of custom colour cells in the Win32 colour dialog.
constexpr std::array<ui::COLORREF, 16> kCustomColours = {
    ui::RGB(0, 199, 0),     ui::RGB(255, 108, 0),  ui::RGB(255, 0, 30),    ui::RGB(235, 0, 118),
    ui::RGB(0, 174, 255),   ui::RGB(0, 108, 255),  ui::RGB(150, 0, 255),   ui::RGB(102, 0, 255),
    ui::RGB(62, 0, 109),    ui::RGB(154, 221, 255), ui::RGB(171, 196, 204), ui::RGB(0, 255, 96),
    ui::RGB(70, 154, 0),    ui::RGB(51, 115, 117), ui::RGB(44, 255, 213),  ui::RGB(82, 126, 0),
};

constexpr uint16_t kBrazilianPortuguese = 1046;

}  // namespace

// Replaces Brazilian Portuguese with English and passes on any other language unchanged. The
// comparison is with the full language id, so Portuguese of Portugal, 2070, is not replaced.
// Vok8ResourceContext passes this function on by name, so its signature has to stay as that
// context expects.
uint16_t ReadVok8Language(const platform::Registry& registry, std::string_view key) {
  const uint16_t language = ui::ReadSetupLangId(registry, key);
  return language == kBrazilianPortuguese ? ui::kLanguageEnglish : language;
}

const optiondialog::ResourceContext& Vok8ResourceContext() {
  // Built once, before the context that uses it, and static so that it lives as long as the
  // context does. A model bit without a registry key gives an empty string here.
  static const std::string key = toolsregistry::ToolsRegistryKeyOf(vok8family::Vok8Build().modelBit).value_or("");
  static const optiondialog::ResourceContext context{Vok8ApiModule(), key, ReadVok8Language, u"Vok-8"};
  return context;
}

// SettingsDialog keeps only a reference to its profile, so the profile must outlive each dialog;
// the static object ensures that, and the tables it names have static lifetime too.
const SettingsDialogProfile& Vok8SettingsDialog() {
  // Designated initialisers must keep the order in which the struct declares its fields. The
  // highlight limit of 9 for DTF is lower than the 13 in kTrackbarRanges, so the two have to be
  // considered together when the scale changes.
  static const SettingsDialogProfile profile{
      .resources = Vok8ResourceContext(),
      .build = vok8family::Vok8Build(),
      .ids = {.methodLabel = kMethodLabel,
              .methodDtg = kMethodDtg,
              .methodDtf = kMethodDtf,
              .colourInkLabel = 1095,
              .inkVolumeValue = kInkVolumeValue,
              .doublePrintLabel = 1097,
              .doublePrintValue = kDoublePrintValue,
              .highlightValue = kHighlightValue},
      .controlTexts = kControlTexts,
      .visibility = kVisibility,
      .trackbarRanges = kTrackbarRanges,
      .platenNames = kPlatenNames,
      .platenValues = kPlatenValues,
      .platenHeightValues = kPlatenHeightValues,
      .inkValues = kInkValues,
      .valueBoxes = kValueBoxes,
      // Two characters an item: "A " to "H " and, for DTF only, "A-".
      .platenHeightItemLength = 2,
      .platenHeightLastForDtfOnly = true,
      .dtgOnlyByMethod = kDtgOnlyByMethod,
      .dtgOnlyWithResolutions = {},
      .dtfHighlightLimit = 9,
      .resolutionKinds = kResolutionKinds,
      .resolutionValues = kResolutionValues,
      .resolutionOffsets = kResolutionOffsets,
      .customColours = kCustomColours,
  };
  return profile;
}

}  // namespace vok8dialog
