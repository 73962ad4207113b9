#include "printer_sim/ReplyPacing.h"

#include <algorithm>
#include <thread>

namespace printer_sim {
namespace {

// Pauses are cut into slices this long so that a stop is noticed soon.
constexpr std::chrono::milliseconds kStopCheckSlice{20};

// The pause paces the sender on its own, so it runs on the real clock.
void Pause(std::chrono::milliseconds interval, const std::atomic<bool>& stopping) {
  const auto until = std::chrono::steady_clock::now() + interval;
  for (auto now = std::chrono::steady_clock::now(); !stopping && now < until; now = std::chrono::steady_clock::now()) {
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStopCheckSlice, until - now));
  }
}

}  // namespace

size_t SendPaced(std::span<const uint8_t> bytes, const ReplyPacing& pacing, const std::atomic<bool>& stopping,
                 const std::function<bool(std::span<const uint8_t>)>& write) {
  const size_t step = std::max<size_t>(1, pacing.bytesPerStep);
  size_t sent = 0;
  while (sent < bytes.size() && !stopping) {
    if (sent != 0) Pause(pacing.interval, stopping);
    const std::span<const uint8_t> piece = bytes.subspan(sent, std::min(step, bytes.size() - sent));
    if (stopping || !write(piece)) break;
    sent += piece.size();
  }
  return sent;
}

}  // namespace printer_sim
