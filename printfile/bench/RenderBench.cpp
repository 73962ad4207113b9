// Preview rendering speed: the total page of a 16 x 21 inch job with white (one bit a dot, about
// 7.5 million preview pixels) drawn by each renderer set, in million pixels a second. Then the
// job information of the Vok2 and Vok500 libraries on a 10-page "16x21" job file, without a
// picture and with one at the preview's own size: the time a call takes and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ModelInfoCalls.h"
#include "PrintFileBuilder.h"
#include "ZkpFile.h"
#include "platform/TextConversion.h"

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

// A 10-page job on the "16x21" platen: each page one colour-and-white section of 256 lines of
// halftoned ramps, at a depth of its own down the platen.
std::vector<uint8_t> MakeTenPageJob() {
  constexpr int kWidthInches = 16, kHeightInches = 21, kPages = 10, kLines = 256;
  constexpr int kLineBytes = kWidthInches * 1200 / 8;
  PrintFileBuilder job;
  job.Start({.inkSet = 20, .pages = kPages, .images = kPages});
  job.PlatenInches(kWidthInches, kHeightInches).HeadMoveMode(0);
  job.JobName("bench job").PlatenName("16x21");
  std::vector<uint8_t> line(kLineBytes);
  for (int i = 0; i < kLineBytes; ++i) line[static_cast<size_t>(i)] = static_cast<uint8_t>((i / 64) * 37);
  for (int page = 0; page < kPages; ++page) {
    job.GraphicsStartRecord({.color = 1, .white = 1}).Compress(0);
    const int top = page * (kHeightInches * 1200 - kLines) / kPages;
    for (int l = 0; l < kLines; ++l) {
      job.Lf(static_cast<uint16_t>(top + l));
      for (uint16_t code : {kCodeRasterC, kCodeRasterM, kCodeRasterY, kCodeRasterK}) job.RasterRaw(code, line);
    }
    job.GraphicsEnd();
  }
  job.DotCount136({}, 300, 400).End();
  return job.bytes;
}

// The job file, written once into the temporary folder and removed at exit.
class TenPageJobFile {
 public:
  TenPageJobFile() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    path_ = folder / ("render-bench-" + std::to_string(getpid()) + ".zkxp");
    png_ = folder / ("render-bench-" + std::to_string(getpid()) + ".png");
    const std::vector<uint8_t> bytes = MakeTenPageJob();
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
  }
  ~TenPageJobFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    std::filesystem::remove(png_, ignored);
  }
  std::u16string Path() const { return platform::Utf8ToUtf16Lossy(path_.string()); }
  std::u16string Png() const { return platform::Utf8ToUtf16Lossy(png_.string()); }

 private:
  std::filesystem::path path_;
  std::filesystem::path png_;
};

const TenPageJobFile& JobFile() {
  static const TenPageJobFile file;
  return file;
}

using ExtractBody = int (*)(const std::u16string&, const std::u16string&, uint64_t);

// state.range(0): 1 writes the picture at its own size (size 0), 0 asks for the record only.
void Extract(benchmark::State& state, ExtractBody body) {
  const std::u16string png = state.range(0) != 0 ? JobFile().Png() : std::u16string();
  for (auto _ : state) {
    if (body(JobFile().Path(), png, 0) != 0) state.SkipWithError("extract failed");
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Vok2ExtractData(benchmark::State& state) { Extract(state, modelinfo::RunVok2ExtractData); }
void BM_Vok500ExtractData(benchmark::State& state) { Extract(state, modelinfo::RunVok500ExtractData); }
BENCHMARK(BM_Vok2ExtractData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vok500ExtractData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
