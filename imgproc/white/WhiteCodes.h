// Result codes of the white generation and the white factors.
#pragma once

namespace imgproc {

constexpr int kWhiteLineCopyNoMemory = -540;
constexpr int kWhiteGeneratorNoMemory = -541;
constexpr int kWhiteLineNoGenerator = -543;
constexpr int kWhiteGenerationNoGenerator = -544;  // also the transparency ramp
constexpr int kWhiteClearNoGenerator = -545;
constexpr int kWhiteCurvesNoGenerator = -547;
constexpr int kWhiteFactorsNoTable = -552;

}  // namespace imgproc
