/*
 * Carries out one installation as a fixed sequence in which later steps rely on earlier ones. Run
 * checks the package, clears earlier marked PPDs, installs the parking back end, and moves the
 * maker's printers off the file-output port before that port's back end is replaced. The driver
 * copy runs on a worker thread while the calling thread keeps pumping messages, and success is
 * read from the spooler's driver list. What the printer search found then decides whether ports
 * are set back and whether a new printer is added. Refused steps show their own box, and the run's
 * result code goes to the caller.
 */
#include "Installer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <sstream>
#include <system_error>

#include "AtomicFile.h"
#include "FileVersionInfo.h"
#include "InstallerBoxes.h"

namespace lumsetup {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFilterMode = 0755;
// CUPS runs a back end as root only when group and others have no rights on it, hence no read or
// execute bits for them here.
constexpr mode_t kBackendMode = 0700;
constexpr mode_t kPpdMode = 0644;

bool StartsWith(const std::optional<std::string>& text, std::string_view prefix) {
  return text && text->compare(0, prefix.size(), prefix) == 0;
}

// Folds only the ASCII letters, so the result does not depend on the process locale; other bytes
// must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A pooled printer's ports as one text, as the spooler reports a printer's port.
std::string PortText(const platform::SpoolerPrinterInfo& printer) {
  // Ports {"A", "B"} become "A,B". Such a pooled printer never equals a single port name and is
  // therefore not treated as using that port alone.
  std::string text;
  for (const std::string& port : printer.ports) {
    if (!text.empty()) text += ',';
    text += port;
  }
  return text;
}

// Uses lstat, so a symbolic link does not count even when it leads to an executable file.
bool IsExecutableRegularFile(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

}  // namespace

// CUPS calls a back end without arguments to list devices, where this one prints nothing, and with
// five or six for a job: the sixth names the file, otherwise the data comes on standard input.
// Reading the data to its end lets the sender finish, and exit status 0 marks the job as done.
std::string ParkingBackendScript() {
  return "#!/bin/sh\n"
         "# The parking port of the Vok pro installer: printers moved here while their own port's\n"
         "# back end is replaced print nowhere. A job is read and discarded.\n"
         "if [ $# -eq 0 ]; then exit 0; fi\n"
         "if [ $# -ge 6 ]; then cat \"$6\" >/dev/null; else cat >/dev/null; fi\n"
         "echo \"INFO: parked printer: job $1 discarded\" >&2\n"
         "exit 0\n";
}

// The marker goes second because the first line of a PPD must stay its format header. A text
// without any line end gets one added before the marker. For "H\r\nB", end is 2 and the result is
// "H\r\n", the marker with "\r\n", then "B".
std::string MarkedPpd(const std::string& ppd) {
  size_t end = ppd.find('\n');
  if (end == std::string::npos) return ppd + "\n" + kPpdMarkerLine + "\n";
  // Keep the file's line ends: a PPD written with CR LF gets its marker line the same way.
  std::string lineEnd = (end > 0 && ppd[end - 1] == '\r') ? "\r\n" : "\n";
  return ppd.substr(0, end + 1) + kPpdMarkerLine + lineEnd + ppd.substr(end + 1);
}

// Only the first line starting with "*%" decides: a later one that names the file does not count.
// Splitting on white space also drops the CR of a CR LF file, so both kinds of line end match.
bool IsMarkedPpd(const std::string& ppdText) {
  std::istringstream lines(ppdText);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("*%", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string word;
    while (words >> word) {
      if (word == kPpdFileName) return true;
    }
    return false;
  }
  return false;
}

Installer::Installer(InstallerSetup setup) : setup_(std::move(setup)) {}

// The progress window opens only after the package check, so the early return has nothing to
// close; each later return closes it first.
int Installer::Run() {
  // Everything the run installs must be at hand before the run removes or moves anything: a
  // package that lacks a file would otherwise leave the machine without the driver it had.
  if (const int missing = CheckPackage(); missing != 0) return missing;
  int code = FindMonitorFiles();
  if (showProgress) showProgress();
  UninstallOldPackages();
  // Parking a printer on CUPS needs the parking port's back end, so it comes before the park.
  parkingBackendInstalled_ = InstallParkingBackend();
  PortUse use = FindZubFPrinter();
  std::fflush(nullptr);
  // A failure here replaces any earlier code and skips the driver, but does not end the run,
  // because printers already parked must still get their port back.
  if (!InstallPort()) {
    code = kInstallPortFailed;
  } else if (code == 0) {
    code = InstallDriver();
  }
  auto close = [this] {
    if (closeProgress) closeProgress();
  };
  // Done whatever the code is so far. A failure here returns its own code in place of an earlier
  // one.
  if (use.makerPrinter && !SetPrinterPort()) {
    close();
    return kSetPrinterPortFailed;
  }
  // Reached with code 0 only, so a printer is never added for a driver that is not listed. One
  // already on the port with this driver makes a new one needless.
  if (code == 0 && !use.vokProPrinter && !AddNewZubFPrinter2()) {
    close();
    return kAddPrinterFailed;
  }
  close();
  return code >= 0 ? 0 : code;
}

int Installer::CheckPackage() const {
  // In the order the run copies them, each with the result of a run that cannot copy it.
  struct PackageFile {
    fs::path name;
    int code;
  };
  const PackageFile files[] = {
      {fs::path("FPort") / kFileOutputBackendName, kInstallPortFailed},
      {kFilterFileName, kDriverNotInstalled},
      {kPpdFileName, kDriverNotInstalled},
  };
  int code = 0;
  for (const PackageFile& file : files) {
    const fs::path path = setup_.packageDirectory / file.name;
    std::error_code error;
    if (fs::is_regular_file(path, error)) continue;
    std::fprintf(stderr, "lumsetup: the package lacks %s\n", path.c_str());
    // Every missing file is printed, but the first in the table sets the result: with back end and
    // PPD both missing, the back end's code is returned.
    if (code == 0) code = file.code;
  }
  // The box of the back end's failed copy, as InstallPort shows it.
  if (code == kInstallPortFailed) ShowApiError("InstallPort:CopyFile1", platform::kErrorFileNotFound);
  return code;
}

int Installer::FindMonitorFiles() const {
  std::error_code error;
  return fs::exists(setup_.packageDirectory / "FPort" / kFileOutputBackendName, error) ? 0 : kMissingBackend;
}

void Installer::UninstallOldPackages() const {
  std::error_code error;
  fs::directory_iterator entries(setup_.driverDirectory, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    const fs::path& path = entry.path();
    // Links are skipped, so only real PPD files in this folder are read and perhaps removed. The
    // marker, not the file name, tells the installer's own copies from others.
    if (path.extension() != ".ppd" || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    std::optional<std::string> text = ReadWholeFile(path);
    if (text && IsMarkedPpd(*text)) fs::remove(path, error);
  }
}

bool Installer::InstallParkingBackend() const {
  return InstallFileAtomically(setup_.backendDirectory, kParkingBackendName, ParkingBackendScript(), kBackendMode);
}

// Searches and parks in one pass. The flags are set before the move, so they record who used the
// port even if the move is refused. When the list cannot be read both stay false, and Run goes on
// as if no printer used the port.
Installer::PortUse Installer::FindZubFPrinter() {
  PortUse use;
  auto printers = setup_.spooler->Printers();
  if (!printers) {
    ShowApiError("FindZubFPrinter:EnumPrinters2", printers.code);
    return use;
  }
  for (const platform::SpoolerPrinterInfo& printer : *printers.value) {
    if (!StartsWith(printer.driver, kMakerDriverPrefix)) continue;
    if (!EqualsIgnoringCase(PortText(printer), setup_.names.fileOutputPort)) continue;
    use.makerPrinter = true;
    if (StartsWith(printer.driver, kDriverName)) use.vokProPrinter = true;
    FindResetPrinter(printer.name, setup_.names.parkingPort);
  }
  return use;
}

// The move back after an already existing printer uses this too, so `port` may be either of the
// two ports.
bool Installer::FindResetPrinter(const std::string& printer, const std::string& port) {
  auto opened = setup_.spooler->OpenPrinter(printer, platform::SpoolerAccess::Administer);
  if (!opened) return true;
  auto moved = (*opened.value)->SetPort(port);
  if (!moved) {
    ShowApiError("FindResetPrinter:SetPrinter", moved.code);
    return false;
  }
  return true;
}

bool Installer::InstallPort() {
  const fs::path source = setup_.packageDirectory / "FPort" / kFileOutputBackendName;
  const fs::path target = setup_.backendDirectory / kFileOutputBackendName;
  // An installed back end of the same or a newer version is kept. The checks below still run then,
  // so a kept file must also be a regular executable one.
  if (IsSourceNewer(source, target)) {
    std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes || !InstallFileAtomically(setup_.backendDirectory, kFileOutputBackendName, *bytes, kBackendMode)) {
      // No bytes means the package file could not be read; with bytes, the write into the system
      // folder failed.
      ShowApiError("InstallPort:CopyFile1", bytes ? platform::kErrorAccessDenied : platform::kErrorFileNotFound);
      return false;
    }
  }
  if (!parkingBackendInstalled_) {
    ShowApiError("InstallPort:CopyFile2", platform::kErrorAccessDenied);
    return false;
  }
  if (!IsExecutableRegularFile(target)) {
    ShowApiError("InstallPort:AddMonitor", platform::kErrorFileNotFound);
    return false;
  }
  return true;
}

bool Installer::CopyDriverFiles() const {
  // The filter first: a PPD listed without the filter it names would make a queue that
  // cannot print.
  std::optional<std::string> filter = ReadWholeFile(setup_.packageDirectory / kFilterFileName);
  if (!filter || !InstallFileAtomically(setup_.filterDirectory, kFilterFileName, *filter, kFilterMode)) return false;
  std::optional<std::string> ppd = ReadWholeFile(setup_.packageDirectory / kPpdFileName);
  if (!ppd) return false;
  // On a machine where nothing of the system was installed before, the driver directory is new.
  std::error_code error;
  // The error is not looked at, since without the folder the write that follows fails and reports
  // false.
  fs::create_directories(setup_.driverDirectory, error);
  return InstallFileAtomically(setup_.driverDirectory, kPpdFileName, MarkedPpd(*ppd), kPpdMode);
}

int Installer::InstallDriver() {
  std::future<bool> copied = std::async(std::launch::async, [this] { return CopyDriverFiles(); });
  // Each wait lasts at most 100 ms, after which pending messages are handled, so the window keeps
  // redrawing during a long copy.
  while (copied.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    if (setup_.pumpMessages) setup_.pumpMessages();
  }
  // The copy's own result is not used; get() only passes on an exception from the worker. Whether
  // the driver is there is asked of the spooler next.
  copied.get();
  return FindZubDriver() == 1 ? 0 : kDriverNotInstalled;
}

int Installer::FindZubDriver() {
  auto drivers = setup_.spooler->Drivers();
  if (!drivers) {
    ShowApiError("FindZubDriver:EnumPrinterDrivers2", drivers.code);
    return -1;
  }
  for (const std::string& name : *drivers.value) {
    if (name == kDriverName) return 1;
  }
  return 0;
}

// Picks printers by driver name and parking port, not from a list kept by the search, so one left
// parked by an earlier run is moved too. The port must match exactly, including case.
bool Installer::SetPrinterPort() {
  auto printers = setup_.spooler->Printers();
  if (!printers) {
    ShowApiError("SetPrinterPort:EnumPrinters2", printers.code);
    return false;
  }
  bool ok = true;
  for (const platform::SpoolerPrinterInfo& printer : *printers.value) {
    if (!StartsWith(printer.driver, kDriverName) || PortText(printer) != setup_.names.parkingPort) continue;
    auto opened = setup_.spooler->OpenPrinter(printer.name, platform::SpoolerAccess::Administer);
    if (!opened) {
      ShowApiError("SetPrinterPort:OpenPrinter", opened.code);
      return false;
    }
    auto moved = (*opened.value)->SetPort(setup_.names.fileOutputPort);
    if (!moved) {
      ShowApiError("SetPrinterPort:SetPrinter", moved.code);
      // A refused move is remembered while the remaining printers are still tried, whereas a
      // refused open ends the loop at once.
      ok = false;
    }
  }
  return ok;
}

bool Installer::AddNewZubFPrinter2() {
  platform::NewPrinter printer{setup_.names.fileOutputPrinter, setup_.names.fileOutputPort, kDriverName};
  auto added = setup_.spooler->AddPrinter(printer);
  if (added) return true;
  // A queue of that name from before is pointed at the file-output port instead. This counts as
  // success even if the move is refused, which then shows its own box.
  if (added.code == platform::kErrorPrinterAlreadyExists) {
    FindResetPrinter(setup_.names.fileOutputPrinter, setup_.names.fileOutputPort);
    return true;
  }
  ShowApiError("AddNewZubFPrinter2:AddPrinter", added.code);
  return false;
}

}  // namespace lumsetup

namespace lumsetup {

int RunAndReport(Installer& installer, uint16_t language) {
  int code = installer.Run();
  if (code >= 0) return 0;
  ShowInstallError(code, language);
  return 1;
}

}  // namespace lumsetup
