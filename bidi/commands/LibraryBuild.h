// The build of the library a carried copy runs: how it frames each request and which command
// fetches the realtime status record. Every copy starts with the canonical build; a deliverable
// that needs another installs it once at load, before any request can be made (the Vok500 API
// library links zubbidi_vok500_static for that). Tests switch builds with ScopedLibraryBuild.
#pragma once

#include "commands/CommandTraits.h"
#include "commands/Request.h"
#include "communications/Connector.h"

namespace ZubBidi {

struct LibraryBuild {
  // The framing of a request about to be sent over `connector`; may query the printer and throw,
  // which fails the request before anything is sent.
  SerializationParams (*framing_of)(communications::Connector& connector);
  // The realtime status fetch: its request code and the reply code that carries the record.
  CommandTraits realtime_status;
};

// Canonical framing for every printer, 0x87 answered by 0x57.
const LibraryBuild& CanonicalLibraryBuild();

// The build in force in this copy of the library.
const LibraryBuild& CurrentLibraryBuild();

// Puts `build` in force; it must outlive its use.
void InstallLibraryBuild(const LibraryBuild& build);

// Puts a build in force for its lifetime and restores the one before.
class ScopedLibraryBuild {
 public:
  explicit ScopedLibraryBuild(const LibraryBuild& build) : previous_(CurrentLibraryBuild()) {
    InstallLibraryBuild(build);
  }
  ~ScopedLibraryBuild() { InstallLibraryBuild(previous_); }
  ScopedLibraryBuild(const ScopedLibraryBuild&) = delete;
  ScopedLibraryBuild& operator=(const ScopedLibraryBuild&) = delete;

 private:
  const LibraryBuild& previous_;
};

}  // namespace ZubBidi
