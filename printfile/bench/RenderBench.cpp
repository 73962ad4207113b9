// Preview rendering speed: the total page of a 16 x 21 inch job with white (one bit a dot, about
// 7.5 million preview pixels) drawn by each renderer set, in million pixels a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "PrintFileBuilder.h"
#include "ZkpFile.h"

namespace {

using namespace printfile::test;

// A parsed job of one colour-and-white section whose total page holds varied ink: ramps across
// and down the page, some pixels without ink.
std::unique_ptr<printfile::CZkpFile> MakeReader(const printfile::PreviewRendererSet& set) {
  PrintFileBuilder job;
  job.Start({.inkSet = 20});
  job.PlatenInches(16, 21).HeadMoveMode(0);
  job.GraphicsStartRecord({.color = 1, .white = 1}).Compress(0).GraphicsEnd();
  job.DotCount136({}, 300, 400).End();
  auto reader = std::make_unique<printfile::CZkpFile>(u"bench.zkxp", set);
  printfile::MemoryFile file(job.bytes);
  char16_t error[256] = {};
  uint32_t background = 0;
  if (reader->ParseOpenedFile(file, error, 256, 0, &background, 0, 0) < 0) return nullptr;
  const size_t page = static_cast<size_t>(reader->pageCount - 1);
  const size_t width = static_cast<size_t>(reader->previewWidth);
  const size_t count = width * static_cast<size_t>(reader->previewHeight);
  uint16_t* color = reader->colorPlanes[page].get();
  uint16_t* white = reader->whitePlanes[page].get();
  for (size_t n = 0; n < count; ++n) {
    const size_t x = n % width, y = n / width;
    const bool blank = (x / 64 + y / 64) % 5 == 0;
    color[n * 4 + 0] = blank ? 0 : static_cast<uint16_t>((x * 7) % 16385);
    color[n * 4 + 1] = blank ? 0 : static_cast<uint16_t>((y * 5) % 16385);
    color[n * 4 + 2] = blank ? 0 : static_cast<uint16_t>(((x + y) * 3) % 16385);
    color[n * 4 + 3] = blank ? 0 : static_cast<uint16_t>((x * y) % 4096);
    white[n] = static_cast<uint16_t>((x * 11 + y) % 16385);
  }
  return reader;
}

void Render(benchmark::State& state, const printfile::PreviewRendererSet& set) {
  const std::unique_ptr<printfile::CZkpFile> reader = MakeReader(set);
  if (reader == nullptr) {
    state.SkipWithError("parse failed");
    return;
  }
  const int total = reader->GetImageCount();
  for (auto _ : state) {
    if (reader->DecodePage(total, 0, 0x203040) != 1) state.SkipWithError("render failed");
    benchmark::DoNotOptimize(reader->previewImage.get());
  }
  const double pixels = static_cast<double>(reader->previewWidth) * reader->previewHeight;
  state.counters["Mpx"] = pixels / 1e6;
  state.counters["Mpx/s"] = benchmark::Counter(pixels / 1e6 * static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

void BM_RenderApiSet(benchmark::State& state) { Render(state, printfile::ApiPreviewRenderers()); }
void BM_RenderViewerSet(benchmark::State& state) { Render(state, printfile::ViewerPreviewRenderers()); }
BENCHMARK(BM_RenderApiSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderViewerSet)->Unit(benchmark::kMillisecond);

}  // namespace
