// A generated 50 MB saved printer log into its three CSV files, in MB/s of log; and a Vok8-family
// log of 100,000 records through each build, in records per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "PrinterLogBuilder.h"
#include "printerlog/LogFile.h"
#include "vok8log/Vok8LogFile.h"

namespace {

using duviduapi_test::Payload;
using duviduapi_test::PrinterLogBuilder;

// Jobs with their settings, purges and events, and maintenance entries, until about 50 MB.
PrinterLogBuilder MakeLog() {
  constexpr size_t kTarget = size_t{50} * 1000 * 1000;
  PrinterLogBuilder log;
  Payload settings(196);
  // The last field, at 192, takes 4 bytes and so ends exactly at the payload size of 196.
  settings.Byte(10, 1).Byte(11, 1).Text(52, "PLT16x20").Byte(178, 2).BE32(188, 250).BE32(192, 125);
  // The size is tested before each job, so the log ends with a whole job and may run slightly past
  // the target. Jobs are 600 seconds apart and their last record is at +302, so they never overlap
  // in time.
  for (uint32_t job = 1, time = 1000; log.Bytes().size() < kTarget; ++job, time += 600) {
    // Only the two id words change between jobs; the start record repeats them, for example 3 and
    // 21 for job 3, so that it matches its settings.
    settings.BE32(0, job).BE32(4, job * 7);
    // The last record of each job varies its code with job % 3 and its kind with job % 4, giving
    // 12 combinations before they repeat. Job 7 logs code 0x1235 with kind 3, a warning.
    log.Record(time, 0x1190, settings)
        .Record(time, 0x0890, Payload(36).Text(4, "Job " + std::to_string(job)))
        .Record(time, 0x1290, Payload(24).BE32(4, 1).BE16(16, 1200).Byte(21, 1).Byte(22, 30))
        .Record(time, 0x1490, Payload(28).Byte(20, 2).Byte(21, 1))
        .Record(time + 1, 0x0091, Payload(8).BE32(0, job).BE32(4, job * 7))
        .Record(time + 2, 0x0092, Payload(8).BE32(0, 4).BE32(4, job % 8))
        .Record(time + 300, 0x0191, Payload(16).BE32(8, 25).BE32(12, 40))
        .Record(time + 301, 0x0192, Payload(8).BE32(0, job % 21).BE32(4, job % 8))
        .Record(time + 302, 0x00001234 + (job % 3), Payload(8), job % 4);
  }
  return log;
}

void BM_PickLog(benchmark::State& state) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/picklog-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string folder = pattern;
  // Built and saved before the timed loop, so the generating cost stays out of the result.
  const PrinterLogBuilder log = MakeLog();
  log.Save(folder + "/printer.log");
  // Copying char by char is correct only while the path is plain ASCII, as it is here.
  auto wide = [&](const std::string& name) {
    const std::string path = folder + "/" + name;
    return std::u16string(path.begin(), path.end());
  };
  const std::u16string logPath = wide("printer.log"), history = wide("h.csv"), events = wide("e.csv"),
                       maintenance = wide("m.csv");
  // Each iteration opens and parses the log again and writes the same three CSV paths over.
  for (auto _ : state) {
    const int result =
        printerlog::PickLogImpl(logPath.c_str(), history.c_str(), events.c_str(), maintenance.c_str(), 0, 0);
    if (result != 0) state.SkipWithError("PickLogImpl failed");
  }
  // Counts the bytes of log read, not the CSV bytes written.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.Bytes().size()));
  // Must follow the loop, since every iteration reads the log from this folder.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PickLog)->Unit(benchmark::kMillisecond);

// Keep this a multiple of ten: the log is made of whole ten-record jobs, and the rate below is
// worked out from this number.
constexpr size_t kFamilyRecords = 100000;

// Jobs of ten records each (settings, name, pass table, method, start, two purges, end, an
// operation and an error), 100,000 records in all.
PrinterLogBuilder MakeFamilyLog() {
  namespace codes = duviduapi_test::vok8codes;
  PrinterLogBuilder log;
  Payload settings(0xdc);
  settings.Byte(0x0a, 1).Byte(0x0b, 1).Text(0x34, "PLT16x20").Byte(0xca, 2).BE32(0xd4, 250).BE32(0xd8, 125);
  // 100,000 / 10 gives 10,000 jobs, the last one starting at 1000 + 9,999 * 600 = 6,000,400.
  for (uint32_t job = 1, time = 1000; job <= kFamilyRecords / 10; ++job, time += 600) {
    settings.BE32(0, job).BE32(4, job * 7);
    // These calls must add exactly ten records per job, or the reported rate no longer fits the
    // log.
    log.Record(time, codes::kSettingsSecondForm, settings)
        .Record(time, codes::kJobName, Payload(0x24).Text(4, "Job " + std::to_string(job)))
        .Record(time, codes::kPassTable, Payload(0x20).BE32(4, 1).BE16(0x10, 1200).Byte(0x15, 1).Byte(0x16, 30))
        .Record(time, codes::kPrintMethod, Payload(0x1c).Byte(0x12, 2).Byte(0x19, 1))
        .Record(time + 1, codes::kJobStart, Payload(8).BE32(0, job).BE32(4, job * 7))
        .Record(time + 2, codes::kPurge, Payload(8).BE32(0, 4).BE32(4, 1))
        .Record(time + 3, codes::kPurge, Payload(8).BE32(0, 4).BE32(4, 20))
        .Record(time + 300, codes::kJobEndSecondForm, Payload(0xac).BE32(8, 25).BE32(12, 40).BE32(0xa8, 2))
        .Record(time + 301, codes::kOperation, Payload(8).BE32(0, job % 21).BE32(4, job % 90))
        .Record(time + 302, 0x00001234 + (job % 3), Payload(8), job % 4);
  }
  return log;
}

void BM_Vok8FamilyPickLog(benchmark::State& state) {
  char pattern[] = "/tmp/picklog-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string folder = pattern;
  // The builder is a temporary, freed once the file is saved; only the record count is needed
  // later.
  MakeFamilyLog().Save(folder + "/family.log");
  auto wide = [&](const std::string& name) {
    const std::string path = folder + "/" + name;
    return std::u16string(path.begin(), path.end());
  };
  const std::u16string logPath = wide("family.log"), history = wide("h.csv"), events = wide("e.csv"),
                       maintenance = wide("m.csv");
  // The benchmark argument is cast straight to the enum, so the Arg values must follow its
  // numbering.
  const auto build = static_cast<vok8log::Vok8LogBuild>(state.range(0));
  for (auto _ : state) {
    const int result = vok8log::Vok8FamilyPickLogImpl(build, logPath.c_str(), history.c_str(), events.c_str(),
                                                      maintenance.c_str(), 0, 0);
    if (result != 0) state.SkipWithError("Vok8FamilyPickLogImpl failed");
  }
  // kIsRate divides the total by the measured time: 5 iterations in 2 seconds would show 250,000
  // records per second.
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kFamilyRecords), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(folder);
}
// 0 Vok8, 1 extra colour, 2 Vok8e.
BENCHMARK(BM_Vok8FamilyPickLog)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
