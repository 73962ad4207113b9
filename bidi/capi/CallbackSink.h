// The adapter that lets a caller's C callback serve as the byte sink of the log fetches: two
// pointers, small enough for std::function's own storage, so wrapping it allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zubbidi.h"

namespace ZubBidi::capi {

struct CallbackSink {
  zubbidi_log_callback callback;
  void* user;

  bool operator()(const uint8_t* data, size_t size) const { return callback(user, data, size); }
};

}  // namespace ZubBidi::capi
