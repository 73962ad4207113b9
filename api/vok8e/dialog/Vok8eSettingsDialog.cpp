// The Vok8e build's dialog tables: the Vok8 build's, renumbered for the Vok8e template, with the
// finishing fluid, white enhance and border rows.
#include "vok8dialog/Vok8eSettingsDialog.h"

#include <string>
#include <vector>

#include "toolsregistry/ToolsRegistry.h"
#include "ui/Language.h"
#include "ui_modules/Vok8eApiModule.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8dialog/Vok8eControls.h"
#include "vok8dialog/Vok8SettingsDialog.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8dialog {
namespace {

// Texts whose ids differ: the method's, and the mode's label.
constexpr std::pair<int, int> kRenumberedTexts[] = {{1270, 1286}, {1271, 1287}, {1272, 1288}, {1244, 1263}};
constexpr ControlText kAddedTexts[] = {{1087, 1271}, {kWhiteEnhanceLabel, 1270}, {kBorderLabel, 1278}};

constexpr TrackbarRange kAddedRanges[] = {{kWhiteEnhance, 0, 24}, {kBorder, 0, 3}, {kFfVolume, 0, 3}};
constexpr ValueBox kAddedValueBoxes[] = {{kBorder, kBorderValue}, {kFfVolume, kFfVolumeValue}};

constexpr uint8_t kBothOnly = kShowColourAndWhite;  // 8
// The mode rows keep the masks they have in the extra-colour build, where they act as 8.
constexpr uint8_t kModeLabel = 56, kModeRadios = 40;
constexpr int kWhiteEnhanceRows[] = {kWhiteEnhanceLabel, kWhiteEnhance, kWhiteEnhanceValue, 1065, 1066, 1067, 1068,
                                     1096, 1097, 1098};
constexpr int kBorderRows[] = {1279, 1280, 1281, 1282, kBorderLabel, kBorder, kBorderValue};

constexpr uint8_t kPlatenHeightCount = 8;  // "A" to "H"
constexpr int kDtgOnlyByMethod[] = {1073, kPlatenHeightList, kMaterialBlack};
// The resolution label and the finishing fluid.
constexpr int kDtgOnlyWithResolutions[] = {kResolutionLabel, 1087, 1088, 1089, 1090, 1095, kFfVolume, kFfVolumeValue};
constexpr ResolutionKind kResolutionKinds[] = {ResolutionKind::k1200Hq, ResolutionKind::k1200, ResolutionKind::k900,
                                               ResolutionKind::k600};
constexpr uint8_t kResolutionValues[] = {4, 1, 2, 3};
// byResolution 0 shows as 1200 x 600, which OK writes as 3; 5, the PQ of the Vok8, as HQ.
constexpr uint8_t kResolutionOffsets[] = {3, 1, 2, 3, 0, 0};

template <class Row, size_t N>
std::vector<Row> Joined(std::vector<Row> rows, const Row (&added)[N]) {
  rows.insert(rows.end(), std::begin(added), std::end(added));
  return rows;
}

std::vector<ControlText> Texts(std::span<const ControlText> vok8) {
  std::vector<ControlText> texts;
  for (const ControlText& text : vok8) {
    if (DroppedFromVok8e(text.control)) continue;
    int string = text.string;
    for (const auto& [from, to] : kRenumberedTexts) {
      if (string == from) string = to;
    }
    texts.push_back({Vok8eId(text.control), string});
  }
  return Joined(std::move(texts), kAddedTexts);
}

// The Vok8 rows renumbered, with the white enhance before the figures and the border after the
// mode.
std::vector<VisibilityPair> Visibility(std::span<const VisibilityPair> vok8) {
  std::vector<VisibilityPair> rows;
  for (const VisibilityPair& row : vok8) {
    if (row.id == -1) break;
    if (DroppedFromVok8e(row.id)) continue;
    if (row.id == 1049) {
      for (int id : kWhiteEnhanceRows) rows.push_back({id, kBothOnly});
    }
    const int id = Vok8eId(row.id);
    const uint8_t inks = id == 1076 ? kModeLabel : (id == kEcoNormal || id == kEcoMode) ? kModeRadios : row.inks;
    rows.push_back({id, inks});
    if (row.id == kEcoMode) {
      for (int border : kBorderRows) rows.push_back({border, kBothOnly});
    }
  }
  rows.push_back({-1, 0});
  return rows;
}

std::vector<ValueBox> ValueBoxes(std::span<const ValueBox> vok8) {
  std::vector<ValueBox> boxes;
  for (const ValueBox& row : vok8) boxes.push_back({row.trackbar, Vok8eId(row.box)});
  return Joined(std::move(boxes), kAddedValueBoxes);
}

}  // namespace

const optiondialog::ResourceContext& Vok8eResourceContext() {
  static const std::string key = toolsregistry::ToolsRegistryKeyOf(vok8family::Vok8eBuild().modelBit).value_or("");
  // Eleven languages: the Vok8 build's ten and Brazilian Portuguese.
  static const optiondialog::ResourceContext context{Vok8eApiModule(), key, ui::ReadSetupLangId, u"Vok-8e"};
  return context;
}

const SettingsDialogProfile& Vok8eSettingsDialog() {
  static const SettingsDialogProfile& vok8 = Vok8SettingsDialog();
  static const std::vector<ControlText> texts = Texts(vok8.controlTexts);
  static const std::vector<VisibilityPair> visibility = Visibility(vok8.visibility);
  static const std::vector<TrackbarRange> ranges =
      Joined(std::vector<TrackbarRange>(vok8.trackbarRanges.begin(), vok8.trackbarRanges.end()), kAddedRanges);
  static const std::vector<ValueBox> valueBoxes = ValueBoxes(vok8.valueBoxes);
  static const SettingsDialogProfile profile{
      .resources = Vok8eResourceContext(),
      .build = vok8family::Vok8eBuild(),
      .ids = {.methodLabel = kVok8eMethodLabel,
              .methodDtg = kVok8eMethodDtg,
              .methodDtf = kVok8eMethodDtf,
              .colourInkLabel = Vok8eId(vok8.ids.colourInkLabel),
              .inkVolumeValue = kVok8eInkVolumeValue,
              .doublePrintLabel = Vok8eId(vok8.ids.doublePrintLabel),
              .doublePrintValue = kVok8eDoublePrintValue,
              .highlightValue = kVok8eHighlightValue},
      .controlTexts = texts,
      .visibility = visibility,
      .trackbarRanges = ranges,
      // No 24x34 platen.
      .platenNames = vok8.platenNames.subspan(1),
      .platenValues = vok8.platenValues.subspan(1),
      // No "A-" height.
      .platenHeightValues = vok8.platenHeightValues.first(kPlatenHeightCount),
      .inkValues = vok8.inkValues,
      .valueBoxes = valueBoxes,
      .platenHeightItemLength = 1,
      .platenHeightLastForDtfOnly = false,
      .dtgOnlyByMethod = kDtgOnlyByMethod,
      .dtgOnlyWithResolutions = kDtgOnlyWithResolutions,
      .dtfHighlightLimit = 13,
      .resolutionKinds = kResolutionKinds,
      .resolutionValues = kResolutionValues,
      .resolutionOffsets = kResolutionOffsets,
      .customColours = vok8.customColours,
  };
  return profile;
}

}  // namespace vok8dialog
