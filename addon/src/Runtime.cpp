#include "Runtime.h"

#include <cstddef>
#include <mutex>
#include <span>

// The bytes of libzubbidi.so of this build, placed by EmbeddedLibraryImage.S.
extern "C" const unsigned char zubbidi_embedded_library_image[];
extern "C" const unsigned char zubbidi_embedded_library_image_end[];

namespace zubbidi_bindings {

BidiLibraryLoader& ProcessLibraryLoader() {
  // Never destroyed: worker threads may still read the table while the process exits.
  static BidiLibraryLoader* loader = new BidiLibraryLoader(std::span<const std::byte>(
      reinterpret_cast<const std::byte*>(zubbidi_embedded_library_image),
      static_cast<std::size_t>(zubbidi_embedded_library_image_end - zubbidi_embedded_library_image)));
  return *loader;
}

namespace {
std::once_flag poolMade;
TaskPool* pool = nullptr;
}  // namespace

void EnsureTaskPool() {
  std::call_once(poolMade, [] { pool = new TaskPool(4, 64); });
}

TaskPool& ProcessTaskPool() {
  EnsureTaskPool();
  return *pool;
}

const OperationServices& ProcessOperationServices() {
  static const OperationServices* services = new OperationServices{
      [] () -> const BidiFunctionTable& { return ProcessLibraryLoader().Table(); }, &ProcessPrinterSerialTable(),
      &ProcessPrinterLockTable()};
  return *services;
}

}  // namespace zubbidi_bindings
