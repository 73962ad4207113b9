// A record of what the simulator saw, for tests in other processes (the node tests): one JSON
// object per line, written and flushed as the event happens, each with "ms", the monotonic clock
// (CLOCK_MONOTONIC) in milliseconds, so a reader on the same machine can order and time events.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>

namespace printer_sim {

class Journal {
 public:
  // Opens `path` for appending; IsOpen() tells whether that worked.
  explicit Journal(const std::filesystem::path& path);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  bool IsOpen() const { return file_ != nullptr; }

  void ConnectionOpened(uint16_t port);
  void ConnectionClosed(uint16_t port);
  // A command of a request job on the request port.
  void CommandReceived(uint16_t code, uint32_t transactionId, std::span<const uint8_t> payload);
  // A packet on the control port.
  void ControlReceived(uint16_t code, std::span<const uint8_t> payload);
  void FirmwarePartReceived(uint8_t partId, uint32_t version, size_t length, bool checksumMatches);

 private:
  // `members` is the rest of the object after "ms" and "event", starting with a comma or empty.
  void Write(const char* event, const std::string& members);

  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace printer_sim
