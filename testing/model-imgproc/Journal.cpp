/*
 * Turns each entry into one compact line of JSON, keeps the entry in memory and appends the line
 * to the journal file if one is named. One mutex covers both steps, so memory and file hold a
 * process's entries in the same order.
 */
#include "Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace model_imgproc {

namespace {

std::mutex& JournalMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<nlohmann::json>& Entries() {
  static std::vector<nlohmann::json> entries;
  return entries;
}

void AppendToFile(const std::string& line) {
  const char* path = std::getenv("DUVIDU_STANDIN_JOURNAL");
  // The variable is read on each append, so no file is needed and a failed open or write is passed
  // over without affecting the call being journalled.
  if (path == nullptr || *path == '\0') return;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t wrote = ::write(fd, line.data() + done, line.size() - done);
    // A write may take just part of the line, so the loop goes on from `done` until the line is
    // out or an error ends it.
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  ::close(fd);
}

}  // namespace

void JournalAppend(nlohmann::json entry) {
  // The line is made before the entry is moved into the list. Bytes that are not valid UTF-8, as a
  // job name may hold, are replaced instead of making dump throw.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::lock_guard<std::mutex> lock(JournalMutex());
  Entries().push_back(std::move(entry));
  AppendToFile(line);
}

std::string JournalText() {
  std::lock_guard<std::mutex> lock(JournalMutex());
  return nlohmann::json(Entries()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JournalClear() {
  std::lock_guard<std::mutex> lock(JournalMutex());
  Entries().clear();
}

std::string Hex(const void* data, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 15]);
  }
  return text;
}

std::string HashHex(const void* data, size_t size) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 0x100000001b3ULL;
  }
  // Sixteen digits and the terminating NUL.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace model_imgproc
