// A parser of one model's saved printer logs, as the pick of CSV files drives it.
#pragma once

#include <cstdint>
#include <string>

namespace printerlog {

// The last second the printer's 32-bit time base can be asked for: 3000-12-31 23:59:59.
constexpr int64_t kWholeRangeEnd = 32535244799;

class LogParser {
 public:
  virtual ~LogParser() = default;
  // Opens the log for reading; false when it cannot be opened.
  virtual bool Open(const std::u16string& path) = 0;
  // Reads every record of the open log; true when at least one record was read.
  virtual bool Parse() = 0;
  // Write the CSV of the entries with from <= time <= to; false when the file cannot be written.
  virtual bool WriteHistory(const std::u16string& path, int64_t from, int64_t to) const = 0;
  virtual bool WriteEvents(const std::u16string& path, int64_t from, int64_t to) const = 0;
  virtual bool WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const = 0;
  // Closes the log and forgets every entry.
  virtual void Clear() = 0;
};

// A saved log into up to three CSV files, in the order print history, events, maintenance: 0, or
// -2601 (log not opened, also a null path), -2602 (no record), -2603, -2604, -2605 (the
// print-history, event or maintenance CSV could not be written; the files after it are not
// tried). Null or empty CSV paths are skipped; `to` = 0 means the whole range. The parser is
// cleared on every way out.
int PickLogImpl(LogParser& parser, const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to);

}  // namespace printerlog
