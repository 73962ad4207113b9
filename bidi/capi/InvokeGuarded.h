// The boundary every C function runs its work through: the null test of required pointers and
// the guard that turns whatever the work throws into the caller's error record, so that no
// exception leaves the library.
#pragma once

#include <new>
#include <system_error>
#include <utility>

#include "communications/Error.h"
#include "zubbidi.h"

namespace ZubBidi::capi {

// The header's names for the codes are the library's codes.
static_assert(ZUBBIDI_INVALID_ARGUMENT == error_code::kInvalidArgument);
static_assert(ZUBBIDI_INVALID_PRINTER_NAME == error_code::kInvalidPrinterName);
static_assert(ZUBBIDI_NOT_SUPPORTED == error_code::kNotSupported);
static_assert(ZUBBIDI_NOT_REACHABLE == error_code::kNotReachable);
static_assert(ZUBBIDI_ACCESS_DENIED == error_code::kAccessDenied);
static_assert(ZUBBIDI_TIMEOUT == error_code::kTimeout);
static_assert(ZUBBIDI_UNEXPECTED_REPLY == error_code::kUnexpectedReply);
static_assert(ZUBBIDI_OUT_OF_MEMORY == error_code::kOutOfMemory);
static_assert(ZUBBIDI_SYSTEM_SERVICE == error_code::kSystemService);
static_assert(ZUBBIDI_USB_PORT_BUSY == error_code::kUsbPortBusy);
static_assert(ZUBBIDI_USB_READ == error_code::kUsbRead);
static_assert(ZUBBIDI_CONNECTION == error_code::kConnection);
static_assert(ZUBBIDI_OTHER == error_code::kOther);

inline constexpr const char* kUnexpectedExceptionText = "Unexpected exception was thrown";

// `message` must be constant text: callers never release it.
inline void WriteError(zubbidi_error_tag* error, int32_t code, const char* message) noexcept {
  if (error != nullptr) {
    *error = {code, message};
  }
}

// True, with {1000, name} written, when a required pointer is null. The record is not cleared
// first: a call that fails its argument check writes only the failure.
inline bool IsMissingArgument(const void* argument, const char* name, zubbidi_error_tag* error) noexcept {
  if (argument != nullptr) {
    return false;
  }
  WriteError(error, error_code::kInvalidArgument, name);
  return true;
}

// Clears the record, runs `body` and returns its result; on any exception fills the record and
// returns `failure`. Out-of-memory is caught first because allocation can fail anywhere, also
// while a library error is being made.
template <class Result, class Body>
Result InvokeGuarded(zubbidi_error_tag* error, Result failure, Body&& body) noexcept {
  WriteError(error, 0, nullptr);
  try {
    return std::forward<Body>(body)();
  } catch (const std::bad_alloc&) {
    WriteError(error, error_code::kOutOfMemory, nullptr);
  } catch (const Error& libraryError) {
    WriteError(error, libraryError.code(), libraryError.detail());
  } catch (const std::system_error&) {
    WriteError(error, error_code::kUsbRead, nullptr);
  } catch (...) {
    WriteError(error, error_code::kOther, kUnexpectedExceptionText);
  }
  return failure;
}

}  // namespace ZubBidi::capi
