/*
 * Turns a calibration file into an ink curve table. Both public loaders share Load, which reads
 * the 256-entry blocks, corrects the colour ones through the gamma file and only then expands them
 * to the table's resolution. White blocks bypass the gamma step and are blended into a single
 * block.
 */
#include "settings/CalibrationFile.h"

#include <new>

#include "settings/SettingFileCodes.h"

namespace imgproc {
namespace {

constexpr size_t kColourBlocks = 4;
constexpr size_t kWhiteBlocks = 5;

Loaded<InkCurveTable> Load(const std::string& path, const CalibrationLevels& levels, bool withWhite,
                           int32_t whiteCurveLevel) {
  // Checked here because the blend indexes its family by level without a check of its own.
  if (withWhite && (whiteCurveLevel < kLowestWhiteCurveLevel || whiteCurveLevel > kHighestWhiteCurveLevel)) {
    return {kWhiteCurveLevelInvalid, nullptr};
  }
  std::array<CurveBlock, kColourBlocks> colour{};
  std::array<CurveBlock, kWhiteBlocks> white{};
  {
    // The inner scope closes the calibration file before the gamma file is opened.
    FileHandle file = OpenSettingFile(path);
    if (!file) return {kCalibrationFileMissing, nullptr};
    const auto header = ReadSettingFileHeader(file.get());
    const int32_t kind = withWhite ? kCalibrationKindWithWhite : kCalibrationKindFourInks;
    if (!header || header->kindText != kCalibrationKindText || header->kindCode != kind ||
        header->secondCode != kCalibrationSecondCode) {
      return {kCalibrationHeaderInvalid, nullptr};
    }
    bool complete = true;
    // The read stands left of the &&, so it still runs after an earlier block has failed; the
    // result is judged once, after the last block.
    for (CurveBlock& block : colour) complete = ReadCurveBlock(file.get(), block) && complete;
    if (withWhite) {
      for (CurveBlock& block : white) complete = ReadCurveBlock(file.get(), block) && complete;
    }
    if (!complete) return {kCalibrationDataInvalid, nullptr};
  }
  if (const int code = ApplyGammaFile(colour, levels); code != 0) return {code, nullptr};

  std::unique_ptr<InkCurveTable> table(new (std::nothrow) InkCurveTable());
  if (!table) return {kCurveTableNoMemory, nullptr};
  // The file stores C, M, Y, K while the table is ordered K, Y, C, M, so each block is placed by
  // name.
  ExpandCurveBlock(colour[0], table->curves[kCurveC]);
  ExpandCurveBlock(colour[1], table->curves[kCurveM]);
  ExpandCurveBlock(colour[2], table->curves[kCurveY]);
  ExpandCurveBlock(colour[3], table->curves[kCurveK]);
  if (withWhite) {
    table->withWhite = true;
    // The white block stays at 256 entries; the table's two white curves keep their zeros here.
    table->whiteBlock = BlendFivePointFamily(white, whiteCurveLevel);
  }
  return {0, std::move(table)};
}

}  // namespace

Loaded<InkCurveTable> LoadCalibrationCurves(const std::string& path, const CalibrationLevels& levels) {
  return Load(path, levels, false, 0);
}

Loaded<InkCurveTable> LoadCalibrationCurvesWithWhite(const std::string& path, const CalibrationLevels& levels,
                                                     int32_t whiteCurveLevel) {
  return Load(path, levels, true, whiteCurveLevel);
}

}  // namespace imgproc
