// Parse speed of a 16 x 21 inch job of colour and white sections, in MB/s of file, with the peak
// memory the parse held.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "PrintFileBuilder.h"
#include "ZkpFile.h"

namespace {

using namespace printfile::test;

// Two sections (white, then colour), every line of the platen with 2-bit data, run-length coded.
std::vector<uint8_t> MakeJob() {
  constexpr int kWidthInches = 16, kHeightInches = 21;
  constexpr int kLineBytes = kWidthInches * 1200 / 4;
  PrintFileBuilder job;
  job.Start({.inkSet = 20, .pages = 2, .images = 2});
  job.PlatenInches(kWidthInches, kHeightInches).HeadMoveMode(0);
  std::vector<uint8_t> line(kLineBytes);
  // Runs of 64 equal bytes, as halftoned areas of one tone give: about 150 coded bytes a line.
  for (int i = 0; i < kLineBytes; ++i) line[i] = static_cast<uint8_t>((i / 64) * 37);
  for (int section = 0; section < 2; ++section) {
    const bool white = section == 0;
    job.GraphicsStartRecord({.color = static_cast<uint8_t>(white ? 0 : 1), .white = static_cast<uint8_t>(white ? 1 : 0),
                             .depth = static_cast<uint8_t>(white ? 4 : 1)});
    for (int l = 0; l < kHeightInches * 1200; ++l) {
      job.Lf(static_cast<uint16_t>(l));
      if (white) {
        job.RasterRunLength(kCodeRasterW4chNormal, line);
      } else {
        for (uint16_t code : {kCodeRasterC, kCodeRasterM, kCodeRasterY, kCodeRasterK}) job.RasterRunLength(code, line);
      }
    }
    job.GraphicsEnd();
  }
  job.DotCount136({}, 300, 400).End();
  return job.bytes;
}

void BM_ParseJob(benchmark::State& state) {
  const std::vector<uint8_t> job = MakeJob();
  for (auto _ : state) {
    printfile::MemoryFile file(job);
    printfile::CZkpFile reader(u"bench.zkxp");
    char16_t error[1024] = {};
    uint32_t background = 0;
    const int result = reader.ParseOpenedFile(file, error, 1024, 0, &background, 0, 0);
    if (result < 0) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(reader.colorPlanes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(job.size()));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["file_MiB"] = static_cast<double>(job.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ParseJob)->Unit(benchmark::kMillisecond);

}  // namespace
