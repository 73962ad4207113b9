// The print spooler as the printer-communication library sees it: printers opened by name, each
// with its driver, its port or ports and its printer data; the ports with the monitor that drives
// each; RAW jobs and their status. Two back ends sit behind this interface: the local spooler
// (LocalSpooler.h), configured by a file and delivering each job straight to its port, and a CUPS
// back end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The monitors a printer's port can belong to that callers tell apart; any other text names
// another monitor.
inline constexpr std::string_view kUsbPortMonitor = "Dynamic Print Monitor";
inline constexpr std::string_view kStandardTcpIpPortMonitor = "TCPMON.DLL";
inline constexpr std::string_view kLocalPortMonitor = "Local Port";

// Why the spooler refused a call. Callers act differently on each, so the back ends keep them
// apart.
enum class SpoolerError {
  UnknownPrinter,  // no printer (or port) of that name
  AccessDenied,    // it exists but the caller may not use it
  Failed,          // any other failure of the spooler
};

// A value, or the reason there is none.
template <class T>
struct SpoolerResult {
  std::optional<T> value;
  SpoolerError error = SpoolerError::Failed;  // meaningful only when value is empty

  static SpoolerResult Of(T v) { return {std::move(v), SpoolerError::Failed}; }
  static SpoolerResult Refused(SpoolerError e) { return {std::nullopt, e}; }
};

struct SpoolerPort {
  std::string name;     // e.g. "socket://192.0.2.10:9100", "/dev/usb/lp0"
  std::string monitor;  // e.g. kStandardTcpIpPortMonitor
};

struct SpoolerJob {
  uint32_t id = 0;
  uint32_t status = 0;  // the Windows job status bits (0x10 printing, 0x1000 complete, ...)
};

// An open printer. Closing it (destroying the object) releases whatever the back end holds.
class SpoolerPrinter {
 public:
  virtual ~SpoolerPrinter() = default;

  // The printer's port; a printer that prints to several ports (a pool) reports their names
  // joined by commas. Empty when the spooler cannot say.
  virtual std::optional<std::string> PortName() = 0;
  // Empty when the spooler cannot say.
  virtual std::optional<std::string> DriverName() = 0;
  // A text value of the printer's data; empty when the printer has no value of that name.
  virtual std::optional<std::string> PrinterData(std::string_view valueName) = 0;

  // Prints `bytes` unchanged as one job; the job's identifier, or empty when the spooler refused
  // the job or could not deliver it.
  virtual std::optional<uint32_t> SubmitRawJob(std::string_view documentName, std::span<const uint8_t> bytes) = 0;
  // The jobs still in the printer's queue, in queue order.
  virtual std::vector<SpoolerJob> Jobs() = 0;
  // One job of the queue; empty once it has left the queue.
  virtual std::optional<SpoolerJob> Job(uint32_t jobId) = 0;
  // Removes a job from the queue; false when there is no such job or the spooler refused.
  virtual bool DeleteJob(uint32_t jobId) = 0;

 protected:
  SpoolerPrinter() = default;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;
};

class Spooler {
 public:
  virtual ~Spooler() = default;

  // Names are compared as the spooler does: without regard to ASCII letter case.
  virtual SpoolerResult<std::unique_ptr<SpoolerPrinter>> OpenPrinter(std::string_view name) = 0;
  // Every port of the spooler with its monitor, each port once.
  virtual SpoolerResult<std::vector<SpoolerPort>> Ports() = 0;
  // The host address (a host name or dotted IPv4 text) that the standard TCP/IP port monitor
  // keeps for the port; UnknownPrinter when there is no such port, Failed when the port has no
  // host address.
  virtual SpoolerResult<std::string> PortHostAddress(std::string_view portName) = 0;

 protected:
  Spooler() = default;
  Spooler(const Spooler&) = delete;
  Spooler& operator=(const Spooler&) = delete;
};

// The spooler this system prints through: the local spooler of the configuration directory.
Spooler& SystemSpooler();

}  // namespace platform
