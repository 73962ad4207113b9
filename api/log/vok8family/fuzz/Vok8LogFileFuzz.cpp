// Reads arbitrary bytes as a Vok8-family saved log in each build and makes the three CSV texts
// over the whole range and a narrow one into memory: no fault, and every run ends.
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printerlog/LogParser.h"
#include "vok8log/Vok8LogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  bytes.push_back(0);  // fmemopen needs a buffer even for no input
  for (vok8log::Vok8LogBuild build :
       {vok8log::Vok8LogBuild::Vok8, vok8log::Vok8LogBuild::Vok8SP, vok8log::Vok8LogBuild::Vok8e}) {
    FILE* stream = fmemopen(bytes.data(), size, "rb");
    if (stream == nullptr) return 0;
    vok8log::Vok8LogFile log(build);
    log.ReadRecords(stream);
    fclose(stream);
    for (const auto& [from, to] : {std::pair<int64_t, int64_t>{-1, printerlog::kWholeRangeEnd}, {100, 100000}}) {
      const size_t total =
          log.HistoryCsv(from, to).size() + log.EventCsv(from, to).size() + log.MaintenanceCsv(from, to).size();
      if (total == 0) __builtin_trap();  // the headers are always there
    }
    log.Clear();
  }
  return 0;
}
