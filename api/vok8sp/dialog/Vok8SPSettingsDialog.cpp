// The extra-colour build's dialog tables: the Vok8 build's, with the rows of the extra inks.
#include "vok8dialog/Vok8SPSettingsDialog.h"

#include <string>
#include <vector>

#include "toolsregistry/ToolsRegistry.h"
#include "ui_modules/Vok8SPApiModule.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8dialog/Vok8SettingsDialog.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8dialog {
namespace {

// Pairs of control id and text number for the added controls that carry a text. The balances'
// trackbars and value boxes (1082, 1083, 1085, 1086) have none, so 1084 takes 1269, the number
// after 1081's.
constexpr ControlText kAddedTexts[] = {
    {1075, 1262}, {1076, 1263}, {1077, 1264}, {1078, 1265}, {1079, 1266}, {1080, 1267}, {1081, 1268}, {1084, 1269},
};

constexpr TrackbarRange kAddedRanges[] = {{kOrangeBalance, -5, 5}, {kGreenBalance, -5, 5}};
constexpr ValueBox kAddedValueBoxes[] = {{kOrangeBalance, kOrangeBalanceValue}, {kGreenBalance, kGreenBalanceValue}};

constexpr uint8_t kColourInks = kShowColourOnly | kShowColourAndWhite;                 // 10
constexpr uint8_t kExtraInks = kShowColourOnlyExtra | kShowColourAndWhiteExtra;        // 48
// The label also heads the white mode while the extra inks are off, so colour and white (8) joins
// the two extra states: 48 + 8 = 56. Colour only without the extra inks (2) stays out.
constexpr uint8_t kModeLabel = kExtraInks | kShowColourAndWhite;                       // 56
constexpr uint8_t kWhiteMode = kShowColourAndWhiteExtra | kShowColourAndWhite;         // 40

// Row is deduced from both arguments, so the first must already be a span of the same row type.
// The result is a new vector, which the caller keeps alive as long as spans point into it.
template <class Row, size_t N>
std::vector<Row> Joined(std::span<const Row> rows, const Row (&added)[N]) {
  std::vector<Row> joined(rows.begin(), rows.end());
  joined.insert(joined.end(), std::begin(added), std::end(added));
  return joined;
}

// The Vok8 rows with the switch first, the colour mode in place of the white mode rows, the
// bleeding reduction after the minimum whiteness and choke rows, and the balances last.
std::vector<VisibilityPair> Visibility(std::span<const VisibilityPair> vok8) {
  std::vector<VisibilityPair> rows = {{kExtraColour, kColourInks}};
  for (const VisibilityPair& row : vok8) {
    // The end mark is not copied, since the rows pushed after it would lie behind the end; one new
    // mark closes the list below.
    if (row.id == -1) break;
    // All the mode rows hang on meeting 1070: its one row becomes seven with masks of their own,
    // and the Vok8 rows of 1071 and 1072 are then dropped, as copying them would list those ids
    // twice.
    if (row.id == 1070) {
      rows.insert(rows.end(), {{1076, kModeLabel}, {1077, kExtraInks}, {1078, kExtraInks}, {1079, kExtraInks},
                               {1070, kWhiteMode}, {1071, kWhiteMode}, {1072, kWhiteMode}});
    } else if (row.id != 1071 && row.id != 1072) {
      rows.push_back(row);
    }
    if (row.id == 1137) rows.push_back({kBleedReduce, kShowColourAndWhiteExtra});
  }
  for (int id = 1081; id <= 1086; ++id) rows.push_back({id, kExtraInks});
  rows.push_back({-1, 0});
  return rows;
}

}  // namespace

const optiondialog::ResourceContext& Vok8SPResourceContext() {
  static const std::string key = toolsregistry::ToolsRegistryKeyOf(vok8family::Vok8SPBuild().modelBit).value_or("");
  // The same ten languages as the Vok8 build, so the same reading of "SetupLangID".
  static const optiondialog::ResourceContext context{Vok8SPApiModule(), key, ReadVok8Language,
                                                     u"Vok-8 Extra Colors ORGR"};
  return context;
}

const SettingsDialogProfile& Vok8SPSettingsDialog() {
  // The order of these statics matters: the Vok8 profile comes first, the four tables are built
  // from it, and the profile below refers to them. Being static, they are built once, on the first
  // call, and outlive it.
  static const SettingsDialogProfile& vok8 = Vok8SettingsDialog();
  static const std::vector<ControlText> texts = Joined(vok8.controlTexts, kAddedTexts);
  static const std::vector<TrackbarRange> ranges = Joined(vok8.trackbarRanges, kAddedRanges);
  static const std::vector<VisibilityPair> visibility = Visibility(vok8.visibility);
  static const std::vector<ValueBox> valueBoxes = Joined(vok8.valueBoxes, kAddedValueBoxes);
  static const SettingsDialogProfile profile{
      .resources = Vok8SPResourceContext(),
      .build = vok8family::Vok8SPBuild(),
      .ids = vok8.ids,
      .controlTexts = texts,
      .visibility = visibility,
      .trackbarRanges = ranges,
      .platenNames = vok8.platenNames,
      .platenValues = vok8.platenValues,
      .platenHeightValues = vok8.platenHeightValues,
      .inkValues = vok8.inkValues,
      .valueBoxes = valueBoxes,
      .platenHeightItemLength = vok8.platenHeightItemLength,
      .platenHeightLastForDtfOnly = vok8.platenHeightLastForDtfOnly,
      .dtgOnlyByMethod = vok8.dtgOnlyByMethod,
      .dtgOnlyWithResolutions = vok8.dtgOnlyWithResolutions,
      .dtfHighlightLimit = vok8.dtfHighlightLimit,
      .resolutionKinds = vok8.resolutionKinds,
      .resolutionValues = vok8.resolutionValues,
      .resolutionOffsets = vok8.resolutionOffsets,
      .customColours = vok8.customColours,
  };
  return profile;
}

}  // namespace vok8dialog
