#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/CupsSpooler.h"
#include "platform/Directories.h"
#include "platform/LocalSpooler.h"

namespace platform {
namespace {

// DUVIDU_SPOOLER=cups or =local decides; without it the local spooler serves where it is
// configured, CUPS where a server answers (a user's own queues need no configuration), and the
// local spooler without printers otherwise.
bool ChooseCups() {
  if (const char* choice = std::getenv("DUVIDU_SPOOLER")) {
    if (std::string_view(choice) == "cups") return true;
    if (std::string_view(choice) == "local") return false;
  }
  std::error_code ignored;
  if (std::filesystem::exists(ConfigDirectory() / "printers.conf", ignored)) return false;
  return CupsSpooler::ServerAnswers();
}

}  // namespace

Spooler& SystemSpooler() {
  // Chosen once per process. Neither back end keeps state between calls that threads could share
  // wrongly: the local spooler reads its file on every call, libcups keeps a connection per
  // thread.
  static CupsSpooler cups;
  static LocalSpooler local;
  static Spooler& chosen = ChooseCups() ? static_cast<Spooler&>(cups) : static_cast<Spooler&>(local);
  return chosen;
}

}  // namespace platform
