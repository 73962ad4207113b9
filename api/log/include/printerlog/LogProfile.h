// What differs between the printer models' saved logs: how a job's settings records fill the job,
// how a print-history line is written, and which event codes are maintenance entries with the
// data words each reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "printerlog/LogEntries.h"
#include "printerlog/LogRecord.h"

namespace printerlog {

// The data a maintenance entry keeps of its record.
enum class MaintenanceRead {
  FirstWords,   // p and q: the big-endian words at payload offsets 0 and 4
  SecondWords,  // p and q: the words at 4 and 8
  Text,         // the payload as text, up to its first zero byte
};

struct MaintenanceCode {
  uint32_t code;
  MaintenanceRead read = MaintenanceRead::FirstWords;
  // The code whose line the entry writes, for a model that logs that line under another code;
  // 0: the entry's own.
  uint32_t writesAs = 0;
};

struct LogProfile {
  // Called with every record before the print start (0x0091) that completes the job: starts the
  // job being assembled or fills its settings. The log owns `currentJob` and lists it once its
  // print starts.
  void (*collectJobSettings)(const LogRecord& record, std::optional<JobEntry>& currentJob);
  // The print-history CSV: its header line (without line end) and one line per entry.
  const char* historyHeader;
  void (*historyLine)(std::string& out, const HistoryEntry& entry, const JobEntry& job);
  std::span<const MaintenanceCode> maintenanceCodes;
};

// The profile of the Vok pro library's logs.
const LogProfile& DuviduLogProfile();
// The Vok2 library's: the Vok pro records and maintenance lines, its own print-history columns.
const LogProfile& Vok2LogProfile();
// The Vok500 library's: its own job settings and print-history columns, three maintenance codes
// of its own.
const LogProfile& Vok500LogProfile();

}  // namespace printerlog
