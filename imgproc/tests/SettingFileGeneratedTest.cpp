// The setting files the build generates into its printer-driver directory (data/): every file
// the automatic choice can name exists and loads, and the tables hold what data/README.md says.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "settings/AutomaticSettingFiles.h"
#include "settings/CalibrationFile.h"
#include "settings/ChromaFile.h"
#include "settings/ImprovementFile.h"
#include "settings/LookUpTableFile.h"
#include "settings/WhiteFactorFile.h"

namespace {

using namespace imgproc;

// Points the loaders at the build's own directory. PathOf must spell a path exactly as
// ChooseSettingFiles does, because the first test looks such paths up as map keys.
class SettingFileGenerated : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1); }

  static std::string PathOf(const std::string& name) { return std::string(DUVIDU_BUILD_DRIVER_DIR) + "/" + name; }
};

// Every combination a caller can produce; a film ink volume only comes with white ink.
std::vector<SettingFileSelection> EverySelection() {
  // Without white ink one ink volume code remains, with it two: 72 + 144 combinations of the outer
  // loops, times 2 page options and 10 mask levels, gives 4320 selections.
  std::vector<SettingFileSelection> all;
  for (int32_t hr : {0, 3})
    for (int32_t white : {0, 1})
      for (int32_t colourMode : {1, 2, 3})
        for (int32_t whiteOff : {0, 1})
          for (int32_t printMethod : {0, 1, 2})
            for (uint8_t resolutionOption : {0, 1})
              for (int32_t inkVolumeCode : {254, 3}) {
                if (inkVolumeCode != 254 && white == 0) continue;
                for (int32_t pageOption : {0, 1})
                  for (int32_t maskLevel = 0; maskLevel < 10; ++maskLevel) {
                    // Filled by position: the order must follow the fields of
                    // SettingFileSelection, as swapped integers would still compile.
                    all.push_back({hr, white, colourMode, whiteOff, printMethod, resolutionOption, inkVolumeCode,
                                   pageOption, maskLevel});
                  }
              }
  return all;
}

// Runs the choice for each selection but loads a file just once per white setting, since many of
// the 4320 selections share files. The white flag is part of the key because it decides which
// loader, or which loader argument, is used.
TEST_F(SettingFileGenerated, EveryAutomaticChoiceLoads) {
  std::map<std::pair<std::string, bool>, int> loaded;  // (path, white) → result, each file once
  auto once = [&](const std::string& path, bool white, auto load) {
    auto [it, inserted] = loaded.emplace(std::make_pair(path, white), 0);
    // The 0 from emplace is a placeholder that load() replaces at once; a later call with the same
    // key returns the stored code.
    if (inserted) it->second = load();
    return it->second;
  };
  for (const SettingFileSelection& s : EverySelection()) {
    AutomaticSettings chosen;
    ASSERT_EQ(ChooseSettingFiles(s, chosen), 0) << AutoSettingFileName(s);
    const bool white = s.whiteInk != 0;
    EXPECT_GE(chosen.inkLimitPercent, 0);
    EXPECT_LE(chosen.inkLimitPercent, 400);
    ASSERT_TRUE(chosen.inkLimitDivisorBits.has_value());
    // The optional holds the raw bits of a float, so they are reinterpreted and not converted as a
    // number.
    const float divisor = std::bit_cast<float>(*chosen.inkLimitDivisorBits);
    // Written as one condition on purpose of range: a NaN fails both comparisons and so fails the
    // test.
    EXPECT_TRUE(divisor >= 1.0f && divisor <= 1000.0f) << divisor;

    EXPECT_EQ(once(chosen.calibrationPath, white,
                   [&] {
                     return white ? LoadCalibrationCurvesWithWhite(chosen.calibrationPath, {}, 15).code
                                  : LoadCalibrationCurves(chosen.calibrationPath, {}).code;
                   }),
              0)
        << chosen.calibrationPath;
    EXPECT_EQ(once(chosen.lookUpTablePath, white, [&] { return LoadLookUpTable(chosen.lookUpTablePath, white).code; }),
              0)
        << chosen.lookUpTablePath;
    // Level 25 lies between the blocks of levels 20 and 30, so the load also has to blend.
    EXPECT_EQ(once(chosen.improvementPath, white,
                   [&] {
                     CurveBlock curve;
                     return LoadImprovementCurve(chosen.improvementPath, 25, curve);
                   }),
              0);
  }
  // Both names that break their table's pattern were among them.
  EXPECT_TRUE(loaded.count({PathOf("ZiruviV_AR_UZ.iva"), false}));
  EXPECT_TRUE(loaded.count({PathOf("VoduzuZ_AVIVO.zez"), true}));
}

// Loads the file at each of the eleven gamma levels, with the same level for the four inks, and
// checks the curve values at level 0, where the gamma step is expected to change nothing.
TEST_F(SettingFileGenerated, CalibrationIsNeutralAndEveryGammaLevelLoads) {
  for (int32_t level = -5; level <= 5; ++level) {
    const auto loaded = LoadCalibrationCurvesWithWhite(PathOf("DuviduN_WCMYK.zkc"), {level, level, level, level}, 40);
    ASSERT_EQ(loaded.code, 0) << level;
    if (level != 0) continue;
    for (size_t ink = 0; ink < 4; ++ink) {
      EXPECT_EQ(loaded.value->curves[ink][0], 0);
      // An expanded curve has 16 steps per block entry, so a straight line gives 16 times the
      // position: 32768 here and 65280 at 255·16 = 4080.
      EXPECT_EQ(loaded.value->curves[ink][2048], 2048 * 16);
      EXPECT_EQ(loaded.value->curves[ink][4080], 65280);
    }
    EXPECT_GT(loaded.value->whiteBlock[128], 128 * 256);  // level 40 lays more white in the mid-tones
  }
}

