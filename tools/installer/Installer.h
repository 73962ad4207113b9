// One run of the driver installation on a spooler: checking that the package is complete,
// removing the installer's earlier PPD copies, installing the back ends of the two ports, parking
// the maker's printers that use the file-output port while that happens, installing the driver
// (the PPD and its filter) on a worker thread, moving the printers back and adding the
// file-output printer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "InstallerSetup.h"

namespace lumsetup {

// Result codes of a run; 0 is success.
inline constexpr int kMissingBackend = -1;
inline constexpr int kDriverNotInstalled = -4;
inline constexpr int kInstallPortFailed = -10;
inline constexpr int kSetPrinterPortFailed = -11;
inline constexpr int kAddPrinterFailed = -12;

class Installer {
 public:
  explicit Installer(InstallerSetup setup);

  // Shown at the start of the run and closed at its end (the progress window).
  std::function<void()> showProgress;
  std::function<void()> closeProgress;

  // The whole run; its result code (0, or one of the negative codes above). The installation
  // error box is the caller's to show.
  int Run();

  // The steps, in the order Run takes them. CheckPackage comes before anything is changed: 0 when
  // the package holds every file the run installs; otherwise each missing one is named on
  // standard error and the result is that of the first one's failed copy (kInstallPortFailed,
  // with the copy's box, for the back end; kDriverNotInstalled for the filter and the PPD).
  int CheckPackage() const;
  int FindMonitorFiles() const;
  void UninstallOldPackages() const;
  bool InstallParkingBackend() const;
  struct PortUse {
    bool makerPrinter = false;  // some "Quorvel Vok" printer used the file-output port
    bool vokProPrinter = false;  // a "Quorvel Vok pro" printer did
  };
  PortUse FindZubFPrinter();
  bool InstallPort();
  int InstallDriver();
  bool SetPrinterPort();
  bool AddNewZubFPrinter2();

  // 1 when the driver "Quorvel Vok pro" is listed, 0 when not, -1 when the list cannot be read.
  int FindZubDriver();
  // Moves the printer to `port`; a printer that cannot be opened for administration is left
  // alone and counts as success.
  bool FindResetPrinter(const std::string& printer, const std::string& port);

 private:
  // The copy the worker thread makes: the filter, then the PPD with its marker line.
  bool CopyDriverFiles() const;

  InstallerSetup setup_;
  bool parkingBackendInstalled_ = false;
};

// The text of the parking port's back end: it takes a job and discards it.
std::string ParkingBackendScript();

// The PPD text with the marker line inserted after its first line.
std::string MarkedPpd(const std::string& ppd);

// Whether the first "*%" comment line of a PPD text holds the word "Duvidu.ppd".
bool IsMarkedPpd(const std::string& ppdText);

}  // namespace lumsetup

namespace lumsetup {

// Runs the installation and shows the installation error box on failure; the exit code (0 or 1).
int RunAndReport(Installer& installer, uint16_t language);

}  // namespace lumsetup
