#include "platform/LocalSpooler.h"

namespace platform {

Spooler& SystemSpooler() {
  // The local spooler reads its file on every call and keeps no other state, so one instance
  // serves every thread.
  static LocalSpooler spooler;
  return spooler;
}

}  // namespace platform
