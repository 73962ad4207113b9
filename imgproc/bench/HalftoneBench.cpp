// Halftone throughput in plane pixels per second (items_per_second): output pixels of one plane
// halftoned per second on one thread, for each halftone type and each way the pipeline calls the
// engine. Types 3 and 5 read their parameter files from DUVIDU_DRIVER_DIR, or from the build's
// driver directory when it is not set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "halftone/HalftoneEngine.h"
#include "pipeline/PlaneGroup.h"
#include "pipeline/PlaneLine.h"

namespace imgproc {
namespace {

constexpr int32_t kWidth = 7200;  // 12 inches at 600 dpi
constexpr size_t kLines = 64;

// A band of photo-like lines: smooth gradients with grain, blank and full stretches.
std::vector<PlaneLine> Band() {
  auto lines = CreatePlaneLines(kLines, 5, kWidth, PlaneKind::Samples);
  uint32_t noise = 12345;
  std::vector<PlaneLine> band;
  for (size_t y = 0; y < kLines; ++y) {
    for (int plane = 0; plane < 5; ++plane) {
      uint16_t* row = lines[y].Samples(plane);
      for (int32_t x = 0; x < kWidth; ++x) {
        // The generator wraps modulo 2^32 and starts from a fixed seed, so each call of Band
        // builds the same samples. The grain takes the top byte because the low bits of such a
        // generator repeat after short periods.
        noise = noise * 1664525u + 1013904223u;
        const int32_t ramp =
            (x * 65280 / kWidth + static_cast<int32_t>(y) * 700 + plane * 9000) % 80000 - 7000;
        const int32_t grain = static_cast<int32_t>(noise >> 24) - 128;
        row[x] = static_cast<uint16_t>(std::clamp(ramp + grain * 16, 0, 65280));
      }
    }
    band.push_back(std::move(lines[y]));
  }
  return band;
}

enum class Call { WholeLine, PairA, WhitePlane };

void BM_Halftone(benchmark::State& state, int32_t type, bool doubled, Call call) {
  const PlaneGroup groups[] = {{1, kNoPlane, kNoPlane, 0, 1, 0}, {0, 4, kNoPlane, 0, 1, 0}};
  int32_t result = 0;
  HalftoneEngine* engine =
      CreateHalftoneEngine(type, doubled ? 3 : 0, 0, kWidth, 5, 0, "", groups, 2, &result);
  // Creation can fail in two ways, a null pointer or the invalid-engine marker, and both must
  // leave before the timed loop.
  if (engine == nullptr || engine == InvalidHalftoneEngine()) {
    state.SkipWithError(
        ("type " + std::to_string(type) + " cannot be created: " + std::to_string(result)).c_str());
    return;
  }
  const std::vector<PlaneLine> band = Band();
  const size_t pixels = doubled ? 2 * kWidth : kWidth;
  // Room for two bits per output pixel whatever the type, rounded up to whole bytes: 1800 for 7200
  // pixels, 3600 when doubled.
  auto outputs = CreatePlaneLines(1, 5, (pixels * 2 + 7) / 8, PlaneKind::Bytes);
  PlaneLine& out = outputs[0];
  const int planes = call == Call::WholeLine ? 5 : call == Call::PairA ? 2 : 1;

  uint32_t line = 0;
  for (auto _ : state) {
    const PlaneLine& in = band[line % kLines];
    switch (call) {
      case Call::WholeLine:
        result = HalftonePlanes(engine, in, out, line);
        break;
      case Call::PairA:
        result = HalftoneColourPairA(engine, in, out, line);
        break;
      case Call::WhitePlane:
        result = HalftoneWhitePlane(engine, in, out, line);
        break;
    }
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
    ++line;
  }
  // A doubled WholeLine call counts 14400 * 5 = 72000 items per iteration.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pixels) * planes);
  state.SetLabel("plane pixels");
  DestroyHalftoneEngine(engine);
}

// The final 0 of setenv keeps a directory the user has already set.
void RegisterAll() {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 0);
  // Indexed by type, so the order must follow the type numbers 0 to 6.
  const char* methods[] = {"OrderedScreen", "EvenDiffusion",        "MaskDiffusion1Bit", "MaskDiffusion2Bit",
                           "DirectLevels",  "MaskDiffusionColour2", "AdaptiveDiffusion"};
  const std::pair<Call, const char*> calls[] = {
      {Call::WhitePlane, "WhitePlane"}, {Call::PairA, "PairA"}, {Call::WholeLine, "WholeLine"}};
  for (int32_t type = 0; type <= 6; ++type) {
    for (bool doubled : {false, true}) {
      for (const auto& [call, callName] : calls) {
        const std::string name = std::string("Halftone/type") + std::to_string(type) + "_" + methods[type] +
                                 "/" + callName + (doubled ? "/doubled" : "");
        benchmark::RegisterBenchmark(name.c_str(), BM_Halftone, type, doubled, call);
      }
    }
  }
}

// The comma expression registers the benchmarks during static initialisation, before main runs.
const int kRegistered = (RegisterAll(), 0);

}  // namespace
}  // namespace imgproc
