// The frame every export runs its body in: arguments are copied by the caller's signature, and
// nothing the body throws crosses into the C caller.
#pragma once

#include <cstdint>
#include <new>

#include "DuviduApi.h"

namespace duviduapi {

// Runs the body; an allocation failure gives `outOfMemoryCode`, any other exception
// `unexpectedCode`.
template <class Body>
int32_t RunExport(Body&& body, int32_t outOfMemoryCode = DUVIDU_E_UNEXPECTED,
                  int32_t unexpectedCode = DUVIDU_E_UNEXPECTED) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return outOfMemoryCode;
  } catch (...) {
    return unexpectedCode;
  }
}

}  // namespace duviduapi
