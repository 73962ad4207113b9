/*
 * Checks the mask diffusion engine against a slow pixel-by-pixel model, then tests plane-group
 * counters, reset, threads, mean dot energy, creation and row ends on the engine alone. Model and
 * engine get the same input lines in the same grouping of planes, and bytes, error rows and
 * counters are compared after each line. Both carry errors and counters from line to line, so a
 * pass left out on one side changes what follows for that group. The fixture sets the driver
 * directory before each test, because types 3 and 5 look up their parameter files there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HalftoneTestSupport.h"
#include "halftone/HalftoneMasks.h"
#include "halftone/HalftoneNoiseTables.h"
#include "halftone/MaskDiffusion.h"

namespace imgproc {
namespace {

using halftone_test::EnginePtr;
using halftone_test::InputLine;
using halftone_test::OutputLine;
using halftone_test::SampleSource;

// Maps a plane number to its index in samplePlanes and bytePlanes: plane 1 reads and writes entry
// 2, plane 2 entry 3 and plane 3 entry 1.
constexpr int kLineOf[5] = {0, 2, 3, 1, 4};

// A plain model of the method, written pixel by pixel as the method is described: all planes of a
// group take each pixel in turn, masks are read through their orientation, every step wraps to
// 16 bits. The engine must give the same bytes and the same error rows.
class ReferenceDiffusion {
 public:
  // Errors lie in three interleaved slots per position, with two margin positions at either end,
  // hence 3 * (pixels + 4) cells. Sizes follow the doubled pixel count, not the width.
  ReferenceDiffusion(int32_t type, size_t width, bool doubled, const MaskDiffusionParameters& parameters)
      : type_(type), doubled_(doubled), pixels_(doubled ? 2 * width : width), p_(parameters) {
    for (int plane = 0; plane < 5; ++plane) {
      errors_[plane].resize(3 * (pixels_ + 4));
      for (size_t j = 0; j < errors_[plane].size(); ++j) {
        const size_t r = j % 256;
        // Seeds repeat every 256 cells. Plane 4 takes every second entry for the first half of
        // each run (cell 5 gets entry 10) and zero for the rest. Seeds in the margins stay for
        // good, since Line writes only positions inside the row.
        errors_[plane][j] = plane == 1              ? kStartResiduals[r]
                            : plane == 4 && r < 128 ? kStartResiduals[2 * r]
                                                    : 0;
      }
    }
  }

  // Runs planes first to end - 1 as one group on the counters of its first plane; those of the
  // other planes stand still. After Line(0, 5), a Line(2, 4) therefore begins with the phase, row,
  // column and direction that plane 2 last had.
  void Line(int first, int end, const PlaneLine& in, PlaneLine& out) {
    MaskCounters& k = counters_[first];
    // Each row names the slots of the current, previous and second previous line. Slot 0 is
    // written in phase 0, read as previous in phase 1 and as second previous in phase 2, so errors
    // never need copying.
    static constexpr int kSlots[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    const int cur = kSlots[k.phase][0], prev = kSlots[k.phase][1], prev2 = kSlots[k.phase][2];
    const bool forward = k.line % 2 == 0;
    const int d = forward ? 1 : -1;
    std::vector<std::vector<int>> values(5, std::vector<int>(pixels_));
    for (size_t i = 0; i < pixels_; ++i) {
      const auto x = static_cast<long>(forward ? i : pixels_ - 1 - i);
      for (int plane = first; plane < end; ++plane) {
        const MaskPlaneParameters& q = p_.planes[plane];
        const bool twoBit = type_ == 3 || (type_ == 5 && plane != 4);
        const uint16_t v = in.samplePlanes[kLineOf[plane]][static_cast<size_t>(doubled_ ? x / 2 : x)];
        // Scales a sample to a level from 0 to 1023, rounded to nearest, with all above 65280
        // counted as full. Sample 32768 gives 67108608 / 130560 = 514; samples up to 31 give 0 and
        // take the blank branch below.
        const int c = (std::min<int>(v, 65280) * 2046 + 65280) / 130560;
        auto e = [&](int slot, long at) -> int16_t& {
          return errors_[plane][static_cast<size_t>(3 * (at + 2) + slot)];
        };
        // The weights add up to 8, which the later shift by 3 divides out. The sum wraps before
        // that shift: eight errors of 4096 make 32768, which turns into -32768 and then -4096.
        const auto s = static_cast<int16_t>(2 * (e(prev, x) + e(cur, x - d)) + e(prev2, x) + e(prev, x + 1) +
                                            e(prev, x - 1) + e(cur, x - 2 * d));
        auto t = static_cast<int16_t>(c + (s >> 3));
        // The first value of mask B picks the band, the second, from the mirrored column, sets the
        // offset within it.
        const int b1 = Mask(kMaskB, plane, k.row, k.column), b2 = Mask(kMaskB, plane, k.row, 255 - k.column);
        const int a = Mask(kMaskA, plane, k.row, k.column);
        int16_t o;
        // With bands 128, 80, 3 and 5, a b1 below 80 gives offsets from -6 to 9, any other b1
        // offsets from 98 to 161. The shift counts are reduced modulo 32 because shifting an int
        // by 32 or more is undefined.
        if (b1 < p_.bands.p2) {
          o = static_cast<int16_t>((b2 >> (p_.bands.p4 % 32)) + 2);
        } else {
          o = static_cast<int16_t>((b2 >> (p_.bands.p3 % 32)) + p_.bands.p1 + 2);
          if (o < 2) o = 2;
        }
        int u;
        if (!twoBit) {
          u = static_cast<int16_t>(4 * std::min<int>(o, 255));
        } else {
          u = o >= 255 ? 1020 : std::max<int>(static_cast<int16_t>(4 * o), 2);
        }
        int level = 0;
        // A blank pixel gets no dot, but its error still grows by 1 and loses wb on reaching the
        // threshold. With u = 36, z = 0 and wb = 388, an error that grows to 36 drops to -352.
        if (c == 0) {
          t = static_cast<int16_t>(t + 1);
          if (t >= u + q.z) t = static_cast<int16_t>(t - q.wb);
        } else {
          const int top = twoBit ? 3 : 1;
          // The first threshold reached, tried from the largest dot down, sets the dot and takes
          // its energy off the error. This order decides the result when a parameter file holds
          // unordered thresholds.
          if (t >= u + q.t1) {
            level = top;
            t = static_cast<int16_t>(t - q.e1);
          } else if (twoBit && t >= u + q.t2) {
            level = 2;
            t = static_cast<int16_t>(t - q.e2);
          } else if (twoBit && t >= u + q.t3) {
            level = 1;
            t = static_cast<int16_t>(t - q.e3);
          } else if (a < (twoBit ? 1 : 2)) {
            // Sparse positions can set a smallest dot although the error is far below zero. With
            // wb = 388 the limits are -97 and -24: an error of -100 sets a dot and drops to -488,
            // while one of -50 sets a dot and loses e3.
            if (t < -(q.wb / 4)) {
              level = 1;
              t = static_cast<int16_t>(t - q.wb);
            } else if (t < -(q.wb / 16)) {
              level = 1;
              t = static_cast<int16_t>(t - q.e3);
            }
          }
          t = static_cast<int16_t>(std::min<int>(t, c));
        }
        e(cur, x) = t;
        values[plane][static_cast<size_t>(x)] = level;
      }
      // Adding 255 steps back by one modulo 256. The column carries over between lines: 40 pixels
      // forward from 0 end at 40, so the line back starts at mask column 40, not 39, and ends at
      // 0.
      k.column = (k.column + (forward ? 1u : 255u)) % 256;
    }
    for (int plane = first; plane < end; ++plane) {
      const int bits = type_ == 3 || (type_ == 5 && plane != 4) ? 2 : 1;
      std::vector<uint8_t>& row = out.bytePlanes[kLineOf[plane]];
      std::fill(row.begin(), row.begin() + static_cast<long>(PackedRowBytes(pixels_, bits)), 0);
      for (size_t x = 0; x < pixels_; ++x) {
        // Pixels fill each byte from the high bits down: two-bit pixel 5 lands in byte 1 with a
        // shift of 4.
        row[x * bits / 8] |= static_cast<uint8_t>(values[plane][x] << (8 - bits - (x * bits) % 8));
      }
    }
    k.phase = (k.phase + 1) % 3;
    k.row = (k.row + 1) % 256;
    ++k.line;
  }

  // Restarts direction and slot roles but keeps row, column and errors. The next line overwrites
  // slot 0 whatever its age; after four lines that is the newest one.
  void Reset() {
    for (MaskCounters& k : counters_) k.phase = k.line = 0;
  }

  const std::vector<int16_t>& Errors(int plane) const { return errors_[plane]; }
  const MaskCounters& Counters(int plane) const { return counters_[plane]; }

 private:
  // One mask serves as four: plane 0 reads it as stored, planes 1 and 4 mirrored, plane 2 flipped
  // and plane 3 both ways, so that its row 0, column 0 is cell 65535.
  static int Mask(const int16_t* mask, int plane, uint32_t r, uint32_t k) {
    const bool flip = plane == 2 || plane == 3, mirror = plane == 1 || plane == 3 || plane == 4;
    return mask[(flip ? 255 - r : r) * 256 + (mirror ? 255 - k : k)];
  }

  int32_t type_;
  bool doubled_;
  size_t pixels_;
  MaskDiffusionParameters p_;
  std::vector<int16_t> errors_[5];
  MaskCounters counters_[5];
};

// Engines of types 3 and 5 read their parameter files from the driver directory the build fills.
class MaskDiffusionLines : public testing::Test {
 protected:
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1); }
  void TearDown() override { ::unsetenv("DUVIDU_DRIVER_DIR"); }

  static MaskDiffusionParameters FileParameters(bool white) {
    return *LoadMaskDiffusionParameters(3, white, 0, "");
  }

  static EnginePtr Engine(int32_t type, int32_t width, bool doubled = false, bool colour = true,
                          bool white = true) {
    return halftone_test::MakeEngine(
        {.type = type, .width = width, .doubled = doubled, .colour = colour, .white = white});
  }
};

// Compares the raw cells, margins included, so the engine has to keep the slot and margin layout
// of the model.
void ExpectSameState(const MaskDiffusionState& engine, const ReferenceDiffusion& reference,
                     const std::string& where) {
  for (int plane = 0; plane < 5; ++plane) {
    const MaskPlane& p = engine.planes[plane];
    const std::vector<int16_t> errors(p.errors.get(), p.errors.get() + reference.Errors(plane).size());
    EXPECT_EQ(errors, reference.Errors(plane)) << where << " plane " << plane;
    EXPECT_EQ(p.counters.phase, reference.Counters(plane).phase) << where << " plane " << plane;
    EXPECT_EQ(p.counters.row, reference.Counters(plane).row) << where << " plane " << plane;
    EXPECT_EQ(p.counters.column, reference.Counters(plane).column) << where << " plane " << plane;
    EXPECT_EQ(p.counters.line, reference.Counters(plane).line) << where << " plane " << plane;
  }
}

// Every way of calling the engine over a mix of lines, blank lines and all three kinds of pass,
// against the model: bytes, error rows and counters after every line.
TEST_F(MaskDiffusionLines, EngineMatchesTheModelLineByLine) {
  struct Case {
    int32_t type;
    int32_t width;
    bool doubled;
  };
  for (const Case c : {Case{2, 37, false}, Case{2, 13, true}, Case{3, 37, false}, Case{3, 22, true},
                       Case{5, 37, false}, Case{5, 9, true}}) {
    const std::string name = "type " + std::to_string(c.type) + " width " + std::to_string(c.width) +
                             (c.doubled ? " doubled" : "");
    auto engine = Engine(c.type, c.width, c.doubled);
    ReferenceDiffusion reference(c.type, static_cast<size_t>(c.width), c.doubled,
                                 c.type == 2 ? DefaultMaskDiffusionParameters() : FileParameters(true));
    ExpectSameState(*engine->mask, reference, name + " at creation");
    const size_t bytes = PackedRowBytes(2 * static_cast<size_t>(c.width), 2);
    SampleSource source(static_cast<uint32_t>(c.type * 100 + c.width));
    for (int line = 0; line < 90; ++line) {
      PlaneLine in = InputLine(static_cast<size_t>(c.width));
      source.Fill(in);
      // Runs of light ink, where the sparse positions and the blank bleed matter.
      if (line % 5 == 1) {
        for (auto& plane : in.samplePlanes) {
          for (auto& s : plane) s = static_cast<uint16_t>(s % 900);
        }
      }
      PlaneLine got = OutputLine(bytes, 0), want = OutputLine(bytes, 0);
      const uint32_t n = static_cast<uint32_t>(line);
      if (line % 17 == 16) {
        in.blank = true;
        ASSERT_EQ(HalftonePlanes(engine.get(), in, got, n), 0);
        reference.Reset();
      } else if (line % 3 == 0 || (line / 30) == 1) {
        // Whole lines: one five-plane pass for types 2 and 3, colour and white passes for type 5.
        ASSERT_EQ(HalftonePlanes(engine.get(), in, got, n), 0);
        if (c.type == 5) {
          reference.Line(0, 4, in, want);
          reference.Line(4, 5, in, want);
        } else {
          reference.Line(0, 5, in, want);
        }
      } else {
        ASSERT_EQ(HalftoneColourPairA(engine.get(), in, got, n), 0);
        ASSERT_EQ(HalftoneColourPairB(engine.get(), in, got, n), 0);
        ASSERT_EQ(HalftoneWhitePlane(engine.get(), in, got, n), 0);
        reference.Line(0, 2, in, want);
        reference.Line(2, 4, in, want);
        reference.Line(4, 5, in, want);
      }
      ASSERT_EQ(got.bytePlanes, want.bytePlanes) << name << " line " << line;
      ExpectSameState(*engine->mask, reference, name + " line " + std::to_string(line));
      if (HasFailure()) return;
    }
  }
}

// The separate passes come first, so that the counters of planes 2 and 4 are not simply zero when
// the whole-line passes, which move those of plane 0, must leave them alone.
TEST_F(MaskDiffusionLines, FivePlanePassesLeaveTheCountersOfPlanes2And4Alone) {
  auto engine = Engine(3, 40);
  PlaneLine in = InputLine(40, 0x6000);
  PlaneLine out = OutputLine(10);
  ASSERT_EQ(HalftoneColourPairB(engine.get(), in, out, 0), 0);
  ASSERT_EQ(HalftoneWhitePlane(engine.get(), in, out, 0), 0);
  ASSERT_EQ(HalftoneWhitePlane(engine.get(), in, out, 1), 0);
  const MaskCounters pairB = engine->mask->planes[2].counters;
  const MaskCounters white = engine->mask->planes[4].counters;
  EXPECT_EQ(pairB.line, 1u);
  EXPECT_EQ(white.line, 2u);
  EXPECT_EQ(white.column, (40u + 256u - 40u) % 256u);  // forward, then backward over 40 pixels
  for (uint32_t line = 0; line < 5; ++line) ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
  const MaskCounters& all = engine->mask->planes[0].counters;
  EXPECT_EQ(all.line, 5u);
  EXPECT_EQ(all.phase, 2u);
  EXPECT_EQ(all.row, 5u);
  EXPECT_EQ(all.column, 40u);  // three lines forward, two backward
  for (int plane : {2, 4}) {
    const MaskCounters& k = engine->mask->planes[plane].counters;
    const MaskCounters& before = plane == 2 ? pairB : white;
    EXPECT_EQ(k.phase, before.phase) << plane;
    EXPECT_EQ(k.row, before.row) << plane;
    EXPECT_EQ(k.column, before.column) << plane;
    EXPECT_EQ(k.line, before.line) << plane;
  }
}

TEST_F(MaskDiffusionLines, ResetRestartsPhaseAndDirectionButKeepsErrorsAndPositions) {
  auto engine = Engine(2, 24);
  PlaneLine in = InputLine(24, 0x4000);
  PlaneLine out = OutputLine(3);
  for (uint32_t line = 0; line < 4; ++line) ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
  const MaskPlane& k = engine->mask->planes[0];
  const std::vector<int16_t> errors(k.errors.get(), k.errors.get() + 3 * (24 + 4));
  PlaneLine blank = InputLine(24);
  blank.blank = true;
  ASSERT_EQ(HalftonePlanes(engine.get(), blank, out, 4), 0);
  ASSERT_EQ(engine->Clean(), 1);
  EXPECT_EQ(std::vector<int16_t>(k.errors.get(), k.errors.get() + errors.size()), errors);
  for (const MaskPlane& p : engine->mask->planes) {
    EXPECT_EQ(p.counters.phase, 0u);
    EXPECT_EQ(p.counters.line, 0u);
  }
  EXPECT_EQ(k.counters.row, 4u);
  EXPECT_EQ(k.counters.column, 0u);  // two lines forward, two back
}

// Each thread takes one plane group through all lines of a shared engine. The bytes can match only
// while no group touches the counters, errors or byte planes of another; line order within a group
// still matters.
TEST_F(MaskDiffusionLines, ThreeThreadsGiveTheBytesOfTheGroupsRunInTurn) {
  constexpr size_t kWidth = 301;
  for (int32_t type : {2, 3, 5}) {
    auto threaded = Engine(type, kWidth, true), sequential = Engine(type, kWidth, true);
    std::vector<PlaneLine> in, a, b;
    SampleSource source(static_cast<uint32_t>(type));
    for (int line = 0; line < 24; ++line) {
      in.push_back(InputLine(kWidth));
      source.Fill(in.back());
      in.back().blank = line % 11 == 5;
      a.push_back(OutputLine(PackedRowBytes(2 * kWidth, 2)));
      b.push_back(OutputLine(PackedRowBytes(2 * kWidth, 2)));
    }
    using Op = int32_t (*)(HalftoneEngine*, const PlaneLine&, PlaneLine&, uint32_t);
    auto run = [&](Op op, std::vector<PlaneLine>& out) {
      for (size_t line = 0; line < in.size(); ++line) op(threaded.get(), in[line], out[line], 0);
    };
    // A thread copies its arguments, so std::ref is needed for run to write into a itself.
    std::thread pairA(run, HalftoneColourPairA, std::ref(a));
    std::thread pairB(run, HalftoneColourPairB, std::ref(a));
    run(HalftoneWhitePlane, a);
    pairA.join();
    pairB.join();
    for (size_t line = 0; line < in.size(); ++line) {
      for (Op op : {HalftoneColourPairA, HalftoneColourPairB, HalftoneWhitePlane}) {
        ASSERT_EQ(op(sequential.get(), in[line], b[line], 0), 0);
      }
      EXPECT_EQ(a[line].bytePlanes, b[line].bytePlanes) << "type " << type << " line " << line;
    }
  }
}

// Mean dot energy per pixel over a flat area, against the level of the ink.
double MeanEnergy(HalftoneEngine* engine, uint16_t sample, size_t width, int bits) {
  PlaneLine in = InputLine(width, sample);
  PlaneLine out = OutputLine(PackedRowBytes(width, bits));
  const double energy[4] = {0, 341, 682, 1023};
  double sum = 0;
  // At a width of 256, each line meets every mask column once and the 256 lines meet every mask
  // row once, so the mean covers the whole mask.
  constexpr int kLines = 256;
  for (int line = 0; line < kLines; ++line) {
    EXPECT_EQ(HalftoneColourPairA(engine, in, out, 0), 0);
    for (size_t x = 0; x < width; ++x) {
      const int v = (out.bytePlanes[0][x * bits / 8] >> (8 - bits - (x * bits) % 8)) & ((1 << bits) - 1);
      sum += bits == 2 ? energy[v] : v * 1023.0;
    }
  }
  return sum / static_cast<double>(width * kLines);
}

// A fresh engine per sample keeps the errors of one level out of the next. Sample 0x6000 has level
// 385.1, so with a tolerance of about 30.7, means from 354.4 to 415.8 pass.
TEST_F(MaskDiffusionLines, MeanDotEnergyTracksTheLevel) {
  constexpr size_t kWidth = 256;
  for (int32_t type : {2, 3}) {
    for (uint16_t sample : {0x0400, 0x1000, 0x3000, 0x6000, 0x8000, 0xB000, 0xE000, 0xFF00}) {
      auto engine = Engine(type, kWidth);
      const double level = sample * 1023.0 / 65280.0;
      EXPECT_NEAR(MeanEnergy(engine.get(), sample, kWidth, type == 3 ? 2 : 1), level, 0.03 * 1023)
          << "type " << type << " sample " << sample;
    }
  }
  auto engine = Engine(3, kWidth);
  EXPECT_EQ(MeanEnergy(engine.get(), 0, kWidth, 2), 0.0);
}

TEST_F(MaskDiffusionLines, CreationNeedsTheParameterFileOfTheType) {
  const PlaneGroup colour{1, kNoPlane, kNoPlane, 0, 1, 0}, white{0, 4, kNoPlane, 0, 1, 0};
  const PlaneGroup both[] = {colour, white};
  for (int32_t type : {3, 5}) {
    for (int32_t groups : {1, 2}) {
      int32_t result = 1;
      HalftoneEngine* engine = CreateHalftoneEngine(type, 0, 0, 16, 5, 0, "", both, groups, &result);
      ASSERT_NE(engine, InvalidHalftoneEngine());
      EXPECT_EQ(result, 0);
      EXPECT_EQ(DestroyHalftoneEngine(engine), 0);
    }
  }
  ::setenv("DUVIDU_DRIVER_DIR", "/nonexistent-driver-dir", 1);
  for (int32_t type : {3, 5}) {
    int32_t result = 0;
    EXPECT_EQ(CreateHalftoneEngine(type, 0, 0, 16, 5, 0, "", both, 2, &result), InvalidHalftoneEngine());
    EXPECT_EQ(result, -141);
  }
  int32_t result = 0;
  EXPECT_EQ(CreateHalftoneEngine(2, 0, 0, 16, 5, 1, "/nonexistent-driver-dir/x.zkbh", both, 2, &result),
            InvalidHalftoneEngine());
  EXPECT_EQ(result, -141);
  // The driver directory still does not exist here, which shows that type 2 with its own defaults
  // needs no file.
  HalftoneEngine* defaults = CreateHalftoneEngine(2, 0, 0, 16, 5, 0, "", both, 2, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(DestroyHalftoneEngine(defaults), 0);
}

TEST_F(MaskDiffusionLines, PartlyUsedLastBytesKeepTheirLowBitsClear) {
  // 13 pixels: one-bit rows end in 5 used bits, two-bit rows in 1 used pixel; both directions.
  for (int32_t type : {2, 3}) {
    auto engine = Engine(type, 13);
    PlaneLine in = InputLine(13, 0xFF00);
    for (uint32_t line = 0; line < 4; ++line) {
      // Prefilled with ones, so clear low bits must come from the engine and not from the buffer.
      PlaneLine out = OutputLine(8, 0xFF);
      ASSERT_EQ(HalftonePlanes(engine.get(), in, out, line), 0);
      const size_t last = type == 2 ? 1 : 3;
      const uint8_t unused = type == 2 ? 0x07 : 0x3F;
      for (int plane = 0; plane < 5; ++plane) {
        EXPECT_EQ(out.bytePlanes[plane][last] & unused, 0) << type << " " << plane << " " << line;
        EXPECT_EQ(out.bytePlanes[plane][last + 1], 0xFF) << "written past the row";
      }
    }
  }
}

}  // namespace
}  // namespace imgproc
