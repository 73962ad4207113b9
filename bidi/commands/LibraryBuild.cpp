#include "commands/LibraryBuild.h"

#include <atomic>

namespace ZubBidi {
namespace {

SerializationParams CanonicalFraming(communications::Connector&) { return kCanonicalSerialization; }

constexpr LibraryBuild kCanonicalBuild{CanonicalFraming, kFetchRealtimeStatusTraits};

// Constant-initialised, so the canonical build is in force before any constructor of the process
// runs, and an installer that runs at load finds it there.
constinit std::atomic<const LibraryBuild*> g_build{&kCanonicalBuild};

}  // namespace

const LibraryBuild& CanonicalLibraryBuild() { return kCanonicalBuild; }

const LibraryBuild& CurrentLibraryBuild() { return *g_build.load(std::memory_order_acquire); }

void InstallLibraryBuild(const LibraryBuild& build) { g_build.store(&build, std::memory_order_release); }

}  // namespace ZubBidi
