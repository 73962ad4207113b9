// The Zub5 preview kernels cell by cell, and the choice of kernel.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "PreviewTables.h"
#include "Zk5Kernels.h"
#include "Zub5PreviewTables.h"

namespace zub5 {
namespace {

using Cell = std::array<int, 4>;  // blue, green, red, opacity

// Tags that let a table row name its renderer as data; RunKernel maps each one to a single call. A
// new tag needs its own case there: the switch has no default, so a tag without one would leave
// the preset 1, 2, 3, 4 as the result.
enum class K { Only600, Only1200, Opacity600, Opacity1200, Shade600, Shade600Dim, Shade1200, Tint1200 };

// Renders a one-cell row with the given kernel and returns the cell. The garment colour reaches
// only the tint kernel; the others take no such argument.
Cell RunKernel(K kernel, std::array<uint8_t, 4> cmyk, int white, uint32_t garment = 0) {
  // Preset to values that differ from one another, so a channel the kernel fails to write shows up
  // in the comparison.
  uint8_t out[4] = {1, 2, 3, 4};
  const uint8_t w = static_cast<uint8_t>(white);
  // A missing plane and a plane holding 0 are different inputs. For counts 10, 20, 30, 5 the tint
  // kernel without a plane must give the colour-only cell 2, 0, 3, 223, while a white count of 0
  // under Opacity600 must give 255, 255, 255 with opacity 0.
  const uint8_t* wp = white < 0 ? nullptr : &w;
  switch (kernel) {
    case K::Only600: RenderColorOnly600(out, cmyk.data(), wp, 1); break;
    case K::Only1200: RenderColorOnly1200(out, cmyk.data(), wp, 1); break;
    case K::Opacity600: RenderWhiteOpacity600(out, cmyk.data(), wp, 1); break;
    case K::Opacity1200: RenderWhiteOpacity1200(out, cmyk.data(), wp, 1); break;
    case K::Shade600: RenderWhiteShade600(out, cmyk.data(), wp, 1); break;
    case K::Shade600Dim: RenderWhiteShade600Dim(out, cmyk.data(), wp, 1); break;
    case K::Shade1200: RenderWhiteShade1200(out, cmyk.data(), wp, 1); break;
    case K::Tint1200: RenderGarmentTint1200(out, cmyk.data(), wp, 1, garment); break;
  }
  return {out[0], out[1], out[2], out[3]};
}

struct KernelCase {
  const char* what;
  K kernel;
  // Dot counts in the order cyan, magenta, yellow, black; 64 is full ink, so the curves are read
  // at 0 to 64 inclusive.
  std::array<uint8_t, 4> cmyk;
  int white;  // -1: no white plane
  // Blue sits in bits 16 to 23, green in 8 to 15 and red in the low byte: 0x332211 with no white
  // opacity must come out as the cell 0x33, 0x22, 0x11. Rows for kernels that take no garment
  // leave it 0.
  uint32_t garment;
  Cell expected;
};

// Expected cells worked out from the listed curves and the colour table, independently of the
// renderers. Inputs are chosen so that most kernels give different cells for them.
const KernelCase kCases[] = {
    {"full cyan at 600 dpi uses tone index 31", K::Only600, {64, 0, 0, 0}, -1, 0, {255, 190, 0, 180}},
    {"mixed colour only 600", K::Only600, {10, 20, 30, 5}, -1, 0, {2, 0, 2, 210}},
    {"mixed colour only 1200", K::Only1200, {10, 20, 30, 5}, -1, 0, {2, 0, 3, 223}},
    {"no ink colour only", K::Only1200, {0, 0, 0, 0}, -1, 0, {255, 255, 255, 0}},
    {"no ink takes the white curve at the raw count", K::Opacity600, {0, 0, 0, 0}, 10, 0, {255, 255, 255, 116}},
    {"white 64 alone is opaque white", K::Opacity600, {0, 0, 0, 0}, 64, 0, {255, 255, 255, 255}},
    {"white 64 alone is opaque white on black", K::Shade1200, {0, 0, 0, 0}, 64, 0, {255, 255, 255, 255}},
    {"ink over white 600", K::Opacity600, {10, 20, 30, 5}, 40, 0, {48, 46, 51, 242}},
    {"ink without white has no opacity", K::Opacity600, {10, 20, 30, 5}, 0, 0, {255, 255, 255, 0}},
    {"ink over white 1200", K::Opacity1200, {10, 20, 30, 5}, 40, 0, {30, 30, 30, 242}},
    {"1200 density of a count past full ink", K::Opacity1200, {60, 10, 0, 20}, 40, 0, {29, 28, 29, 242}},
    {"shade 600", K::Shade600, {10, 20, 30, 5}, 40, 0, {49, 48, 49, 242}},
    {"dimmed below full ink", K::Shade600Dim, {10, 20, 30, 5}, 40, 0, {54, 53, 54, 242}},
    {"dimmed leaves full ink at 255", K::Shade600Dim, {0, 40, 10, 40}, 64, 0, {19, 10, 18, 255}},
    {"dimmed without ink", K::Shade600Dim, {0, 0, 0, 0}, 10, 0, {255, 255, 255, 116}},
    {"shade 1200", K::Shade1200, {10, 20, 30, 5}, 40, 0, {36, 36, 37, 242}},
    {"shade 1200 past full ink", K::Shade1200, {60, 10, 0, 20}, 40, 0, {36, 35, 36, 242}},
    {"tint: white look-up", K::Tint1200, {0, 0, 0, 0}, 10, 0x332211, {255, 255, 255, 145}},
    {"tint: no white opacity shows the garment", K::Tint1200, {20, 0, 0, 0}, 0, 0x332211, {0x33, 0x22, 0x11, 0}},
    {"tint: white over black", K::Tint1200, {20, 0, 0, 0}, 32, 0, {217, 175, 71, 241}},
    {"tint: mixed over a colour", K::Tint1200, {20, 30, 10, 3}, 40, 0x102030, {27, 25, 27, 245}},
    {"white kernels without a white plane draw colour only", K::Shade600Dim, {64, 0, 0, 0}, -1, 0, {255, 190, 0, 180}},
    {"tint without a white plane draws colour only", K::Tint1200, {10, 20, 30, 5}, -1, 0x332211, {2, 0, 3, 223}},
};

// Uses EXPECT, so one wrong cell does not hide the rows after it; the row's text tells which one
// failed.
TEST(Zk5Kernels, CellsFromSyntheticPlanes) {
  for (const KernelCase& c : kCases) {
    EXPECT_EQ(RunKernel(c.kernel, c.cmyk, c.white, c.garment), c.expected) << c.what;
  }
}

// The listed colours the worked cells depend on.
TEST(Zk5Kernels, ColourTableHoldsTheListedEntries) {
  // Copies the three bytes behind the returned pointer into an array, because comparing pointers
  // would compare addresses and not colours.
  const auto at = [](int c, int m, int y) {
    const uint8_t* v = printfile::CubeColour(kZub5ColourCube, c, m, y);
    return std::array<int, 3>{v[0], v[1], v[2]};
  };
  // If one of these entries changes, the expected cells in kCases have to be worked out again; a
  // failure here points to the table and not to a renderer.
  EXPECT_EQ(at(31, 0, 0), (std::array<int, 3>{75, 209, 255}));
  EXPECT_EQ(at(16, 16, 16), (std::array<int, 3>{63, 63, 63}));
  EXPECT_EQ(at(32, 32, 0), (std::array<int, 3>{42, 0, 255}));
  EXPECT_EQ(kCurveK600[63], 252);
  // Full ink reads index 64, so the curve needs 65 entries, not 64.
  EXPECT_EQ(kCurveK600[64], 255);
}

// Checks the selection alone, without drawing; the cells test calls the renderers directly and
// never goes through ChooseKernel.
TEST(Zk5Kernels, ChoiceTable) {
  struct Row {
    int yResolution;
    bool whitePlane;
    int planeMode;
    bool whiteShade;
    uint8_t byte12;
    KernelId expected;
  };
  // The rows fix the precedence. A missing white plane or plane mode 1 gives colour only, whatever
  // the shade flag and byte 12 say. Otherwise a cleared shade flag gives the opacity kernel, again
  // whatever byte 12 holds. Only with shade set does byte 12 matter: 1 picks the dimmed kernel at
  // 600 and the garment tint at 1200, 0 the plain shade.
  const Row rows[] = {
      {600, false, 2, true, 1, KernelId::ColorOnly600},
      {1200, false, 2, true, 1, KernelId::ColorOnly1200},
      // A colour-only job draws colour only even with white rasters in the file.
      {600, true, 1, true, 1, KernelId::ColorOnly600},
      {1200, true, 1, false, 0, KernelId::ColorOnly1200},
      {600, true, 2, false, 1, KernelId::WhiteOpacity600},
      {1200, true, 2, false, 0, KernelId::WhiteOpacity1200},
      {600, true, 2, true, 1, KernelId::WhiteShade600Dim},
      {600, true, 2, true, 0, KernelId::WhiteShade600},
      {1200, true, 2, true, 1, KernelId::GarmentTint1200},
      {1200, true, 2, true, 0, KernelId::WhiteShade1200},
      // Any resolution but 1200 draws with the 600-dpi kernels.
      {300, true, 2, true, 0, KernelId::WhiteShade600},
      {2400, false, 2, true, 0, KernelId::ColorOnly600},
  };
  for (const Row& r : rows) {
    KernelChoice choice;
    choice.yResolution = r.yResolution;
    choice.whitePlane = r.whitePlane;
    choice.planeMode = r.planeMode;
    choice.whiteShade = r.whiteShade;
    choice.driverByte12 = r.byte12;
    // Byte 12 is widened to int for the message, since a uint8_t would be streamed as a character.
    EXPECT_EQ(ChooseKernel(choice), r.expected)
        << r.yResolution << " white " << r.whitePlane << " mode " << r.planeMode << " shade " << r.whiteShade
        << " byte12 " << int{r.byte12};
  }
}

}  // namespace
}  // namespace zub5
