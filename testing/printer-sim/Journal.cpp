/*
 * Appends one JSON object per line to a file for each event, with a time, the event's name and its
 * own members. The event methods format their members as text and pass them to Write, which lets
 * one thread write at a time. If the file could not be opened, events are dropped silently.
 */
#include "printer_sim/Journal.h"

#include <time.h>

namespace printer_sim {
namespace {

// Each byte gives two digits, high half first: 0x0a, 0xff becomes "0aff".
std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  return text;
}

// This clock is not the time of day, but it does not jump when that is set, so differences between
// entries are reliable.
uint64_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

}  // namespace

Journal::Journal(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "a")) {}

Journal::~Journal() {
  if (file_ != nullptr) std::fclose(file_);
}

// The members must be empty or start with a comma, as they directly follow the event's value.
// Nothing is escaped here, so callers may pass only text that is already valid JSON.
void Journal::Write(const char* event, const std::string& members) {
  std::lock_guard lock(mutex_);
  if (file_ == nullptr) return;
  std::fprintf(file_, "{\"ms\":%llu,\"event\":\"%s\"%s}\n", static_cast<unsigned long long>(MonotonicMilliseconds()),
               event, members.c_str());
  // Flushing each line lets a reader see events while the simulator is still running.
  std::fflush(file_);
}

void Journal::ConnectionOpened(uint16_t port) { Write("connection_opened", ",\"port\":" + std::to_string(port)); }

void Journal::ConnectionClosed(uint16_t port) { Write("connection_closed", ",\"port\":" + std::to_string(port)); }

void Journal::CommandReceived(uint16_t code, uint32_t transactionId, std::span<const uint8_t> payload) {
  Write("command", ",\"code\":" + std::to_string(code) + ",\"transaction\":" + std::to_string(transactionId) +
                       ",\"payload\":\"" + Hex(payload) + "\"");
}

void Journal::ControlReceived(uint16_t code, std::span<const uint8_t> payload) {
  Write("control", ",\"code\":" + std::to_string(code) + ",\"payload\":\"" + Hex(payload) + "\"");
}

void Journal::FirmwarePartReceived(uint8_t partId, uint32_t version, size_t length, bool checksumMatches) {
  Write("firmware_part", ",\"part_id\":" + std::to_string(partId) + ",\"version\":" + std::to_string(version) +
                             ",\"length\":" + std::to_string(length) +
                             ",\"checksum_matches\":" + (checksumMatches ? "true" : "false"));
}

}  // namespace printer_sim
