// GatherData over two generated 32 MiB one-page jobs held in memory, whose bands interleave, in
// MB/s of input.
#include <benchmark/benchmark.h>

#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"
#include "vok8family/FamilyEditor.h"

namespace {

using namespace printfile::test;

// One page of 4,800-byte raster lines on every second band position from `firstBand` until the
// job holds about 32 MiB.
std::vector<uint8_t> MakeJob(uint16_t firstBand, uint16_t rasterCode) {
  constexpr size_t kTarget = size_t{32} << 20;
  PrintFileBuilder job;
  job.Start({.inkSet = 0x14, .pages = 1, .images = 1}).PlatenInches(16, 21).HeadMoveMode(0);
  job.GraphicsStartRecord({.color = 1, .white = 1});
  std::vector<uint8_t> line(4800);
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 31 + firstBand);
  for (uint32_t band = firstBand; job.bytes.size() < kTarget && band < 65535; band += 2) {
    job.Lf(static_cast<uint16_t>(band)).RasterRaw(rasterCode, line);
  }
  job.GraphicsEnd(firstBand).PageTable({PageTableEntry({}, 0, firstBand, 0)}).DotCount136({}, 100, 200).End();
  return job.bytes;
}

void BM_GatherTwoJobs(benchmark::State& state) {
  const std::vector<uint8_t> first = MakeJob(0, kCodeRasterC), second = MakeJob(1, kCodeRasterW1);
  for (auto _ : state) {
    MemoryFileSystem files;
    files.Put(u"in1", first);
    files.Put(u"in2", second);
    if (vok8family::GatherDataImpl(u"in1", u"in2", u"out", files, vok8family::Vok8EditorRules()) != 0) {
      state.SkipWithError("gather failed");
    }
    benchmark::DoNotOptimize(files.Bytes(u"out").data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(first.size() + second.size()));
}
BENCHMARK(BM_GatherTwoJobs)->Unit(benchmark::kMillisecond);

}  // namespace
