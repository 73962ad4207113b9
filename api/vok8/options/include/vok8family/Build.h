// One build of the Vok8 family as a constant profile: the data its option record, tables and
// image-processing records are made of. The family's code is written once and reads everything
// that differs between builds from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <optional>

#include "frame/ApiLayouts.h"
#include "options/HostBlock.h"
#include "vok8family/Options.h"

namespace vok8family {

using apiframe::PlatenEntry;

// The white pass counts of one resolution, by highlight level 0..13.
using WhitePassRow = std::array<uint8_t, 14>;
// A percentage by highlight level 0..13.
using WhitenessTable = std::array<int32_t, 14>;

// Where the fields of the job descriptor lie, the image-processing library's first record.
struct DescriptorLayout {
  size_t size = 0;
  uint16_t ink = 0;
  uint16_t platenEntry = 0;
  uint16_t platenHeightOn = 0;
  uint16_t platenHeight = 0;
  uint16_t constantOne = 0;
  uint16_t constant99 = 0;
  uint16_t copies = 0;
  uint16_t jobName = 0;
  uint16_t constantOneAfterName = 0;
  uint16_t uniDirection = 0;
  uint16_t constantOneBeforeBlack = 0;
  uint16_t materialBlack = 0;
  uint16_t multiple = 0;
  uint16_t doublePrint = 0;
  uint16_t printMethod = 0;
  // The extra-colour switch, in the descriptors of builds whose records have it.
  std::optional<uint16_t> extraColor = std::nullopt;
  // In the descriptors of builds whose records have a finishing fluid: its flag (3 when a volume
  // is set) and its volume.
  std::optional<uint16_t> finishingFlag = std::nullopt;
  std::optional<uint16_t> finishingVolume = std::nullopt;
};

// Where the fields of the parameter block lie. The block is cleared from `clearedFrom` on; the
// resolution words, output kind and the constant at 20 lead every build's block.
struct ParamsLayout {
  size_t size = 0;
  size_t clearedFrom = 0;
  uint16_t whiteInkBlock = 0;
  size_t whiteInkBlockSize = 0;
  uint16_t transColor = 0;
  uint16_t colorTrans = 0;
  uint16_t tolerance = 0;
  uint16_t saturation = 0;
  uint16_t brightness = 0;
  uint16_t contrast = 0;
  uint16_t pause = 0;
  uint16_t pauseSpan = 0;
  uint16_t divide = 0;
  uint16_t divideSpan = 0;
  uint16_t cyanBalance = 0;
  uint16_t magentaBalance = 0;
  uint16_t yellowBalance = 0;
  uint16_t blackBalance = 0;
  uint16_t inkVolume = 0;
  uint16_t inkLimit = 0;
  uint16_t zeroWord = 0;
  uint16_t constantOne64 = 0;
  uint16_t transLayer = 0;
  uint16_t transFile = 0;
  uint16_t zero64 = 0;
  uint16_t hostBlock = 0;
  // Inside the white-ink block: the DTF flag, and the bleed reduction of the extra inks where the
  // record has it.
  uint16_t whiteBlockDtf = 80;
  std::optional<uint16_t> whiteBlockBleedReduce = std::nullopt;
  // Inside the white-ink block, where the record has the white enhance: the enhance, its
  // non-bleed border, the border's two strengths and the whiteness of the enhance the border
  // leaves, five words from here on.
  std::optional<uint16_t> whiteBlockWhiteEnhance = std::nullopt;
  // The extra-colour settings, in the blocks of builds whose records have them.
  std::optional<uint16_t> orangeBalance = std::nullopt;
  std::optional<uint16_t> greenBalance = std::nullopt;
  std::optional<uint16_t> colorMode = std::nullopt;
  // What byte 8 of the host block holds for caller kinds other than 3.
  printoptions::OwnVersionRule ownVersion = printoptions::OwnVersionRule::kAllOnes;
};

// Where a build's option rules part from the Vok8's; each default is the Vok8's rule.
struct RuleChoices {
  // The highest white highlight level of a DTF print, or of one white-as-DTF, by byResolution.
  std::array<uint8_t, 6> dtfHighestHighlight{9, 9, 9, 9, 9, 9};
  // The minimum whiteness may go down to 0 by "SetupMode" only, not by DTF or white-as-DTF.
  bool minWhiteZeroBySetupModeOnly = false;
  // A DTF print of white ink only keeps its colour ink volume, which the check reads.
  bool dtfWhiteKeepsInkVolume = false;
  // A DTF print is given platen height 18.
  bool dtfPlatenHeight = false;
};

struct Build {
  std::string_view name;
  // The model bit: its tools key holds "SetupMode", its driver the user-interface plug-in.
  uint32_t modelBit = 0;
  RecordLayout record;
  // Indexed by byPlatenSize; index 0 exists but the check refuses it.
  std::span<const PlatenEntry> platens;
  // Rows by byResolution; with the white-as-DTF bit every row holds the colour passes instead.
  std::span<const WhitePassRow> whitePasses;
  std::span<const uint8_t> colourPasses;
  WhitenessTable whitenessDtg{};
  WhitenessTable whitenessDtf{};
  // By byMask.
  std::span<const int32_t> maskAmounts;
  // By byResolution.
  std::span<const int32_t> horizontalResolutionCodes;
  std::span<const int32_t> verticalResolutionCodes;
  // The resolutions a DTF print accepts, and that keep two-layer white, the pause, multiple-pass
  // and one-direction printing.
  std::span<const uint8_t> fullResolutions;
  DescriptorLayout descriptor;
  ParamsLayout params;
  // The record of the dialog's Default button.
  Options defaults;
  // Temporary streams 1..count a job keeps.
  int tempStreamCount = 3;
  // The build's image-processing library takes RGBA bands with an extra-ink plane.
  bool extraInkBands = false;
  RuleChoices rules = {};
};

}  // namespace vok8family
