// Reading a Zub5 job from memory: a 16 x 18 inch page at 1200 dpi (2400 x 2700 cells) with a
// colour and a white raster on every line, then the composite page.
#include <benchmark/benchmark.h>

#include "PrintFileBuilder.h"
#include "Zk5File.h"

namespace {

// Measures a full parse and composite of a synthetic job held in memory. MakeJob builds the bytes
// once, outside the timed loop, and BM_ReadZub5Job reads them again with a fresh reader each time,
// so allocating the planes is part of the result. Rates are reported in bytes of job and cells of
// page.
std::vector<uint8_t> MakeJob() {
  printfile::test::PrintFileBuilder job;
  printfile::test::StartCommand start;
  start.kind = 10;
  start.inkSet = 20;
  job.Start(start).PlatenInches(16, 18).HeadMoveMode(0);
  job.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0);
  std::vector<uint8_t> line(16 * 150);
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 37 + 11);
  for (uint16_t y = 0; y < 18 * 1200 && y < 0xFFFF; ++y) {
    // Flips four bits of one byte per line, so that neighbouring lines differ.
    line[y % line.size()] ^= 0x5A;
    job.Lf(y).RasterRaw(printfile::test::kCodeRasterK, line).RasterRaw(printfile::test::kCodeRasterW4chNormal, line);
  }
  job.GraphicsEnd().End();
  return job.bytes;
}

void BM_ReadZub5Job(benchmark::State& state) {
  const std::vector<uint8_t> bytes = MakeJob();
  printfile::MemoryFile file(bytes);
  for (auto _ : state) {
    // All iterations share one file object, so it has to be rewound before each parse.
    file.Seek(0);
    zub5::CZk5File reader("bench.zk5");
    printfile::ErrorText error;
    if (reader.Parse(file, error) != 0 || reader.ComposePages(error) != 0) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(reader.PlaneSlots().ColorPlane(0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  state.counters["cells"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2400.0 * 2700.0,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadZub5Job)->Unit(benchmark::kMillisecond);

}  // namespace
