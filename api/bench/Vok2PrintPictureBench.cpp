// Vok2PrintBitmap of a 6000 x 8000 picture stretched over the whole "16x21" platen at 1200 dpi,
// through the stand-in of libvok2imgproc.so into an output file: megapixels of page per second,
// and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ImageRecords.h"
#include "ModelLibrary.h"
#include "Vok2Api.h"
#include "Vok2TestRecords.h"
#include "platform/TestConfigDirectory.h"

namespace {

// At 24 bits a pixel the picture is 6000 * 8000 * 3 = 144,000,000 bytes, held in memory for the
// whole run and so part of the peak figure.
constexpr int32_t kPictureWidth = 6000, kPictureHeight = 8000;

// A 24-bit picture with the descriptor that the print call takes. The descriptor points into the
// object's own vector, so a copy's descriptor would still point at the first object's pixels; use
// it where it was built.
struct Picture {
  Picture() {
    // Device-independent bitmap rows are padded to 4 bytes; 6000 * 3 = 18000 is already a multiple
    // of 4, so the rows follow each other without padding. Another width may need some.
    const size_t stride = static_cast<size_t>(kPictureWidth) * 3;
    pixels.resize(stride * kPictureHeight);
    for (size_t y = 0; y < static_cast<size_t>(kPictureHeight); ++y) {
      for (size_t x = 0; x < static_cast<size_t>(kPictureWidth); ++x) {
        uint8_t* p = &pixels[y * stride + x * 3];
        p[0] = static_cast<uint8_t>(x * 7);
        p[1] = static_cast<uint8_t>(y * 3);
        p[2] = static_cast<uint8_t>((x + y) % 251);
      }
    }
    DuviduBitmapInfoHeader& h = descriptor.header;
    h.biSize = 40;
    h.biWidth = kPictureWidth;
    // A negative height marks a top-down bitmap: the first row in memory is the top one.
    h.biHeight = -kPictureHeight;
    h.biPlanes = 1;
    h.biBitCount = 24;
    descriptor.pixels = pixels.data();
  }
  DuviduBitmap descriptor{};
  std::vector<uint8_t> pixels;
};

void BM_Vok2PrintBitmapOnto16x21(benchmark::State& state) {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_MODEL_STANDIN_DIR "/standard/", 1);
  apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach);
  if (!vok2::ImgProcLibrary().IsLoaded()) {
    state.SkipWithError("no stand-in");
    return;
  }
  // A spooler printer whose job goes into the output file.
  platform::TestConfigDirectory config;
  const std::filesystem::path output = config.Path() / "job.prn";
  config.WriteFile("printers.conf", "[bench.invalid]\ndriver = Quorvel Vok-2\nport = " + (config.Path() / "port").string() + "\n");
  PrintOption record = vok2_test::PassingRecord();  // colour and white at 1200 dpi
  record.byPlatenSize = 0;
  const std::string name = output.string();
  std::copy(name.begin(), name.end(), record.szFileName);
  const int32_t width = vok2::PageWidth(record), height = vok2::PageHeight(record);
  const Picture picture;
  for (auto _ : state) {
    // The rectangle names its last column and row, hence the - 1 on both.
    if (Vok2PrintBitmap(u"bench.invalid", record, {0, 0, width - 1, height - 1}, &picture.descriptor) != 0) {
      state.SkipWithError("Vok2PrintBitmap failed");
      break;
    }
  }
  // The rate counts pixels of the page, not of the picture: 19200 x 25200 is about 483.8
  // megapixels for each print.
  state.counters["page MP/s"] = benchmark::Counter(double(width) * double(height) / 1e6 * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB. It is the high-water mark of the whole process, so benchmarks
  // run earlier in it count too.
  state.counters["peak MiB"] = double(usage.ru_maxrss) / 1024.0;
  apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach);
}

BENCHMARK(BM_Vok2PrintBitmapOnto16x21)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
