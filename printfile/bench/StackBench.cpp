// StackData over two generated 32 MiB jobs held in memory, in MB/s of input.
#include <benchmark/benchmark.h>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace {

using namespace printfile::test;

// One page of 4,800-byte raster lines until the job holds about 32 MiB.
std::vector<uint8_t> MakeJob(uint8_t inkSet) {
  constexpr size_t kTarget = size_t{32} << 20;
  PrintFileBuilder job;
  job.Start({.inkSet = inkSet, .pages = 1, .images = 1}).PlatenInches(16, 21).HeadMoveMode(0);
  // Ink set 4 gives a job of white raster only and the other set one of colour only, so the two
  // files stacked carry different layers.
  job.GraphicsStartRecord({.color = static_cast<uint8_t>(inkSet == 4 ? 0 : 1), .white = static_cast<uint8_t>(inkSet == 4 ? 1 : 0)});
  std::vector<uint8_t> line(4800);
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 31);
  // At 4,800 data bytes a line, 33,554,432 bytes are reached in under 7,000 turns, so the 16-bit
  // band number cannot wrap.
  for (uint16_t band = 0; job.bytes.size() < kTarget; ++band) {
    job.Lf(band).RasterRaw(inkSet == 4 ? kCodeRasterW4chNormal : kCodeRasterC, line);
  }
  job.GraphicsEnd().PageTable({PageTableEntry({}, 0, 0, 0)}).DotCount136({}, 100, 200).End();
  return job.bytes;
}

void BM_StackTwoJobs(benchmark::State& state) {
  const std::vector<uint8_t> first = MakeJob(4), second = MakeJob(16);
  for (auto _ : state) {
    // Each turn starts from an empty file system, so no output of an earlier turn is there to be
    // replaced. The two Put calls are part of the measured time.
    MemoryFileSystem files;
    files.Put(u"in1", first);
    files.Put(u"in2", second);
    if (printfile::StackDataImpl(u"in1", u"in2", 5, u"out", files) != 0) state.SkipWithError("stack failed");
    benchmark::DoNotOptimize(files.Bytes(u"out").data());
  }
  // Both inputs count and the output does not, so the rate stays comparable if the size of the
  // output changes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(first.size() + second.size()));
}
BENCHMARK(BM_StackTwoJobs)->Unit(benchmark::kMillisecond);

}  // namespace
