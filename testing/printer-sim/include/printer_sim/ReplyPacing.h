// How the simulated printer hands out a reply: all at once, or a few bytes at a time with a pause
// between, as a printer that is slow to produce its reply (or a faulty one that trickles a byte
// now and then) sends it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace printer_sim {

struct ReplyPacing {
  size_t bytesPerStep = 0;  // 0: the reply leaves at once
  std::chrono::milliseconds interval{0};

  bool Paced() const { return bytesPerStep != 0; }
};

// Writes `bytes` in steps of pacing.bytesPerStep through `write`, pacing.interval apart, until
// all are out, `write` fails (the client has gone) or `stopping` is set. Returns how many bytes
// `write` took.
size_t SendPaced(std::span<const uint8_t> bytes, const ReplyPacing& pacing, const std::atomic<bool>& stopping,
                 const std::function<bool(std::span<const uint8_t>)>& write);

}  // namespace printer_sim
