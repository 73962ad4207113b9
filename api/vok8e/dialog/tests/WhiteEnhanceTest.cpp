// The white enhance and its white/colour border: the cap the highlight's headroom sets, the tick
// labels it enables, the half-level value box, the border that follows the enhance, and DTF,
// which disables them all and leaves their values alone.
#include <gtest/gtest.h>

#include "Vok8eDialogFixture.h"

namespace vok8dialog::test {
namespace {

class Vok8eWhiteEnhanceTest : public Vok8eDialogTest {};

// How many of the tick labels "2" to "12" are enabled.
int EnabledTicks(Driver& d) {
  int enabled = 0;
  for (int tick : kWhiteEnhanceTicks) enabled += d.Enabled(tick) ? 1 : 0;
  return enabled;
}

TEST_F(Vok8eWhiteEnhanceTest, TheCapIsTwiceTheHighlightsHeadroom) {
  // Each record starts at the most white enhance the option check lets through (by its highlight
  // and its two layers), which the dialog caps further by the resolution's highlight limit.
  const struct {
    const char* name;
    uint8_t resolution;
    bool twoLayers;
    uint8_t highlight, start;
    int cap, ticks;
  } cases[] = {
      // 1200 x 1200 without two layers: limit 9.
      {"1200 x 1200, highlight 5", 1, false, 5, 8, 8, 2},
      {"1200 x 1200, highlight 1", 1, false, 1, 16, 16, 4},
      {"1200 x 1200, highlight 9", 1, false, 9, 0, 0, 0},
      // With two layers the limit is 13.
      {"two layers, highlight 1", 1, true, 1, 24, 24, 6},
      {"two layers, highlight 3", 1, true, 3, 20, 20, 5},
      // HQ: limit 5; 1200 x 900: 3; 1200 x 600: 1.
      {"HQ, highlight 3", 4, false, 3, 12, 4, 1},
      {"1200 x 900, highlight 1", 2, false, 1, 16, 4, 1},
      {"1200 x 600, highlight 1", 3, false, 1, 16, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vok8ePrintOption record = ERecord(kDtg, kBoth);
    record.byResolution = c.resolution;
    record.bDivide = c.twoLayers ? 1 : 0;
    record.byHighlight = c.highlight;
    record.byWhiteEnhance = c.start;
    ASSERT_EQ(Vok8eCheckOption(record), 0);
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), c.cap);
                    EXPECT_EQ(EnabledTicks(d), c.ticks);
                    EXPECT_TRUE(d.Enabled(kWhiteEnhanceTickZero));
                    EXPECT_TRUE(d.Enabled(kWhiteEnhance));
                    d.Click(kOk);
                  }),
              1);
    EXPECT_EQ(record.byWhiteEnhance, c.cap);
  }
}

TEST_F(Vok8eWhiteEnhanceTest, TwelveDropsToEightUnderHighlightFiveAndShowsFour) {
  // Twelve is allowed with two layers of white; without them 1200 x 1200 and highlight 5 leave a
  // cap of 8.
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byHighlight = 5;
  record.bDivide = 1;
  record.byWhiteEnhance = 12;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 12);
                  EXPECT_EQ(d.Text(kWhiteEnhanceValue), u"6");
                  d.Click(kDivide);
                  EXPECT_TRUE(d.Checked(kPlain));
                  EXPECT_TRUE(d.Enabled(1066));  // "2"
                  EXPECT_TRUE(d.Enabled(1067));  // "4"
                  for (int tick : {1068, 1096, 1097, 1098}) EXPECT_FALSE(d.Enabled(tick)) << tick;
                  EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 8);
                  EXPECT_EQ(d.Text(kWhiteEnhanceValue), u"4");
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(record.byWhiteEnhance, 8);
  EXPECT_EQ(Field(record.bDivide), 0);
  EXPECT_EQ(Vok8eCheckOption(record), 0);
}

TEST_F(Vok8eWhiteEnhanceTest, ValueBoxShowsHalfLevels) {
  const std::pair<int, const char16_t*> cases[] = {{0, u"0"}, {1, u"0.5"}, {7, u"3.5"}, {8, u"4"}, {13, u"6.5"}};
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byHighlight = 1;
  record.bDivide = 1;  // cap 24
  Run(record, [&](Driver& d) {
    for (const auto& [position, text] : cases) {
      d.DragThumb(kWhiteEnhance, position);
      EXPECT_EQ(d.Text(kWhiteEnhanceValue), text) << position;
    }
    d.Click(kCancel);
  });
}

