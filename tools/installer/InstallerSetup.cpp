/*
 * Supplies the port and printer names for each kind of spooler, and the CUPS folders, which the
 * environment can redirect.
 */
#include "InstallerSetup.h"

#include <cstdlib>

namespace lumsetup {

SpoolerNames LocalSpoolerNames() {
  return {"DuviduFPort", "LPT1:", "Quorvel Vok pro FileOutput"};
}

SpoolerNames CupsSpoolerNames() {
  return {"duvidufport:/", "duvidupark:/", "Quorvel_Vok_pro_FileOutput"};
}

namespace {
std::filesystem::path FromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A variable set to nothing counts as unset; otherwise files would go to paths relative to the
  // current folder.
  return (value && *value) ? std::filesystem::path(value) : std::filesystem::path(fallback);
}
}  // namespace

std::filesystem::path CupsFilterDirectory() {
  return FromEnvironment("DUVIDU_CUPS_FILTER_DIR", "/usr/lib/cups/filter");
}

std::filesystem::path CupsBackendDirectory() {
  return FromEnvironment("DUVIDU_CUPS_BACKEND_DIR", "/usr/lib/cups/backend");
}

}  // namespace lumsetup
