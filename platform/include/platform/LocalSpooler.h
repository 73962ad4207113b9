// The local spooler: printers described in a file, each RAW job delivered straight to the
// printer's port when its document ends. It is the system's spooler where no CUPS is wanted, and
// the one the tests configure.
//
// The file, printers.conf in the configuration directory, is UTF-8 text read afresh on every
// call, so a change shows in the next call. Blank lines and lines starting with # are ignored;
// surrounding blanks of names and values are dropped, except inside double quotes around a whole
// value. A printer starts with its name in brackets; the lines up to the next printer describe it:
//
//   [Press room]
//   driver = Quorvel Vok pro           the driver name
//   port = socket://192.0.2.10:9100    a port; several port lines make a pooled printer
//   monitor = TCPMON.DLL               optional, right after its port: the port's monitor
//   data.Location = "Hall 2 "          a text value of the printer data ("Location")
//   data.QvPuxCheck = t3-AA==          a typed value: "t" type "-" base64 of its bytes
//   deny = yes                         optional: opening the printer is refused as access denied;
//                                      "deny = admin" refuses only opens for administration
//
// A printer-data line holds either a text, read as a text value (type 1, its UTF-8 bytes), or a
// typed value written as "t" + its type + "-" + its bytes in base64 ("t3-" for an empty value of
// type 3). Values the spooler writes are always typed.
//
// A port without a monitor line gets the monitor of its kind: a usb:// URI or a device path
// under the device root (/dev/, DUVIDU_DEV_ROOT) is "Dynamic Print Monitor", socket://host[:port] is "TCPMON.DLL" with host as its
// host address, anything else "Local Port". A port appears once in the spooler's port list
// whichever printers use it, so two printers may not give it different monitors.
//
// A RAW document is spooled to an unlinked temporary file and, when it ends, goes to the first
// of the printer's ports that opens: over TCP to socket://host[:port] (port 9100 when none is
// given), written to a device path, or appended to a file at any other absolute path (created
// 0644, never through a link). An aborted document delivers nothing. The queue is therefore
// always empty: a job this process delivered reads as left after delivery, one whose delivery
// failed or that was aborted as ended without delivery, and any other id as no such job.
//
// Adding a printer, moving it to another port and writing printer data change the file under an
// flock on printers.conf.lock beside it, held from reading the file until a new file written in
// the same directory has been renamed over it; other printers, comments and order are kept.
// The installed drivers are the PPD files of the driver directory, each named by its *NickName.
//
// A file that is not valid makes every call fail (SpoolerError::Failed); a missing file is a
// spooler without printers. Printer names are matched without regard to ASCII letter case; port
// and monitor names exactly.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/Spooler.h"

namespace platform {

class LocalSpooler : public Spooler {
 public:
  // The spooler of printers.conf in ConfigDirectory(), looked up on every call.
  LocalSpooler() = default;
  explicit LocalSpooler(std::filesystem::path configFile) : configFile_(std::move(configFile)) {}

  using Spooler::OpenPrinter;
  SpoolerResult<std::unique_ptr<SpoolerPrinter>> OpenPrinter(std::string_view name, SpoolerAccess access) override;
  SpoolerResult<std::vector<SpoolerPrinterInfo>> Printers() override;
  SpoolerStatus AddPrinter(const NewPrinter& printer) override;
  SpoolerResult<std::vector<std::string>> Drivers() override;
  SpoolerResult<std::vector<SpoolerPort>> Ports() override;
  SpoolerResult<std::string> PortHostAddress(std::string_view portName) override;

 private:
  std::filesystem::path ConfigFile() const;

  std::optional<std::filesystem::path> configFile_;
};

}  // namespace platform
