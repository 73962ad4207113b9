/*
 * Runs printing without a spooler service: printers are entries of a configuration file, and a job
 * is sent straight to a port. Opening a printer copies its entry into an object that collects a
 * document in a temporary file and delivers it when the document ends. Changes to the
 * configuration go through one routine that locks, parses, edits and replaces the file. Job
 * results are kept in a table shared by the whole process, so one printer object can answer for a
 * job of another.
 */
#include "platform/LocalSpooler.h"

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "InstalledDrivers.h"
#include "LockedFile.h"
#include "PrintersConf.h"
#include "PrintersConfEdit.h"
#include "RawPortDelivery.h"
#include "SpoolerPorts.h"
#include "platform/Directories.h"

namespace platform {
namespace {

constexpr const char* kConfigFileName = "printers.conf";

// Job identifiers are unique within the process; 0 is never one.
std::atomic<uint32_t> lastJobId{0};

// After 4294967295 the counter wraps to 0, and the second increment returns 1 instead.
uint32_t NextJobId() {
  uint32_t id = ++lastJobId;
  return id != 0 ? id : ++lastJobId;
}

// How the jobs of this process ended: delivered or not. The queue itself is always empty, since
// a job is delivered when its document ends.
class JobOutcomes {
 public:
  void Record(uint32_t jobId, bool delivered) {
    std::lock_guard lock(mutex_);
    outcomes_[jobId] = delivered;
  }
  JobState StateOf(uint32_t jobId) {
    std::lock_guard lock(mutex_);
    auto it = outcomes_.find(jobId);
    if (it == outcomes_.end()) return JobState::NoSuchJob;
    return it->second ? JobState::Delivered : JobState::NotDelivered;
  }

