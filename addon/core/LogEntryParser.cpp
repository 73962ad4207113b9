#include "LogEntryParser.h"

#include <cstring>
#include <string_view>

#include "Base64.h"

namespace zubbidi_bindings {
namespace {

constexpr std::string_view kMarker = "EdGe";
constexpr std::size_t kHeaderSize = 12;

uint32_t ReadBe32(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// The position of the next marker at or after `from`, or the end of the bytes.
std::size_t FindMarker(std::span<const uint8_t> bytes, std::size_t from) {
  if (from >= bytes.size()) return bytes.size();
  const void* found = memmem(bytes.data() + from, bytes.size() - from, kMarker.data(), kMarker.size());
  return found == nullptr ? bytes.size() : static_cast<std::size_t>(static_cast<const uint8_t*>(found) - bytes.data());
}

// Calls `visit` with each record in order: the bytes between one marker and the next (or the
// end); without any marker, all bytes are one record.
template <typename Visit>
void ForEachRecord(std::span<const uint8_t> bytes, Visit visit) {
  std::size_t marker = FindMarker(bytes, 0);
  if (marker == bytes.size()) {
    visit(bytes);
    return;
  }
  while (marker < bytes.size()) {
    const std::size_t start = marker + kMarker.size();
    const std::size_t next = FindMarker(bytes, start);
    visit(bytes.subspan(start, next - start));
    marker = next;
  }
}

// The state that runs across the records of one parse.
class EntryCollector {
 public:
  EntryCollector(bool firstSecondSkip, std::size_t recordCount) : skipping_(firstSecondSkip) {
    entries_.reserve(recordCount);
  }

  void Add(std::span<const uint8_t> record) {
    if (record.size() < kHeaderSize) return;
    const uint8_t* header = record.data();
    const std::size_t payloadLength = (header[5] & 0x1Fu) << 8 | header[6];
    if (record.size() - kHeaderSize < payloadLength) return;

    const uint8_t addend = static_cast<uint8_t>(header[4] << 3 | header[5] >> 5);
    const auto t = static_cast<int32_t>(ReadBe32(header) + addend);  // modulo 2^32, read signed

    if (skipping_) {
      if (!firstTime_) {
        firstTime_ = t;
        return;
      }
      if (t == *firstTime_) return;
      skipping_ = false;
    }

    const int32_t index = t == previousTime_ ? previousIndex_ + 1 : 0;
    previousTime_ = t;
    previousIndex_ = index;

    LogEntry& entry = entries_.emplace_back();
    entry.timestamp = FormatRfc3339Utc(int64_t{t} + LogTimeBase());
    entry.index = index;
    entry.kind = header[7] >> 3;
    entry.level = LogLevelName(header[7] & 7);
    entry.code = FormatLogCode(ReadBe32(header + 8));
    AppendBase64(entry.properties, record.subspan(kHeaderSize, payloadLength));
  }

  std::vector<LogEntry> Take() { return std::move(entries_); }

 private:
  bool skipping_;
  std::optional<int32_t> firstTime_;
  int32_t previousTime_ = 0;
  int32_t previousIndex_ = 0;
  std::vector<LogEntry> entries_;
};

}  // namespace

std::optional<std::vector<LogEntry>> parse_log_entries(std::span<const uint8_t> bytes, bool firstSecondSkip) {
  if (bytes.empty()) return std::nullopt;
  // Counting the records that can hold a header sizes the list once: growing it would hold up to
  // three times its final size while it moves.
  std::size_t candidates = 0;
  ForEachRecord(bytes, [&](std::span<const uint8_t> record) { candidates += record.size() >= kHeaderSize; });
  EntryCollector collector(firstSecondSkip, candidates);
  ForEachRecord(bytes, [&](std::span<const uint8_t> record) { collector.Add(record); });
  return collector.Take();
}

}  // namespace zubbidi_bindings
