/*
 * Checks how library errors are made: the code and detail from each factory in the table, the
 * mapping of Win32 and spooler results to codes, and the two helpers that throw when a condition
 * is false. The what() text is the same for all of these errors, so callers must tell them apart
 * by code and detail. The transport exceptions are different: they carry their meaning in what(),
 * and their texts are checked last.
 */
#include "communications/Error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "communications/TransportExceptions.h"

namespace {

using ZubBidi::Error;

// A null detail here means that the factory must leave the detail null, not that the check is
// skipped. The maker is a callable, so the error is created inside the test loop.
struct FactoryCase {
  const char* name;
  std::function<Error()> make;
  int32_t code;
  const char* detail;
};

// One row per factory, with the code and detail it must make.
const FactoryCase kFactories[] = {
    {"MakeInvalidArgumentError", [] { return ZubBidi::MakeInvalidArgumentError(); }, 1000, nullptr},
    {"MakeInvalidPrinterNameError", [] { return ZubBidi::MakeInvalidPrinterNameError(); }, 1001, nullptr},
    {"MakeNotSupportedError", [] { return ZubBidi::MakeNotSupportedError(); }, 1002, nullptr},
    {"MakeNotSupportedError(detail)",
     [] { return ZubBidi::MakeNotSupportedError(ZubBidi::error_detail::kConnectionRefused); }, 1002,
     "Connection::Connect: the printer refused the connection"},
    {"MakeNotReachableError", [] { return ZubBidi::MakeNotReachableError(); }, 1003, nullptr},
    {"MakeAccessDeniedError", [] { return ZubBidi::MakeAccessDeniedError(); }, 1004, nullptr},
    {"MakeTimeoutError", [] { return ZubBidi::MakeTimeoutError(); }, 1005, nullptr},
    {"MakeTimeoutError(detail)",
     [] { return ZubBidi::MakeTimeoutError("UsbPort::Read: timed out while reading from USB port"); }, 1005,
     "UsbPort::Read: timed out while reading from USB port"},
    {"MakeUnexpectedReplyError", [] { return ZubBidi::MakeUnexpectedReplyError(); }, 1006, nullptr},
    {"MakeOutOfMemoryError", [] { return ZubBidi::MakeOutOfMemoryError(); }, 1007, nullptr},
    {"MakeSystemServiceError", [] { return ZubBidi::MakeSystemServiceError(); }, 1008, nullptr},
    {"MakeUsbPortBusyError", [] { return ZubBidi::MakeUsbPortBusyError(); }, 1009, nullptr},
    {"MakeUsbReadError", [] { return ZubBidi::MakeUsbReadError(); }, 1010, "UsbPort::Read"},
    {"MakeConnectionError", [] { return ZubBidi::MakeConnectionError(); }, 1011, nullptr},
    {"MakeConnectionError(send)", [] { return ZubBidi::MakeConnectionError("Connection::Send"); }, 1011,
     "Connection::Send"},
    {"MakeConnectionError(resolve)",
     [] { return ZubBidi::MakeConnectionError("Address::GetAddressInfo: name resolution is failed"); }, 1011,
     "Address::GetAddressInfo: name resolution is failed"},
    {"MakeOtherError", [] { return ZubBidi::MakeOtherError(); }, -1, nullptr},
    {"MakeOtherError(wait)",
     [] {
       return ZubBidi::MakeOtherError(
           "File::GetOverlappedResultWithTimeout: WaitForSingleObject returns unexpected value.");
     },
     -1, "File::GetOverlappedResultWithTimeout: WaitForSingleObject returns unexpected value."},
};

TEST(Error, FactoriesMakeTheirCodesAndDetails) {
  for (const auto& c : kFactories) {
    // Names the row in failure messages, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    Error e = c.make();
    EXPECT_EQ(e.code(), c.code);
    if (c.detail == nullptr) {
      EXPECT_EQ(e.detail(), nullptr);
    } else {
      // Stops the test at an unexpected null, so the text comparison below has a string to work
      // on.
      ASSERT_NE(e.detail(), nullptr);
      EXPECT_STREQ(e.detail(), c.detail);
    }
    EXPECT_STREQ(e.what(), "ZubBidi error");
  }
}

// The texts are spelled out instead of compared with another constant, so an edit to a constant
// fails here.
TEST(Error, DetailConstantsAreTheTransportsTexts) {
  EXPECT_STREQ(ZubBidi::error_detail::kUsbReadTimedOut, "UsbPort::Read: timed out while reading from USB port");
  EXPECT_STREQ(ZubBidi::error_detail::kUsbRead, "UsbPort::Read");
  EXPECT_STREQ(ZubBidi::error_detail::kConnectionSend, "Connection::Send");
  EXPECT_STREQ(ZubBidi::error_detail::kNameResolution, "Address::GetAddressInfo: name resolution is failed");
  EXPECT_STREQ(ZubBidi::error_detail::kOverlappedWait,
               "File::GetOverlappedResultWithTimeout: WaitForSingleObject returns unexpected value.");
}

// EXPECT_EQ on two char pointers compares addresses, not text. The error and its copy must both
// hold the very pointer they were given, so a detail has to outlive all copies of the error;
// string literals and static arrays do.
TEST(Error, WhatNeverVariesAndTheDetailIsKeptAsAPointer) {
  static const char kSend[] = "Connection::Send";
  Error e(1011, kSend);
  EXPECT_STREQ(e.what(), "ZubBidi error");
  EXPECT_EQ(e.detail(), kSend);
  Error copy = e;
  EXPECT_EQ(copy.code(), 1011);
  EXPECT_EQ(copy.detail(), kSend);
  // A code outside the library's own set is kept as it is, and the detail defaults to null.
  Error codeOnly(4242);
  EXPECT_EQ(codeOnly.code(), 4242);
  EXPECT_EQ(codeOnly.detail(), nullptr);
}

TEST(Error, IsARuntimeErrorCaughtByReference) {
  try {
    throw ZubBidi::MakeNotReachableError();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ZubBidi error");
    // The cast to a reference throws std::bad_cast if the caught object is not an Error, so this
    // line also proves the dynamic type.
    EXPECT_EQ(dynamic_cast<const Error&>(e).code(), 1003);
  }
}

// Only 5 and 1801 have codes of their own; anything else listed, including 0 and the neighbour
// 1800, falls back to 1008.
TEST(Error, Win32Mapping) {
  struct Case {
    uint32_t win32;
    int32_t code;
  };
  const Case cases[] = {{5, 1004}, {1801, 1001}, {0, 1008}, {2, 1008}, {6, 1008}, {1800, 1008}, {0xFFFFFFFF, 1008}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win32);
    Error e = ZubBidi::MakeWin32Error(c.win32);
    EXPECT_EQ(e.code(), c.code);
    EXPECT_EQ(e.detail(), nullptr);
  }
}

