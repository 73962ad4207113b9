#include "LogFileTable.h"

#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "platform/OutputFile.h"

namespace zubbidi_bindings {

LogFileTable::~LogFileTable() {
  for (auto& [path, fd] : files_) ::close(fd);
}

LogFileTable& LogFileTable::Process() {
  // Never destroyed: a worker may still be fetching while the process exits.
  static LogFileTable* table = new LogFileTable;
  return *table;
}

void LogFileTable::Register(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  if (files_.contains(path)) return;
  // A root, a directory or an empty path names no file to open; a bare name opens in the
  // working directory.
  if (path.empty() || !path.has_filename()) return;
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return;
  }
  // Written in place as the log arrives; a link, a FIFO, a device or a folder at the path is
  // refused without being opened or emptied.
  int fd = platform::OpenOutputInPlace(path, false, 0644);
  if (fd < 0) return;
  // Advisory only: other programs that honour it keep out while the log is written.
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  files_.emplace(path, fd);
}

void LogFileTable::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  auto entry = files_.find(path);
  if (entry == files_.end()) return;
  (void)!::write(entry->second, bytes.data(), bytes.size());
}

void LogFileTable::Remove(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  auto entry = files_.find(path);
  if (entry == files_.end()) return;
  ::close(entry->second);
  files_.erase(entry);
}

bool LogFileTable::Contains(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  return files_.contains(path);
}

}  // namespace zubbidi_bindings
