#include "printerlog/LogScan.h"

#include <cstring>

#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace printerlog {
namespace {

constexpr uint8_t kMarker[4] = {0x45, 0x64, 0x47, 0x65};  // "EdGe"

// Reads `count` bytes, keeping the first `keep` of them in `into`; false when the file ends first.
bool ReadKeeping(std::FILE* stream, uint8_t* into, size_t count, size_t keep) {
  uint8_t scratch[kRecordAreaSize];
  if (std::fread(scratch, 1, count, stream) != count) return false;
  std::memcpy(into, scratch, keep < count ? keep : count);
  return true;
}

}  // namespace

bool ScanLogRecords(std::FILE* stream, const LogRecordHandler& onRecord) {
  bool anyRecord = false;
  uint8_t word[4];
  LogRecord record;
  while (std::fread(word, 1, 4, stream) == 4) {
    if (std::memcmp(word, kMarker, 4) != 0) continue;
    record.area.fill(0);
    record.held = 0;
    if (std::fread(record.area.data(), 1, kRecordHeadSize, stream) != kRecordHeadSize) break;
    // What does not fit the area is read and dropped.
    const size_t payload = (size_t{record.PayloadLength()} + 3) & ~size_t{3};
    if (!ReadKeeping(stream, record.area.data() + kRecordHeadSize, payload, kHeldPayloadSize)) break;
    record.held = payload < kHeldPayloadSize ? payload : kHeldPayloadSize;
    anyRecord = true;
    onRecord(record);
  }
  return anyRecord;
}

std::FILE* OpenSavedLog(const std::u16string& path) {
  const auto name = platform::Utf16ToUtf8(path);
  if (!name || name->empty()) return nullptr;
  return platform::OpenInputStream(*name, platform::kLogFileCap);
}

}  // namespace printerlog
