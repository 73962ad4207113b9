// The rules of page header 0x50 one by one, on a plain white-and-colour job.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Bytes.h"
#include "jobstream/PageHeader.h"
#include "jobstream/WireBytes.h"

namespace imgproc {
namespace {

// One rule as a change to the default job and the payload that must follow. Most cases differ from
// "Plain" in the few bytes their rule touches, so a failing case points to its rule.
struct PageHeaderCase {
  std::string name;
  // Works on the caller's objects by reference; the index is passed too because the divide rule
  // depends on it: 0 leaves byte 11 at 00, 1 sets it to 01.
  std::function<void(ZkImgProcessDescriptor&, ZkImgProcessParams&, PlaneGroup&, int& groupIndex)> setUp;
  // Hex text. Byte 3 follows the group's weight, byte 4 the compression, bytes 6 to 9 hold two
  // big-endian resolutions (02 58 is 600, 04 B0 is 1200), and bytes 11 and 12 hold a flag and its
  // span. Bytes 5 and 15 are zero in all cases.
  std::string expected;  // 16 bytes
};

void PrintTo(const PageHeaderCase& c, std::ostream* os) { *os << c.name; }

// Defaults: white job, 600 dpi, group g = 0 with white plane A once, v = 1, w = 0, group index 0.
std::vector<PageHeaderCase> Cases() {
  using D = ZkImgProcessDescriptor;
  using P = ZkImgProcessParams;
  using G = PlaneGroup;
  // Byte 1 is the white code: 0 for none, 1 for one plane once, 2 for one plane twice, 3 for two
  // planes, even though that case sets doubleMode 2 as well. Byte 10 passes pageOption through (7
  // gives 07) until another rule claims it: with multiple set and a colour group the same 7
  // becomes 02.
  return {
      {"Plain", [](D&, P&, G&, int&) {}, "00 01 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"ColourGroupWithoutWhite", [](D&, P&, G& g, int&) { g.colour = 1, g.whitePlaneA = kNoPlane; },
       "01 00 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"WithoutWhiteInkNoWhiteCode", [](D&, P& p, G&, int&) { p.whiteInk = 0; },
       "00 00 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"OnePlaneTwice", [](D&, P&, G& g, int&) { g.doubleMode = 2; },
       "00 02 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"TwoPlanes", [](D&, P&, G& g, int&) { g.whitePlaneB = 5, g.doubleMode = 2; },
       "00 03 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"OverrideMarksWhiteGroup",
       [](D& d, P& p, G& g, int&) { d.whiteGroupOverride = 1, p.whiteInk = 0, g.colour = 1; },
       "00 01 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"PassKey4Codes", [](D&, P& p, G& g, int&) { p.whitePassKey = 4, g.passIndex = 3, g.weight = 2; },
       "00 01 0C 02 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"PassKey4NeedsWhiteCode",
       [](D&, P& p, G& g, int&) { p.whitePassKey = 4, g.passIndex = 3, g.whitePlaneA = kNoPlane; },
       "00 00 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"Byte2Is3BForFilmQuality1", [](D& d, P& p, G&, int&) { d.printMethod = 2, p.qualityCode = 1; },
       "00 01 3B 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"Byte2Is3BForMethod1InkVolume0", [](D& d, P&, G&, int&) { d.printMethod = 1, d.inkVolumeCode = 0; },
       "00 01 3B 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"RunLengthCompressionAndResolutions",
       [](D& d, P& p, G&, int&) { d.compression = 1, p.horizontalResolution = 3, p.verticalResolution = 3; },
       "00 01 00 01 01 00 04 B0 04 B0 00 00 00 00 00 00"},
      {"PageOption", [](D&, P& p, G&, int&) { p.pageOption = 7; },
       "00 01 00 01 00 00 02 58 02 58 07 00 00 00 00 00"},
      {"MultipleWithColourGivesMode2",
       [](D& d, P& p, G& g, int&) { d.multiple = 1, p.pageOption = 7, g.colour = 1; },
       "01 01 00 01 00 00 02 58 02 58 02 00 00 00 00 00"},
      {"MultipleWithWhiteOnlyInkSetGivesMode2",
       [](D& d, P& p, G&, int&) { d.multiple = 1, p.pageOption = 7, d.inkSet = 1; },
       "00 01 00 01 00 00 02 58 02 58 02 00 00 00 00 00"},
      {"Method2Multiple", [](D& d, P&, G& g, int&) { d.printMethod = 2, d.multiple = 1, g.colour = 1; },
       "01 01 00 01 00 00 02 58 02 58 03 00 00 00 00 00"},
      {"Method2Quality2", [](D& d, P& p, G&, int&) { d.printMethod = 2, p.qualityCode = 2; },
       "00 01 00 01 00 00 02 58 02 58 0A 00 00 00 00 00"},
      {"Method2Quality0", [](D& d, P& p, G&, int&) { d.printMethod = 2, p.qualityCode = 0; },
       "00 01 00 01 00 00 02 58 02 58 02 00 00 00 00 00"},
      {"Method1InkVolume4", [](D& d, P&, G&, int&) { d.printMethod = 1, d.inkVolumeCode = 4; },
       "00 01 00 01 00 00 02 58 02 58 03 00 00 00 00 00"},
      {"PauseOnColourGroup", [](D&, P& p, G& g, int&) { p.pauseOn = 1, p.pauseSpan = 12, g.colour = 1; },
       "01 01 00 01 00 00 02 58 02 58 00 01 0C 00 00 00"},
      {"DivideOnLaterWhiteGroup",
       [](D&, P& p, G&, int& index) { p.divideOn = 1, p.divideSpan = 6, index = 1; },
       "00 01 00 01 00 00 02 58 02 58 00 01 06 00 00 00"},
      {"DivideNotOnFirstGroup", [](D&, P& p, G&, int&) { p.divideOn = 1, p.divideSpan = 6; },
       "00 01 00 01 00 00 02 58 02 58 00 00 00 00 00 00"},
      {"HalftoneMode5", [](D&, P& p, G&, int&) { p.halftoneMode = 5; },
       "00 01 00 01 00 00 02 58 02 58 00 00 00 01 00 00"},
      {"HalftoneMode4", [](D&, P& p, G&, int&) { p.halftoneMode = 4; },
       "00 01 00 01 00 00 02 58 02 58 00 00 00 05 00 00"},
      {"WhiteEnhanceOnColourJob",
       [](D& d, P& p, G& g, int&) {
         // Turns the white default into a colour-only job, so that bytes 11, 12 and 14 (01, 2D,
         // 01) come from whiteEnhance and not from a white plane.
         d.inkSet = 0, d.whiteEnhance = 2, p.whiteInk = 0, g.colour = 1, g.whitePlaneA = kNoPlane;
       },
       "01 00 00 01 00 00 02 58 02 58 00 01 2D 00 01 00"},
      {"PassKey3Steps", [](D&, P& p, G& g, int&) { p.whitePassKey = 3, g.passIndex = 1; },
       "00 01 00 01 00 00 02 58 02 58 00 00 00 00 0A 00"},
  };
}

class PageHeaderRules : public ::testing::TestWithParam<PageHeaderCase> {};

TEST_P(PageHeaderRules, Payload) {
  // Both blocks start value-initialised, so a case has to set only the fields its rule reads.
  ZkImgProcessDescriptor d{};
  ZkImgProcessParams p{};
  d.inkSet = 2;
  // Must not stay 0: with printMethod 1 that value alone puts 3B into byte 2, as one case shows.
  d.inkVolumeCode = 254;
  p.whiteInk = 1;
  // whitePlaneB and doubleMode keep the defaults of PlaneGroup; the cases for code 2 and 3 are the
  // ones that set them.
  PlaneGroup g;
  g.colour = 0;
  g.whitePlaneA = 4;
  g.weight = 1;
  int groupIndex = 0;
  // Has to run before JobSettings is put together, so that the payload is built from the changed
  // values.
  GetParam().setUp(d, p, g, groupIndex);
  auto payload = PageHeaderPayload(JobSettings{d, p, 1, 1}, g, groupIndex);
  // Both sides go through ToHex, so spacing cannot matter and a failure prints readable bytes.
  EXPECT_EQ(test::ToHex(std::vector<uint8_t>(payload.begin(), payload.end())),
            test::ToHex(test::Hex(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(Rules, PageHeaderRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PageHeaderCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // free of spaces and punctuation.
                           return info.param.name;
                         });

// The high byte is v / 256 rounded towards zero and the low byte the signed remainder. For -300
// that is -1 and -44, so FF D4, where plain two's complement would give FE D4; for -5 it is 0 and
// -5, so 00 FB. From 0 upwards both forms agree: 9600 is 37 * 256 + 128, so 25 80.
TEST(SignedBe16, ByteThenSignedRemainder) {
  uint8_t out[2];
  auto be16 = [&](int v) {
    StoreBe16Signed(out, v);
    return test::ToHex({out[0], out[1]});
  };
  EXPECT_EQ(be16(-300), "FF D4");
  EXPECT_EQ(be16(0), "00 00");
  EXPECT_EQ(be16(999), "03 E7");
  EXPECT_EQ(be16(9600), "25 80");
  EXPECT_EQ(be16(65535), "FF FF");
  EXPECT_EQ(be16(-5), "00 FB");
}

}  // namespace
}  // namespace imgproc
