// Cost per pixel of the white choke by radius, and of the line ink processing with white when the
// white-factor cache is cold (every colour computed) and warm (every colour cached).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "choke/CutWhiteOutline2Impl.h"
#include "ink/LineInkProcessing.h"

namespace {

using namespace imgproc;

constexpr size_t kWidth = 4096;
constexpr size_t kLines = 64;

PlaneLine MakeLine(size_t width) {
  PlaneLine line;
  line.planeCount = 5;
  line.width = width;
  line.samplePlanes.assign(5, std::vector<uint16_t>(width, 0));
  return line;
}

// White areas with white-free holes and gaps of a few dozen pixels, as a print with text shows.
std::vector<PlaneLine> ChokePage() {
  std::mt19937 rng(5);
  std::vector<PlaneLine> page;
  for (size_t l = 0; l < kLines; ++l) {
    PlaneLine line = MakeLine(kWidth);
    bool white = true;
    for (size_t x = 0; x < kWidth; ++x) {
      if (rng() % 40 == 0) white = !white;
      line.Samples(4)[x] = white ? 4000 : 0;
      line.Samples(0)[x] = 1000;
    }
    page.push_back(std::move(line));
  }
  return page;
}

void BM_Choke(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  const std::vector<PlaneLine> page = ChokePage();
  CutWhiteOutline2Impl choke(kWidth, radius, radius, false);
  // The choke reads the pushed lines and cuts the white of the line that leaves: that line is a
  // fresh copy each time, so that the page stays as it was made without pausing the timer (a
  // pause costs more than a line, and copying the whole page back leaves the caches cold).
  PlaneLine leaving = MakeLine(kWidth);
  size_t next = 0;
  for (auto _ : state) {
    choke.Push(&page[next]);
    const PlaneLine& source = page[(next + kLines - static_cast<size_t>(radius) % kLines) % kLines];
    std::copy_n(source.Samples(4), kWidth, leaving.Samples(4));
    choke.Process(leaving);
    benchmark::DoNotOptimize(leaving.Samples(4));
    next = (next + 1) % kLines;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kWidth));
}
BENCHMARK(BM_Choke)->Arg(1)->Arg(4)->Arg(16)->Arg(32);

// An ink context built in memory: neutral curves, 300 % limit, white factors of 80..120 %.
std::unique_ptr<InkContext> BenchContext() {
  auto context = std::make_unique<InkContext>();
  context->curves = std::make_unique<InkCurveTable>();
  for (auto& curve : context->curves->curves) {
    for (size_t v = 0; v < curve.size(); ++v) curve[v] = static_cast<uint16_t>(v * 16);
  }
  int code = 0;
  context->inkLimit = CreateInkLimit(300, 1.0f, code);
  context->whiteInk = true;
  context->colourMode = 2;
  context->whiteMinimum = 8000;
  context->whiteMaximum = 60000;
  context->whiteRatio = 0.9;
  for (auto& generator : context->generators) {
    generator = CreateWhiteGenerator({false, 0, 0, 0, kWidth, false, 2}, code);
  }
  return context;
}

WhiteFactorTable BenchFactors() {
  WhiteFactorTable table;
  table.lineCount = 9;
  for (size_t n = 0; n < table.lineCount; ++n) {
    table.fields[0][n] = static_cast<uint8_t>(std::min<size_t>(32 * n, 255));
    for (size_t f = 1; f < kWhiteFactorArrays; ++f) table.fields[f][n] = static_cast<uint8_t>(80 + (f * 7 + n * 5) % 41);
  }
  return table;
}

std::vector<std::vector<uint8_t>> RandomRgbLines(size_t count) {
  std::mt19937 rng(9);
  std::vector<std::vector<uint8_t>> lines(count, std::vector<uint8_t>(kWidth * 3));
  for (auto& line : lines) {
    for (uint8_t& byte : line) byte = static_cast<uint8_t>(rng());
  }
  return lines;
}

void ProcessLines(benchmark::State& state, bool warm) {
  auto context = BenchContext();
  const WhiteFactorTable factors = BenchFactors();
  const auto rgb = RandomRgbLines(kLines);
  PlaneLine separated = MakeLine(kWidth);
  for (int p = 0; p < 5; ++p) std::fill(separated.samplePlanes[p].begin(), separated.samplePlanes[p].end(), 2000);
  PlaneLine line = separated;
  int code = 0;
  auto newCache = [&] { context->whiteFactors = CreateWhiteFactorCache(factors, 0, kWidth, code); };
  auto run = [&](const std::vector<uint8_t>& row) {
    std::copy(separated.samplePlanes.begin(), separated.samplePlanes.end(), line.samplePlanes.begin());
    StoreLineForWhite(context.get(), row.data(), 0);
    benchmark::DoNotOptimize(ProcessInksWithWhite(context.get(), row.data(), nullptr, kWidth, line, 0, false, 0));
  };
  newCache();
  if (warm) {
    for (const auto& row : rgb) run(row);
  }
  // One iteration is a band of 64 lines of random colours; cold, each band meets a fresh cache
  // (the first touch of its pages included), warm, the cache already holds every colour.
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      newCache();
      state.ResumeTiming();
    }
    for (const auto& row : rgb) run(row);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLines * kWidth));
}

void BM_LineInkProcessingColdCache(benchmark::State& state) { ProcessLines(state, false); }
void BM_LineInkProcessingWarmCache(benchmark::State& state) { ProcessLines(state, true); }
BENCHMARK(BM_LineInkProcessingColdCache);
BENCHMARK(BM_LineInkProcessingWarmCache);

}  // namespace
