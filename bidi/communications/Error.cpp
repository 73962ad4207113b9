/*
 * Turns failures into Error values: factories pair a code with its detail, and two mappings
 * translate operating-system results through those factories. MakeWin32Error returns the error for
 * the caller to throw, while ThrowBidiSpoolerError throws it directly. Results that neither
 * mapping lists become the system service error, so no value is left without a code.
 */
#include "communications/Error.h"

namespace ZubBidi {

Error MakeInvalidArgumentError() { return Error(error_code::kInvalidArgument); }
Error MakeInvalidPrinterNameError() { return Error(error_code::kInvalidPrinterName); }
Error MakeNotSupportedError(const char* detail) { return Error(error_code::kNotSupported, detail); }
Error MakeNotReachableError() { return Error(error_code::kNotReachable); }
Error MakeAccessDeniedError() { return Error(error_code::kAccessDenied); }
Error MakeTimeoutError(const char* detail) { return Error(error_code::kTimeout, detail); }
Error MakeUnexpectedReplyError() { return Error(error_code::kUnexpectedReply); }
Error MakeOutOfMemoryError() { return Error(error_code::kOutOfMemory); }
Error MakeSystemServiceError() { return Error(error_code::kSystemService); }
Error MakeUsbPortBusyError() { return Error(error_code::kUsbPortBusy); }
// Carries its own fixed detail, so callers have none to pass.
Error MakeUsbReadError() { return Error(error_code::kUsbRead, error_detail::kUsbRead); }
Error MakeConnectionError(const char* detail) { return Error(error_code::kConnection, detail); }
Error MakeOtherError(const char* detail) { return Error(error_code::kOther, detail); }

Error MakeWin32Error(uint32_t win32Error) {
  switch (win32Error) {
    case 5:
      return MakeAccessDeniedError();
    case 1801:
      return MakeInvalidPrinterNameError();
    default:
      return MakeSystemServiceError();
  }
}

void ThrowBidiSpoolerError(int32_t result) {
  // As a signed number this is -2147024891; the cast gives the label the type of result.
  constexpr int32_t kAccessDeniedResult = static_cast<int32_t>(0x80070005u);
  switch (result) {
    case 50:
      throw MakeNotSupportedError();
    case 232:
    case 13004:
      throw MakeNotReachableError();
    case 13000:
      throw MakeUnexpectedReplyError();
    case 13002:
    case 13005:
      throw MakeOtherError();
    case kAccessDeniedResult:
      throw MakeAccessDeniedError();
    default:
      throw MakeSystemServiceError();
  }
}

void RequireValidArgument(bool valid) {
  if (!valid) throw MakeInvalidArgumentError();
}

// The framing checks of ReplyReaders come through here, so a short read and a wrong marker give
// the same code.
void RequireExpectedReply(bool expected) {
  if (!expected) throw MakeUnexpectedReplyError();
}

}  // namespace ZubBidi
