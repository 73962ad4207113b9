// The library's one exception, ZubBidi::Error: a code from a closed table and, for a few codes, a
// fixed detail text; plus one factory per code and the mappings from operating-system results to
// codes.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace ZubBidi {

// The code table. A printer's own non-zero result code is thrown unchanged beside these.
namespace error_code {
inline constexpr int32_t kInvalidArgument = 1000;
inline constexpr int32_t kInvalidPrinterName = 1001;
inline constexpr int32_t kNotSupported = 1002;
inline constexpr int32_t kNotReachable = 1003;
inline constexpr int32_t kAccessDenied = 1004;
inline constexpr int32_t kTimeout = 1005;
inline constexpr int32_t kUnexpectedReply = 1006;
inline constexpr int32_t kOutOfMemory = 1007;
inline constexpr int32_t kSystemService = 1008;
inline constexpr int32_t kUsbPortBusy = 1009;
inline constexpr int32_t kUsbRead = 1010;
inline constexpr int32_t kConnection = 1011;
inline constexpr int32_t kOther = -1;
}  // namespace error_code

// The fixed detail texts that the transports attach (statically stored, never freed).
namespace error_detail {
inline constexpr const char* kUsbReadTimedOut = "UsbPort::Read: timed out while reading from USB port";
inline constexpr const char* kUsbRead = "UsbPort::Read";
inline constexpr const char* kConnectionSend = "Connection::Send";
// Nothing listens on the printer's port (its code stays 1002, as callers already compare it).
inline constexpr const char* kConnectionRefused = "Connection::Connect: the printer refused the connection";
inline constexpr const char* kNameResolution = "Address::GetAddressInfo: name resolution is failed";
inline constexpr const char* kOverlappedWait =
    "File::GetOverlappedResultWithTimeout: WaitForSingleObject returns unexpected value.";
}  // namespace error_detail

class Error : public std::runtime_error {
 public:
  explicit Error(int32_t code) : Error(code, nullptr) {}
  // `detail` must point to statically stored text: it is kept as a pointer, never copied.
  Error(int32_t code, const char* detail) : std::runtime_error("ZubBidi error"), code_(code), detail_(detail) {}

  int32_t code() const noexcept { return code_; }
  const char* detail() const noexcept { return detail_; }

 private:
  int32_t code_;
  const char* detail_;
};

Error MakeInvalidArgumentError();
Error MakeInvalidPrinterNameError();
Error MakeNotSupportedError(const char* detail = nullptr);
Error MakeNotReachableError();
Error MakeAccessDeniedError();
Error MakeTimeoutError(const char* detail = nullptr);
Error MakeUnexpectedReplyError();
Error MakeOutOfMemoryError();
Error MakeSystemServiceError();
Error MakeUsbPortBusyError();
Error MakeUsbReadError();
Error MakeConnectionError(const char* detail = nullptr);
Error MakeOtherError(const char* detail = nullptr);

// Win32 error value → Error: 5 → 1004, 1801 → 1001, anything else → 1008; never a detail.
Error MakeWin32Error(uint32_t win32Error);

// Result of the spooler's bidirectional query → thrown Error: 50 → 1002; 232 and 13004 → 1003;
// 13000 → 1006; 13002 and 13005 → -1; 0x80070005 → 1004; anything else → 1008.
[[noreturn]] void ThrowBidiSpoolerError(int32_t result);

// Throws Error 1000 when `valid` is false.
void RequireValidArgument(bool valid);
// Throws Error 1006 when `expected` is false.
void RequireExpectedReply(bool expected);

}  // namespace ZubBidi
