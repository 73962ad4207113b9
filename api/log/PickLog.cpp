// Picking a saved printer log into up to three CSV files, over any model's parser.
#include "printerlog/LogFile.h"
#include "printerlog/LogParser.h"

namespace printerlog {
namespace {

constexpr int kLogNotOpened = -2601;
constexpr int kNoRecord = -2602;
constexpr int kHistoryFailed = -2603;
constexpr int kEventsFailed = -2604;
constexpr int kMaintenanceFailed = -2605;

bool Given(const char16_t* path) { return path != nullptr && path[0] != u'\0'; }

// Kept apart from PickLogImpl so that it can return at any step and leave the clearing to its
// caller.
int Pick(LogParser& log, const char16_t* path, const char16_t* historyCsv, const char16_t* eventCsv,
         const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  // The null test comes first because Open takes a std::u16string, which cannot be built from a
  // null pointer.
  if (path == nullptr || !log.Open(path)) return kLogNotOpened;
  if (!log.Parse()) return kNoRecord;
  // The replacement lies above the largest 32-bit time, 4294967295, so no entry is cut off at the
  // late end; from still applies.
  if (to == 0) to = kWholeRangeEnd;
  // A failure stops the run but removes nothing: if the event CSV fails, the result is -2604 and a
  // history CSV written just before stays.
  if (Given(historyCsv) && !log.WriteHistory(historyCsv, from, to)) return kHistoryFailed;
  if (Given(eventCsv) && !log.WriteEvents(eventCsv, from, to)) return kEventsFailed;
  if (Given(maintenanceCsv) && !log.WriteMaintenance(maintenanceCsv, from, to)) return kMaintenanceFailed;
  return 0;
}

}  // namespace

int PickLogImpl(LogParser& parser, const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  const int result = Pick(parser, log, historyCsv, eventCsv, maintenanceCsv, from, to);
  // Runs after success and after each error code, so a parser passed in by the caller can be used
  // for another log.
  parser.Clear();
  return result;
}

int PickLogImpl(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  return PickLogImpl(DuviduLogProfile(), log, historyCsv, eventCsv, maintenanceCsv, from, to);
}

int PickLogImpl(const LogProfile& profile, const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  // LogFile keeps only a pointer to the profile, which must therefore outlive this call.
  LogFile parser(profile);
  return PickLogImpl(parser, log, historyCsv, eventCsv, maintenanceCsv, from, to);
}

}  // namespace printerlog
