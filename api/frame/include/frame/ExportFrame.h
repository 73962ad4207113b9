// The frame every export runs its body in: arguments are copied by the caller's signature, and
// nothing the body throws crosses into the C caller.
#pragma once

#include <cstdint>
#include <new>

namespace duviduapi {

// The code of an unexpected failure, for every library's exports without a code of their own for it.
inline constexpr int32_t kUnexpectedExportFailure = -9000;

// Runs the body; an allocation failure gives `outOfMemoryCode`, any other exception
// `unexpectedCode`.
template <class Body>
int32_t RunExport(Body&& body, int32_t outOfMemoryCode = kUnexpectedExportFailure,
                  int32_t unexpectedCode = kUnexpectedExportFailure) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return outOfMemoryCode;
  } catch (...) {
    return unexpectedCode;
  }
}

}  // namespace duviduapi
