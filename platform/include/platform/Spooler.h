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

// The Windows error numbers of the refusals callers report as such.
inline constexpr uint32_t kErrorAccessDenied = 5;
inline constexpr uint32_t kErrorFileNotFound = 2;  // no printer-data value of that name
inline constexpr uint32_t kErrorInvalidParameter = 87;
inline constexpr uint32_t kErrorUnknownPrinterDriver = 1797;
inline constexpr uint32_t kErrorInvalidPrinterName = 1801;
inline constexpr uint32_t kErrorPrinterAlreadyExists = 1802;
inline constexpr uint32_t kErrorGenFailure = 31;

// A value, or the reason there is none: its class and the error number that goes with it
// (1801 for an unknown printer, 5 for access denied, the back end's own number otherwise).
template <class T>
struct SpoolerResult {
  std::optional<T> value;
  SpoolerError error = SpoolerError::Failed;  // meaningful only when value is empty
  uint32_t code = 0;                          // likewise

  static SpoolerResult Of(T v) { return {std::move(v), SpoolerError::Failed, 0}; }
  static SpoolerResult Refused(SpoolerError e) { return {std::nullopt, e, DefaultCode(e)}; }
  static SpoolerResult Refused(SpoolerError e, uint32_t c) { return {std::nullopt, e, c}; }
  // A refusal of another call carried over.
  template <class U>
  static SpoolerResult From(const SpoolerResult<U>& other) { return {std::nullopt, other.error, other.code}; }

  explicit operator bool() const { return value.has_value(); }

 private:
  static uint32_t DefaultCode(SpoolerError e) {
    switch (e) {
      case SpoolerError::UnknownPrinter:
        return kErrorInvalidPrinterName;
      case SpoolerError::AccessDenied:
        return kErrorAccessDenied;
      case SpoolerError::Failed:
        break;
    }
    return kErrorGenFailure;
  }
};

// The result of a call that gives nothing back but success.
struct SpoolerDone {};
using SpoolerStatus = SpoolerResult<SpoolerDone>;
inline SpoolerStatus SpoolerSucceeded() { return SpoolerStatus::Of({}); }

// What an open printer may be used for: printing and reading, or also changing it.
enum class SpoolerAccess { Use, Administer };

// A printer of the spooler's list.
struct SpoolerPrinterInfo {
  std::string name;
  std::vector<std::string> ports;     // several for a pooled printer
  std::optional<std::string> driver;  // empty when the spooler cannot say
};

// A printer-data value with its type (1 text, 3 binary, 4 32-bit number, ...) and its bytes
// as stored.
struct PrinterDataValue {
  uint32_t type = 0;
  std::vector<uint8_t> bytes;
  bool operator==(const PrinterDataValue&) const = default;
};

// Printer-data value names: letters, digits, "-" and "_", at least one.
bool IsValidPrinterDataName(std::string_view name);
// Values of default job options: see SpoolerPrinter::SetDefaultJobOption.
bool IsValidDefaultJobOptionValue(std::string_view value);

// Where a job stands when it is asked for.
enum class JobState {
  Queued,        // in the queue, with its status bits
  Delivered,     // left the queue after delivery
  NotDelivered,  // ended without delivery: deleted, aborted or failed
  NoSuchJob,     // the spooler knows no job of that id
  QueryFailed,   // the spooler could not be asked
};

struct JobQuery {
  JobState state = JobState::QueryFailed;
  uint32_t status = 0;  // the Windows job status bits while Queued
};

// The job status bits callers test.
inline constexpr uint32_t kJobStatusPaused = 0x0001;
inline constexpr uint32_t kJobStatusError = 0x0002;
inline constexpr uint32_t kJobStatusSpooling = 0x0008;
inline constexpr uint32_t kJobStatusPrinting = 0x0010;

// A printer to add: it prints RAW jobs unchanged to its port.
struct NewPrinter {
  std::string name;
  std::string port;
  std::string driver;  // an installed driver's name; empty for none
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
  // The bytes of a text value (type 1) of the printer's data; empty when the printer has no
  // value of that name or the value is not text.
  std::optional<std::string> PrinterData(std::string_view valueName);
  // A value of the printer's data with its type; Failed with kErrorFileNotFound when there is
  // none of that name.
  virtual SpoolerResult<PrinterDataValue> GetPrinterData(std::string_view valueName) = 0;
  // Stores a value, replacing any of that name; needs administration access.
  virtual SpoolerStatus SetPrinterData(std::string_view valueName, const PrinterDataValue& value) = 0;

  // Moves the printer to another single port; needs administration access.
  virtual SpoolerStatus SetPort(std::string_view portName) = 0;

  // A default option of the printer's jobs (e.g. "PageSize" = "2x2"), which a job that names no
  // value of its own takes; needs administration access. Option names as printer-data names;
  // values are printable ASCII, not empty, without blanks at either end, at most 255 bytes. The base
  // keeps it as a text value of the printer data under the option's name; CUPS as the queue's
  // "<option>-default".
  virtual SpoolerStatus SetDefaultJobOption(std::string_view option, std::string_view value);
  // The value SetDefaultJobOption stored; empty when there is none.
  virtual std::optional<std::string> DefaultJobOption(std::string_view option);

  // A RAW document: started with its name, written in pieces, then ended, which hands it to the
  // spooler. One document at a time per open printer.
  // The job's identifier, or 0 when the spooler refused the document.
  virtual uint32_t StartDocument(std::string_view documentName) = 0;
  virtual bool StartPage() = 0;
  // The number of bytes the spooler took; empty when the write failed.
  virtual std::optional<size_t> Write(std::span<const uint8_t> bytes) = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
  // Drops the document being written; nothing of it is delivered.
  virtual void AbortDocument() = 0;

  // Prints `bytes` unchanged as one document; the job's identifier, or empty when the spooler
  // refused the job or could not take it whole.
  std::optional<uint32_t> SubmitRawJob(std::string_view documentName, std::span<const uint8_t> bytes);

  // The jobs still in the printer's queue, in queue order, with their status bits.
  virtual std::vector<SpoolerJob> Jobs() = 0;
  // Where one job stands.
  virtual JobQuery QueryJob(uint32_t jobId) = 0;
  // One job of the queue; empty once it has left the queue (or cannot be asked for).
  std::optional<SpoolerJob> Job(uint32_t jobId);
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

  // Names are compared as the spooler does: without regard to ASCII letter case. Opening for
  // administration is refused as AccessDenied where only use is allowed.
  virtual SpoolerResult<std::unique_ptr<SpoolerPrinter>> OpenPrinter(std::string_view name, SpoolerAccess access) = 0;
  SpoolerResult<std::unique_ptr<SpoolerPrinter>> OpenPrinter(std::string_view name) {
    return OpenPrinter(name, SpoolerAccess::Use);
  }
  // The local printers, each once.
  virtual SpoolerResult<std::vector<SpoolerPrinterInfo>> Printers() = 0;
  // Adds a printer; Failed with kErrorPrinterAlreadyExists when one of that name exists, and
  // with kErrorUnknownPrinterDriver when the driver is not installed.
  virtual SpoolerStatus AddPrinter(const NewPrinter& printer) = 0;
  // The names of the installed printer drivers.
  virtual SpoolerResult<std::vector<std::string>> Drivers() = 0;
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

// The spooler this system prints through, chosen once per process: DUVIDU_SPOOLER=cups or
// =local; without it the local spooler when printers.conf exists in the configuration
// directory, else CUPS when a CUPS server answers, else the local spooler (without printers).
Spooler& SystemSpooler();

}  // namespace platform
