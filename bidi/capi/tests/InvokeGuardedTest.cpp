// The exception boundary: which record each kind of exception becomes, and that a record is
// cleared by a call that gets past its argument check.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "capi/InvokeGuarded.h"
#include "communications/TransportExceptions.h"

namespace {

using ZubBidi::capi::InvokeGuarded;

// Gives a null message the text <null>, so that a record without a message can be compared with
// the table below as a string; std::string must not be built from a null pointer.
std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

TEST(InvokeGuarded, EachExceptionBecomesItsRecordAndTheFailureValue) {
  const struct {
    const char* what;
    // Has to throw, since the loop expects the failure value for each case.
    std::function<void()> raise;
    int32_t code;
    const char* message;
  } cases[] = {
      {"bad_alloc", [] { throw std::bad_alloc(); }, 1007, "<null>"},
      {"library error with detail",
       [] { throw ZubBidi::Error(1005, ZubBidi::error_detail::kUsbReadTimedOut); }, 1005,
       "UsbPort::Read: timed out while reading from USB port"},
      {"printer's own result code", [] { throw ZubBidi::Error(37); }, 37, "<null>"},
      {"system_error", [] { throw std::system_error(std::make_error_code(std::errc::io_error)); }, 1010,
       "<null>"},
      {"logic_error", [] { throw std::logic_error("attempted to open USB for network printer"); }, -1,
       "Unexpected exception was thrown"},
      {"time-out outside an exchange", [] { throw ZubBidi::communications::TimeoutException(); }, -1,
       "Unexpected exception was thrown"},
      {"port busy outside an exchange", [] { throw ZubBidi::communications::UsbPortBusyException(); }, -1,
       "Unexpected exception was thrown"},
      {"not an exception class", [] { throw 42; }, -1, "Unexpected exception was thrown"},
  };
  for (const auto& c : cases) {
    zubbidi_error_tag error{};
    // The failure value -7 is neither a code in the table nor the 1 of the lambda, so a result of
    // -7 can only come from the failure path. The return after raise() is not reached; it gives
    // the lambda its int result.
    const int result = InvokeGuarded(&error, -7, [&] {
      c.raise();
      return 1;
    });
    EXPECT_EQ(result, -7) << c.what;
    EXPECT_EQ(error.code, c.code) << c.what;
    EXPECT_EQ(MessageText(error), c.message) << c.what;
    // A null record is allowed: the call reports through its result alone.
    EXPECT_EQ(InvokeGuarded(nullptr, -7,
                            [&] {
                              c.raise();
                              return 1;
                            }),
              -7)
        << c.what;
  }
}

TEST(InvokeGuarded, SuccessClearsAnEarlierFailure) {
  // The record starts with a code and a message set, so the zero and the null below show that the
  // successful call cleared both.
  zubbidi_error_tag error{1003, "Connection::Send"};
  // The failure value 0 differs from 5, so the result has to be the lambda's own.
  EXPECT_EQ(InvokeGuarded(&error, 0, [] { return 5; }), 5);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
}

}  // namespace
