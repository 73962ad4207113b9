// The shared pieces of the band-by-band job: band placement at the page's edges, the bitmap row
// conversion, the pure-white replacement and the live-handle registry.
#include "job/JobHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace apijob {
namespace {

struct PlaceCase {
  const char* name;
  int32_t lineCount;
  int32_t firstLine;
  bool ignored;
  int32_t placedLines;
  int32_t placedFirst;
  size_t skippedBytes;  // how far the data moved
};

// A page of 5 pixels (3 bytes each) by 10 lines.
constexpr int32_t kWidth = 5;
constexpr int32_t kHeight = 10;

const PlaceCase kPlaceCases[] = {
    {"Inside", 4, 2, false, 4, 2, 0},
    {"WholePage", 10, 0, false, 10, 0, 0},
    {"CutAbove", 4, -3, false, 1, 0, 3 * kWidth * 3},
    {"CutBelow", 4, 8, false, 2, 8, 0},
    {"CutBothSides", 14, -2, false, 10, 0, 2 * kWidth * 3},
    {"EndsAtTheTop", 3, -3, true, 0, 0, 0},
    {"StartsBelow", 3, 10, true, 0, 0, 0},
    // No int32 overflow of the first line plus the count.
    {"FarAbove", 5, INT32_MIN + 1, true, 0, 0, 0},
};

class BandPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BandPlacement, CutsTheBandToThePage) {
  const PlaceCase& c = GetParam();
  std::vector<uint8_t> band(static_cast<size_t>(c.lineCount) * kWidth * 3);
  const BandPlace place = PlaceBand(kWidth, kHeight, band.data(), c.lineCount, c.firstLine, 3);
  EXPECT_EQ(place.ignored, c.ignored);
  if (c.ignored) return;
  EXPECT_EQ(place.lineCount, c.placedLines);
  EXPECT_EQ(place.firstLine, c.placedFirst);
  EXPECT_EQ(place.data, band.data() + c.skippedBytes);
  // A band without data (blank lines) is cut the same way and keeps no pointer.
  const BandPlace blank = PlaceBand(kWidth, kHeight, nullptr, c.lineCount, c.firstLine, 3);
  EXPECT_EQ(blank.data, nullptr);
  EXPECT_EQ(blank.lineCount, c.placedLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandPlacement, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapRows, BottomUpBgrBecomesTopDownRgbKeepingTheStride) {
  // Two pixels wide: 6 bytes of pixels padded to a stride of 8; two rows, the bottom one first.
  const std::vector<uint8_t> rows = {
      1, 2, 3, 4, 5, 6, 0xEE, 0xEE,        // bottom row: BGR (1,2,3), (4,5,6)
      11, 12, 13, 14, 15, 16, 0xEE, 0xEE,  // top row
  };
  const std::vector<uint8_t> expected = {
      13, 12, 11, 16, 15, 14, 0, 0,  // top row first, red first
      3, 2, 1, 6, 5, 4, 0, 0,
  };
  EXPECT_EQ(TopDownRgbOfBottomUpBgr(rows, 2, 2), expected);
}

TEST(PureWhite, OnlyPixelsWhiteInAllThreeColoursBecome254) {
  std::vector<uint8_t> rgba = {255, 255, 255, 0,   255, 255, 254, 255,  //
                               255, 255, 255, 255, 0,   0,   0,   255};
  ReplacePureWhitePixels(rgba.data(), 3);  // the fourth pixel is not part of the call
  const std::vector<uint8_t> expected = {254, 254, 254, 0,   255, 255, 254, 255,  //
                                         254, 254, 254, 255, 0,   0,   0,   255};
  EXPECT_EQ(rgba, expected);
}

TEST(LiveHandles, AHandleIsLiveFromRegisterToItsOneUnregister) {
  struct Handle {
    int marker = 7;
  };
  LiveHandleRegistry<Handle> registry;
  Handle handle;
  Handle other;
  EXPECT_FALSE(registry.IsLive(&handle));
  registry.Register(&handle);
  EXPECT_TRUE(registry.IsLive(&handle));
  EXPECT_FALSE(registry.IsLive(&other));
  EXPECT_FALSE(registry.IsLive(nullptr));
  EXPECT_TRUE(registry.IsLive(&handle, [](const Handle& h) { return h.marker == 7; }));
  EXPECT_FALSE(registry.IsLive(&handle, [](const Handle& h) { return h.marker == 8; }));
  EXPECT_TRUE(registry.Unregister(&handle));
  EXPECT_FALSE(registry.Unregister(&handle));
  EXPECT_FALSE(registry.IsLive(&handle));
}

}  // namespace
}  // namespace apijob
