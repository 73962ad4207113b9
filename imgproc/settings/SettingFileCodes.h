// Result codes of the setting-file choice and the setting-file loaders. Any of them stops the
// opening of an image-processing context.
#pragma once

namespace imgproc {

// Automatic choice of the setting files.
constexpr int kAutoSettingFileInvalid = -521;
constexpr int kAutoSettingFileMissing = -522;

// Calibration and gamma files.
constexpr int kCalibrationFileMissing = -102;  // also the gamma file
constexpr int kCalibrationHeaderInvalid = -103;
constexpr int kCalibrationDataInvalid = -104;  // short curve block, or any fault of the gamma file
constexpr int kCurveTableNoMemory = -105;
constexpr int kWhiteCurveLevelInvalid = -108;  // white curve level outside 0..40

// Improvement file.
constexpr int kImprovementFileMissing = -501;
constexpr int kImprovementHeaderInvalid = -502;
constexpr int kImprovementDataShort = -503;
constexpr int kImprovementLevelInvalid = -504;  // level outside 0..40
constexpr int kImprovementNoMemory = -505;

// White-factor files.
constexpr int kWhiteFactorNoMemory = -550;
constexpr int kWhiteFactorFileInvalid = -551;  // a data line too long, or breakpoints not rising
constexpr int kWhiteFactorFileMissing = -553;  // also a level without a file

// Look-up-table files.
constexpr int kLookUpTableNoMemory = -700;
constexpr int kLookUpTableFileMissing = -701;
constexpr int kLookUpTableDataNoMemory = -702;
constexpr int kLookUpTableDataInvalid = -703;  // short, or a value above 4080
constexpr int kLookUpTableHeaderInvalid = -704;

// Chroma file.
constexpr int kChromaLevelInvalid = -711;
constexpr int kChromaFileMissing = -712;
constexpr int kChromaHeaderInvalid = -713;
constexpr int kChromaDataShort = -714;

}  // namespace imgproc
