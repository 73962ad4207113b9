// A saved printer log (the file DuviduGetLog writes): its records, read into four lists, and the
// three CSV files made from them for a time range.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "printerlog/LogEntries.h"
#include "printerlog/LogRecord.h"

namespace printerlog {

// The last second the printer's 32-bit time base can be asked for: 3000-12-31 23:59:59.
constexpr int64_t kWholeRangeEnd = 32535244799;

class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens the log for reading; false when it cannot be opened.
  bool Open(const std::u16string& path);
  void Close();
  // Closes the file and empties every list.
  void Clear();

  // Reads every record of the open file (or of `stream`) into the lists; true when at least one
  // record was read.
  bool Parse();
  bool Parse(std::FILE* stream);

  // The CSV texts for the records with from <= time <= to, header first, lines ending in CR LF.
  std::string HistoryCsv(int64_t from, int64_t to) const;
  std::string EventCsv(int64_t from, int64_t to) const;
  std::string MaintenanceCsv(int64_t from, int64_t to) const;
  // Writes one of the texts to a file; false when it cannot be created or written.
  bool WriteHistory(const std::u16string& path, int64_t from, int64_t to) const;
  bool WriteEvents(const std::u16string& path, int64_t from, int64_t to) const;
  bool WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const;

  const std::vector<JobEntry>& Jobs() const { return jobs_; }
  const std::vector<HistoryEntry>& History() const { return history_; }
  const std::vector<EventEntry>& Events() const { return events_; }
  const std::vector<MaintenanceEntry>& Maintenance() const { return maintenance_; }

 private:
  void CollectJob(const LogRecord& record);
  void CollectHistory(const LogRecord& record);
  void CollectEvent(const LogRecord& record);
  void CollectMaintenance(const LogRecord& record);
  // The first listed job with these ids, or null.
  const JobEntry* FindJob(const JobIds& ids) const;

  std::FILE* file_ = nullptr;
  std::vector<JobEntry> jobs_;
  std::unordered_map<uint64_t, size_t> firstJobWithIds_;
  std::optional<JobEntry> currentJob_;
  std::vector<HistoryEntry> history_;
  std::optional<HistoryEntry> openHistory_;
  std::vector<EventEntry> events_;
  std::vector<MaintenanceEntry> maintenance_;
};

// The body of DuviduPickLog: 0, or -2601 (log not opened), -2602 (no record), -2603, -2604,
// -2605 (the print-history, event or maintenance CSV could not be written). Null or empty CSV
// paths are skipped; `to` = 0 means the whole range.
int PickLogImpl(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to);

}  // namespace printerlog