TEST_F(Vok8eWhiteEnhanceTest, TheBorderFollowsTheEnhance) {
  const struct {
    int enhance;
    bool borderEnabled, tickTwo, tickThree;
    int border;
  } cases[] = {
      {0, false, false, false, 0},
      {1, true, false, false, 1},
      {2, true, true, false, 2},
      {3, true, true, true, 3},
      {6, true, true, true, 3},
  };
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byHighlight = 1;
  record.bDivide = 1;
  record.byWhiteEnhance = 6;
  record.byWhiteEnhanceNonBleed = 3;
  Run(record, [&](Driver& d) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.enhance);
      // Each step starts from the border at 3, where the enhance allows it; a lower enhance takes
      // the border down to it.
      d.DragThumb(kWhiteEnhance, 6);
      d.DragThumb(kBorder, 3);
      d.DragThumb(kWhiteEnhance, c.enhance);
      for (int id : {kBorderLabel, kBorder, kBorderValue, kBorderTicks[0], kBorderTicks[1]}) {
        EXPECT_EQ(d.Enabled(id), c.borderEnabled) << id;
      }
      EXPECT_EQ(d.Enabled(kBorderTicks[2]), c.tickTwo);
      EXPECT_EQ(d.Enabled(kBorderTicks[3]), c.tickThree);
      EXPECT_EQ(Bar(d, kBorder).GetPos(), c.border);
      EXPECT_EQ(d.Text(kBorderValue), Number(c.border));
    }
    d.Click(kCancel);
  });
}

TEST_F(Vok8eWhiteEnhanceTest, ARaisedHighlightLowersTheEnhanceAndAChangedResolutionToo) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byHighlight = 1;
  record.bDivide = 1;
  record.byWhiteEnhance = 20;
  record.byWhiteEnhanceNonBleed = 3;
  Run(record, [](Driver& d) {
    EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 20);
    d.DragThumb(kHighlight, 7);  // cap 2 x (13 - 7)
    EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 12);
    EXPECT_EQ(d.Text(kWhiteEnhanceValue), u"6");
    d.Click(k900);  // highlight 3, cap 0
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 3);
    EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 0);
    EXPECT_EQ(EnabledTicks(d), 0);
    EXPECT_FALSE(d.Enabled(kBorder));
    d.Click(kCancel);
  });
}

TEST_F(Vok8eWhiteEnhanceTest, DtfDisablesTheEnhanceAndTheBorderAndKeepsTheirValues) {
  Vok8ePrintOption record = ERecord(kDtg, kBoth);
  record.byHighlight = 5;
  record.byWhiteEnhance = 7;
  record.byWhiteEnhanceNonBleed = 2;
  EXPECT_EQ(Run(record,
                [](Driver& d) {
                  d.Click(kVok8eMethodDtf);
                  // The DTF highlight limit would allow more; the values stay as they are.
                  d.DragThumb(kHighlight, 13);
                  const int disabled[] = {kWhiteEnhanceLabel, kWhiteEnhance, kWhiteEnhanceValue, kWhiteEnhanceTickZero,
                                          1066, 1067, 1068, 1096, 1097, 1098, kBorderLabel, kBorder, kBorderValue,
                                          1279, 1280, 1281, 1282};
                  for (int id : disabled) EXPECT_FALSE(d.Enabled(id)) << id;
                  EXPECT_EQ(Bar(d, kWhiteEnhance).GetPos(), 7);
                  EXPECT_EQ(d.Text(kWhiteEnhanceValue), u"3.5");
                  EXPECT_EQ(Bar(d, kBorder).GetPos(), 2);
                  d.Click(kOk);
                }),
            1);
  EXPECT_EQ(record.byPrintMethod, kDtf);
  EXPECT_EQ(record.byWhiteEnhance, 7);
  EXPECT_EQ(record.byWhiteEnhanceNonBleed, 2);
}

}  // namespace
}  // namespace vok8dialog::test
