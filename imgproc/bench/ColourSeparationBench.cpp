// Colour separation throughput in pixels per second on one thread, over a photo-like page, side
// by side with LittleCMS evaluating a 17×17×17 table of 3 inputs and 4 outputs with its
// tetrahedral interpolation. Two LittleCMS paths are measured:
//  - LittleCmsLerp16: the 16-bit tetrahedral interpolation of a CLUT stage
//    (cmsStageAllocCLut16bit, then the stage's Lerp16), called per pixel on 8-bit input widened
//    to 16 bits: the bare kernel, without any transform overhead;
//  - LittleCmsTransform: cmsDoTransform from TYPE_RGB_8 to TYPE_CMYK_16 through a device link
//    holding that stage, with cmsFLAGS_GRIDPOINTS(17): LittleCMS optimises the pipeline into its
//    own 17-point table and runs the whole transform, its one-pixel cache included.
// The comparison is of speed only: LittleCMS spaces its grid evenly, the colour table does not.
// After the runs the ratio of each of our separations to each LittleCMS path is printed.
#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <lcms2_plugin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "colour/ColourTable.h"
#include "colour/LineSeparation.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {
namespace {

constexpr size_t kWidth = 4800;  // 8 inches at 600 dpi
constexpr size_t kLines = 48;
constexpr double kPagePixels = static_cast<double>(kWidth * kLines);
constexpr const char* kRateCounter = "pixels_per_second";

// A photo-like page: smooth colour gradients with sensor grain, white margins, a flat block.
std::vector<uint8_t> Page() {
  std::vector<uint8_t> page(kWidth * kLines * 3);
  uint32_t noise = 2463534242u;
  for (size_t y = 0; y < kLines; ++y) {
    for (size_t x = 0; x < kWidth; ++x) {
      uint8_t* pixel = &page[(y * kWidth + x) * 3];
      if (x < kWidth / 10 || x >= kWidth - kWidth / 10) {
        pixel[0] = pixel[1] = pixel[2] = 255;
        continue;
      }
      if (x >= kWidth / 2 && x < kWidth / 2 + 300) {
        pixel[0] = 200, pixel[1] = 40, pixel[2] = 60;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        const double wave =
            std::sin(static_cast<double>(x) / (350.0 + 90 * c) + static_cast<double>(y) / 40.0 + c);
        const int grain = static_cast<int>(noise % 7) - 3;
        pixel[c] = static_cast<uint8_t>(std::clamp(static_cast<int>(128 + 110 * wave) + grain, 0, 255));
      }
    }
  }
  return page;
}

// A plausible separation: grey component to K, the rest to C, M, Y, white under all colour.
std::unique_ptr<ColourTable> Table(bool withWhite) {
  auto table = std::make_unique<ColourTable>();
  table->data.kind = withWhite ? kLookUpTableKindWithWhite : kLookUpTableKindFourInks;
  table->data.valuesPerNode = withWhite ? 5 : 4;
  for (size_t i = 0; i < 17; ++i) {
    for (size_t j = 0; j < 17; ++j) {
      for (size_t k = 0; k < 17; ++k) {
        auto byte = [](size_t n) { return n == 16 ? 255 : static_cast<int>(16 * n); };
        const int c = 255 - byte(i), m = 255 - byte(j), y = 255 - byte(k);
        const int black = std::min({c, m, y});
        const uint16_t values[5] = {
            static_cast<uint16_t>(16 * black), static_cast<uint16_t>(16 * (y - black)),
            static_cast<uint16_t>(16 * (c - black)), static_cast<uint16_t>(16 * (m - black)),
            static_cast<uint16_t>(16 * std::max({c, m, y}))};
        table->data.values.insert(table->data.values.end(), values, values + table->data.valuesPerNode);
      }
    }
  }
  return table;
}

void SetRate(benchmark::State& state) {
  state.counters[kRateCounter] =
      benchmark::Counter(kPagePixels, benchmark::Counter::kIsIterationInvariantRate);
}

template <bool WithWhite>
void ColourTableSeparation(benchmark::State& state) {
  const std::vector<uint8_t> page = Page();
  const auto table = Table(WithWhite);
  auto line = CreatePlaneLines(1, WithWhite ? 5 : 4, kWidth, PlaneKind::Samples);
  for (auto _ : state) {
    for (size_t y = 0; y < kLines; ++y) {
      const uint8_t* rgb = &page[y * kWidth * 3];
      const int result = WithWhite ? SeparateLineWithWhite(table.get(), rgb, kWidth, 0, line[0])
                                   : SeparateLineFourInks(table.get(), rgb, kWidth, 0, line[0]);
      benchmark::DoNotOptimize(result);
    }
    benchmark::ClobberMemory();
  }
  SetRate(state);
}
BENCHMARK(ColourTableSeparation<false>)->Name("ColourTableFourInks");
BENCHMARK(ColourTableSeparation<true>)->Name("ColourTableWithWhite");

// The same node values as a LittleCMS CLUT stage on its 16-bit scale.
cmsStage* LittleCmsStage(cmsContext context) {
  const auto table = Table(false);
  std::vector<cmsUInt16Number> values(table->data.values.size());
  std::transform(table->data.values.begin(), table->data.values.end(), values.begin(),
                 [](uint16_t v) { return static_cast<cmsUInt16Number>(v * 65535 / 4080); });
  return cmsStageAllocCLut16bit(context, 17, 3, 4, values.data());
}

void LittleCmsLerp16(benchmark::State& state) {
  const std::vector<uint8_t> page = Page();
  cmsStage* stage = LittleCmsStage(nullptr);
  const auto* clut = static_cast<const _cmsStageCLutData*>(cmsStageData(stage));
  const cmsInterpParams* params = clut->Params;
  std::vector<cmsUInt16Number> out(kWidth * 4);
  for (auto _ : state) {
    for (size_t y = 0; y < kLines; ++y) {
      const uint8_t* rgb = &page[y * kWidth * 3];
      for (size_t x = 0; x < kWidth; ++x) {
        const cmsUInt16Number in[3] = {static_cast<cmsUInt16Number>(rgb[3 * x] * 257),
                                       static_cast<cmsUInt16Number>(rgb[3 * x + 1] * 257),
                                       static_cast<cmsUInt16Number>(rgb[3 * x + 2] * 257)};
        params->Interpolation.Lerp16(in, &out[4 * x], params);
      }
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
  SetRate(state);
  cmsStageFree(stage);
}
BENCHMARK(LittleCmsLerp16);

void LittleCmsTransform(benchmark::State& state) {
  const std::vector<uint8_t> page = Page();
  cmsHPROFILE link = cmsCreateProfilePlaceholder(nullptr);
  cmsSetDeviceClass(link, cmsSigLinkClass);
  cmsSetColorSpace(link, cmsSigRgbData);
  cmsSetPCS(link, cmsSigCmykData);
  cmsSetProfileVersion(link, 4.3);
  cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 4);
  cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, LittleCmsStage(nullptr));
  cmsWriteTag(link, cmsSigAToB0Tag, pipeline);
  cmsPipelineFree(pipeline);
  cmsHTRANSFORM transform =
      cmsCreateTransform(link, TYPE_RGB_8, nullptr, TYPE_CMYK_16, INTENT_PERCEPTUAL, cmsFLAGS_GRIDPOINTS(17));
  if (transform == nullptr) {
    state.SkipWithError("LittleCMS could not make the transform");
    cmsCloseProfile(link);
    return;
  }
  std::vector<cmsUInt16Number> out(kWidth * 4);
  for (auto _ : state) {
    for (size_t y = 0; y < kLines; ++y) {
      cmsDoTransform(transform, &page[y * kWidth * 3], out.data(), static_cast<cmsUInt32Number>(kWidth));
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
  SetRate(state);
  cmsDeleteTransform(transform);
  cmsCloseProfile(link);
}
BENCHMARK(LittleCmsTransform);

// The console report, keeping each benchmark's rate for the ratios printed at the end. With
// repetitions every run carries a "repeats" suffix and the aggregates follow: the ratios take the
// best single run of each benchmark, by its plain name, or its median when only the aggregates are
// reported.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto counter = run.counters.find(kRateCounter);
      if (counter == run.counters.end() || run.error_occurred) continue;
      const double rate = counter->second;
      if (run.run_type == Run::RT_Iteration) {
        double& best = bestRuns[run.run_name.function_name];
        best = std::max(best, rate);
      } else if (run.aggregate_name == "median") {
        medians[run.run_name.function_name] = rate;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The rate of a benchmark for the ratios, 0 when it did not run.
  double Rate(const std::string& name) const {
    if (const auto best = bestRuns.find(name); best != bestRuns.end()) return best->second;
    if (const auto median = medians.find(name); median != medians.end()) return median->second;
    return 0;
  }

 private:
  std::map<std::string, double> bestRuns;
  std::map<std::string, double> medians;
};

}  // namespace
}  // namespace imgproc

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  imgproc::RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* ours : {"ColourTableFourInks", "ColourTableWithWhite"}) {
    for (const char* theirs : {"LittleCmsLerp16", "LittleCmsTransform"}) {
      const double a = reporter.Rate(ours), b = reporter.Rate(theirs);
      if (a <= 0 || b <= 0) continue;
      std::printf("%s / %s: %.2f\n", ours, theirs, a / b);
    }
  }
  return 0;
}
