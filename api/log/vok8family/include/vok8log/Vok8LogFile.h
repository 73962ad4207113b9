// The saved-log parser of the Vok8 family (Vok8, its extra-colour build and the Vok8e) and its
// three CSV writers per build. One parser for the three builds: the Vok8e's extra records and
// texts are rules of the build it is made for.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "printerlog/LogParser.h"
#include "printerlog/LogRecord.h"
#include "vok8log/Vok8LogEntries.h"

namespace vok8log {

enum class Vok8LogBuild { Vok8, Vok8SP, Vok8e };

class Vok8LogFile : public printerlog::LogParser {
 public:
  explicit Vok8LogFile(Vok8LogBuild build = Vok8LogBuild::Vok8) : build_(build) {}
  ~Vok8LogFile() override;
  Vok8LogFile(const Vok8LogFile&) = delete;
  Vok8LogFile& operator=(const Vok8LogFile&) = delete;

  bool Open(const std::u16string& path) override;
  void Close();
  // Closes the file, drops the pending entries and empties the four lists.
  void Clear() override;

  // Reads every record of the open file (or of `stream`) into the lists, handing each to the job,
  // ink-use, event and maintenance collectors in that order; true when at least one was read.
  bool ReadRecords();
  bool ReadRecords(std::FILE* stream);
  bool Parse() override { return ReadRecords(); }

  // The CSV texts of the build for from <= time <= to (the history: from <= start and end <=
  // to), header first, lines ending in CR LF.
  std::string HistoryCsv(int64_t from, int64_t to) const;
  std::string EventCsv(int64_t from, int64_t to) const;
  std::string MaintenanceCsv(int64_t from, int64_t to) const;
  bool WriteHistory(const std::u16string& path, int64_t from, int64_t to) const override;
  bool WriteEvents(const std::u16string& path, int64_t from, int64_t to) const override;
  bool WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const override;

  Vok8LogBuild Build() const { return build_; }
  const std::vector<Vok8JobEntry>& Jobs() const { return jobs_; }
  const std::vector<Vok8InkUseEntry>& InkUse() const { return inkUse_; }
  const std::vector<Vok8LogEntry>& Events() const { return events_; }
  const std::vector<Vok8LogEntry>& Maintenance() const { return maintenance_; }
  // The first job with these ids, or null.
  const Vok8JobEntry* FindJob(const Vok8JobIds& ids) const;

  void CollectJobSettings(const printerlog::LogRecord& r);
  void CollectInkUseEntry(const printerlog::LogRecord& r);
  void CollectEventEntry(const printerlog::LogRecord& r);
  void CollectMaintenanceEntry(const printerlog::LogRecord& r);

 private:
  Vok8LogBuild build_;
  std::FILE* file_ = nullptr;
  std::optional<Vok8JobEntry> pendingJob_;
  std::optional<Vok8InkUseEntry> pendingInkUse_;
  std::vector<Vok8JobEntry> jobs_;
  std::unordered_map<uint64_t, size_t> firstJobWithIds_;
  std::vector<Vok8InkUseEntry> inkUse_;
  std::vector<Vok8LogEntry> events_;
  std::vector<Vok8LogEntry> maintenance_;
};

// The body of the family's PickLog exports: PickLogImpl over a Vok8LogFile of the build.
int Vok8FamilyPickLogImpl(Vok8LogBuild build, const char16_t* log, const char16_t* historyCsv,
                          const char16_t* eventCsv, const char16_t* maintenanceCsv, int64_t from, int64_t to);

}  // namespace vok8log
