// A 16 x 21 inch page at 600 dpi (9600 x 12600 pixels) with the default device mode, two ways:
//   ThroughHost: the raster host loads libDuviduUni.so, which opens the job and hands each band
//                of 600 lines to the image-processing library.
//   LibraryDirect: the same job records opened the same way, and the same bands given straight to
//                ZkImgProcess.
// Both generate the same rows (a photograph-like sweep) and count pixels per second of wall time,
// so the difference is the host's and the plug-in's overhead. Run from a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JobOpen.h"
#include "driver/OemPrivateDevmode.h"
#include "filter/RasterHost.h"
#include "lumimgproc.h"
#include "support/JobOpenFixtures.h"

namespace {

constexpr uint32_t kWidth = 9600;
constexpr uint32_t kHeight = 12600;
constexpr uint32_t kBandLines = raster_host::kBandLines;

// The colour depends on the column and line alone, so both benchmarks get the same pixels however
// the rows are grouped. The left tenth, columns 0 to 959, stays white.
void FillRow(uint8_t* row, uint32_t line) {
  for (uint32_t x = 0; x < kWidth; ++x) {
    uint8_t* p = row + static_cast<size_t>(x) * 3;
    if (x < kWidth / 10) {
      p[0] = p[1] = p[2] = 255;
      continue;
    }
    // The shade runs from 0.2 to 1.0 and the factor of each channel from 0 to 1, so the products
    // stay within 0 to 255 and fit a byte.
    const double shade = 0.6 + 0.4 * std::sin(0.0007 * (x + line));
    p[0] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0011 * x)));
    p[1] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0013 * line + 2.0)));
    p[2] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0009 * (x - line) + 4.0)));
  }
}

// One page made row by row, never held whole.
class SweepSource final : public raster_host::PageSource {
 public:
  bool NextPage(raster_host::PageInfo& page) override {
    if (given_) return false;
    given_ = true;
    // Index 0 names a platen, so the host also sends a platen command for this page.
    page = {kWidth, kHeight, 0};
    return true;
  }
  bool ReadRow(uint8_t* row) override {
    // The line counter is never rewound, which is enough for a source that gives a single page.
    FillRow(row, line_++);
    return true;
  }

 private:
  bool given_ = false;
  uint32_t line_ = 0;
};

// Counts the job's bytes and drops them.
class CountingCore final : public driver::IPrintOemDriverUni {
 public:
  driver::HRESULT QueryInterface(driver::REFIID, void** object) override {
    *object = nullptr;
    return driver::E_NOINTERFACE;
  }
  // The object lives on the benchmark's stack, so nothing is counted and a constant is returned.
  driver::ULONG AddRef() override { return 1; }
  driver::ULONG Release() override { return 1; }
  driver::HRESULT DrvWriteSpoolBuf(driver::PDEVOBJ, const void*, uint32_t size, uint32_t* written) override {
    bytes += size;
    *written = size;
    return driver::S_OK;
  }
  driver::HRESULT DrvGetStandardVariable(driver::PDEVOBJ, uint32_t, void* buffer, uint32_t size,
                                         uint32_t* needed) override {
    // The answer is one copy, whichever variable is asked for.
    const int32_t copies = 1;
    if (needed != nullptr) *needed = sizeof copies;
    if (size < sizeof copies) return driver::E_FAIL;
    std::memcpy(buffer, &copies, sizeof copies);
    return driver::S_OK;
  }
  // Grows over all iterations; LibraryDirect divides it by their number.
  uint64_t bytes = 0;
};

// The counter holds the megapixels of all iterations, and kIsRate divides them by the elapsed
// time. A page has 9600 * 12600 = 120.96 million pixels, so one page in two seconds shows as
// 60.48.
void SetPixels(benchmark::State& state) {
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight * 1e-6 *
                                                   static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

void ThroughHost(benchmark::State& state) {
  driver_test::TestDriverDirectory dir(DUVIDU_BUILD_DRIVER_DIR, "");
  raster_host::JobSettings settings;
  settings.devmode = driver::DefaultOemDevmode();
  settings.title = "Benchmark";
  uint64_t bytes = 0;
  for (auto _ : state) {
    // A source gives its page only once, so each iteration needs a new one.
    SweepSource source;
    // The sink accepts everything and stores nothing, which keeps the speed of a real output out
    // of the measurement.
    const raster_host::RunResult result = raster_host::Run(source, settings, [&bytes](const void*, size_t size) {
      bytes += size;
      return true;
    });
    if (!result.ok) {
      state.SkipWithError(result.error.c_str());
      // Leaving here skips the counters below, so a failed run shows no misleading figures.
      return;
    }
  }
  SetPixels(state);
  state.counters["job MB"] = static_cast<double>(bytes) / 1e6 / static_cast<double>(state.iterations());
}

void LibraryDirect(benchmark::State& state) {
  driver_test::TestDriverDirectory dir(DUVIDU_BUILD_DRIVER_DIR, "");
  const driver::OemPrivateDevmode devmode = driver::DefaultOemDevmode();
  CountingCore core;
  // Allocated once, outside the timed loop. The rows need no padding because 9600 is already a
  // multiple of four, so the layout equals that of the host's bands.
  std::vector<uint8_t> band(static_cast<size_t>(kWidth) * 3 * kBandLines);
  for (auto _ : state) {
    ZkImgProcessDescriptor descriptor{};
    ZkImgProcessParams params{};
    std::unique_ptr<zokununi::TempFileRecord> record;
    ZkImgProcessHandle context = nullptr;
    zokununi::JobOpenRequest request;
    request.documentName = "Benchmark";
    request.platenCommandId = 200;
    request.bandWidth = kWidth;
    request.service = &core;
    const int opened = zokununi::OpenJob(devmode, request, descriptor, params, record, context);
    if (opened < 0) {
      state.SkipWithError(("the job did not open: " + std::to_string(opened)).c_str());
      return;
    }
    int result = 0;
    // The page divides evenly into 21 bands of 600 lines. A negative result ends the loop early.
    for (uint32_t top = 0; top < kHeight && result >= 0; top += kBandLines) {
      const uint32_t lines = std::min(kBandLines, kHeight - top);
      for (uint32_t y = 0; y < lines; ++y) FillRow(band.data() + static_cast<size_t>(y) * kWidth * 3, top + y);
      const ZkBandInfo info{0, static_cast<int32_t>(kWidth), static_cast<int32_t>(lines)};
      result = ZkImgProcess(context, band.data(), &info, static_cast<int>(top), 0, params.whiteFloorOff);
    }
    if (result >= 0) result = ZkEndPage(context, 0);
    // The context is closed after a failed band as well, so that an error does not leave it open;
    // only the page end is left out then.
    const int closed = CloseZkImgProcessParam(context);
    record.reset();
    if (result < 0 || closed < 0) {
      // The page's own error is shown in preference to one from closing.
      state.SkipWithError(("the page failed: " + std::to_string(result < 0 ? result : closed)).c_str());
      return;
    }
  }
  SetPixels(state);
  state.counters["job MB"] = static_cast<double>(core.bytes) / 1e6 / static_cast<double>(state.iterations());
}

// UseRealTime bases the rates on wall time; the calling thread's CPU time would miss work done on
// other threads and time spent waiting.
BENCHMARK(ThroughHost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LibraryDirect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
