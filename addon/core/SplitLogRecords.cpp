/*
 * Packs log entries, in input order, into JSON texts that each carry the client id and a run of
 * consecutive entries. Lengths are computed first, split_log_records picks the cuts from them, and
 * WriteSplitText then writes each run. No entry is dropped or divided, so one that is too long by
 * itself still gets its own oversized text.
 */
#include "SplitLogRecords.h"

#include "JsonWriting.h"

namespace zubbidi_bindings {
namespace {

constexpr std::string_view kEnvelopeHead = "{\"client_id\":";
constexpr std::string_view kEnvelopeLogs = ",\"logs\":[";
constexpr std::string_view kEnvelopeTail = "]}";

constexpr std::string_view kCodeKey = "{\"code\":";
constexpr std::string_view kIndexKey = ",\"index\":";
constexpr std::string_view kKindKey = ",\"kind\":";
constexpr std::string_view kLevelKey = ",\"level\":";
constexpr std::string_view kPropertiesKey = ",\"properties\":";
constexpr std::string_view kTimestampKey = ",\"timestamp\":";
constexpr std::string_view kEntryTail = "}";

constexpr std::size_t kEntryFixedLength = kCodeKey.size() + kIndexKey.size() + kKindKey.size() + kLevelKey.size() +
                                          kPropertiesKey.size() + kTimestampKey.size() + kEntryTail.size();

// Writes the envelope around the chunk's entries in one pass, sized beforehand.
SplitLogText WriteSplitText(std::string_view clientId, std::span<const LogEntry> chunk,
                            std::span<const std::size_t> lengths) {
  // Needs a non-empty chunk: one comma fewer than entries is counted here, and the last entry is
  // read below.
  std::size_t length = SplitEnvelopeLength(clientId) + chunk.size() - 1;
  for (const std::size_t entryLength : lengths) length += entryLength;
  SplitLogText split;
  split.text.reserve(length);
  split.text += kEnvelopeHead;
  AppendJsonString(split.text, clientId);
  split.text += kEnvelopeLogs;
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    if (i > 0) split.text += ',';
    AppendLogEntryJson(split.text, chunk[i]);
  }
  split.text += kEnvelopeTail;
  // The time comes from the last entry in input order, which need not be the latest timestamp.
  split.time = static_cast<uint32_t>(ParseRfc3339Utc(chunk.back().timestamp));
  return split;
}

}  // namespace

std::size_t SplitEnvelopeLength(std::string_view clientId) {
  return kEnvelopeHead.size() + JsonStringLength(clientId) + kEnvelopeLogs.size() + kEnvelopeTail.size();
}

// Must count exactly what AppendLogEntryJson writes; a key or field changed in only one of them
// would shift the cuts away from the real text lengths.
std::size_t LogEntryJsonLength(const LogEntry& entry) {
  return kEntryFixedLength + JsonStringLength(entry.code) + DecimalLength(entry.index) + DecimalLength(entry.kind) +
         JsonStringLength(entry.level) + JsonStringLength(entry.properties) + JsonStringLength(entry.timestamp);
}

void AppendLogEntryJson(std::string& out, const LogEntry& entry) {
  out += kCodeKey;
  AppendJsonString(out, entry.code);
  out += kIndexKey;
  AppendDecimal(out, entry.index);
  out += kKindKey;
  AppendDecimal(out, entry.kind);
  out += kLevelKey;
  AppendJsonString(out, entry.level);
  out += kPropertiesKey;
  AppendJsonString(out, entry.properties);
  out += kTimestampKey;
  AppendJsonString(out, entry.timestamp);
  out += kEntryTail;
}

std::vector<SplitLogText> split_log_records(std::string_view clientId, uint32_t sizeLimit,
                                            std::span<const LogEntry> entries) {
  // Stays empty when there are no entries; no envelope is written around an empty list.
  std::vector<SplitLogText> result;
  // Each entry's length is counted once; the chunk is the run [chunkStart, i] of the input.
  std::vector<std::size_t> lengths(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) lengths[i] = LogEntryJsonLength(entries[i]);
  const std::span<const std::size_t> allLengths(lengths);

  const uint64_t envelope = SplitEnvelopeLength(clientId);
  std::size_t chunkStart = 0;
  uint64_t sum = 0;
  auto emit = [&](std::size_t first, std::size_t end) {
    result.push_back(WriteSplitText(clientId, entries.subspan(first, end - first),
                                    allLengths.subspan(first, end - first)));
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    sum += lengths[i];
    const uint64_t count = i - chunkStart + 1;
    // With an envelope of 30, a limit of 100 and three entries of 30, the second gives 30 + 60 + 1
    // = 91 and fits; the third gives 30 + 90 + 2 = 122, so the first two are written together and
    // the third alone.
    const uint64_t textLength = envelope + sum + (count - 1);
    const bool last = i + 1 == entries.size();
    if (textLength <= sizeLimit && !last) continue;
    if (textLength > sizeLimit && count > 1) {
      // The entry that made the text too long starts the next one.
      emit(chunkStart, i);
      if (last) {
        // No later pass would write this entry, so it goes out now.
        emit(i, i + 1);
      } else {
        // The entry's own length is not tested here. If it alone exceeds the limit, the next pass
        // finds two entries too long and writes it by itself.
        chunkStart = i;
        sum = lengths[i];
      }
    } else {
      // Reached when the last entry still fits, or when a single entry is already over the limit.
      emit(chunkStart, i + 1);
      chunkStart = i + 1;
      sum = 0;
    }
  }
  return result;
}

}  // namespace zubbidi_bindings
