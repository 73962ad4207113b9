// Reading a saved printer log: the record scan and the four collectors.
#include "printerlog/LogFile.h"

#include <cstring>

#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace printerlog {
namespace {

constexpr uint8_t kMarker[4] = {0x45, 0x64, 0x47, 0x65};  // "EdGe"

uint64_t KeyOf(const JobIds& ids) {
  uint64_t key = 0;
  for (uint8_t byte : ids.a) key = (key << 8) | byte;
  for (uint8_t byte : ids.b) key = (key << 8) | byte;
  return key;
}

// Text of at most `length` payload bytes from `offset`, up to the first zero byte.
std::string TextAt(const LogRecord& record, uint64_t offset, uint64_t length) {
  std::string text;
  for (uint64_t i = 0; i < length; ++i) {
    const uint8_t byte = record.Byte(offset + i);
    if (byte == 0) break;
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

// Reads `count` bytes, keeping the first `keep` of them in `into`; false when the file ends first.
bool ReadKeeping(std::FILE* stream, uint8_t* into, size_t count, size_t keep) {
  uint8_t scratch[kRecordAreaSize];
  if (std::fread(scratch, 1, count, stream) != count) return false;
  std::memcpy(into, scratch, keep < count ? keep : count);
  return true;
}

bool IsMaintenanceCode(uint32_t code) {
  switch (code) {
    case 0x0013: case 0x0113: case 0x0030: case 0x0112: case 0x0412: case 0x1112: case 0x1412: case 0x0192:
    case 0x1020: case 0x6212: case 0x2013: case 0x2113: case 0x3013: case 0x3020: case 0x3313: case 0x3413:
    case 0x3513: case 0x3613: case 0x3713: case 0x4013: case 0x4113: case 0x4213: case 0x4312: case 0x4412:
    case 0x4413: case 0x4513: case 0x5412: case 0x5513: case 0x5613: case 0x5713: case 0x6013: case 0x6113:
    case 0x6014: case 0x6520: case 0x6020: case 0x6120: case 0x6320: case 0x6620: case 0x7013: case 0x7113:
    case 0x7114: case 0x8014: case 0x9012: case 0x9112: case 0x9212: case 0x9312: case 0x9020: case 0x9013:
    case 0x9113: case 0x9213: case 0x9313: case 0x9413: case 0x9513: case 0x9613: case 0x9713:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool JobIds::BothNonZero() const { return a != std::array<uint8_t, 4>{} && b != std::array<uint8_t, 4>{}; }

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::u16string& path) {
  Close();
  const auto name = platform::Utf16ToUtf8(path);
  if (!name || name->empty()) return false;
  // Only a regular file within the log cap: a folder, a FIFO or a device holds no log, and is
  // refused at once instead of being waited on or read without end.
  file_ = platform::OpenInputStream(*name, platform::kLogFileCap);
  return file_ != nullptr;
}

void LogFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void LogFile::Clear() {
  Close();
  jobs_.clear();
  firstJobWithIds_.clear();
  currentJob_.reset();
  history_.clear();
  openHistory_.reset();
  events_.clear();
  maintenance_.clear();
}

bool LogFile::Parse() { return file_ != nullptr && Parse(file_); }

bool LogFile::Parse(std::FILE* stream) {
  bool anyRecord = false;
  uint8_t word[4];
  LogRecord record;
  while (std::fread(word, 1, 4, stream) == 4) {
    if (std::memcmp(word, kMarker, 4) != 0) continue;
    record.area.fill(0);
    record.held = 0;
    if (std::fread(record.area.data(), 1, kRecordHeadSize, stream) != kRecordHeadSize) break;
    // The whole payload is read so that the next record is found where it starts; what does not
    // fit the area is dropped.
    const size_t payload = (size_t{record.PayloadLength()} + 3) & ~size_t{3};
    if (!ReadKeeping(stream, record.area.data() + kRecordHeadSize, payload, kHeldPayloadSize)) break;
    record.held = payload < kHeldPayloadSize ? payload : kHeldPayloadSize;
    anyRecord = true;
    CollectJob(record);
    CollectHistory(record);
    CollectEvent(record);
    CollectMaintenance(record);
  }
  return anyRecord;
}

void LogFile::CollectJob(const LogRecord& r) {
  switch (r.Code()) {
    case 0x1190: {
      JobEntry job;
      job.ids.a = r.Raw4(0);
      job.ids.b = r.Raw4(4);
      job.created = r.LE32(158);
      job.machine = r.Byte(178);
      job.platen = TextAt(r, 52, 8);
      job.selectInk = r.Byte(11) == 0 ? 0 : (r.Byte(10) != 0 ? 2 : 1);
      job.highlight = r.Byte(171);
      job.mask = r.Byte(169);
      job.blackInk = r.Byte(167);
      job.minWhite = r.Byte(185);
      job.transColorOn = r.Byte(172) != 0;
      job.transColor = {r.Byte(173), r.Byte(174), r.Byte(175)};
      job.choke = r.Byte(177);
      job.saturation = r.Byte(162);
      job.brightness = r.Byte(184);
      job.contrast = r.Byte(163);
      job.volume = r.Byte(164);
      job.uniDirection = r.Byte(166);
      for (int i = 0; i < 4; ++i) job.colourDots[i] = r.BE32(60 + 4 * i);
      job.whiteDots = {r.BE32(108), r.BE32(120), r.BE32(116), r.BE32(112)};
      if (r.PayloadLength() >= 196) {
        job.whiteInk = r.BE32(188);
        job.colourInk = r.BE32(192);
      }
      currentJob_ = std::move(job);
      break;
    }
    case 0x0890:
      if (currentJob_) currentJob_->name = TextAt(r, 4, 32);
      break;
    case 0x1290: {
      if (!currentJob_) break;
      // The index names a 16-byte group; one outside the payload changes nothing.
      const uint64_t k = r.BE32(4);
      if (k < 1 || 22 + 16 * (k - 1) >= r.PayloadLength()) break;
      const uint64_t base = 16 * (k - 1);
      currentJob_->resolution = r.BE16(16 + base);
      currentJob_->multiPass = r.Byte(20 + base);
      currentJob_->pause = r.Byte(21 + base);
      const uint8_t span = r.Byte(22 + base);
      currentJob_->doublePrint = currentJob_->pause == 0 ? 0 : span <= 25 ? 1 : span <= 45 ? 2 : span <= 70 ? 3 : 4;
      break;
    }
    case 0x1490:
      if (!currentJob_) break;
      currentJob_->cutSheetMode = r.Byte(18);
      currentJob_->rollMode = r.Byte(20);
      currentJob_->qualityLevel = r.Byte(21);
      currentJob_->whiteInkVersion = r.Byte(25) == 0xFE ? 0 : r.Byte(25);
      break;
    case 0x0091:
      if (!currentJob_) break;
      firstJobWithIds_.try_emplace(KeyOf(currentJob_->ids), jobs_.size());
      jobs_.push_back(std::move(*currentJob_));
      currentJob_.reset();
      break;
    default:
      break;
  }
}

void LogFile::CollectHistory(const LogRecord& r) {
  switch (r.Code()) {
    case 0x0091: {
      openHistory_.reset();
      HistoryEntry entry;
      entry.ids.a = r.Raw4(0);
      entry.ids.b = r.Raw4(4);
      entry.start = r.Time();
      if (entry.ids.BothNonZero()) openHistory_ = entry;
      break;
    }
    case 0x0092: {
      if (!openHistory_ || r.BE32(0) != 4) break;
      HistoryEntry& e = *openHistory_;
      switch (r.BE32(4)) {
        case 1: ++e.purgeK; ++e.purgeMcy; ++e.purgeW1; ++e.purgeW234; break;
        case 2: ++e.purgeK; ++e.purgeMcy; break;
        case 3: ++e.purgeW1; ++e.purgeW234; break;
        case 4: ++e.purgeK; break;
        case 5: ++e.purgeMcy; break;
        case 6: ++e.purgeW1; break;
        case 7: ++e.purgeW234; break;
        default: break;
      }
      break;
    }
    case 0x0191:
      if (!openHistory_) break;
      openHistory_->end = r.Time();
      openHistory_->temperature = static_cast<int32_t>(r.BE32(8));
      openHistory_->humidity = static_cast<int32_t>(r.BE32(12));
      history_.push_back(*openHistory_);
      openHistory_.reset();
      break;
    case 0x0291:
      openHistory_.reset();
      break;
    default:
      break;
  }
}

void LogFile::CollectEvent(const LogRecord& r) {
  EventEntry event;
  event.time = r.Time();
  event.code = r.Code();
  event.kind = r.Kind();
  switch (event.code) {
    case 0x0091:
      event.ids.a = r.Raw4(0);
      event.ids.b = r.Raw4(4);
      break;
    case 0x0100: case 0x0191: case 0x0200: case 0x0291: case 0x1400:
      break;
    default:
      if (event.kind > 3) return;
      event.errorCode = r.ErrorCode();
      break;
  }
  events_.push_back(event);
}

void LogFile::CollectMaintenance(const LogRecord& r) {
  const uint32_t code = r.Code();
  if (!IsMaintenanceCode(code)) return;
  MaintenanceEntry entry;
  entry.time = r.Time();
  entry.code = code;
  if (code == 0x6620) {
    entry.p = r.BE32(4);
    entry.q = r.BE32(8);
  } else if (code == 0x6212) {
    entry.text = TextAt(r, 0, kHeldPayloadSize);
  } else {
    entry.p = r.BE32(0);
    entry.q = r.BE32(4);
  }
  maintenance_.push_back(std::move(entry));
}

const JobEntry* LogFile::FindJob(const JobIds& ids) const {
  const auto found = firstJobWithIds_.find(KeyOf(ids));
  return found != firstJobWithIds_.end() ? &jobs_[found->second] : nullptr;
}

}  // namespace printerlog
