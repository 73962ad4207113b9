// Reading a Vok8-family saved log: the shared record scan and the four collectors.
#include "vok8log/Vok8LogFile.h"


#include "Vok8MaintenanceCodes.h"
#include "printerlog/LogScan.h"

namespace vok8log {

using printerlog::LogRecord;

namespace {

// Code puts its first byte lowest, so Code(0x90, 0x11) is 0x1190. The collectors compare all 32
// bits, so a record with a nonzero third or fourth code byte matches none of these.
constexpr uint32_t kSettingsFirstForm = Code(0x90, 0x11);
constexpr uint32_t kSettingsSecondForm = Code(0x90, 0x16);
constexpr uint32_t kJobName = Code(0x90, 0x08);
constexpr uint32_t kPassTable = Code(0x90, 0x12);
constexpr uint32_t kPrintMethod = Code(0x90, 0x14);
constexpr uint32_t kFfUsage = Code(0x90, 0x17);
constexpr uint32_t kJobStart = Code(0x91, 0x00);
constexpr uint32_t kPurge = Code(0x92, 0x00);
constexpr uint32_t kJobEndFirstForm = Code(0x91, 0x01);
constexpr uint32_t kJobAbort = Code(0x91, 0x02);
constexpr uint32_t kJobEndSecondForm = Code(0x91, 0x03);
constexpr uint32_t kJobAbortSecondForm = Code(0x91, 0x04);
constexpr uint32_t kJobEndThirdForm = Code(0x91, 0x05);
constexpr uint32_t kPowerOn = Code(0x00, 0x01);
constexpr uint32_t kPowerOff = Code(0x00, 0x02);
constexpr uint32_t kIdleInit = Code(0x00, 0x14);

// Settings and job starts both hold their ids at payload offsets 0 and 4, so one reader serves
// both.
Vok8JobIds IdsOf(const LogRecord& r) { return {r.BE32(0), r.BE32(4)}; }

// The first id fills the high half and the second the low half, so two different pairs cannot
// share a key: {1, 2} gives 0x0000000100000002.
uint64_t KeyOf(const Vok8JobIds& ids) { return uint64_t{ids.first} << 32 | ids.second; }

Vok8JobEntry JobFromSettings(const LogRecord& r, bool secondForm) {
  // From the creation time on, the second form's fields lie 24 bytes further on.
  const uint64_t s = secondForm ? 0x18 : 0;
  Vok8JobEntry job;
  job.ids = IdsOf(r);
  // Byte 0x0b decides first: when it is 0 the result is 0 whatever byte 0x0a holds.
  job.selectInk = r.Byte(0x0b) == 0 ? 0 : r.Byte(0x0a) == 0 ? 1 : 2;
  job.platen = r.Text(0x34, 8);
  for (uint64_t i = 0; i < 4; ++i) {
    job.colourDots[i] = r.BE32(0x3c + 4 * i);
    job.whiteDots[i] = r.BE32(0x6c + 4 * i);
  }
  // In the first form the creation time covers 0x9e to 0xa1, which overlaps these offsets, so they
  // may be read only from the second form.
  if (secondForm) {
    job.extraValues = {r.BE32(0x9c), r.BE32(0xa0)};
    job.thirdInk = r.BE32(0xdc);
  }
  // Little-endian, unlike the other multi-byte numbers here. In the second form it lies at 0x9e +
  // 0x18 = 0xb6.
  job.created = r.LE32(0x9e + s);
  job.saturation = r.Byte(0xa2 + s);
  job.contrast = r.Byte(0xa3 + s);
  job.volume = r.Byte(0xa4 + s);
  job.uniDirection = r.Byte(0xa6 + s);
  job.blackInk = r.Byte(0xa7 + s);
  job.mask = r.Byte(0xa9 + s);
  job.highlight = r.Byte(0xab + s);
  job.transColorOn = r.Byte(0xac + s);
  job.transColor = {r.Byte(0xad + s), r.Byte(0xae + s), r.Byte(0xaf + s)};
  job.choke = r.Byte(0xb1 + s);
  job.machine = r.Byte(0xb2 + s);
  job.brightness = r.Byte(0xb8 + s);
  job.minWhite = r.Byte(0xb9 + s);
  job.flags = r.Byte(0xba + s);
  job.whiteInk = r.BE32(0xbc + s);
  job.colourInk = r.BE32(0xc0 + s);
  return job;
}

// Pass entry i (from 1) at 0x10 + 16 (i - 1); an entry that does not lie whole in the payload
// leaves the pass fields as they were. 64-bit arithmetic, so no index from the file wraps.
void ReadPassEntry(const LogRecord& r, Vok8JobEntry& job) {
  const uint64_t index = r.BE32(4);
  // Index 0 would wrap round to at = 0, pass the length check and read the front of the table as
  // an entry.
  if (index < 1) return;
  const uint64_t at = 0x10 + 16 * (index - 1);
  // Entry 3 starts at 0x30, so the payload must be at least 64 bytes long.
  if (at + 16 > r.PayloadLength()) return;
  job.resolution = r.BE16(at);
  job.multiPass = r.Byte(at + 4);
  job.pause = r.Byte(at + 5);
  const uint8_t span = r.Byte(at + 6);
  // With a nonzero pause, a span of 45 gives level 2, 46 gives 3 and 71 gives 4. A pause of 0
  // gives level 0 for every span.
  job.doubleLevel = job.pause == 0 ? 0 : span <= 25 ? 1 : span <= 45 ? 2 : span <= 70 ? 3 : 4;
}

}  // namespace

Vok8LogFile::~Vok8LogFile() { Close(); }

bool Vok8LogFile::Open(const std::u16string& path) {
  // Closing first keeps a second Open from leaking the handle. The lists stay, so a second file's
  // records are appended unless Clear runs in between.
  Close();
  file_ = printerlog::OpenSavedLog(path);
  return file_ != nullptr;
}

void Vok8LogFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  // The null lets Open, ReadRecords, Clear and the destructor all call Close without closing a
  // handle twice.
  file_ = nullptr;
}