// The function throws for each value listed, even for 0, so it must be called only once a failure
// is known. Access denied is recognised in its HRESULT form 0x80070005, which is negative as
// int32_t; the bare Win32 value 5 gets the general code 1008 here, unlike in the Win32 mapping.
TEST(Error, BidiSpoolerMapping) {
  struct Case {
    int32_t result;
    int32_t code;
  };
  const Case cases[] = {
      {50, 1002},    {232, 1003},   {13004, 1003}, {13000, 1006},
      {13002, -1},   {13005, -1},   {static_cast<int32_t>(0x80070005u), 1004},
      {13001, 1008}, {13003, 1008}, {0, 1008},     {1, 1008},
      {-1, 1008},    {5, 1008},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    try {
      ZubBidi::ThrowBidiSpoolerError(c.result);
      // Reached only if the call returns normally, which would otherwise let the row pass
      // unnoticed.
      ADD_FAILURE() << "returned";
    } catch (const Error& e) {
      EXPECT_EQ(e.code(), c.code);
      EXPECT_EQ(e.detail(), nullptr);
    }
  }
}

// The two helpers differ only in the code they throw: 1000 blames the caller's argument, 1006 the
// printer's reply. A true condition must have no effect.
TEST(Error, RequireHelpers) {
  EXPECT_NO_THROW(ZubBidi::RequireValidArgument(true));
  EXPECT_NO_THROW(ZubBidi::RequireExpectedReply(true));
  try {
    ZubBidi::RequireValidArgument(false);
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1000);
    EXPECT_EQ(e.detail(), nullptr);
  }
  try {
    ZubBidi::RequireExpectedReply(false);
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 1006);
    EXPECT_EQ(e.detail(), nullptr);
  }
}

TEST(TransportExceptions, Texts) {
  using ZubBidi::communications::TimeoutException;
  using ZubBidi::communications::UsbPortBusyException;
  EXPECT_STREQ(TimeoutException().what(), "Timeout");
  EXPECT_STREQ(TimeoutException(ZubBidi::communications::kNetworkTimeoutText).what(), "network timeout");
  EXPECT_STREQ(TimeoutException(ZubBidi::communications::kJobNotCompletedText).what(),
               "Timeout: job was not completed");
  EXPECT_STREQ(UsbPortBusyException().what(), "USB port busy");
  // Binding the temporary to a const reference keeps it alive to the end of the test. Reading the
  // text through the base class shows that a handler for std::runtime_error sees it too.
  const std::runtime_error& asRuntime = UsbPortBusyException();
  EXPECT_STREQ(asRuntime.what(), "USB port busy");
}

}  // namespace
