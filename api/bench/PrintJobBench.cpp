// A whole page of the largest platen (16 x 21 inches, 9600 x 12600 pixels) of a synthetic picture in
// 600-line bands, printed into a file through DuviduProcessImage, beside the same bands handed
// straight to the image processing with a callback that writes the same file: the difference is the
// API's own share (write callback, job channel, temporary streams). And the TCP form of the job
// channel buffering a 200 MiB job for the printer simulator: MB/s and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "access/JobChannel.h"
#include "frame/ImgProcModule.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

constexpr int kWidth = 9600, kLines = 12600, kBandLines = 600;

std::string OutputPath() { return (std::filesystem::temp_directory_path() / "duviduapi-bench-job.prn").string(); }

PrintOption PageOption() {
  PrintOption record = printoptions::DefaultPrintOption();
  record.byPlatenSize = 0;
  const std::string path = OutputPath();
  // The whole field is written, the path first and zeros up to the end, so nothing of the default
  // name stays behind. The path has to be shorter than the field to leave room for a closing zero.
  for (size_t i = 0; i < sizeof record.szFileName; ++i) record.szFileName[i] = i < path.size() ? path[i] : '\0';
  return record;
}

// Colours follow the line within the page, first + y, so the pattern runs on without a seam from
// one band to the next.
void FillBand(std::vector<uint8_t>& rgb, int first) {
  for (int y = 0; y < kBandLines; ++y) {
    const int line = first + y;
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
      if (x < kWidth / 10) {
        p[0] = p[1] = p[2] = 255;
        continue;
      }
      // The shade stays between 0.2 and 1.0 and each remainder below its divisor, so the products
      // fit a byte. As shade is a double, no integer division takes place: x = 1800 gives red 255
      // * shade * 600 / 1200, half the shade.
      const double shade = 0.6 + 0.4 * std::sin(0.0007 * (x + line));
      p[0] = static_cast<uint8_t>(255 * shade * (x % 1200) / 1200);
      p[1] = static_cast<uint8_t>(255 * shade * (line % 1500) / 1500);
      p[2] = static_cast<uint8_t>(255 * shade * ((x + line) % 900) / 900);
    }
  }
}

// The bands are made once; both runs hand over the same bytes.
const std::vector<std::vector<uint8_t>>& Bands() {
  static const std::vector<std::vector<uint8_t>> bands = [] {
    std::vector<std::vector<uint8_t>> made;
    for (int first = 0; first < kLines; first += kBandLines) {
      made.emplace_back(static_cast<size_t>(kWidth) * kBandLines * 3);
      FillBand(made.back(), first);
    }
    return made;
  }();
  return bands;
}

// Held as a function-local static, so the attach happens once per run function, before its first
// job. The 0 given to setenv keeps a driver directory that the environment already names.
struct Attach {
  Attach() {
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 0);
    duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessAttach);
  }
};

// The last band is one line short: a band may not be as high as the page.
int LinesOf(int first) { return std::min(kBandLines, kLines - 1 - first); }

void BM_PageThroughProcessImage(benchmark::State& state) {
  static Attach attach;
  const PrintOption record = PageOption();
  for (auto _ : state) {
    ApiJobHandle* job = nullptr;
    if (DuviduOpenPrinter(&job, u"", record) != 0) {
      state.SkipWithError("OpenPrinter failed");
      return;
    }
    int first = 0;
    for (const auto& band : Bands()) {
      // The same bytes serve the later iterations and the other run, so the comparison rests on
      // the call leaving them unchanged; the cast only yields a non-const pointer.
      std::vector<uint8_t>& bytes = const_cast<std::vector<uint8_t>&>(band);
      DuviduProcessImage(job, {kWidth, LinesOf(first)}, bytes.data(), first);
      first += kBandLines;
    }
    if (DuviduClosePrinter(job) != 0) state.SkipWithError("ClosePrinter failed");
  }
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kWidth) * kLines * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  std::filesystem::remove(OutputPath());
}

// The user data is the FILE handed over when the context was opened. An empty piece counts as
// written; with an item size of 1, fwrite returns bytes, so a short write becomes -1.
int WriteToFile(const void* data, uint64_t length, void* userData, int, int, int) {
  if (data == nullptr || length == 0) return 0;
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(userData)) == length ? 0 : -1;
}

void BM_PageStraightToImageProcessing(benchmark::State& state) {
  static Attach attach;
  PrintOption record = PageOption();
  printoptions::NormalizeOption(record);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  const ZkImgProcessParams params = printoptions::FillDriverParams(record, false);
  for (auto _ : state) {
    std::FILE* file = std::fopen(OutputPath().c_str(), "wb");
    int error = 0;
    ZkImgProcessHandle context =
        duviduapi::CallOpenZkImgProcessParam(descriptor, &params, kWidth, file, WriteToFile, &error);
    int first = 0;
    for (const auto& band : Bands()) {
      ZkBandInfo info{0, kWidth, LinesOf(first)};
      duviduapi::CallZkImgProcess(context, band.data(), &info, first, 0, 0);
      first += kBandLines;
    }
    // The file is closed last because the context holds it as user data and may call WriteToFile
    // until it is closed.
    duviduapi::CallZkEndPage(context, 0);
    duviduapi::CallCloseZkImgProcessParam(context);
    std::fclose(file);
  }
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kWidth) * kLines * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  std::filesystem::remove(OutputPath());
}

void BM_TcpJobOf200MiB(benchmark::State& state) {
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  if (!simulator.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // 200 MiB is a whole multiple of the 1 MiB piece, so the loop below makes exactly 200 writes and
  // the byte count reported is exact.
  constexpr size_t kJob = 200u << 20, kPiece = 1u << 20;
  std::vector<uint8_t> piece(kPiece);
  for (size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<uint8_t>(i * 13);
  const std::u16string name = platform::Utf8ToUtf16Lossy(address.ToText());
  for (auto _ : state) {
    printeraccess::JobChannelHolder channel;
    printeraccess::OpenJobPort(channel, name, u"", u"");
    for (size_t done = 0; done < kJob; done += kPiece) printeraccess::WriteJobPort(channel.get(), piece.data(), kPiece);
    if (printeraccess::CloseJobPort(channel) != 0) state.SkipWithError("the job was not sent");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kJob));
  // Linux gives ru_maxrss in KiB, hence the division by 1024. The peak is that of the whole
  // process so far: if a page run came first, its bands, about 346 MiB, are still held and count
  // too.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak MiB"] = double(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_PageThroughProcessImage)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PageStraightToImageProcessing)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_TcpJobOf200MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
