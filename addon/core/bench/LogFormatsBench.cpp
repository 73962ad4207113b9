// Throughput of reading collected log bytes into entries (Base64 of the payloads included), in
// bytes per second, and of packing entries into split texts, in entries per second over growing
// entry counts so the fitted complexity shows whether packing stays linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "LogEntryParser.h"
#include "SplitLogRecords.h"

namespace {

using zubbidi_bindings::LogEntry;

// Records with markers, times that repeat now and then, and payloads of 0 to 96 bytes.
std::vector<uint8_t> SyntheticLog(std::size_t size) {
  // The fixed seed gives the same bytes on each run of a build, so timings can be compared.
  std::mt19937 random(7);
  std::vector<uint8_t> bytes;
  // The last record may start one byte short of `size` and add a 16-byte header and 96 payload
  // bytes; 128 spare bytes cover that without a reallocation.
  bytes.reserve(size + 128);
  uint32_t time = 600000000;
  while (bytes.size() < size) {
    const std::size_t length = random() % 97;
    time += random() % 3 == 0 ? 0 : 1;
    const uint8_t header[] = {'E', 'd', 'G', 'e',
                              static_cast<uint8_t>(time >> 24), static_cast<uint8_t>(time >> 16),
                              static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(time),
                              0, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length),
                              static_cast<uint8_t>((random() % 32) << 3 | random() % 8),
                              0, 0, static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    bytes.insert(bytes.end(), std::begin(header), std::end(header));
    for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>(random()));
  }
  return bytes;
}

void BM_ParseLogEntries(benchmark::State& state) {
  // Built before the timed loop, so only the parsing of these 64 MiB is measured.
  const std::vector<uint8_t> bytes = SyntheticLog(64u << 20);
  for (auto _ : state) {
    auto entries = zubbidi_bindings::parse_log_entries(bytes, false);
    benchmark::DoNotOptimize(entries);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseLogEntries)->Unit(benchmark::kMillisecond);

const std::vector<LogEntry>& Entries() {
  // Parsed once and shared by the split runs. A record averages 16 header and 48 payload bytes, so
  // 12 MiB holds about 196,000 records, enough for the largest count of 100,000.
  static const std::vector<LogEntry> entries = *zubbidi_bindings::parse_log_entries(SyntheticLog(12u << 20), false);
  return entries;
}

void BM_SplitLogRecords(benchmark::State& state) {
  const std::vector<LogEntry>& all = Entries();
  const auto count = static_cast<std::size_t>(state.range(0));
  // Without this check the span below could reach past the end of the vector.
  if (all.size() < count) {
    state.SkipWithError("not enough synthetic entries");
    return;
  }
  const std::span<const LogEntry> entries(all.data(), count);
  const auto limit = static_cast<uint32_t>(state.range(1));
  for (auto _ : state) {
    auto texts = zubbidi_bindings::split_log_records("bench-client", limit, entries);
    benchmark::DoNotOptimize(texts);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
  state.SetComplexityN(static_cast<int64_t>(count));
}
// Arguments are the entry count and the byte limit. Each limit is registered on its own so that
// the fit compares counts under one limit only.
BENCHMARK(BM_SplitLogRecords)->ArgsProduct({{25000, 50000, 100000}, {1024}})->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLogRecords)->ArgsProduct({{25000, 50000, 100000}, {65536}})->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// The largest uint32_t value: 100,000 entries with payloads of at most 96 bytes stay far below it,
// so they all go into one text.
BENCHMARK(BM_SplitLogRecords)->ArgsProduct({{25000, 50000, 100000}, {4294967295}})->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
