#include "platform/LocalSpooler.h"

#include <atomic>
#include <utility>

#include "PrintersConf.h"
#include "RawPortDelivery.h"
#include "SpoolerPorts.h"
#include "platform/Directories.h"

namespace platform {
namespace {

constexpr const char* kConfigFileName = "printers.conf";

// Job identifiers are unique within the process; 0 is never one.
std::atomic<uint32_t> lastJobId{0};

uint32_t NextJobId() {
  uint32_t id = ++lastJobId;
  return id != 0 ? id : ++lastJobId;
}

std::string JoinPortNames(const std::vector<SpoolerPort>& ports) {
  std::string joined;
  for (const SpoolerPort& port : ports) {
    if (!joined.empty()) joined += ',';
    joined += port.name;
  }
  return joined;
}

// An open printer keeps the entry as it was read; later changes of the file show in the next
// open.
class LocalPrinter : public SpoolerPrinter {
 public:
  explicit LocalPrinter(ConfiguredPrinter entry) : entry_(std::move(entry)) {}

  std::optional<std::string> PortName() override {
    if (entry_.ports.empty()) return std::nullopt;
    return JoinPortNames(entry_.ports);
  }

  std::optional<std::string> DriverName() override { return entry_.driver; }

  std::optional<std::string> PrinterData(std::string_view valueName) override {
    auto it = entry_.data.find(valueName);
    if (it == entry_.data.end()) return std::nullopt;
    return it->second;
  }

  std::optional<uint32_t> SubmitRawJob(std::string_view, std::span<const uint8_t> bytes) override {
    for (const SpoolerPort& port : entry_.ports) {
      switch (DeliverRawJob(port.name, bytes)) {
        case DeliveryOutcome::Delivered:
          return NextJobId();
        case DeliveryOutcome::WriteFailed:
          // Part of the job may have reached this port; sending it again elsewhere could print
          // it twice.
          return std::nullopt;
        case DeliveryOutcome::NotOpened:
          break;
      }
    }
    return std::nullopt;
  }

  // Jobs are delivered while they are submitted, so the queue is empty whenever it is asked.
  std::vector<SpoolerJob> Jobs() override { return {}; }
  std::optional<SpoolerJob> Job(uint32_t) override { return std::nullopt; }
  bool DeleteJob(uint32_t) override { return false; }

 private:
  ConfiguredPrinter entry_;
};

}  // namespace

std::filesystem::path LocalSpooler::ConfigFile() const {
  return configFile_ ? *configFile_ : ConfigDirectory() / kConfigFileName;
}

SpoolerResult<std::unique_ptr<SpoolerPrinter>> LocalSpooler::OpenPrinter(std::string_view name) {
  using Result = SpoolerResult<std::unique_ptr<SpoolerPrinter>>;
  PrintersConfResult read = ReadPrintersConf(ConfigFile());
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  const ConfiguredPrinter* entry = read.conf->Find(name);
  if (entry == nullptr) return Result::Refused(SpoolerError::UnknownPrinter);
  if (entry->denied) return Result::Refused(SpoolerError::AccessDenied);
  return Result::Of(std::make_unique<LocalPrinter>(*entry));
}

SpoolerResult<std::vector<SpoolerPort>> LocalSpooler::Ports() {
  using Result = SpoolerResult<std::vector<SpoolerPort>>;
  PrintersConfResult read = ReadPrintersConf(ConfigFile());
  if (!read.conf) return Result::Refused(SpoolerError::Failed);
  return Result::Of(read.conf->Ports());
}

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
