// The frame every export of every API library runs its body in: arguments are copied by the
// caller's signature, and nothing the body throws crosses into the C caller.
#pragma once

#include <cstdint>
#include <new>

namespace apiframe {

// The code of an unexpected failure inside an export that has no code of its own for it.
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

}  // namespace apiframe

// The Vok pro library's exports name it in their own namespace.
namespace duviduapi {
using apiframe::kUnexpectedExportFailure;
using apiframe::RunExport;
}  // namespace duviduapi
