// Where one run of the installer takes its files from and puts them, and the names of the ports
// and of the file-output printer on the spooler it installs on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Spooler.h"

namespace lumsetup {

inline constexpr const char* kDriverName = "Quorvel Vok pro";
inline constexpr const char* kMakerDriverPrefix = "Quorvel Vok";
inline constexpr const char* kPpdFileName = "Duvidu.ppd";
inline constexpr const char* kFilterFileName = "duvidu-raster-filter";
inline constexpr const char* kFileOutputBackendName = "duvidufport";
inline constexpr const char* kParkingBackendName = "duvidupark";
// The marker comment line that the installer writes after the first line of its PPD copies.
inline constexpr const char* kPpdMarkerLine = "*% Duvidu.ppd";

// The spooler's names of the two ports and of the file-output printer.
struct SpoolerNames {
  std::string fileOutputPort;
  std::string parkingPort;
  std::string fileOutputPrinter;
};
// The local back end keeps port names as they are; CUPS takes device URIs and queue names
// without spaces.
SpoolerNames LocalSpoolerNames();
SpoolerNames CupsSpoolerNames();

struct InstallerSetup {
  platform::Spooler* spooler = nullptr;
  SpoolerNames names;
  std::filesystem::path packageDirectory;  // holds Duvidu.ppd, the filter and FPort/duvidufport
  std::filesystem::path driverDirectory;   // where installed PPDs live
  std::filesystem::path filterDirectory;   // CUPS filters
  std::filesystem::path backendDirectory;  // CUPS back ends
  // Called every 100 ms while the driver is copied on the worker thread.
  std::function<void()> pumpMessages;
};

// The filter and back-end directories of the system: DUVIDU_CUPS_FILTER_DIR, default
// /usr/lib/cups/filter; DUVIDU_CUPS_BACKEND_DIR, default /usr/lib/cups/backend.
std::filesystem::path CupsFilterDirectory();
std::filesystem::path CupsBackendDirectory();

}  // namespace lumsetup
