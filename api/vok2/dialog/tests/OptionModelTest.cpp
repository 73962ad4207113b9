// The Vok-2 dialog's model without windows: the state byte, the rules that override a choice and
// give it back, the displays, Default, the write on OK, and the language map.
#include <gtest/gtest.h>

#include <cstring>

#include "DialogLanguage.h"
#include "OptionModel.h"
#include "Vok2TestRecords.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace vok2dialog::test {
namespace {

using vok2_test::Record;

constexpr uint32_t kOffers600 = 1;
constexpr uint32_t kAllowsNoMinWhite = 2;

TEST(StateByte, EachBitReadsAndWritesItsChoice) {
  struct Case {
    uint32_t byte;
    StateByte state;
  };
  const Case cases[] = {
      {0x00, {}},
      {0x01, {true, false, 0, false}},
      {0x02, {false, true, 0, false}},
      {0x04, {false, false, 10, false}},
      {0x10, {false, false, 13, false}},
      {0x80, {false, false, 0, true}},
      {0x8F, {true, true, 12, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    const uint32_t reserved1 = (c.byte << 24) | 0x00020304;
    const StateByte read = ReadStateByte(reserved1);
    EXPECT_EQ(read.keptMultiple, c.state.keptMultiple);
    EXPECT_EQ(read.kept600, c.state.kept600);
    EXPECT_EQ(read.keptHighlight, c.state.keptHighlight);
    EXPECT_EQ(read.hideFirstPlaten, c.state.hideFirstPlaten);
    // The lower bytes (caller kind, wide choke, extended white) and bit 6 are not the dialog's.
    EXPECT_EQ(WithStateByte(0x40020304, c.state), ((c.byte | 0x40) << 24) | 0x00020304);
  }
  // Kept highlights of 14 and above are not highlights: none is kept.
  EXPECT_EQ(ReadStateByte(0x14u << 24).keptHighlight, 0);
}

TEST(OptionModel, AHighlightAboveNineWaitsForTwoLayerWhite) {
  OptionModel model(Record([](PrintOption& r) {
                      r.byHighlight = 12;
                      r.uiReserved1 = 0x20000;  // extended white lets the check pass 12 without two layers
                    }),
                    0);
  EXPECT_EQ(model.Current().highlight, 9);
  EXPECT_EQ(model.HighlightRange().high, 9);
  model.SetDivide(true);
  EXPECT_EQ(model.Current().highlight, 12);
  EXPECT_EQ(model.HighlightRange().high, 13);
  model.SetDivide(false);
  EXPECT_EQ(model.Current().highlight, 9);

  // OK keeps 12 in the state byte, and the next dialog gives it back.
  PrintOption written = Record();
  ASSERT_TRUE(model.Write(written));
  EXPECT_EQ(+written.byHighlight, 9);
  OptionModel reopened(written, 0);
  reopened.SetDivide(true);
  EXPECT_EQ(reopened.Current().highlight, 12);

  // A highlight the user sets replaces the kept one.
  OptionModel moved(written, 0);
  moved.ChooseHighlight(4);
  moved.SetDivide(true);
  EXPECT_EQ(moved.Current().highlight, 4);
}

TEST(OptionModel, WhiteInkForcesTwelveHundredDpiAndGivesTheChoiceBack) {
  for (const uint32_t setupMode : {0u, kOffers600}) {
    SCOPED_TRACE(setupMode);
    OptionModel model(Record([](PrintOption& r) {
                        r.byInk = 0;
                        r.byResolution = 1;
                      }),
                      setupMode);
    model.ChooseResolution(false);
    const bool offered = setupMode == kOffers600;
    EXPECT_EQ(model.At1200(), !offered);
    model.ChooseInk(kEntryWhiteOnly);
    EXPECT_TRUE(model.At1200());
    model.ChooseResolution(false);  // refused while white is in use
    EXPECT_TRUE(model.At1200());
    model.ChooseInk(kEntryColourOnly);
    EXPECT_EQ(model.At1200(), !offered);
  }
  // With white in use the record holds 1200 dpi and the byte the 600-dpi choice.
  OptionModel model(Record([](PrintOption& r) { r.uiReserved1 = 0x02000000; }), kOffers600);
  EXPECT_TRUE(model.At1200());
  model.ChooseInk(kEntryBlackOnly);
  EXPECT_FALSE(model.At1200());
}

TEST(OptionModel, MinimumWhitenessRangesAndBackgroundBlack) {
  struct Case {
    uint8_t minWhite;
    uint32_t setupMode;
    bool special;
    Range range;
  };
  const Case cases[] = {
      {1, 0, false, {1, 2}},
      {2, kAllowsNoMinWhite, false, {0, 2}},
      {3, 0, true, {1, 6}},
      {0, kAllowsNoMinWhite, false, {0, 2}},
      {6, kAllowsNoMinWhite, true, {0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.minWhite));
    OptionModel model(Record([&](PrintOption& r) { r.byMinWhite = c.minWhite; }), c.setupMode);
    EXPECT_EQ(model.Current().specialMinWhite, c.special);
    EXPECT_EQ(model.MinWhiteRange().low, c.range.low);
    EXPECT_EQ(model.MinWhiteRange().high, c.range.high);
    model.ChooseMinWhiteKind(!c.special);
    EXPECT_EQ(model.Current().minWhite, 1);
    EXPECT_EQ(model.MinWhiteRange().high, c.special ? 2 : 6);
  }
  OptionModel model(Record([](PrintOption& r) { r.byMask = 5; }), 0);
  model.SetMaterialBlack(true);
  EXPECT_EQ(model.Current().mask, 3);
}

TEST(OptionModel, PrintTimeShowsQuarterPassesInThreeFormats) {
  struct Case {
    uint32_t passes;
    const char16_t* text;
  };
  for (const Case c : {Case{4, u"x 1"}, Case{6, u"x 1.5"}, Case{7, u"x 1.75"}, Case{8, u"x 2"}, Case{9, u"x 2.25"}}) {
    EXPECT_EQ(PrintTimeOfPasses(c.passes), c.text) << c.passes;
  }
  // The passes of the current choices, machine mode 1: colour at 1200 dpi 4; colour and white
  // with highlight 8 six white passes; with the pause four colour and six white.
  OptionModel model(Record([](PrintOption& r) { r.byHighlight = 8; }), 0);
  EXPECT_EQ(model.PrintTime(), u"x 1.5");
  model.Edit().pause = true;
  EXPECT_EQ(model.PrintTime(), u"x 2.5");
  model.ChooseInk(kEntryColourOnly);
  EXPECT_EQ(model.PrintTime(), u"x 1");
  model.ChooseInk(kEntryWhiteOnly);
  model.ChooseHighlight(6);
  EXPECT_EQ(model.PrintTime(), u"x 1.25");
  // The whiteness is table B of the highlight.
  EXPECT_EQ(model.Whiteness(), 450);
}

TEST(OptionModel, TheMultiplePassBoxIsForcedByABaseOfEight) {
  struct Base {
    bool at1200;
    uint8_t ink;
    int highlight;
    uint32_t count;
  };
  const Base bases[] = {
      {false, 0, 5, 2},  {true, 0, 5, 4},  {true, 3, 13, 4},  {true, 1, 5, 4},  {true, 1, 7, 5},
      {true, 1, 9, 6},   {true, 1, 10, 8}, {true, 2, 9, 6},   {true, 2, 12, 8}, {true, 2, 1, 4},
  };
  for (const Base& b : bases) {
    EXPECT_EQ(BasePassCount(b.at1200, b.ink, b.highlight), b.count) << int(b.ink) << " " << b.highlight;
  }
  EXPECT_TRUE(MultiplePassForced(8, false, false));
  EXPECT_FALSE(MultiplePassForced(8, true, false));
  EXPECT_FALSE(MultiplePassForced(8, false, true));
  EXPECT_FALSE(MultiplePassForced(6, false, false));

  // Unforced, the box shows the user's choice, and the print time follows it.
  OptionModel model(Record([](PrintOption& r) { r.byInk = 0; }), 0);
  EXPECT_FALSE(model.MultipleForced());
  model.ChooseMultiple(true);
  EXPECT_TRUE(model.MultipleShown());
  EXPECT_EQ(model.PrintTime(), u"x 2");
}

TEST(OptionModel, DefaultSetsTheStandardSettingsAndKeepsTheTransferBox) {
  for (const uint8_t layer : {0, 2}) {
    PrintOption record = Record([&](PrintOption& r) {
      r.byInk = 3;
      r.byResolution = 0;
      r.byHighlight = 9;
      r.bDivide = 1;
      r.byDivideSpan = 7;
      r.bMultiple = 1;
      r.bTransColor = 1;
      r.colorTrans = 0x123456;
      r.byChoke = 9;
      r.iBlackBalance = -4;
      r.bUniDirection = 1;
      r.byTransLayer = layer;
      r.uiCopies = 8;
    });
    OptionModel model(record, kOffers600);
    model.SetDefaults(record);
    PrintOption written = record;
    ASSERT_TRUE(model.Write(written));
    PrintOption expected = Record();  // the passing record holds the standard settings
    expected.byPlatenSize = 2;
    expected.byTransLayer = layer != 0 ? 1 : 0;
    std::memcpy(expected.szFileName, record.szFileName, sizeof record.szFileName);
    EXPECT_EQ(std::memcmp(&written, &expected, sizeof written), 0) << int(layer);
  }
}

TEST(OptionModel, OkWritesOnlyValidCopiesAndNeverTheNames) {
  PrintOption record = Record([](PrintOption& r) {
    vok2_test::SetText(r.szFileName, "/tmp/out.prn");
    vok2_test::SetText(r.szJobName, "Job");
    vok2_test::SetText(r.szTransFile, "/tmp/layer");
    r.byTransLayer = 2;
    r.uiReserved2 = 77;
    r.bTransColor = 1;
  });
  for (const uint32_t copies : {0u, 1000u}) {
    OptionModel model(record, 0);
    model.Edit().copies = copies;
    PrintOption written = record;
    EXPECT_FALSE(model.Write(written));
    EXPECT_EQ(std::memcmp(&written, &record, sizeof record), 0);
  }
  OptionModel model(record, 0);
  EXPECT_TRUE(model.Current().transLayer);
  model.Edit().copies = 999;
  model.ChooseInk(kEntryColourOnly);
  PrintOption written = record;
  ASSERT_TRUE(model.Write(written));
  EXPECT_EQ(+written.uiCopies, 999u);
  EXPECT_EQ(+written.byInk, 0);
  EXPECT_EQ(+written.byTransLayer, 1);
  // The transparent colour is a white-ink setting: without white it is written off.
  EXPECT_EQ(+written.bTransColor, 0);
  EXPECT_STREQ(written.szFileName, "/tmp/out.prn");
  EXPECT_STREQ(written.szJobName, "Job");
  EXPECT_STREQ(written.szTransFile, "/tmp/layer");
  EXPECT_EQ(+written.uiReserved2, 77u);
}

TEST(OptionModel, AHiddenFirstPlatenIsNeitherShownNorWritten) {
  OptionModel model(Record([](PrintOption& r) {
                      r.byPlatenSize = 0;
                      r.uiReserved1 = 0x80000000u;
                    }),
                    0);
  EXPECT_EQ(model.PlatenEntry(), 0);
  EXPECT_EQ(model.Current().platen, 1);
  model.ChoosePlatenEntry(3);
  PrintOption written = Record();
  ASSERT_TRUE(model.Write(written));
  EXPECT_EQ(+written.byPlatenSize, 4);
  EXPECT_EQ(written.uiReserved1 >> 24, 0x80u);
}

TEST(Vok2Language, SevenLanguagesByFullOrPrimaryId) {
  const platform::TestConfigDirectory config;
  platform::Registry registry;
  struct Case {
    uint32_t value;
    uint16_t language;
  };
  const Case cases[] = {
      {4, 2052},     {2052, 2052}, {7, 1031},  {1031, 1031}, {10, 3082},  {1034, 3082}, {12, 1036},
      {1036, 1036}, {16, 1040},   {1040, 1040}, {17, 1041},  {1041, 1041}, {9, 1033},   {1033, 1033},
      // The languages of the other libraries are not this library's.
      {18, 1033},   {1042, 1033}, {22, 1033}, {1046, 1033}, {25, 1033}, {31, 1033}, {1055, 1033},
  };
  EXPECT_EQ(ReadVok2Language(registry, kVok2ToolsKey), 1033);  // no value
  for (const Case& c : cases) {
    ASSERT_TRUE(registry.SetDword(kVok2ToolsKey, "SetupLangID", c.value));
    EXPECT_EQ(ReadVok2Language(registry, kVok2ToolsKey), c.language) << c.value;
  }
}

}  // namespace
}  // namespace vok2dialog::test
