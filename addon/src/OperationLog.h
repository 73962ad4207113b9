// The log record an operation sends when its object's flag is set and a callback is installed.
// Logging never changes an operation's outcome: a failure while logging drops the record.
#pragma once

#include <cstdint>

#include "LogBridge.h"

namespace zubbidi_bindings {

template <typename Format>
void LogOperation(bool enabled, const char* sourcePath, uint32_t line, Format&& format) noexcept {
  try {
    LogFromOperation(enabled, sourcePath, line, std::forward<Format>(format));
  } catch (...) {
  }
}

}  // namespace zubbidi_bindings
