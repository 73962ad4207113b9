// Files in memory for the editor's tests and fuzz targets: named byte vectors that the editor
// opens, writes and removes, with an optional write limit per file (a full disk).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JobStreamSets.h"

namespace printfile::test {

class MemoryFileSystem : public FileSystem {
 public:
  std::unique_ptr<File> Open(std::u16string_view path, const char* mode) override;
  bool Remove(std::u16string_view path) override;
  bool SameFile(std::u16string_view first, std::u16string_view second) override;

  void Put(const std::u16string& path, std::vector<uint8_t> bytes);
  bool Exists(const std::u16string& path) const { return files_.count(path) != 0; }
  const std::vector<uint8_t>& Bytes(const std::u16string& path) const { return *files_.at(path); }

  // Writes to this file fail once it would hold more than this many bytes.
  std::map<std::u16string, uint64_t> writeLimits;
  std::vector<std::u16string> removed;

 private:
  std::map<std::u16string, std::shared_ptr<std::vector<uint8_t>>> files_;
};

}  // namespace printfile::test
