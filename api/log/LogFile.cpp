// Reading a saved printer log: the record scan and the four collectors.
#include "printerlog/LogFile.h"

#include <algorithm>

#include "printerlog/LogScan.h"

namespace printerlog {
namespace {

// The eight id bytes are packed with a first and b last. They fill the 64 bits exactly, so two
// different id pairs can't share a key.
uint64_t KeyOf(const JobIds& ids) {
  uint64_t key = 0;
  for (uint8_t byte : ids.a) key = (key << 8) | byte;
  for (uint8_t byte : ids.b) key = (key << 8) | byte;
  return key;
}

}  // namespace

// One pair of zeros is enough to fail; such ids open no history entry.
bool JobIds::BothNonZero() const { return a != std::array<uint8_t, 4>{} && b != std::array<uint8_t, 4>{}; }

LogFile::~LogFile() { Close(); }

// A file still open is closed first. The lists are kept, so a later Parse adds to them unless
// Clear is called.
bool LogFile::Open(const std::u16string& path) {
  Close();
  file_ = OpenSavedLog(path);
  return file_ != nullptr;
}

void LogFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  // The null pointer makes a second Close do nothing, which the destructor relies on after Parse
  // has closed the file.
  file_ = nullptr;
}

// The index map holds positions in jobs_, so the two have to be emptied together. The half-built
// job and print go as well, or they would pick up records of the next log.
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

// The file is read once; it is closed as soon as its records are in the lists.
bool LogFile::Parse() {
  // Parse closes the file when it is done, so a second call without a new Open returns false.
  if (file_ == nullptr) return false;
  const bool anyRecord = Parse(file_);
  Close();
  return anyRecord;
}

// Each record goes to all four collectors, because one code can matter to several: 0x0091 lists a
// job, opens a history entry and adds an event.
bool LogFile::Parse(std::FILE* stream) {
  return ScanLogRecords(stream, [this](const LogRecord& record) {
    CollectJob(record);
    CollectHistory(record);
    CollectEvent(record);
    CollectMaintenance(record);
  });
}

// The profile fills the job being assembled; its print start lists it.
void LogFile::CollectJob(const LogRecord& r) {
  if (r.Code() != 0x0091) {
    profile_->collectJobSettings(r, currentJob_);
    return;
  }
  if (!currentJob_) return;
  // The size before the push is the index the job will get. try_emplace keeps the first job when
  // ids repeat, and an index stays right when jobs_ grows.
  firstJobWithIds_.try_emplace(KeyOf(currentJob_->ids), jobs_.size());
  jobs_.push_back(std::move(*currentJob_));
  // Moving from the value leaves the optional filled, so it has to be reset, or the next print
  // start would list an empty job.
  currentJob_.reset();
}

void LogFile::CollectHistory(const LogRecord& r) {
  switch (r.Code()) {
    case 0x0091: {
      // A new start drops a print that never reached its end record.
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
      // The groups are numbered as in HeadGroupText, and a combined group counts for each of its
      // parts: 2 raises both K and MCY.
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
    // The end record completes the print, and only now is it listed. A print closed by 0x0291 is
    // dropped, so it has no history line.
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
      // A code without a name of its own is kept as an error or warning only for kinds 0 to 3.
      if (event.kind > 3) return;
      event.errorCode = r.ErrorCode();
      break;
  }
  events_.push_back(event);
}

void LogFile::CollectMaintenance(const LogRecord& r) {
  const uint32_t code = r.Code();
  const auto& codes = profile_->maintenanceCodes;
  const auto found = std::find_if(codes.begin(), codes.end(), [&](const MaintenanceCode& m) { return m.code == code; });
  if (found == codes.end()) return;
  MaintenanceEntry entry;
  entry.time = r.Time();
  // A profile can have a code written with the text of another by setting writesAs; 0 keeps the
  // record's own code.
  entry.code = found->writesAs != 0 ? found->writesAs : code;
  switch (found->read) {
    case MaintenanceRead::FirstWords:
      entry.p = r.BE32(0);
      entry.q = r.BE32(4);
      break;
    case MaintenanceRead::SecondWords:
      entry.p = r.BE32(4);
      entry.q = r.BE32(8);
      break;
    case MaintenanceRead::Text:
      entry.text = r.Text(0, kHeldPayloadSize);
      break;
  }
  maintenance_.push_back(std::move(entry));
}

// Gives the first job listed with these ids, or null. The pointer goes into jobs_, so parsing more
// records or calling Clear can leave it dangling.
const JobEntry* LogFile::FindJob(const JobIds& ids) const {
  const auto found = firstJobWithIds_.find(KeyOf(ids));
  return found != firstJobWithIds_.end() ? &jobs_[found->second] : nullptr;
}

}  // namespace printerlog
