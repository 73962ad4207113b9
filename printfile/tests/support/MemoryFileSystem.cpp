/*
 * Keeps each file as a shared byte vector under its exact path. Open hands out a File with its own
 * position on that same vector, so written bytes show in Bytes at once, without a Close. Removing
 * or replacing a file only drops the map's reference, and handles already open keep the old bytes.
 */
#include "MemoryFileSystem.h"

#include <algorithm>
#include <cstring>

namespace printfile::test {
namespace {

class SharedMemoryFile : public File {
 public:
  SharedMemoryFile(std::shared_ptr<std::vector<uint8_t>> bytes, uint64_t limit) : bytes_(std::move(bytes)), limit_(limit) {}

  size_t Read(void* destination, size_t count) override {
    if (position_ >= bytes_->size()) return 0;
    const size_t taken = static_cast<size_t>(std::min<uint64_t>(count, bytes_->size() - position_));
    std::memcpy(destination, bytes_->data() + position_, taken);
    position_ += taken;
    return taken;
  }
  bool Write(const void* source, size_t count) override {
    // The check comes before any change, so a refused write stores nothing: with limit 10 and
    // position 8, 3 bytes fail and the position stays 8.
    if (position_ + count > limit_) return false;
    // After a seek past the end, the gap is filled with zeros.
    if (position_ + count > bytes_->size()) bytes_->resize(static_cast<size_t>(position_ + count));
    if (count > 0) std::memcpy(bytes_->data() + position_, source, count);
    position_ += count;
    return true;
  }
  bool Seek(uint64_t position) override {
    position_ = position;
    return true;
  }
  uint64_t Tell() const override { return position_; }
  uint64_t Size() override { return bytes_->size(); }
  bool Close() override { return true; }

 private:
  std::shared_ptr<std::vector<uint8_t>> bytes_;
  uint64_t limit_;
  uint64_t position_ = 0;
};

}  // namespace

std::unique_ptr<File> MemoryFileSystem::Open(std::u16string_view path, const char* mode) {
  const std::u16string name(path);
  // The limit is copied into the handle, so it must be set before Open.
  const auto limit = writeLimits.count(name) != 0 ? writeLimits.at(name) : UINT64_MAX;
  if (mode[0] == 'w') {
    files_[name] = std::make_shared<std::vector<uint8_t>>();
  } else if (files_.count(name) == 0) {
    return nullptr;
  }
  return std::make_unique<SharedMemoryFile>(files_[name], limit);
}

bool MemoryFileSystem::Remove(std::u16string_view path) {
  // The path is logged even when no such file exists.
  removed.emplace_back(path);
  return files_.erase(std::u16string(path)) != 0;
}

bool MemoryFileSystem::SameFile(std::u16string_view first, std::u16string_view second) {
  return first == second && files_.count(std::u16string(first)) != 0;
}

void MemoryFileSystem::Put(const std::u16string& path, std::vector<uint8_t> bytes) {
  files_[path] = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
}

}  // namespace printfile::test
