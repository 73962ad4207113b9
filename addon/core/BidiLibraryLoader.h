// Writes out the communication library image, loads it and resolves the bound functions, once.
// The module holds one process-wide loader; tests make their own with images of their choosing.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "BidiFunctionTable.h"

namespace zubbidi_bindings {

// The name the library image is written under.
inline constexpr const char* kLibraryFileName = "libzubbidi.so";

class BidiLibraryLoader {
 public:
  explicit BidiLibraryLoader(std::span<const std::byte> image);
  BidiLibraryLoader(const BidiLibraryLoader&) = delete;
  BidiLibraryLoader& operator=(const BidiLibraryLoader&) = delete;

  // DLL_OUTPUT_DIR: waits while a load is under way; after the load it is stored and not read.
  void SetOutputDir(std::filesystem::path directory);
  // OVERWRITE_DLL, initially true.
  void SetOverwrite(bool overwrite) { overwrite_.store(overwrite); }

  // The table, loaded on the first call (LoadBidiLibrary). A failed load is kept and every later
  // call returns the same failed table: the load is tried once per loader.
  const BidiFunctionTable& Table();

 private:
  BidiFunctionTable LoadBidiLibrary();

  std::span<const std::byte> image_;
  std::mutex outputDirMutex_;
  std::filesystem::path outputDir_;
  std::atomic<bool> overwrite_{true};

  std::mutex loadMutex_;
  std::atomic<bool> done_{false};
  std::unique_ptr<BidiFunctionTable> table_;
};

}  // namespace zubbidi_bindings
