// The pieces every CSV text of a saved printer log is made of: formatted lines, the two clocks,
// the pick of entries in a time range, the duration and cleaning texts, and the file write.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace printerlog {

// The printer counts seconds from 2000-01-01 00:00:00; the system from 1970-01-01.
inline constexpr int64_t kPrinterEpoch = 946684800;

// Appends one formatted line and its CR LF. Numbers are written in the C locale whatever locale
// the process set, so a decimal comma never splits a column.
[[gnu::format(printf, 2, 3)]] void AppendCsvLine(std::string& out, const char* format, ...);

// A system time as local "%d/%m/%Y %H:%M:%S"; "-" when it has no local form.
std::string SystemClockText(int64_t seconds);
// A printer time (seconds since 2000-01-01) the same way, counted in 64 bits.
std::string PrinterClockText(uint32_t seconds);

// from <= time <= to.
inline bool InTimeRange(uint32_t time, int64_t from, int64_t to) {
  return from <= int64_t{time} && int64_t{time} <= to;
}

// The entries `selected` keeps, by `timeOf`; entries of equal time keep their order in the file.
template <class Entry, class Selected, class TimeOf>
std::vector<const Entry*> PickEntries(const std::vector<Entry>& entries, Selected selected, TimeOf timeOf) {
  std::vector<const Entry*> picked;
  for (const Entry& entry : entries) {
    if (selected(entry)) picked.push_back(&entry);
  }
  std::stable_sort(picked.begin(), picked.end(),
                   [&](const Entry* x, const Entry* y) { return timeOf(*x) < timeOf(*y); });
  return picked;
}

// "hh:mm:ss", the hours as many digits as they take.
std::string DurationText(int64_t seconds);

// The texts of a cleaning entry (code 0x0192): the head group of its second word ("unknown"
// outside 1-7) and the cleaning kind of its first (null for a kind without a text).
const char* HeadGroupText(uint32_t group);
const char* CleaningText(uint32_t kind);

// The text of a field written between double quotes: a quote inside it is doubled, as CSV readers
// expect, so a job name never ends its field early.
std::string QuotedFieldText(const std::string& text);

// Writes a whole CSV text beside its path and renames it over the path once whole: a failed write
// leaves no cut-off CSV, and what stands at the path is never replaced unless it is a regular
// file. False when the path is empty or not a valid name, or the write failed.
bool WriteText(const std::u16string& path, const std::string& text);

}  // namespace printerlog
