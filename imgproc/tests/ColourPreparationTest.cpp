/*
 * Covers the three steps that reshape a colour table in place: brightness level, improvement curve
 * and chroma curves. The table tests fill the nodes from a known function of their indices, run a
 * step and compare the result with values worked out separately. Level and improvement move all
 * three axes through one curve, so a linear table gives the expected nodes directly. Chroma mixes
 * the channels, so it is tested on single colours first and then on nodes that must not move.
 * Improvement and chroma curves hold positions in quarter bytes, with 4 · i as the identity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ColourTableFixtures.h"
#include "SettingFileFixtures.h"
#include "colour/BrightnessLevel.h"
#include "colour/ChromaStep.h"
#include "colour/ColourCodes.h"
#include "colour/TablePreparation.h"
#include "colour/TetrahedralLookUp.h"
#include "settings/ChromaFile.h"
#include "settings/SettingFileCodes.h"

namespace {

using namespace imgproc;
using colour_test::MakeTable;

CurveBlock Scaled(double factor) {
  CurveBlock curve;
  for (size_t i = 0; i < curve.size(); ++i) {
    curve[i] = static_cast<uint16_t>(std::min(1020.0, std::round(4 * i * factor)));
  }
  return curve;
}

// A curve that moves every chroma index i to i + (255 - i) · share: more saturation.
CurveBlock Saturating(double share) {
  CurveBlock curve;
  // With share 0.4, index 100 goes to 100 + 155 · 0.4 = 162 and is stored as 648. Index 255 keeps
  // 1020, so shares from 0 to 1 need no cap.
  for (size_t i = 0; i < curve.size(); ++i)
    curve[i] = static_cast<uint16_t>(std::round(4 * (i + (255 - i) * share)));
  return curve;
}

// Node (i, j, k) holds 255·i, 255·j, 255·k: a look-up tells which bytes a node read.
uint16_t PositionNodeValue(size_t i, size_t j, size_t k, size_t c) {
  const size_t index[] = {i, j, k, 0, 0};
  return static_cast<uint16_t>(255 * index[c]);
}

// Every node of the reshaped table against the linear function at the bytes its axes moved to.
void ExpectLinearAtAxisBytes(const ColourTable& table, const std::array<uint8_t, 17>& axis) {
  // A failing ASSERT here leaves only this helper, so the calling test goes on with its next line.
  for (size_t i = 0; i < 17; ++i) {
    for (size_t j = 0; j < 17; ++j) {
      for (size_t k = 0; k < 17; ++k) {
        for (size_t c = 0; c < table.data.valuesPerNode; ++c) {
          ASSERT_NEAR(table.Node(i, j, k)[c], colour_test::LinearValueAtBytes(axis[i], axis[j], axis[k], c),
                      1.0)
              << i << "," << j << "," << k << " value " << c;
        }
      }
    }
  }
}

TEST(ColourBrightnessLevel, LevelsBlendTheRowsByTenths) {
  // Level 10 is row 1, level 40 row 4, level 1 is 0.9 · row 0 + 0.1 · row 1.
  EXPECT_NEAR(BlendBrightnessRows(10)[13], 2188.28, 1e-9);
  EXPECT_NEAR(BlendBrightnessRows(40)[13], 2348.702, 1e-9);
  EXPECT_NEAR(BlendBrightnessRows(1)[13], 0.9 * 2080 + 218.828, 1e-9);
  // Row entries are tenths of a byte. Level 15 takes half of row 1 and half of row 2, which for
  // entry 1 is 85.021 + 89.348 = 174.369, about byte 17.
  EXPECT_NEAR(BlendBrightnessRows(15)[1], 5 * 17.0042 + 5 * 17.8696, 1e-9);
  const std::array<uint8_t, 17> row1{0,   17,  34,  51,  68,  85,  102, 119, 136,
                                     153, 171, 188, 204, 219, 233, 246, 255};
  const std::array<uint8_t, 17> row4{0,   21,  41,  61,  82,  103, 124, 144, 163,
                                     181, 197, 211, 224, 235, 244, 251, 255};
  EXPECT_EQ(LevelNodeBytes(BlendBrightnessRows(10)), row1);
  EXPECT_EQ(LevelNodeBytes(BlendBrightnessRows(40)), row4);
  const CurveBlock curve = LevelCurveOf(BlendBrightnessRows(10));
  EXPECT_EQ(curve[0], 2);
  EXPECT_EQ(curve[208], 877);   // node 13 of row 1 (218.828) as a 10-bit position
  EXPECT_EQ(curve[255], 1019);  // nonzero: the table holds a level curve
  for (size_t k = 1; k < curve.size(); ++k) EXPECT_GE(curve[k], curve[k - 1]) << k;
}

TEST(ColourBrightnessLevel, NodesReadTheOldTableAtTheLevelPositions) {
  for (bool withWhite : {false, true}) {
    auto table = MakeTable(withWhite, colour_test::LinearNodeValue);
    ASSERT_EQ(ApplyLevelToTable(table.get(), withWhite, 10), 0);
    // At level 10, node 13 now holds what the old table gave at byte 219, grid position 13.6875; a
    // value with coefficient 255 on that axis becomes about 3490.
    ExpectLinearAtAxisBytes(*table, LevelNodeBytes(BlendBrightnessRows(10)));
    // The curve is kept with the table because the grey separation takes its input bytes through
    // it instead of through the nodes.
    EXPECT_EQ(table->levelCurve, LevelCurveOf(BlendBrightnessRows(10)));
  }
}

TEST(ColourBrightnessLevel, Codes) {
  auto table = MakeTable(false, colour_test::LinearNodeValue);
  const std::vector<uint16_t> before = table->data.values;
  // Levels 1 to 40 are accepted. The last of these refusals is a four-ink table announced as one
  // with white.
  EXPECT_EQ(ApplyLevelToTable(nullptr, false, 10), kBrightnessLevelOrTableInvalid);
  EXPECT_EQ(ApplyLevelToTable(table.get(), false, 0), kBrightnessLevelOrTableInvalid);
  EXPECT_EQ(ApplyLevelToTable(table.get(), false, 41), kBrightnessLevelOrTableInvalid);
  EXPECT_EQ(ApplyLevelToTable(table.get(), true, 10), kBrightnessLevelOrTableInvalid);
  // Compared before the two accepted levels below, which rewrite the values.
  EXPECT_EQ(table->data.values, before);
  EXPECT_EQ(ApplyLevelToTable(table.get(), false, 1), 0);
  EXPECT_EQ(ApplyLevelToTable(table.get(), false, 40), 0);
}

TEST(ColourImprovement, AxesMoveThroughTheCurve) {
  auto table = MakeTable(false, colour_test::LinearNodeValue);
  const std::vector<uint16_t> before = table->data.values;
  ASSERT_EQ(ApplyImprovementToTable(table.get(), IdentityPositionCurve()), 0);
  EXPECT_EQ(table->data.values, before) << "the identity curve reads every node where it is";

  // The identity pass left the table linear, and the expectation after this call depends on that.
  ASSERT_EQ(ApplyImprovementToTable(table.get(), Scaled(0.5)), 0);
  std::array<uint8_t, 17> halved;
  // Node n sits at byte 16 · n, whose entry is 32 · n, and 32 · n >> 2 = 8 · n. Node 16 sits at
  // 255 instead of 256, so it is set apart.
  for (size_t n = 0; n < 16; ++n) halved[n] = static_cast<uint8_t>(8 * n);
  halved[16] = 127;  // entry 255 of the curve: 510 >> 2
  ExpectLinearAtAxisBytes(*table, halved);
  EXPECT_EQ(table->improvementCurve, Scaled(0.5));

  EXPECT_EQ(ApplyImprovementToTable(nullptr, Scaled(0.5)), kImprovementWithoutTable);
}

TEST(ColourImprovement, CurveEntriesBeyondTheScaleReadTheLastNode) {
  auto table = MakeTable(true, colour_test::ScrambledNodeValue);
  // Copied before the call, since the nodes are overwritten in place.
  const std::vector<uint16_t> last(table->Node(16, 16, 16), table->Node(16, 16, 16) + 5);
  CurveBlock curve;
  // 65535 >> 2 is 16383, far past byte 255; unless held there, it would lead outside the 17 nodes
  // of an axis.
  curve.fill(65535);
  ASSERT_EQ(ApplyImprovementToTable(table.get(), curve), 0);
  for (size_t i : {0, 7, 16}) {
    EXPECT_EQ(std::vector<uint16_t>(table->Node(i, 3, 16), table->Node(i, 3, 16) + 5), last);
  }
}

TEST(ColourChromaStep, GreysStayAndOtherColoursChangeOnlyTheirChroma) {
  const CurveBlock stronger = Saturating(0.4);
  for (int v : {0, 1, 64, 128, 254, 255}) {
    const std::array<uint16_t, 3> expected{static_cast<uint16_t>(4 * v), static_cast<uint16_t>(4 * v),
                                           static_cast<uint16_t>(4 * v)};
    EXPECT_EQ(ChromaStep(v, v, v, stronger), expected) << v;
  }
  for (const std::array<int, 3>& rgb : std::vector<std::array<int, 3>>{
           {200, 120, 100}, {90, 140, 160}, {120, 100, 180}, {230, 220, 120}, {60, 90, 60}}) {
    const LightnessChromaHue before = LightnessChromaHueOf(rgb[0], rgb[1], rgb[2]);
    const std::array<uint16_t, 3> same = ChromaStep(rgb[0], rgb[1], rgb[2], IdentityPositionCurve());
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(same[c], 4 * rgb[c], 4) << "the identity curve keeps the colour";

    const std::array<uint16_t, 3> moved = ChromaStep(rgb[0], rgb[1], rgb[2], stronger);
    // Division by 4 returns to bytes and drops the fraction, which is why lightness and hue get
    // some room below.
    const LightnessChromaHue after = LightnessChromaHueOf(moved[0] / 4, moved[1] / 4, moved[2] / 4);
    EXPECT_GT(after.chroma, before.chroma + 3) << rgb[0] << "," << rgb[1] << "," << rgb[2];
    EXPECT_NEAR(after.lightness, before.lightness, 2);
    EXPECT_NEAR(after.hue, before.hue, 6) << "within what whole bytes can hold for dark colours";
  }
}

TEST(ColourChromaStep, ChromaIndexLimits) {
  const CurveBlock curve = Saturating(0.5);
  // A refusal is an empty result, not a chroma. At 80 of 80 the index would be 255, and the
  // divisor 255 - index of the formula below would be 0.
  EXPECT_FALSE(AdjustedChroma(5, 0, curve)) << "no most saturated chroma: the colour stays";
  EXPECT_FALSE(AdjustedChroma(80, 80, curve)) << "already the most saturated";
  // 40 · 255 / 80 = 127.5 becomes index 128, yet the result is exactly 40: the shift comes from
  // the entry minus the index, 512 / 4 - 128 = 0.
  EXPECT_DOUBLE_EQ(*AdjustedChroma(40, 80, IdentityPositionCurve()), 40);
  // Index 128, curve entry (128 + 127 / 2) · 4 = 766: C' = 40 + (191.5 - 128) · (80 - 40) / 127.
  EXPECT_NEAR(*AdjustedChroma(40, 80, curve), 60, 1e-9);
}

TEST(ColourChroma, TableKeepsGreysAndFullChannels) {
  auto table = MakeTable(false, PositionNodeValue);
  const CurveBlock curve = Saturating(0.6);
  // With no first curve the chroma step runs once.
  ASSERT_EQ(ApplyChromaCurvesToTable(table.get(), nullptr, curve), 0);
  // Keeps the test from proving nothing: had the step itself left all full channels alone, finding
  // 4080 would not show that the table treats them specially.
  bool stepMovesAFullChannel = false;
  for (size_t i = 0; i < 17; ++i) {
    for (size_t j = 0; j < 17; ++j) {
      for (size_t k = 0; k < 17; ++k) {
        const std::array<size_t, 3> node{i, j, k};
        const int nodeByte[3] = {i == 16 ? 255 : int(16 * i), j == 16 ? 255 : int(16 * j),
                                 k == 16 ? 255 : int(16 * k)};
        const std::array<uint16_t, 3> step = ChromaStep(nodeByte[0], nodeByte[1], nodeByte[2], curve);
        for (size_t c = 0; c < 3; ++c) {
          if (node[c] != 16) continue;
          stepMovesAFullChannel |= step[c] != 1020;
          EXPECT_EQ(table->Node(i, j, k)[c], 4080) << i << "," << j << "," << k << " channel " << c;
        }
      }
    }
  }
  EXPECT_TRUE(stepMovesAFullChannel) << "the table should hold a node whose full channel the step would move";
  // Grey nodes must match without tolerance: node 5 stays at 1275.
  for (size_t n = 0; n < 17; ++n) {
    for (size_t c = 0; c < 3; ++c) EXPECT_EQ(table->Node(n, n, n)[c], 255 * n) << "grey node " << n;
  }
  EXPECT_EQ(ApplyChromaCurvesToTable(nullptr, nullptr, curve), kChromaLevelOrTableInvalid);
}

// WriteChromaFile has to run before Level is called or a valid chroma level is applied; without
// the file, applying one returns kChromaFileMissing.
class ColourChromaFile : public settings_test::DriverDirectoryTest {
 protected:
  // Chroma blocks for levels 10..40 that saturate more with each level.
  void WriteChromaFile() {
    settings_test::Bytes file = settings_test::Header(kChromaKindText, kChromaKind, 0);
    for (double share : {0.1, 0.2, 0.3, 0.4}) settings_test::PutBlock(file, Saturating(share));
    Write(kChromaFileName, file);
  }
  static CurveBlock Level(int level) {
    CurveBlock curve;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(LoadChromaCurve(level, curve), 0);
    return curve;
  }
};

TEST_F(ColourChromaFile, DoubleChromaRunsLevel15FirstOnWhiteTablesOnly) {
  WriteChromaFile();
  const CurveBlock level15 = Level(15), level20 = Level(20);
  for (bool withWhite : {false, true}) {
    auto single = MakeTable(withWhite, colour_test::ScrambledNodeValue);
    auto twice = MakeTable(withWhite, colour_test::ScrambledNodeValue);
    auto applied = MakeTable(withWhite, colour_test::ScrambledNodeValue);
    ASSERT_EQ(ApplyChromaCurvesToTable(single.get(), nullptr, level20), 0);
    ASSERT_EQ(ApplyChromaCurvesToTable(twice.get(), &level15, level20), 0);
    // If one pass and two passes gave the same values, the comparison below could not tell them
    // apart.
    ASSERT_NE(single->data.values, twice->data.values);
    ASSERT_EQ(ApplyChromaToTable(applied.get(), 20, true), 0);
    EXPECT_EQ(applied->data.values, withWhite ? twice->data.values : single->data.values);

    auto plain = MakeTable(withWhite, colour_test::ScrambledNodeValue);
    ASSERT_EQ(ApplyChromaToTable(plain.get(), 20, false), 0);
    EXPECT_EQ(plain->data.values, single->data.values);
  }
}

TEST_F(ColourChromaFile, Codes) {
  auto table = MakeTable(false, colour_test::ScrambledNodeValue);
  EXPECT_EQ(ApplyChromaToTable(table.get(), 10, false), kChromaFileMissing);
  WriteChromaFile();
  EXPECT_EQ(ApplyChromaToTable(nullptr, 10, false), kChromaLevelOrTableInvalid);
  EXPECT_EQ(ApplyChromaToTable(table.get(), -1, false), kChromaLevelOrTableInvalid);
  EXPECT_EQ(ApplyChromaToTable(table.get(), 41, false), kChromaLevelOrTableInvalid);
  EXPECT_EQ(ApplyChromaToTable(table.get(), 40, false), 0);
}

}  // namespace