 private:
  std::mutex mutex_;
  std::map<uint32_t, bool> outcomes_;
};

JobOutcomes& Outcomes() {
  static JobOutcomes outcomes;
  return outcomes;
}

std::string JoinPortNames(const std::vector<SpoolerPort>& ports) {
  std::string joined;
  for (const SpoolerPort& port : ports) {
    if (!joined.empty()) joined += ',';
    joined += port.name;
  }
  return joined;
}

// One write may take only part of the bytes, so the loop goes on from where it stopped. On false,
// some bytes may already be in the file.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::vector<uint8_t>> ReadAllFromStart(int fd) {
  // Writing left the offset at the end of the file; without the seek the first read would find
  // nothing.
  if (::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

// Delivers to the first of the ports that opens. A job part of which reached a port is not sent
// again elsewhere: it could print twice.
bool Deliver(const std::vector<SpoolerPort>& ports, std::span<const uint8_t> bytes) {
  for (const SpoolerPort& port : ports) {
    switch (DeliverRawJob(port.name, bytes)) {
      case DeliveryOutcome::Delivered:
        return true;
      case DeliveryOutcome::WriteFailed:
        return false;
      // This break leaves only the switch, so the loop tries the next port. With two ports of
      // which the first does not open, the job goes to the second.
      case DeliveryOutcome::NotOpened:
        break;
    }
  }
  return false;
}

// Reads printers.conf under its write lock, changes its text and puts the new text in place.
template <class Change>
SpoolerStatus ModifyConfig(const std::filesystem::path& file, Change change) {
  // Held until the function returns. Reading before taking the lock could overwrite a change made
  // by another process in between.
  FileWriteLock lock(file);
  if (!lock.Held()) return SpoolerStatus::Refused(SpoolerError::Failed);
  auto text = ReadPrintersConfText(file);
  if (!text) return SpoolerStatus::Refused(SpoolerError::Failed);
  PrintersConfResult current = ParsePrintersConf(*text);
  if (!current.conf) return SpoolerStatus::Refused(SpoolerError::Failed);
  // The callback gets both forms of the file: the parsed one to look up printers, and the raw text
  // to edit and return whole.
  SpoolerResult<std::string> edited = change(*current.conf, *text);
  if (!edited) return SpoolerStatus::From(edited);
  // Never write a file the spooler could not read back.
  if (!ParsePrintersConf(*edited.value).conf) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
  if (!ReplaceFile(file, *edited.value, 0644)) return SpoolerStatus::Refused(SpoolerError::Failed);
  return SpoolerSucceeded();
}

// An open printer keeps the entry as it was read for its port and driver; printer data is read
// afresh, so a value another process wrote shows at once.
class LocalPrinter : public SpoolerPrinter {
 public:
  LocalPrinter(ConfiguredPrinter entry, SpoolerAccess access, std::filesystem::path configFile)
      : entry_(std::move(entry)), access_(access), configFile_(std::move(configFile)) {}
  // A document still open here is dropped and recorded as not delivered; nothing of it has reached
  // a port.
  ~LocalPrinter() override { AbortDocument(); }

  std::optional<std::string> PortName() override {
    if (entry_.ports.empty()) return std::nullopt;
    return JoinPortNames(entry_.ports);
  }

  std::optional<std::string> DriverName() override { return entry_.driver; }

  SpoolerResult<PrinterDataValue> GetPrinterData(std::string_view valueName) override {
    using Result = SpoolerResult<PrinterDataValue>;
    PrintersConfResult read = ReadPrintersConf(configFile_);
    if (!read.conf) return Result::Refused(SpoolerError::Failed);
    const ConfiguredPrinter* entry = read.conf->Find(entry_.name);
    // The entry may have been removed since this printer was opened, so a missing printer and a
    // missing value are reported apart.
    if (entry == nullptr) return Result::Refused(SpoolerError::UnknownPrinter);
    auto it = entry->data.find(valueName);
    if (it == entry->data.end()) return Result::Refused(SpoolerError::Failed, kErrorFileNotFound);
    return Result::Of(it->second);
  }

  // The right to administer is the one given at opening; it is not looked up again in the file.
  SpoolerStatus SetPrinterData(std::string_view valueName, const PrinterDataValue& value) override {
    if (access_ != SpoolerAccess::Administer) return SpoolerStatus::Refused(SpoolerError::AccessDenied);
    if (!IsValidPrinterDataName(valueName)) return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
    return Modify([&](std::string_view text) { return ReplacePrinterData(text, entry_.name, valueName, value); });
  }

  SpoolerStatus SetPort(std::string_view portName) override {
    if (access_ != SpoolerAccess::Administer) return SpoolerStatus::Refused(SpoolerError::AccessDenied);
    SpoolerStatus status = Modify([&](std::string_view text) { return ReplacePrinterPorts(text, entry_.name, portName); });
    // Only after the file was replaced does this object's own copy follow. EndDocument reads the
    // copy when it delivers, so a document already open goes to the new port.
    if (status) entry_.ports = {{std::string(portName), std::string(DefaultPortMonitor(portName))}};
    return status;
  }

  // Returns 0 on failure, including when a document is already open: one printer object handles
  // one document at a time.
  uint32_t StartDocument(std::string_view) override {
    if (spoolFd_ >= 0) return 0;
    std::string pattern = (TempDirectory() / "duvidu-spool-XXXXXX").string();
    // mkostemp writes the chosen name into `pattern`, which is why it is a modifiable string and
    // why the unlink below finds the right file.
    spoolFd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (spoolFd_ < 0) return 0;
    // Unlinked at once: the file disappears with the descriptor on every path.
    ::unlink(pattern.c_str());
    jobId_ = NextJobId();
    return jobId_;
  }

  bool StartPage() override { return spoolFd_ >= 0; }

  std::optional<size_t> Write(std::span<const uint8_t> bytes) override {
    // A failed write leaves the document open; the caller still has to end or abort it.
    if (spoolFd_ < 0 || !WriteAll(spoolFd_, bytes)) return std::nullopt;
    return bytes.size();
  }

  bool EndPage() override { return spoolFd_ >= 0; }

  // The whole document is loaded into memory and sent here; until now no port was touched. The
  // spool file is closed whether or not delivery worked, so a failed job cannot be ended a second
  // time.
  bool EndDocument() override {
    if (spoolFd_ < 0) return false;
    auto bytes = ReadAllFromStart(spoolFd_);
    const bool delivered = bytes && Deliver(entry_.ports, *bytes);
    CloseSpoolFile(delivered);
    return delivered;
  }

  void AbortDocument() override {
    // Does nothing after EndDocument, which has already set the descriptor to -1; the recorded
    // outcome is therefore not overwritten by the destructor.
    if (spoolFd_ >= 0) CloseSpoolFile(false);
  }

  std::vector<SpoolerJob> Jobs() override { return {}; }
  JobQuery QueryJob(uint32_t jobId) override { return {Outcomes().StateOf(jobId), 0}; }
  // Jobs leave the queue when their document ends, so there is never one to delete.
  bool DeleteJob(uint32_t) override { return false; }

 private:
  template <class Edit>
  SpoolerStatus Modify(Edit edit) {
    return ModifyConfig(configFile_, [&](const PrintersConf& conf, std::string_view text) {
      using Result = SpoolerResult<std::string>;
      // Checked under the lock against the text about to be edited, because the printer may have
      // disappeared since it was opened.
      if (conf.Find(entry_.name) == nullptr) return Result::Refused(SpoolerError::UnknownPrinter);
      auto edited = edit(text);
      if (!edited) return Result::Refused(SpoolerError::Failed, kErrorInvalidParameter);
      return Result::Of(std::move(*edited));
    });
  }

  void CloseSpoolFile(bool delivered) {
    ::close(spoolFd_);
    // A value of -1 means that no document is open, which lets StartDocument begin another.
    spoolFd_ = -1;
    Outcomes().Record(jobId_, delivered);
  }

  ConfiguredPrinter entry_;
  SpoolerAccess access_;
  std::filesystem::path configFile_;
  int spoolFd_ = -1;
  uint32_t jobId_ = 0;
};

}  // namespace

std::filesystem::path LocalSpooler::ConfigFile() const {
  return configFile_ ? *configFile_ : ConfigDirectory() / kConfigFileName;
}

SpoolerResult<std::unique_ptr<SpoolerPrinter>> LocalSpooler::OpenPrinter(std::string_view name, SpoolerAccess access) {
  using Result = SpoolerResult<std::unique_ptr<SpoolerPrinter>>;
  // The path is settled once and passed on, so the opened printer keeps working on the file it was
  // found in.
  const std::filesystem::path file = ConfigFile();
  PrintersConfResult read = ReadPrintersConf(file);
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  const ConfiguredPrinter* entry = read.conf->Find(name);
  if (entry == nullptr) return Result::Refused(SpoolerError::UnknownPrinter);
  // An entry that denies all access refuses every request; one that denies administration refuses
  // only a request to administer, so it can still be opened for printing.
  const bool denied = entry->denied == DeniedAccess::All ||
                      (entry->denied == DeniedAccess::Administration && access == SpoolerAccess::Administer);
  if (denied) return Result::Refused(SpoolerError::AccessDenied);
  // The printer gets its own copy of the entry, since `entry` points into `read`, which ends with
  // this function.
  return Result::Of(std::make_unique<LocalPrinter>(*entry, access, file));
}

SpoolerResult<std::vector<SpoolerPrinterInfo>> LocalSpooler::Printers() {
  using Result = SpoolerResult<std::vector<SpoolerPrinterInfo>>;
  PrintersConfResult read = ReadPrintersConf(ConfigFile());
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  std::vector<SpoolerPrinterInfo> printers;
  for (const ConfiguredPrinter& entry : read.conf->printers) {
    SpoolerPrinterInfo info{entry.name, {}, entry.driver};
    for (const SpoolerPort& port : entry.ports) info.ports.push_back(port.name);
    printers.push_back(std::move(info));
  }
  return Result::Of(std::move(printers));
}

SpoolerStatus LocalSpooler::AddPrinter(const NewPrinter& printer) {
  // An empty driver name is accepted as a printer without a driver; any other name must match an
  // installed one. Scanning the drivers happens before the lock is taken, so other writers do not
  // wait for it.
  if (!printer.driver.empty() && !FindInstalledDriver(printer.driver)) {
    return SpoolerStatus::Refused(SpoolerError::Failed, kErrorUnknownPrinterDriver);
  }
  return ModifyConfig(ConfigFile(), [&](const PrintersConf& conf, std::string_view text) {
    using Result = SpoolerResult<std::string>;
    // The name is tested under the same lock as the append, so two processes adding the same
    // printer cannot both succeed.
    if (conf.Find(printer.name) != nullptr) return Result::Refused(SpoolerError::Failed, kErrorPrinterAlreadyExists);
    auto edited = AppendPrinterSection(text, printer);
    if (!edited) return Result::Refused(SpoolerError::Failed, kErrorInvalidParameter);
    return Result::Of(std::move(*edited));
  });
}

SpoolerResult<std::vector<std::string>> LocalSpooler::Drivers() {
  std::vector<std::string> names;
  for (InstalledDriver& driver : InstalledDrivers()) names.push_back(std::move(driver.name));
  return SpoolerResult<std::vector<std::string>>::Of(std::move(names));
}

SpoolerResult<std::vector<SpoolerPort>> LocalSpooler::Ports() {
  using Result = SpoolerResult<std::vector<SpoolerPort>>;
  PrintersConfResult read = ReadPrintersConf(ConfigFile());
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  return Result::Of(read.conf->Ports());
}

// The address is taken from the port's name, not asked of the network. A port of another monitor,
// or a name that does not parse, gives a general failure; a name that is not in the configuration
// gives UnknownPrinter.
SpoolerResult<std::string> LocalSpooler::PortHostAddress(std::string_view portName) {
  using Result = SpoolerResult<std::string>;
  PrintersConfResult read = ReadPrintersConf(ConfigFile());
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  for (const SpoolerPort& port : read.conf->Ports()) {
    if (port.name != portName) continue;
    if (port.monitor != kStandardTcpIpPortMonitor) return Result::Refused(SpoolerError::Failed);
    auto target = ParseSocketPort(port.name);
    if (!target) return Result::Refused(SpoolerError::Failed);
    return Result::Of(target->host);
  }
  return Result::Refused(SpoolerError::UnknownPrinter);
}

}  // namespace platform
