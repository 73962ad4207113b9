// Linked (through zubbidi_vok500_static) into the Vok500 API library: puts the Vok500 build of its
// copy of the communication library in force when the library is loaded. The constructor's
// priority runs it before the library's own attach and before any export can be called.
#include "commands/Vok500Build.h"

// The symbol the zubbidi_vok500_static target names on the link line, so that this object is
// taken from the archive although nothing calls into it.
extern "C" const int zubbidi_vok500_build_at_load = 1;

namespace {

__attribute__((constructor(101))) void InstallVok500BuildAtLoad() {
  ZubBidi::InstallLibraryBuild(ZubBidi::Vok500LibraryBuild());
}

}  // namespace
