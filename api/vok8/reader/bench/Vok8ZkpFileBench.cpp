// Reading a Vok8 job from memory: a 24 x 34 inch platen at 1200 x 1200 dpi with a colour and a
// white raster on every line, one page and two, then the composite. Reports MB/s and the peak of
// the plane memory and of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "PrintFileBuilder.h"
#include "Vok8ZkpFile.h"

namespace {

using printfile::test::PrintFileBuilder;

std::vector<uint8_t> MakeJob(int pages) {
  PrintFileBuilder job;
  printfile::test::StartCommand start;
  start.inkSet = 0x11;
  start.pages = static_cast<uint8_t>(pages);
  job.Start(start).PlatenInches(24, 34);
  std::vector<uint8_t> line(24 * 1200 / 8);
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 37 + 11);
  for (int page = 0; page < pages; ++page) {
    job.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0);
    for (uint32_t y = 0; y < 34 * 1200 && y < 0xFFFF; ++y) {
      line[y % line.size()] ^= 0x5A;
      job.Lf(static_cast<uint16_t>(y))
          .RasterRaw(printfile::test::kCodeRasterK, line)
          .RasterRaw(printfile::test::kCodeRasterW4chNormal, line);
    }
    job.GraphicsEnd();
  }
  job.End();
  return job.bytes;
}

void BM_ReadVok8Job(benchmark::State& state) {
  const std::vector<uint8_t> bytes = MakeJob(static_cast<int>(state.range(0)));
  printfile::MemoryFile file(bytes);
  uint64_t peak = 0;
  for (auto _ : state) {
    file.Seek(0);
    vok8family::CZkpFile reader(u"bench.prn");
    printfile::ErrorText error;
    uint32_t background = 0;
    if (reader.Parse(file, error, 0, &background, false, false) != 0) state.SkipWithError("read failed");
    peak = std::max(peak, reader.PlaneSlots().BytesUsed());
    benchmark::DoNotOptimize(reader.PlaneSlots().ColorPlane(0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  state.counters["peak_plane_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the job bytes included
}
BENCHMARK(BM_ReadVok8Job)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
