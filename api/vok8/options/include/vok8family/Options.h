// The print options of every Vok8-family build as one plain struct, loaded from and stored back to
// a build's packed record through that build's offset table. Fields only some builds' records
// carry are optional: absent when the build's record has no such field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vok8family {

struct Options {
  char szFileName[260] = {};
  uint32_t uiCopies = 0;
  char szJobName[128] = {};
  uint8_t byPrintMethod = 0;
  uint8_t byPlatenSize = 0;
  int32_t bPlatenHeight = 0;
  uint8_t byPlatenHeight = 0;
  uint8_t byInk = 0;
  std::optional<uint8_t> byWhiteInkVer;
  std::optional<uint8_t> byExtraColor;
  std::optional<uint8_t> byColorMode;
  std::optional<uint8_t> byFFVolume;
  uint8_t byResolution = 0;
  int32_t bEcoMode = 0;
  uint8_t byHighlight = 0;
  uint8_t byMask = 0;
  uint8_t byInkVolume = 0;
  uint8_t byDoublePrint = 0;
  std::optional<uint8_t> byWhiteEnhance;
  std::optional<uint8_t> byWhiteEnhanceNonBleed;
  int32_t bDivide = 0;
  uint8_t byDivideSpan = 0;
  int32_t bPause = 0;
  uint8_t byPauseSpan = 0;
  int32_t bMaterialBlack = 0;
  int32_t bMultiple = 0;
  int32_t bTransColor = 0;
  uint32_t colorTrans = 0;
  uint8_t byTolerance = 0;
  uint8_t byMinWhite = 0;
  uint8_t byChoke = 0;
  std::optional<int32_t> bBleedReduce;
  uint8_t bySaturation = 0;
  uint8_t byBrightness = 0;
  uint8_t byContrast = 0;
  int32_t iCyanBalance = 0;
  int32_t iMagentaBalance = 0;
  int32_t iYellowBalance = 0;
  int32_t iBlackBalance = 0;
  std::optional<int32_t> iOrangeBalance;
  std::optional<int32_t> iGreenBalance;
  int32_t bUniDirection = 0;
  uint8_t byTransLayer = 0;
  char szTransFile[260] = {};
  uint32_t uiReserved1 = 0;
  uint32_t uiReserved2 = 0;
  uint32_t uiReserved3 = 0;
  uint32_t uiReserved4 = 0;
};

// Where each field lies in a build's record; std::nullopt for a field the record lacks.
struct RecordLayout {
  using Offset = uint16_t;
  using MaybeOffset = std::optional<uint16_t>;
  size_t size = 0;
  Offset szFileName = 0;
  Offset uiCopies = 0;
  Offset szJobName = 0;
  Offset byPrintMethod = 0;
  Offset byPlatenSize = 0;
  Offset bPlatenHeight = 0;
  Offset byPlatenHeight = 0;
  Offset byInk = 0;
  MaybeOffset byWhiteInkVer;
  MaybeOffset byExtraColor;
  MaybeOffset byColorMode;
  MaybeOffset byFFVolume;
  Offset byResolution = 0;
  Offset bEcoMode = 0;
  Offset byHighlight = 0;
  Offset byMask = 0;
  Offset byInkVolume = 0;
  Offset byDoublePrint = 0;
  MaybeOffset byWhiteEnhance;
  MaybeOffset byWhiteEnhanceNonBleed;
  Offset bDivide = 0;
  Offset byDivideSpan = 0;
  Offset bPause = 0;
  Offset byPauseSpan = 0;
  Offset bMaterialBlack = 0;
  Offset bMultiple = 0;
  Offset bTransColor = 0;
  Offset colorTrans = 0;
  Offset byTolerance = 0;
  Offset byMinWhite = 0;
  Offset byChoke = 0;
  MaybeOffset bBleedReduce;
  Offset bySaturation = 0;
  Offset byBrightness = 0;
  Offset byContrast = 0;
  Offset iCyanBalance = 0;
  Offset iMagentaBalance = 0;
  Offset iYellowBalance = 0;
  Offset iBlackBalance = 0;
  MaybeOffset iOrangeBalance;
  MaybeOffset iGreenBalance;
  Offset bUniDirection = 0;
  Offset byTransLayer = 0;
  Offset szTransFile = 0;
  Offset uiReserved1 = 0;
  Offset uiReserved2 = 0;
  Offset uiReserved3 = 0;
  Offset uiReserved4 = 0;
};

// `record` holds exactly layout.size bytes.
Options LoadOptions(const RecordLayout& layout, std::span<const uint8_t> record);
void StoreOptions(const RecordLayout& layout, const Options& options, std::span<uint8_t> record);

}  // namespace vok8family
