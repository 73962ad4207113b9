// The status query: the record read once, then written as up to three text files.
#include "access/PrinterAddress.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

constexpr int32_t kReadCodeBase = -2700;
constexpr int32_t kStatusTextFailed = -2704;
constexpr int32_t kSettingsTextFailed = -2705;
constexpr int32_t kCounterTextFailed = -2706;
constexpr int32_t kInkLinesFailed = -2707;

}  // namespace

int32_t GetStatusImpl(std::u16string_view printer, const char16_t* statusPath, const char16_t* settingsPath,
                      const char16_t* counterPath) {
  uint8_t record[kStatusRecordLength] = {};
  uint8_t inkVersions[kInkVersionTableLength] = {};
  uint8_t(*wantedInkVersions)[kInkVersionTableLength] = counterPath != nullptr ? &inkVersions : nullptr;

  const int32_t read = printeraccess::HasPrinterAddress(printer)
                           ? FetchPrinterStatusRecordByAddress(printer, record, wantedInkVersions)
                           : FetchPrinterStatusRecord(printer, record, wantedInkVersions);
  if (read < 0) return kReadCodeBase + read;

  if (statusPath != nullptr && WriteStatusFieldsCsv(statusPath, false, record, kStatusFileFields) != 0)
    return kStatusTextFailed;
  if (settingsPath != nullptr && WriteStatusFieldsCsv(settingsPath, false, record, kSettingsFileFields) != 0)
    return kSettingsTextFailed;
  if (counterPath != nullptr) {
    if (WriteStatusFieldsCsv(counterPath, false, record, kCounterFileFields) != 0) return kCounterTextFailed;
    if (WriteStatusFieldsCsv(counterPath, true, inkVersions, kInkVersionFields) != 0) return kInkLinesFailed;
  }
  return 0;
}

}  // namespace printerquery
