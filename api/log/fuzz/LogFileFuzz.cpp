// Parses arbitrary bytes as a saved printer log of each model's profile and makes the three CSV
// texts over the whole range and a narrow one: no fault, and every run ends.
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printerlog/LogFile.h"
#include "printerlog/LogProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  bytes.push_back(0);  // fmemopen needs a buffer even for no input
  for (const printerlog::LogProfile* profile :
       {&printerlog::DuviduLogProfile(), &printerlog::Vok2LogProfile(), &printerlog::Vok500LogProfile()}) {
    FILE* stream = fmemopen(bytes.data(), size, "rb");
    if (stream == nullptr) return 0;
    printerlog::LogFile log(*profile);
    log.Parse(stream);
    fclose(stream);
    for (const auto& [from, to] : {std::pair<int64_t, int64_t>{0, printerlog::kWholeRangeEnd}, {100, 100000}}) {
      const size_t total = log.HistoryCsv(from, to).size() + log.EventCsv(from, to).size() +
                           log.MaintenanceCsv(from, to).size();
      if (total == 0) __builtin_trap();  // the headers are always there
    }
    log.Clear();
  }
  return 0;
}
