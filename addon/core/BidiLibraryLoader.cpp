#include "BidiLibraryLoader.h"

#include <dlfcn.h>

#include "EmbeddedLibraryWriter.h"

namespace zubbidi_bindings {

BidiLibraryLoader::BidiLibraryLoader(std::span<const std::byte> image) : image_(image) {}

void BidiLibraryLoader::SetOutputDir(std::filesystem::path directory) {
  std::lock_guard lock(outputDirMutex_);
  outputDir_ = std::move(directory);
}

const BidiFunctionTable& BidiLibraryLoader::Table() {
  if (!done_.load(std::memory_order_acquire)) {
    std::lock_guard lock(loadMutex_);
    if (!done_.load(std::memory_order_relaxed)) {
      BidiFunctionTable table;
      try {
        table = LoadBidiLibrary();
      } catch (const std::exception& failure) {
        table = BidiFunctionTable::Failed(failure.what());
      } catch (...) {
        table = BidiFunctionTable::Failed(std::string("Failed to load ") + kLibraryFileName);
      }
      table_ = std::make_unique<BidiFunctionTable>(std::move(table));
      done_.store(true, std::memory_order_release);
    }
  }
  return *table_;
}

BidiFunctionTable BidiLibraryLoader::LoadBidiLibrary() {
  // The directory stays locked while the file is written and loaded, so that a concurrent
  // SetOutputDir waits for the load to finish.
  std::lock_guard lock(outputDirMutex_);
  WrittenLibrary library = WriteEmbeddedLibrary(kLibraryFileName, outputDir_, overwrite_.load(), image_);
  // Loaded through the descriptor that was checked, not by name, so that a file put there in
  // between is never loaded. The descriptor stays open like the handle: the loader would take a
  // later load through a reused descriptor number for this one.
  std::string byDescriptor = "/proc/self/fd/" + std::to_string(library.file.Get());
  dlerror();
  void* handle = dlopen(byDescriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw BidiError("Failed to load " + library.path.string() + ": " + (reason != nullptr ? reason : "unknown error"));
  }
  library.file.Release();
  return BidiFunctionTable::Resolve(handle);
}

}  // namespace zubbidi_bindings
