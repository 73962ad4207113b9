// A Vok2 job of the largest platen (16 x 21 inches) at 1200 dpi, 19200 x 25200 pixels, in 600-line
// bands through Vok2ProcessImage and the stand-in of libvok2imgproc.so to a network printer (the
// printer simulator), whose whole job the channel keeps until the close: MB/s of picture handed
// in, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ModelLibrary.h"
#include "Vok2Api.h"
#include "Vok2TestRecords.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

constexpr int kWidth = 19200, kLines = 25200, kBandLines = 600;

// The tests' passing record (colour and white at 1200 dpi) on the largest platen.
PrintOption PageOption() {
  PrintOption record = vok2_test::PassingRecord();
  record.byPlatenSize = 0;
  return record;
}

// One band of a gradient with a white margin, handed in for every band of the page.
std::vector<uint8_t> Band() {
  std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kBandLines * 3);
  for (int y = 0; y < kBandLines; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
      const bool margin = x < kWidth / 10;
      p[0] = margin ? 255 : static_cast<uint8_t>(x * 7);
      p[1] = margin ? 255 : static_cast<uint8_t>(y * 3);
      p[2] = margin ? 255 : static_cast<uint8_t>((x + y) % 200);
    }
  }
  return rgb;
}

void BM_Vok2PageToANetworkPrinter(benchmark::State& state) {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_MODEL_STANDIN_DIR "/standard/", 1);
  apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach);
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  if (!vok2::ImgProcLibrary().IsLoaded() || !simulator.Start(error)) {
    state.SkipWithError("no stand-in or no simulator");
    return;
  }
  const std::u16string printer = platform::Utf8ToUtf16Lossy(address.ToText());
  std::vector<uint8_t> band = Band();
  for (auto _ : state) {
    ApiJobHandle* job = nullptr;
    if (Vok2OpenPrinter(&job, printer.c_str(), PageOption()) != 0) {
      state.SkipWithError("Vok2OpenPrinter failed");
      return;
    }
    for (int first = 0; first < kLines; first += kBandLines) {
      const int lines = std::min(kBandLines, kLines - 1 - first);  // a band may not be as high as the page
      Vok2ProcessImage(job, {kWidth, lines}, band.data(), first);
    }
    if (Vok2ClosePrinter(job) != 0) state.SkipWithError("Vok2ClosePrinter failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kLines * 3);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak MiB"] = double(usage.ru_maxrss) / 1024.0;
  simulator.Stop();
  apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach);
}

BENCHMARK(BM_Vok2PageToANetworkPrinter)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