void Vok8LogFile::Clear() {
  Close();
  pendingJob_.reset();
  pendingInkUse_.reset();
  jobs_.clear();
  // The map holds positions in jobs_, so the two must be emptied together.
  firstJobWithIds_.clear();
  inkUse_.clear();
  events_.clear();
  maintenance_.clear();
}

bool Vok8LogFile::ReadRecords() {
  if (file_ == nullptr) return false;
  const bool anyRecord = ReadRecords(file_);
  // The file is used up by one read; another call returns false until Open succeeds again.
  Close();
  return anyRecord;
}

bool Vok8LogFile::ReadRecords(std::FILE* stream) {
  // Every collector sees every record. One job start thus lists the pending job, opens an ink use
  // and adds an event.
  return printerlog::ScanLogRecords(stream, [this](const LogRecord& record) {
    CollectJobSettings(record);
    CollectInkUseEntry(record);
    CollectEventEntry(record);
    CollectMaintenanceEntry(record);
  });
}

void Vok8LogFile::CollectJobSettings(const LogRecord& r) {
  const uint32_t code = r.Code();
  if (code == kSettingsFirstForm || code == kSettingsSecondForm) {
    // The pending job is replaced whole, so no name or pass value of an earlier, unstarted job
    // carries over.
    pendingJob_ = JobFromSettings(r, code == kSettingsSecondForm);
    return;
  }
  if (!pendingJob_) return;
  Vok8JobEntry& job = *pendingJob_;
  switch (code) {
    case kJobName:
      job.name = r.Text(0x04, 32);
      break;
    case kPassTable:
      ReadPassEntry(r, job);
      break;
    case kPrintMethod:
      job.printMethod = r.Byte(0x12);
      job.colourMode = r.Byte(0x13);
      job.whiteInkVersion = r.Byte(0x19);
      if (build_ == Vok8LogBuild::Vok8e) {
        job.finishing = r.Byte(0x16);
        job.whiteEnhanceNonBleed = r.Byte(0x17);
        job.whiteEnhance = r.Byte(0x18);
      }
      break;
    case kFfUsage:
      if (build_ != Vok8LogBuild::Vok8e) break;
      job.ffDots = {r.BE32(0x08), r.BE32(0x0c)};
      job.ffInk = r.BE32(0x20);
      break;
    case kJobStart:
      // Listed whatever the start's ids.
      firstJobWithIds_.try_emplace(KeyOf(job.ids), jobs_.size());
      // The map entry is made before this push, while size() is still the new job's index and its
      // ids are not yet moved from. try_emplace keeps the first job when ids repeat.
      jobs_.push_back(std::move(job));
      pendingJob_.reset();
      break;
    default:
      break;
  }
}

