/*
 * Checks how parameter text becomes five plane records and one band record, and which file, if
 * any, each type loads. The position of a line decides its target: the first five go to the
 * planes, the sixth to the bands. The text passes through a real file because the reader takes an
 * open FILE. Later tests cover the choice of file, the defaults of type 2, loads that give
 * nothing, and the files the build generates.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "SettingFileFixtures.h"
#include "halftone/MaskDiffusionParameters.h"

namespace imgproc {
namespace {

// Comparing bytes equals comparing values only while the struct has no padding.
bool operator==(const MaskPlaneParameters& a, const MaskPlaneParameters& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

const MaskPlaneParameters kZero{};

class MaskDiffusionParameterFiles : public settings_test::DriverDirectoryTest {
 protected:
  MaskDiffusionParameters Read(const std::string& text) {
    const std::string path = Write("p.zkbh", text);
    std::FILE* file = std::fopen(path.c_str(), "r");
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(file, nullptr);
    const MaskDiffusionParameters p = ReadMaskDiffusionParameters(file);
    std::fclose(file);
    return p;
  }
};

// The seventh line must change nothing, as the sixth has already filled the bands.
TEST_F(MaskDiffusionParameterFiles, SixLinesFillFivePlanesAndTheBands) {
  const MaskDiffusionParameters p = Read(
      "1,2,3,4,5,6,7,8\n11,12,13,14,15,16,17,18\n21,22,23,24,25,26,27,28\n"
      "31,32,33,34,35,36,37,38\n-1,-2,-3,-4,-5,-6,-7,-8\n128,80,3,5\n9,9,9,9,9,9,9,9\n");
  for (int plane = 0; plane < 4; ++plane) {
    const auto b = static_cast<int16_t>(10 * plane);
    // The extra parentheses keep the commas of the braced value inside a single macro argument.
    EXPECT_TRUE(
        (p.planes[plane] == MaskPlaneParameters{static_cast<int16_t>(b + 1), static_cast<int16_t>(b + 2),
                                                static_cast<int16_t>(b + 3), static_cast<int16_t>(b + 4),
                                                static_cast<int16_t>(b + 5), static_cast<int16_t>(b + 6),
                                                static_cast<int16_t>(b + 7), static_cast<int16_t>(b + 8)}))
        << plane;
  }
  EXPECT_TRUE((p.planes[4] == MaskPlaneParameters{-1, -2, -3, -4, -5, -6, -7, -8}));
  EXPECT_EQ(p.bands.p1, 128);
  EXPECT_EQ(p.bands.p2, 80);
  EXPECT_EQ(p.bands.p3, 3);
  EXPECT_EQ(p.bands.p4, 5);
}

TEST_F(MaskDiffusionParameterFiles, CommentsUseUpTheirSlotAndMissingValuesStayZero) {
  // Line 2 is a comment, line 3 stops after three numbers, line 4 is not a number at all, the
  // file ends before plane 4 and the bands.
  const MaskDiffusionParameters p = Read("1,2,3,4,5,6,7,8\n#7,7,7,7,7,7,7,7\n 5, 6,7;8\nabc\n");
  EXPECT_TRUE((p.planes[0] == MaskPlaneParameters{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(p.planes[1] == kZero);
  EXPECT_TRUE((p.planes[2] == MaskPlaneParameters{5, 6, 7, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.planes[3] == kZero);
  EXPECT_TRUE(p.planes[4] == kZero);
  EXPECT_EQ(p.bands.p1, 0);
  EXPECT_EQ(p.bands.p4, 0);

  // A leading colon marks a comment too, and empty lines also use up slots: the ones land in plane
  // 3 because three lines precede them, and 7,7,7,7 is a seventh line.
  const MaskDiffusionParameters colon = Read(":1,2\n:\n\n1,1,1,1,1,1,1,1\n\n:x\n7,7,7,7\n");
  EXPECT_TRUE(colon.planes[0] == kZero);
  EXPECT_TRUE((colon.planes[3] == MaskPlaneParameters{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(colon.bands.p1, 0);  // the sixth line was the comment
}

// Plane values keep their low 16 bits, so 70000 becomes 70000 - 65536 = 4464. In the bands p3 and
// p4 keep only 8 bits: 259 becomes 3 and -1 becomes 255.
TEST_F(MaskDiffusionParameterFiles, ValuesKeepTheirLowBitsAndLongLinesTakeSeveralSlots) {
  const std::string longLine = std::string(300, ' ') + "9,9,9,9,9,9,9,9\n";
  const MaskDiffusionParameters p =
      Read("65536,65535,32768,-32769,70000,1,2,3\n" + longLine + "1,1,1,1,1,1,1,1\n,\n1,-1,259,-1\n");
  EXPECT_TRUE((p.planes[0] == MaskPlaneParameters{0, -1, -32768, 32767, 4464, 1, 2, 3}));
  // 259 characters of blanks are read as one line, the rest of the line as the next.
  EXPECT_TRUE(p.planes[1] == kZero);
  // The remaining 41 blanks and the nines make up the third slot, which moves the ones to plane 3
  // and the lone comma to plane 4.
  EXPECT_TRUE((p.planes[2] == MaskPlaneParameters{9, 9, 9, 9, 9, 9, 9, 9}));
  EXPECT_TRUE((p.planes[3] == MaskPlaneParameters{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(p.planes[4] == kZero);
  EXPECT_EQ(p.bands.p1, 1);
  EXPECT_EQ(p.bands.p2, -1);
  EXPECT_EQ(p.bands.p3, 3);
  EXPECT_EQ(p.bands.p4, 255);
}

// The t1 of plane 0 tells which file was read. Types 3 and 5 choose by the white flag and ignore
// the path, even with a 1 before it; type 2 reads the path with 1 and uses its defaults with 0.
TEST_F(MaskDiffusionParameterFiles, EachTypeFindsItsFile) {
  Write("Duvidu_HR_WCMYK.zkbh", "1,1,1,1,1,1,1,1\n");
  Write("Duvidu_HR_CO.zkbh", "2,2,2,2,2,2,2,2\n");
  const std::string own = Write("own.zkbh", "3,3,3,3,3,3,3,3\n");
  for (int32_t type : {3, 5}) {
    EXPECT_EQ(LoadMaskDiffusionParameters(type, true, 1, own.c_str())->planes[0].t1, 1) << type;
    EXPECT_EQ(LoadMaskDiffusionParameters(type, false, 0, "")->planes[0].t1, 2) << type;
  }
  EXPECT_EQ(LoadMaskDiffusionParameters(2, true, 1, own.c_str())->planes[0].t1, 3);
  const auto defaults = LoadMaskDiffusionParameters(2, false, 0, nullptr);
  ASSERT_TRUE(defaults);
  for (const MaskPlaneParameters& plane : defaults->planes) {
    EXPECT_TRUE((plane == MaskPlaneParameters{0, 0, 0, 1023, 1023, 1023, 0, 388}));
  }
  EXPECT_EQ(defaults->bands.p1, 128);
  EXPECT_EQ(defaults->bands.p2, 80);
  EXPECT_EQ(defaults->bands.p3, 3);
  EXPECT_EQ(defaults->bands.p4, 5);
}

TEST_F(MaskDiffusionParameterFiles, FilesThatCannotBeOpenedOrNamedGiveNothing) {
  EXPECT_FALSE(LoadMaskDiffusionParameters(2, false, 1, PathOf("missing.zkbh").c_str()));
  EXPECT_FALSE(LoadMaskDiffusionParameters(2, false, 1, nullptr));
  EXPECT_FALSE(LoadMaskDiffusionParameters(3, true, 0, ""));
  EXPECT_FALSE(LoadMaskDiffusionParameters(5, false, 0, ""));

  // A path field of 260 bytes without its NUL, although its first bytes name a file that exists.
  const std::string own = Write("own.zkbh", "3,3,3,3,3,3,3,3\n");
  // Slashes pad the front so that the path ends on the very last byte and leaves no room for a
  // NUL; own may be at most 260 characters long.
  char field[260];
  std::memset(field, '/', sizeof field);
  std::memcpy(field + sizeof field - own.size(), own.data(), own.size());
  EXPECT_FALSE(LoadMaskDiffusionParameters(2, false, 1, field));
  field[sizeof field - 1] = '\0';
  EXPECT_FALSE(LoadMaskDiffusionParameters(2, false, 1, field));  // cut short: "...own.zkb"
}

TEST(MaskDiffusionGeneratedFiles, HoldFiveColourAndWhiteLinesAndTheBands) {
  for (const char* name : {"Duvidu_HR_WCMYK.zkbh", "Duvidu_HR_CO.zkbh"}) {
    std::FILE* file = std::fopen((std::string(DUVIDU_BUILD_DRIVER_DIR) + "/" + name).c_str(), "r");
    ASSERT_NE(file, nullptr) << name;
    const MaskDiffusionParameters p = ReadMaskDiffusionParameters(file);
    std::fclose(file);
    for (int plane = 0; plane < 4; ++plane) {
      EXPECT_TRUE((p.planes[plane] == MaskPlaneParameters{700, 350, 100, 1023, 682, 341, 0, 388})) << name;
    }
    // With three equal thresholds, an error that reaches one reaches the largest dot first, so
    // these numbers give plane 4 no middle dot sizes by threshold.
    EXPECT_TRUE((p.planes[4] == MaskPlaneParameters{0, 0, 0, 1023, 1023, 1023, 0, 388})) << name;
    EXPECT_EQ(p.bands.p1, 128);
    EXPECT_EQ(p.bands.p2, 80);
    EXPECT_EQ(p.bands.p3, 3);
    EXPECT_EQ(p.bands.p4, 5);
  }
}

}  // namespace
}  // namespace imgproc
