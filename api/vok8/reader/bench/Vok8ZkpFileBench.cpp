// Reading a Vok8 job from memory: a 24 x 34 inch platen at 1200 x 1200 dpi with a colour and a
// white raster on every line, one page and two, then the composite. Reports MB/s and the peak of
// the plane memory and of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "Vok8BenchJob.h"
#include "Vok8ZkpFile.h"

namespace {

using vok8family::bench::MakeJob;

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
