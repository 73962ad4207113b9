// A saved printer log (the file the log query writes): its records, read into four lists as the
// model's profile says, and the three CSV files made from them for a time range.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "printerlog/LogEntries.h"
#include "printerlog/LogParser.h"
#include "printerlog/LogProfile.h"
#include "printerlog/LogRecord.h"

namespace printerlog {

class LogFile : public LogParser {
 public:
  explicit LogFile(const LogProfile& profile = DuviduLogProfile()) : profile_(&profile) {}
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens the log for reading; false when it cannot be opened.
  bool Open(const std::u16string& path) override;
  void Close();
  // Closes the file and empties every list.
  void Clear() override;

  // Reads every record of the open file (or of `stream`) into the lists; true when at least one
  // record was read.
  bool Parse() override;
  bool Parse(std::FILE* stream);

  // The CSV texts for the records with from <= time <= to, header first, lines ending in CR LF.
  std::string HistoryCsv(int64_t from, int64_t to) const;
  std::string EventCsv(int64_t from, int64_t to) const;
  std::string MaintenanceCsv(int64_t from, int64_t to) const;
  // Writes one of the texts to a file; false when it cannot be created or written.
  bool WriteHistory(const std::u16string& path, int64_t from, int64_t to) const override;
  bool WriteEvents(const std::u16string& path, int64_t from, int64_t to) const override;
  bool WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const override;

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

  const LogProfile* profile_;
  std::FILE* file_ = nullptr;
  std::vector<JobEntry> jobs_;
  std::unordered_map<uint64_t, size_t> firstJobWithIds_;
  std::optional<JobEntry> currentJob_;
  std::vector<HistoryEntry> history_;
  std::optional<HistoryEntry> openHistory_;
  std::vector<EventEntry> events_;
  std::vector<MaintenanceEntry> maintenance_;
};

// The body of DuviduPickLog: PickLogImpl over a LogFile of the Vok pro profile.
int PickLogImpl(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to);
// The same over a LogFile of another model's profile (Vok2PickLog, Vok500PickLog).
int PickLogImpl(const LogProfile& profile, const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to);

}  // namespace printerlog
