// ExtractData of each Vok8-family build on the 24 x 34 inch job at 1200 dpi (one page; with extra
// inks for the extra-colour and Vok8e builds, so that their wider pixels and the fold are
// measured): the record alone, and the record with the picture at its own size. Reports the time
// and the peak memory of the process so far: run one case a process (--benchmark_filter) for the
// peak of each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Vok8BenchJob.h"
#include "platform/TextConversion.h"
#include "vok8family/JobInformation.h"

namespace {

namespace fs = std::filesystem;

const vok8family::JobInfoBuild& BuildOf(int64_t index) {
  if (index == 1) return vok8family::ExtraColourJobInfoBuild();
  if (index == 2) return vok8family::Vok8eJobInfoBuild();
  return vok8family::Vok8JobInfoBuild();
}

void BM_ExtractData(benchmark::State& state) {
  const vok8family::JobInfoBuild& build = BuildOf(state.range(0));
  const bool picture = state.range(1) != 0;
  const fs::path folder = fs::temp_directory_path() / ("vok8info_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    const std::vector<uint8_t> bytes = vok8family::bench::MakeJob(1, state.range(0) == 0 ? 0x11 : 0x51);
    std::ofstream(folder / "job.prn", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::u16string path = platform::Utf8ToUtf16Lossy((folder / "job.prn").string());
  const std::u16string png = platform::Utf8ToUtf16Lossy((folder / "job.png").string());
  std::vector<uint8_t> record(build.recordSize);
  for (auto _ : state) {
    std::u16string writable = path;
    if (vok8family::ExtractData(writable.data(), record.data(), picture ? png.c_str() : nullptr, 0, build) != 0) {
      state.SkipWithError("ExtractData failed");
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  fs::remove_all(folder);
}
// Builds 0 Vok8, 1 extra colour, 2 Vok8e; without (0) and with (1) the picture.
BENCHMARK(BM_ExtractData)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
