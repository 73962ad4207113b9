// The two exceptions the transports throw inside the library. Only the request exchange turns them
// into ZubBidi::Error codes (1005 and 1009).
#pragma once

#include <stdexcept>

namespace ZubBidi::communications {

// what() texts given by the throwers.
inline constexpr const char* kTimeoutText = "Timeout";
inline constexpr const char* kNetworkTimeoutText = "network timeout";
inline constexpr const char* kJobNotCompletedText = "Timeout: job was not completed";
inline constexpr const char* kUsbPortBusyText = "USB port busy";

class TimeoutException : public std::runtime_error {
 public:
  // `text` is one of the constant texts above.
  explicit TimeoutException(const char* text = kTimeoutText) : std::runtime_error(text) {}
};

class UsbPortBusyException : public std::runtime_error {
 public:
  UsbPortBusyException() : std::runtime_error(kUsbPortBusyText) {}
};

}  // namespace ZubBidi::communications
