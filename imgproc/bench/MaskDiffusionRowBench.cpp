// The line loop of the mask-modulated error diffusion (halftone types 2, 3 and 5) beside the loop
// it replaced, in plane pixels per second on one thread, on the halftone benchmark's photo-like
// lines. Run with repetitions and random interleaving so that both forms see the same load:
//   imgproc_mask_row_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// After the runs the ratio of the current loop to the previous one is printed for every case,
// from the median of each (or the single run without repetitions). Types 3 and 5 read their
// parameter files from DUVIDU_DRIVER_DIR, or from the build's driver directory when it is not set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "halftone/MaskDiffusion.h"
#include "halftone/MaskDiffusionRow.h"

namespace imgproc {
namespace {

using namespace maskdiffusion;

constexpr size_t kWidth = 7200;  // 12 inches at 600 dpi
constexpr size_t kLines = 64;
constexpr const char* kRateCounter = "items_per_second";

// The loop before the current one: the dot rules of MaskDiffusionKernel.h called per pixel on the
// interleaved rows, reading all four cells of the earlier rows at every pixel.
template <bool Forward, bool Doubled, bool TwoBit>
void PreviousMaskRow(const MaskRowInput& in, const MaskPlaneParameters& parameters) {
  constexpr ptrdiff_t kStep = Forward ? 3 : -3;
  constexpr int kBits = TwoBit ? 2 : 1;
  constexpr uint32_t kPerByte = 8 / kBits;
  int16_t* cells = in.current;
  const ptrdiff_t prev = in.previous - in.current;
  const ptrdiff_t prev2 = in.beforePrevious - in.current;
  const MaskPlaneParameters q = parameters;
  const size_t pixels = in.pixels;
  uint32_t acc = 0;
  uint32_t x0 = in.column;
  const size_t first = Forward ? 0 : pixels - 1;
  int16_t last = cells[static_cast<ptrdiff_t>(3 * first) - kStep];
  int16_t beforeLast = cells[static_cast<ptrdiff_t>(3 * first) - 2 * kStep];
  for (size_t i = 0; i < pixels; ++i) {
    const size_t x = Forward ? i : pixels - 1 - i;
    int16_t* e = cells + 3 * x;
    const int32_t s = 2 * (e[prev] + last) + e[prev2] + e[prev + 3] + e[prev - 3] + beforeLast;
    const int32_t c = LevelOf(in.samples[Doubled ? x >> 1 : x]);
    int16_t t = Wrap16(c + (Wrap16(s) >> 3));
    const uint32_t value = TwoBit ? TwoBitPixel(c, t, in.baseRow[x0], in.maskRow[x0], q)
                                  : OneBitPixel(c, t, in.baseRow[x0], in.maskRow[x0], q);
    e[0] = t;
    beforeLast = last;
    last = t;
    if constexpr (Forward) {
      acc = acc << kBits | value;
      if (x % kPerByte == kPerByte - 1) {
        in.out[x / kPerByte] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    } else {
      acc = acc >> kBits | value << (8 - kBits);
      if (x % kPerByte == 0) {
        in.out[x / kPerByte] = static_cast<uint8_t>(acc);
        acc = 0;
      }
    }
    x0 = (Forward ? x0 + 1 : x0 - 1) & (kMaskSide - 1);
  }
  const size_t used = pixels % kPerByte;
  if (Forward && used != 0) in.out[pixels / kPerByte] = static_cast<uint8_t>(acc << (kBits * (kPerByte - used)));
}

// The halftone benchmark's lines: smooth gradients with grain, blank and full stretches.
std::vector<std::vector<uint16_t>> Band(int plane) {
  uint32_t noise = 12345u + static_cast<uint32_t>(plane);
  std::vector<std::vector<uint16_t>> band(kLines, std::vector<uint16_t>(kWidth));
  for (size_t y = 0; y < kLines; ++y) {
    for (size_t x = 0; x < kWidth; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int32_t ramp = static_cast<int32_t>((x * 65280 / kWidth + y * 700 + static_cast<size_t>(plane) * 9000) %
                                                80000) - 7000;
      const int32_t grain = static_cast<int32_t>(noise >> 24) - 128;
      band[y][x] = static_cast<uint16_t>(std::clamp(ramp + grain * 16, 0, 65280));
    }
  }
  return band;
}

constexpr int kSlotsOf[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};  // current, previous, before by phase

template <bool Current>
void BM_MaskRow(benchmark::State& state, int32_t type, int plane) {
  MaskDiffusionState* diffusion = CreateMaskDiffusion(type, kWidth, false, true, 0, "");
  if (diffusion == nullptr) {
    state.SkipWithError(("type " + std::to_string(type) + " cannot be created").c_str());
    return;
  }
  const auto band = Band(plane);
  std::vector<uint8_t> out(kWidth / 4 + 1);
  MaskPlane& p = diffusion->planes[plane];
  int16_t* cells = p.errors.get() + 3 * 2;
  uint32_t line = 0;
  for (auto _ : state) {
    const MaskCounters k = TakeMaskLine(*diffusion, plane);
    const int* slots = kSlotsOf[k.phase];
    const MaskRowInput in{cells + slots[0], cells + slots[1], cells + slots[2],
                          p.maskA.get() + k.row * kMaskSide, p.thresholdBase.get() + k.row * kMaskSide,
                          band[line % kLines].data(), out.data(), kWidth, k.column};
    const bool forward = (k.line & 1) == 0;
    if constexpr (Current) {
      if (p.twoBit) {
        forward ? DiffuseMaskRow<true, false, true>(in, p.parameters)
                : DiffuseMaskRow<false, false, true>(in, p.parameters);
      } else {
        forward ? DiffuseMaskRow<true, false, false>(in, p.parameters)
                : DiffuseMaskRow<false, false, false>(in, p.parameters);
      }
    } else {
      if (p.twoBit) {
        forward ? PreviousMaskRow<true, false, true>(in, p.parameters)
                : PreviousMaskRow<false, false, true>(in, p.parameters);
      } else {
        forward ? PreviousMaskRow<true, false, false>(in, p.parameters)
                : PreviousMaskRow<false, false, false>(in, p.parameters);
      }
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    ++line;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kWidth));
  DestroyMaskDiffusion(diffusion);
}

struct Case {
  int32_t type;
  int plane;
  const char* name;
};
constexpr Case kCases[] = {{2, 0, "type2/colour"}, {3, 0, "type3/colour"}, {5, 0, "type5/colour"},
                           {5, 4, "type5/white"}};

void RegisterAll() {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 0);
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("MaskRow/previous/") + c.name).c_str(), BM_MaskRow<false>, c.type,
                                 c.plane);
    benchmark::RegisterBenchmark((std::string("MaskRow/current/") + c.name).c_str(), BM_MaskRow<true>, c.type,
                                 c.plane);
  }
}

// Keeps each benchmark's rate for the ratios: the median with repetitions, else the one run.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto counter = run.counters.find(kRateCounter);
      if (counter == run.counters.end() || run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
        rates[run.run_name.function_name] = counter->second;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        rates[run.run_name.function_name] = counter->second;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Rate(const std::string& name) const {
    const auto found = rates.find(name);
    return found == rates.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> rates;
};

}  // namespace
}  // namespace imgproc

int main(int argc, char** argv) {
  imgproc::RegisterAll();
  benchmark::Initialize(&argc, argv);
  imgproc::RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const imgproc::Case& c : imgproc::kCases) {
    const double current = reporter.Rate(std::string("MaskRow/current/") + c.name);
    const double previous = reporter.Rate(std::string("MaskRow/previous/") + c.name);
    if (current <= 0 || previous <= 0) continue;
    std::printf("%s current / previous: %.2f (%.0f / %.0f M plane pixels/s)\n", c.name, current / previous,
                current / 1e6, previous / 1e6);
  }
  return 0;
}