TEST_F(SettingFileGenerated, LookUpTablesSeparatePlausibly) {
  // Nodes form a 17·17·17 grid with r changing slowest, and the inks of a node lie side by side.
  // For (16, 0, 16) the node is 16·289 + 16 = 4640, so M of a four-ink table is value 4640·4 + 3 =
  // 18563.
  auto node = [](const LookUpTableData& t, int r, int g, int b, int value) {
    return t.values[static_cast<size_t>(r * 289 + g * 17 + b) * t.valuesPerNode + static_cast<size_t>(value)];
  };
  // The order of the inks within a node. W exists just in tables of five values; in a four-value
  // table that offset would land on K of the next node.
  enum { K, Y, C, M, W };
  const auto colourOnly = LoadLookUpTable(PathOf("DuviduN_CO.zkl"), false);
  ASSERT_EQ(colourOnly.code, 0);
  const auto white = LoadLookUpTable(PathOf("DuviduN_HR_WCMYK_W1.zkl"), true);
  ASSERT_EQ(white.code, 0);
  const auto noBlack = LoadLookUpTable(PathOf("DuviduN_WCMY.zkl"), true);
  ASSERT_EQ(noBlack.code, 0);
  const auto whiteOnly = LoadLookUpTable(PathOf("DuviduN_WCMY_OFF.zkl"), true);
  ASSERT_EQ(whiteOnly.code, 0);

  const LookUpTableData& t = *colourOnly.value;
  for (int n = 0; n <= 16; ++n) {
    // Greys: M and Y in fixed balance to C, K rising smoothly as the grey darkens.
    const int c = node(t, n, n, n, C);
    // The tolerance of 1 allows for the table's integer rounding.
    EXPECT_NEAR(node(t, n, n, n, M), 0.97 * c, 1.0) << n;
    EXPECT_NEAR(node(t, n, n, n, Y), 0.94 * c, 1.0) << n;
    if (n > 0) {
      // Index 0 is black and 16 is white, so K may not grow from one node to the next.
      EXPECT_LE(node(t, n, n, n, K), node(t, n - 1, n - 1, n - 1, K)) << n;
    }
  }
  EXPECT_EQ(node(t, 16, 16, 16, K) + node(t, 16, 16, 16, C), 0);
  EXPECT_EQ(node(t, 0, 0, 0, K), 4080);
  // 0.97·4080 = 3957.6, which rounds to 3958.
  EXPECT_EQ(node(t, 16, 0, 16, M), static_cast<int>(std::lround(0.97 * 4080)));  // pure magenta, no K
  EXPECT_EQ(node(t, 16, 0, 16, K), 0);

  EXPECT_EQ(node(*white.value, 16, 16, 16, W), 0);
  // One step away from pure white in a single channel already asks for full white ink.
  EXPECT_EQ(node(*white.value, 15, 16, 16, W), 4080);
  EXPECT_EQ(node(*white.value, 0, 0, 0, K), 4080);
  EXPECT_EQ(node(*noBlack.value, 0, 0, 0, K), 0);
  // Without K, black has to come from the colour inks, so C reaches its maximum.
  EXPECT_EQ(node(*noBlack.value, 0, 0, 0, C), 4080);
  EXPECT_EQ(node(*whiteOnly.value, 8, 8, 8, C), 0);
  // White ink follows the darkness here: 2048 at the middle grey, 0 at pure white, with no C in
  // the mix.
  EXPECT_EQ(node(*whiteOnly.value, 8, 8, 8, W), 16 * 128);
  EXPECT_EQ(node(*whiteOnly.value, 16, 16, 16, W), 0);
}

TEST_F(SettingFileGenerated, ChromaAndWhiteFactorFilesLoadAtEveryLevel) {
  CurveBlock curve;
  for (int32_t level = 0; level <= 40; ++level) ASSERT_EQ(LoadChromaCurve(level, curve), 0) << level;
  // The loop leaves the curve of level 40 behind. It must lie above the identity line of 4 per
  // entry in the middle, 512 at entry 128, and meet it at the end, 255·4 = 1020.
  EXPECT_GT(curve[128], 4 * 128);
  EXPECT_EQ(curve[255], 1020);
  for (int32_t hr : {0, 3}) {
    for (int32_t eco : {0, 1}) {
      for (int32_t level = 1; level <= 13; ++level) {
        const auto table = LoadWhiteFactorTable(hr, eco, level);
        ASSERT_EQ(table.code, 0) << hr << eco << level;
        EXPECT_EQ(table.value->lineCount, 9u);
        // The first index is the field and the second the line, so this is the breakpoint of the
        // ninth and last line.
        EXPECT_EQ(table.value->fields[0][8], 255);
      }
    }
  }
  // The loop above has already asserted that this same table loads, so value is set.
  EXPECT_EQ(LoadWhiteFactorTable(0, 0, 5).value->fields[1][0], 100);
}

TEST_F(SettingFileGenerated, HalftoneParameterFilesHoldSixLinesOfNumbers) {
  for (const char* name : {"Duvidu_HR_WCMYK.zkbh", "Duvidu_HR_CO.zkbh"}) {
    std::ifstream in(PathOf(name));
    ASSERT_TRUE(in) << name;
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
      ++lines;
      int values[8];
      const int expected = lines <= 5 ? 8 : 4;
      const int read = std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d", &values[0], &values[1], &values[2],
                                   &values[3], &values[4], &values[5], &values[6], &values[7]);
      EXPECT_EQ(read, expected) << name << " line " << lines;
    }
    EXPECT_EQ(lines, 6) << name;
  }
}

}  // namespace
