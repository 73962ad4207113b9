// How an operation that cannot go on ends, and what its promise is rejected with. The printer's
// own failures are no failures here: they travel as the result code.
#pragma once

#include <stdexcept>
#include <string>

namespace zubbidi_bindings {

// The rejection text of an operation that ended for any reason without a fixed text of its own.
inline constexpr const char* kPanicInAsyncFunction = "Panic in async function";

// An operation that cannot go on with a fixed text: a NUL inside a text to pass to the library,
// a text from the library that is no UTF-8, a failed check of the caller's data.
class OperationFailure : public std::runtime_error {
 public:
  explicit OperationFailure(const char* fixedText = kPanicInAsyncFunction) : std::runtime_error(fixedText) {}
};

// Runs `operation`; returns true with nothing in `rejection` when it finished, else false with the
// text its promise is rejected with: a fixed text (OperationFailure, or a loader or slot failure,
// whose texts are the loader's), else "Panic in async function" (memory exhaustion included).
template <typename Operation>
bool ContainOperation(Operation&& operation, std::string& rejection) noexcept;

}  // namespace zubbidi_bindings

#include "BidiFunctionTable.h"

namespace zubbidi_bindings {

template <typename Operation>
bool ContainOperation(Operation&& operation, std::string& rejection) noexcept {
  try {
    operation();
    return true;
  } catch (const OperationFailure& failure) {
    rejection = failure.what();
  } catch (const BidiError& failure) {
    rejection = failure.what();
  } catch (...) {
    rejection = kPanicInAsyncFunction;
  }
  return false;
}

}  // namespace zubbidi_bindings
