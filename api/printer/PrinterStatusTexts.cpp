// The status query: the record read once, then written as up to three text files.
#include "access/PrinterAddress.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

// A negative read result is added to this base, so -1 is returned as -2701.
constexpr int32_t kReadCodeBase = -2700;
constexpr int32_t kStatusTextFailed = -2704;
constexpr int32_t kSettingsTextFailed = -2705;
constexpr int32_t kCounterTextFailed = -2706;
constexpr int32_t kInkLinesFailed = -2707;

}  // namespace

int32_t GetStatusImpl(std::u16string_view printer, const char16_t* statusPath, const char16_t* settingsPath,
                      const char16_t* counterPath, const StatusQueryProfile& profile) {
  // The fetch is told whether counters are wanted, because a profile can ask for the ink-cartridge
  // versions only in that case.
  const bool counterOutput = counterPath != nullptr;
  StatusRecords records;
  const int32_t read = printeraccess::HasPrinterAddress(printer, profile.addressOrder)
                           ? FetchPrinterStatusRecordByAddress(printer, profile, counterOutput, records)
                           : FetchPrinterStatusRecord(printer, profile, counterOutput, records);
  if (read < 0) return kReadCodeBase + read;

  const auto& rules = profile.fieldRules;
  // The texts are written in a fixed order and the first failure ends the query, so files written
  // before it remain. A null path skips its text.
  if (statusPath != nullptr && WriteStatusFieldsCsv(statusPath, false, records.record, profile.statusFields, rules) != 0)
    return kStatusTextFailed;
  if (settingsPath != nullptr &&
      WriteStatusFieldsCsv(settingsPath, false, records.record, profile.settingsFields, rules) != 0)
    return kSettingsTextFailed;
  if (counterOutput) {
    if (WriteStatusFieldsCsv(counterPath, false, records.record, profile.counterFields, rules) != 0)
      return kCounterTextFailed;
    // Opens the counter file a second time, now appending. It must follow the write above, which
    // replaces the file's content and would wipe out the ink lines if the two were swapped.
    if (WriteStatusFieldsCsv(counterPath, true, records.inkVersions, profile.inkVersionFields, rules) != 0)
      return kInkLinesFailed;
  }
  return 0;
}

}  // namespace printerquery
