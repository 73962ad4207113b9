// Bands of 14400 x 600 RGBA pixels with an extra-ink image through Vok8SPProcessImage_RGBA_SP into
// a file, on the stand-in of libvok8spimgproc.so, with and without white ink: the extra-ink
// separation and colour passes with the stand-in's share of a band. Megapixels per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Vok8SPApi.h"
#include "frame/LibraryAttach.h"
#include "vok8family/Vok8SPOptions.h"

namespace {

constexpr int32_t kWidth = 14400, kBandLines = 600;
constexpr int32_t kPageLines = 20400;  // platen 7
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kBandLines;

void AttachOnce() {
  static const bool attached = [] {
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_MODEL_STANDIN_DIR "/standard/", 1);
    return apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach);
  }();
  (void)attached;
}

Vok8SPPrintOption PageRecord(bool white) {
  Vok8SPPrintOption record = vok8family::Vok8SPDefaultPrintOption();
  record.byPlatenSize = 7;
  record.byInk = white ? 2 : 0;
  const std::string path = (std::filesystem::temp_directory_path() / "vok8spapi-bench-job.zkp").string();
  for (size_t i = 0; i < sizeof record.szFileName; ++i) record.szFileName[i] = i < path.size() ? path[i] : '\0';
  return record;
}

// A picture of gradients under half-transparent edges, with an extra-ink image marking orange on
// one stripe and green on another.
struct BandImages {
  std::vector<uint8_t> colour = std::vector<uint8_t>(kPixels * 4);
  std::vector<uint8_t> extra = std::vector<uint8_t>(kPixels * 4, 0);
  BandImages() {
    for (size_t i = 0; i < kPixels; ++i) {
      const size_t x = i % kWidth, y = i / kWidth;
      uint8_t* c = &colour[4 * i];
      c[0] = static_cast<uint8_t>(x * 255 / kWidth);
      c[1] = static_cast<uint8_t>(y * 255 / kBandLines);
      c[2] = static_cast<uint8_t>((x + y) % 256);
      c[3] = x % 1000 < 100 ? 128 : 255;
      uint8_t* q = &extra[4 * i];
      if (x % 3000 < 600) q[0] = q[1] = 255, q[2] = static_cast<uint8_t>(x % 256), q[3] = 255;
      if (x % 3000 >= 2400) q[0] = q[2] = 255, q[1] = static_cast<uint8_t>(y % 256), q[3] = 200;
    }
  }
};

void BM_RgbaSpBand(benchmark::State& state) {
  AttachOnce();
  const bool white = state.range(0) != 0;
  static const BandImages images;
  std::vector<uint8_t> colour = images.colour;
  const Vok8SPPrintOption record = PageRecord(white);
  ApiJobHandle* job = nullptr;
  int32_t line = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The colour rows are changed in place: every band starts from the same picture, and a full
    // page starts a new job.
    colour = images.colour;
    if (job == nullptr || line + kBandLines > kPageLines) {
      if (job != nullptr) Vok8SPClosePrinter(job);
      job = nullptr;
      line = 0;
      if (Vok8SPOpenPrinter(&job, u"bench.invalid", record) != 0) {
        state.SkipWithError("the job did not open");
        break;
      }
    }
    state.ResumeTiming();
    if (Vok8SPProcessImage_RGBA_SP(job, {kWidth, kBandLines}, colour.data(), images.extra.data(), line, 1) != 0) {
      state.SkipWithError("the band failed");
      break;
    }
    line += kBandLines;
  }
  if (job != nullptr) Vok8SPClosePrinter(job);
  std::filesystem::remove(std::filesystem::temp_directory_path() / "vok8spapi-bench-job.zkp");
  state.counters["Mpixels"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPixels / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RgbaSpBand)->Arg(0)->Arg(1)->ArgName("white")->Unit(benchmark::kMillisecond);

}  // namespace
