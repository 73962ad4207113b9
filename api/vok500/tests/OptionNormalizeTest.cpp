// The normalisation of checked records: one row per case of the rules, and two properties over
// generated records.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "OptionRules.h"
#include "OptionTestSupport.h"
#include "platform/TestConfigDirectory.h"

namespace vok500 {
namespace {

using testing::Change;
using testing::Record;

// One case of the rules. Both functions are applied to a fresh default record: before sets up the
// input and after builds the complete expected record, so a field that after does not set must
// come out of NormalizeOptionRecord with its default value.
struct NormalizeRow {
  const char* name;
  Change before;
  Change after;
};

// Settings every case may clear, set away from their defaults.
void Busy(PrintOption& r) {
  // Print method and ink are left alone, so a default record with only these settings is the
  // colour-and-white DTG case (byPrintMethod 0, byInk 2). Rows call this first, because their own
  // assignments have to override it.
  r.byResolution = 5, r.byWhiteEnhance = 6, r.byWhiteEnhanceNonBleed = 3, r.byChoke = 4, r.bEcoMode = 1;
  r.bPause = 1, r.bFastMode = 0, r.bMultiple = 1, r.bMaterialBlack = 1, r.bTransColor = 1, r.colorTrans = 0x123456;
  r.bDivide = 1, r.byInkVolume = 7, r.byDoublePrint = 2, r.bBleedReduce = 1;
}

// In the second function of a row, the assignments after Busy are the fields that select the case
// plus those the rules change. The non-bleed enhancement is capped by the plain one: 3 stays under
// 6 in the first row, but drops to 1 in the second, where byWhiteEnhance is 1.
const std::vector<NormalizeRow> kRows = {
    {"DtgColourAndWhite", Busy,
     [](PrintOption& r) { Busy(r), r.byInkVolume = 10, r.byDoublePrint = 0, r.bBleedReduce = 0, r.byResolution = 1; }},
    {"DtgColourAndWhiteNonBleedAboveEnhancement",
     [](PrintOption& r) { r.byWhiteEnhance = 1, r.byWhiteEnhanceNonBleed = 3; },
     [](PrintOption& r) { r.byWhiteEnhance = 1, r.byWhiteEnhanceNonBleed = 1, r.byDoublePrint = 0, r.bBleedReduce = 0; }},
    {"DtgWhite",
     [](PrintOption& r) { Busy(r), r.byInk = 1; },
     [](PrintOption& r) {
       // White ink alone turns fast mode on, from 0 to 1, where the colour row below expects it
       // turned off.
       Busy(r), r.byInk = 1, r.byWhiteEnhance = 0, r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 1;
       r.bMultiple = 0, r.byInkVolume = 10, r.byDoublePrint = 0, r.bBleedReduce = 0, r.byWhiteEnhanceNonBleed = 0;
       // The DTG rows bring resolution 5 back to 1; the DTF rows further down keep the 5.
       r.byResolution = 1;
     }},
    {"DtgColour",
     [](PrintOption& r) { Busy(r), r.byInk = 0, r.bFastMode = 1; },
     [](PrintOption& r) {
       // Ink volume 7, double print 2 and bleed reduction are missing here because they survive
       // without white ink, unlike in the two kinds of DTG job above.
       Busy(r), r.byInk = 0, r.byWhiteEnhance = 0, r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 0;
       // Clearing the transparent colour also resets colorTrans from 0x123456 to its default, so
       // no stale colour stays behind the cleared flag.
       r.bTransColor = 0, r.colorTrans = 0x00FFFFFF, r.bDivide = 0, r.byWhiteEnhanceNonBleed = 0, r.byResolution = 1;
     }},
    {"DtgBlackFilmBit",
     [](PrintOption& r) { Busy(r), r.byInk = 3, r.uiReserved1 = kFilmRulesBit; },
     [](PrintOption& r) {
       // Ink 3 with the film bit ends like the colour row, and the bit itself must survive.
       Busy(r), r.byInk = 3, r.uiReserved1 = kFilmRulesBit, r.byWhiteEnhance = 0, r.byChoke = 0, r.bEcoMode = 0;
       r.bPause = 0, r.bFastMode = 0, r.bTransColor = 0, r.colorTrans = 0x00FFFFFF, r.bDivide = 0;
       r.byWhiteEnhanceNonBleed = 0, r.byResolution = 1;
     }},
    {"DtfColourAndWhite",
     [](PrintOption& r) { Busy(r), r.byPrintMethod = 2; },
     [](PrintOption& r) {
       Busy(r), r.byPrintMethod = 2, r.byDoublePrint = 0, r.byWhiteEnhanceNonBleed = 0, r.bFastMode = 1;
       r.bDivide = 0, r.bPause = 0, r.byWhiteEnhance = 0, r.bMaterialBlack = 0;
     }},
    {"DtfWhite",
     [](PrintOption& r) { Busy(r), r.byPrintMethod = 2, r.byInk = 1; },
     [](PrintOption& r) {
       // Compared with the DTF colour-and-white row, white alone also loses choke and eco mode and
       // has its ink volume raised from 7 to 10.
       Busy(r), r.byPrintMethod = 2, r.byInk = 1, r.byChoke = 0, r.bEcoMode = 0, r.byInkVolume = 10;
       r.byDoublePrint = 0, r.byWhiteEnhanceNonBleed = 0, r.bFastMode = 1, r.bDivide = 0, r.bPause = 0;
       r.byWhiteEnhance = 0, r.bMaterialBlack = 0;
     }},
    {"DtgColourAndWhiteFilmBit",
     [](PrintOption& r) { Busy(r), r.uiReserved1 = kFilmRulesBit; },
     [](PrintOption& r) {
       // The film bit changes the first row's outcome: both enhancements are cleared, while ink
       // volume 7, double print 2 and bleed reduction are kept.
       Busy(r), r.uiReserved1 = kFilmRulesBit, r.byWhiteEnhance = 0, r.byWhiteEnhanceNonBleed = 0, r.byResolution = 1;
     }},
};

TEST(Vok500OptionNormalize, EachCaseChangesItsFields) {
  for (const NormalizeRow& row : kRows) {
    SCOPED_TRACE(row.name);
    PrintOption record = Record(row.before);
    NormalizeOptionRecord(record);
    const PrintOption expected = Record(row.after);
    // Comparing all the bytes also catches a change to a field that no row mentions.
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  }
}

// Records near the edges of the check's ranges, from a fixed seed.
PrintOption Generated(std::mt19937& random) {
  // Repeating a value in the list raises its odds: {0, 0, 2} gives 0 two times in three. The list
  // must not be empty, since size() - 1 would wrap around. Each call advances the shared engine,
  // so adding or moving a pick changes the records that follow.
  auto pick = [&](std::initializer_list<int> values) {
    return *(values.begin() + std::uniform_int_distribution<size_t>(0, values.size() - 1)(random));
  };
  PrintOption r = DefaultPrintOption();
  r.byPrintMethod = static_cast<uint8_t>(pick({0, 0, 2}));
  r.byPlatenSize = static_cast<uint8_t>(pick({0, 2, 4, 7}));
  r.byInk = static_cast<uint8_t>(pick({0, 1, 2, 2, 3}));
  r.byResolution = static_cast<uint8_t>(pick({1, 2, 4, 5}));
  r.bEcoMode = pick({0, 1});
  r.byInkVolume = static_cast<uint8_t>(pick({1, 5, 10}));
  r.byDoublePrint = static_cast<uint8_t>(pick({0, 3}));
  r.byHighlight = static_cast<uint8_t>(pick({1, 3, 5, 9, 12, 13}));
  r.byMask = static_cast<uint8_t>(pick({1, 5}));
  r.byWhiteEnhance = static_cast<uint8_t>(pick({0, 1, 2, 3, 8, 16, 24}));
  r.byWhiteEnhanceNonBleed = static_cast<uint8_t>(pick({0, 1, 3}));
  r.bFastMode = pick({0, 1});
  r.bDivide = pick({0, 1});
  r.bPause = pick({0, 1});
  r.bMaterialBlack = pick({0, 1});
  r.bMultiple = pick({0, 1});
  r.bTransColor = pick({0, 1});
  r.byMinWhite = static_cast<uint8_t>(pick({0, 1, 2, 6}));
  r.byChoke = static_cast<uint8_t>(pick({0, 4, 10, 14}));
  r.bBleedReduce = pick({0, 1});
  r.uiReserved1 = static_cast<uint32_t>(pick({0, 0x10000, 0x20000, 0x30000}));
  r.byTransLayer = static_cast<uint8_t>(pick({0, 1}));
  return r;
}

TEST(Vok500OptionNormalize, IsIdempotentAndKeepsCheckedRecordsValid) {
  platform::TestConfigDirectory config;
  // The seed makes a reported record number reproducible with the same standard library; another
  // one may map the engine's output to different picks.
  std::mt19937 random(500);
  int passed = 0;
  for (int i = 0; i < 4000; ++i) {
    const PrintOption record = Generated(random);
    PrintOption once = record;
    NormalizeOptionRecord(once);
    PrintOption twice = once;
    NormalizeOptionRecord(twice);
    // This holds for records that fail the check as well, so it is tested before the check.
    ASSERT_EQ(std::memcmp(&once, &twice, sizeof once), 0) << "record " << i;
    // Only a record that passed beforehand has to pass afterwards; the others are not counted.
    if (CheckOptionRecord(record) == 0) {
      ++passed;
      ASSERT_EQ(CheckOptionRecord(once), 0) << "record " << i;
    }
  }
  // The generator reaches records that pass, so the second property is exercised.
  EXPECT_GT(passed, 100);
}

}  // namespace
}  // namespace vok500