void Vok8LogFile::CollectInkUseEntry(const LogRecord& r) {
  const uint32_t code = r.Code();
  if (code == kJobStart) {
    // A start ends any unfinished ink use, even when its own ids hold a zero and no new one is
    // opened.
    pendingInkUse_.reset();
    const Vok8JobIds ids = IdsOf(r);
    if (!ids.BothNonZero()) return;
    Vok8InkUseEntry entry;
    entry.ids = ids;
    entry.start = r.Time();
    pendingInkUse_ = entry;
    return;
  }
  if (!pendingInkUse_) return;
  Vok8InkUseEntry& entry = *pendingInkUse_;
  const bool thirdForm = build_ == Vok8LogBuild::Vok8e && code == kJobEndThirdForm;
  if (code == kPurge) {
    // Only purges whose first number is 4 count. The second number picks the heads, with 1 adding
    // to all three counters.
    if (r.BE32(0) != 4) return;
    switch (r.BE32(4)) {
      case 1: for (int32_t& count : entry.purges) ++count; break;
      case 2: ++entry.purges[0]; break;
      case 3: ++entry.purges[1]; break;
      case 20: ++entry.purges[2]; break;
      default: break;
    }
  } else if (code == kJobEndFirstForm || code == kJobEndSecondForm || thirdForm) {
    entry.end = r.Time();
    entry.temperature = static_cast<int32_t>(r.BE32(0x08));
    entry.humidity = static_cast<int32_t>(r.BE32(0x0c));
    // Values stand 12 bytes apart. The second form's tenth is at 0x38 + 108 = 0xa4, just before
    // the ink kind at 0xa8. Forms with eight leave the last two at zero.
    const uint64_t first = code == kJobEndFirstForm ? 0x30 : 0x38;
    const size_t count = code == kJobEndSecondForm ? 10 : 8;
    for (size_t k = 0; k < count; ++k) entry.endValues[k] = r.BE32(first + 12 * k);
    if (code == kJobEndSecondForm) entry.extraInkKind = r.BE32(0xa8);
    if (thirdForm) entry.thirdFormValues = {r.BE32(0xb0), r.BE32(0xbc)};
    inkUse_.push_back(entry);
    pendingInkUse_.reset();
  } else if (code == kJobAbort || code == kJobAbortSecondForm) {
    pendingInkUse_.reset();
  }
}

void Vok8LogFile::CollectEventEntry(const LogRecord& r) {
  const uint32_t code = r.Code();
  Vok8LogEntry entry;
  entry.time = r.Time();
  if (code == kJobStart) {
    entry.code = code;
    entry.value1 = r.BE32(0);
    entry.value2 = r.BE32(4);
  } else if (code == kPowerOn || code == kPowerOff || code == kIdleInit || code == kJobEndFirstForm ||
             code == kJobAbort || code == kJobEndSecondForm || code == kJobAbortSecondForm ||
             (build_ == Vok8LogBuild::Vok8e && code == kJobEndThirdForm)) {
    entry.code = code;
  } else {
    // The codes above are listed whatever their kind. Here the kind itself, 0 to 3, becomes the
    // entry's code; it cannot be mistaken for a listed record code, the smallest of which is
    // 0x100.
    if (r.Kind() > 3) return;
    entry.code = r.Kind();
    entry.value1 = r.ErrorCode();
  }
  events_.push_back(entry);
}

void Vok8LogFile::CollectMaintenanceEntry(const LogRecord& r) {
  const uint32_t code = r.Code();
  if (!IsVok8MaintenanceCode(code)) return;
  Vok8LogEntry entry;
  entry.time = r.Time();
  entry.code = code;
  if (code == kFirmwareUpdateUsb) {
    entry.text = r.Text(0, printerlog::kHeldPayloadSize);
  } else if (code == kVRatingAssigned) {
    // This record's two values start four bytes later than those of the other codes.
    entry.value1 = r.BE32(0x04);
    entry.value2 = r.BE32(0x08);
  } else {
    entry.value1 = r.BE32(0x00);
    entry.value2 = r.BE32(0x04);
  }
  maintenance_.push_back(std::move(entry));
}

const Vok8JobEntry* Vok8LogFile::FindJob(const Vok8JobIds& ids) const {
  const auto found = firstJobWithIds_.find(KeyOf(ids));
  // The pointer leads into jobs_, so reading more records or calling Clear can leave it dangling.
  return found != firstJobWithIds_.end() ? &jobs_[found->second] : nullptr;
}

}  // namespace vok8log
