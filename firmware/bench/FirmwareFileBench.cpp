// The firmware file's CRC in bytes per second, byte-wise against table-driven over 32 MB, and the
// whole acceptance check of a 16 MB file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "firmware/FirmwareFile.h"
#include "qwf/QwfFixture.h"

namespace {

// Built once, on the first call, and shared by both CRC benchmarks, which fetch it before their
// timed loops. The fixed seed gives the same bytes in each run.
const std::vector<uint8_t>& ThirtyTwoMegabytes() {
  static const std::vector<uint8_t> bytes = [] {
    std::vector<uint8_t> data(32u << 20);
    std::mt19937 random(1);
    for (uint8_t& b : data) b = static_cast<uint8_t>(random());
    return data;
  }();
  return bytes;
}

void BM_Crc16Bytewise(benchmark::State& state) {
  const auto& bytes = ThirtyTwoMegabytes();
  // DoNotOptimize keeps the compiler from dropping a checksum nobody uses.
  for (auto _ : state) benchmark::DoNotOptimize(firmware::Crc16Bytewise(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Crc16Bytewise)->Unit(benchmark::kMillisecond);

void BM_Crc16Table(benchmark::State& state) {
  const auto& bytes = ThirtyTwoMegabytes();
  for (auto _ : state) benchmark::DoNotOptimize(firmware::Crc16(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Crc16Table)->Unit(benchmark::kMillisecond);

// The file is written before the timed loop and removed after it, so only the check is measured.
// The process id in its name keeps parallel runs apart.
void BM_CheckFirmwareFile16MB(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lumfwup-bench-" + std::to_string(::getpid()) + ".qwf");
  qwf::Content content;
  // Integer division: seven parts of 2396745 bytes make 16777215, one byte short of 16 MB.
  content.partSizes.assign(7, (16u << 20) / 7);
  const auto bytes = qwf::Build(content);
  qwf::WriteFile(path, bytes);
  for (auto _ : state) {
    const firmware::FileCheck check = firmware::CheckFirmwareFile(path.string());
    if (!check.accepted) state.SkipWithError("the fixture was refused");
  }
  // Counts the size of the whole built file, not just that of its parts.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_CheckFirmwareFile16MB)->Unit(benchmark::kMillisecond);

}  // namespace
