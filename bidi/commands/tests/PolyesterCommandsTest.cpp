// Building, decoding and writing the polyester printing expiration time.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "commands/operations/PolyesterOperations.h"
#include "communications/Error.h"
#include "status/JsonText.h"
#include "status/PrinterTime.h"
#include "status/UtcTimestamp.h"
#include "support/RequestShape.h"

namespace {

using namespace ZubBidi;
using namespace std::chrono_literals;
using command_test::Bytes;
using command_test::FramesOf;
using command_test::kOpening;
using command_test::RepliesOf;
using command_test::ResultBlock;
using Clock = std::chrono::system_clock;

// Returns the code of the Error that the call throws, or 0 when it returns normally, so a call
// that wrongly succeeds shows up as a mismatch with the expected code. Other exception types pass
// through and fail the test.
int32_t ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.code();
  }
  return 0;
}

const Clock::time_point kEpoch = kPrinterEpoch;
// The latest whole second that a signed 32-bit count from the printer's epoch can hold. One second
// more is refused, but a fraction within this second is still accepted.
const Clock::time_point kLastPrinterSecond = kPrinterEpoch + std::chrono::seconds{INT32_MAX};

// Builds the whole request, checks that it is the opening frame followed by one 0x91 frame, and
// hands back the payload of the latter. The frames are read with at(), so a missing frame throws
// instead of reading past the vector.
Bytes UpdatePayload(Clock::time_point expiration, Clock::time_point printer) {
  const Request request = MakeUpdatePolyesterPrintingExpirationTimeRequest(9, expiration, printer);
  const auto frames = FramesOf(request);
  EXPECT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames.at(0), kOpening);
  EXPECT_EQ(frames.at(1).code, 0x91);
  return frames.at(1).data;
}

TEST(PolyesterUpdate, SendsWholeSecondsSince2000) {
  EXPECT_EQ(UpdatePayload(kEpoch, kEpoch), Bytes(8, 0));
  // The expiration comes first and the printer time second, each as four bytes with the most
  // significant first. The fractions are dropped, not rounded: 0.9 s becomes 0 and 3600.999 s
  // becomes 3600, which is 0x0E10.
  EXPECT_EQ(UpdatePayload(kEpoch + 900ms, kEpoch + 3600s + 999ms), (Bytes{0, 0, 0, 0, 0, 0, 0x0E, 0x10}));
  EXPECT_EQ(UpdatePayload(kLastPrinterSecond + 999ms, kEpoch + 1s), (Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}));
  // The builder that takes raw seconds has no range check: -1 goes out as four 0xFF bytes. The
  // refusal of early times belongs to the request builder that takes time points.
  EXPECT_EQ(MakeUpdatePolyesterPrintingExpirationTimeCommand(-1, 2).command,
            (Command{0x91, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}}));
}

TEST(PolyesterUpdate, TimesOutsideThePrintersFieldAreRefused) {
  // After 2068-01-19T03:14:07Z the signed field would wrap to a date in 1931.
  const Clock::time_point refused[] = {kEpoch - 1s, kEpoch - 1ns, kLastPrinterSecond + 1s};
  // Each refused time is tried in both positions, since both fields need the check. One nanosecond
  // before the epoch is the subtle case: cut toward zero it would become 0, a valid value, so the
  // range must be judged before the fraction is dropped.
  for (Clock::time_point t : refused) {
    EXPECT_EQ(ErrorCodeOf([&] { MakeUpdatePolyesterPrintingExpirationTimeRequest(1, t, kEpoch); }),
              error_code::kInvalidArgument);
    EXPECT_EQ(ErrorCodeOf([&] { MakeUpdatePolyesterPrintingExpirationTimeRequest(1, kEpoch, t); }),
              error_code::kInvalidArgument);
  }
}

TEST(PolyesterUpdate, ResultOfReplyCommand5F) {
  // The opening's reply 0x30 carries result 1 and comes first. Getting 3 proves that the extractor
  // picks the block by its command code and not by position.
  EXPECT_EQ(ExtractUpdatePolyesterPrintingExpirationTimeResult(
                RepliesOf({{Command{0x30, ResultBlock(1)}}, {Command{0x5F, ResultBlock(3)}}})),
            3);
  EXPECT_EQ(ErrorCodeOf([] { ExtractUpdatePolyesterPrintingExpirationTimeResult(RepliesOf({{Command{0x5F, Bytes(15)}}})); }),
            error_code::kUnexpectedReply);
  EXPECT_EQ(ErrorCodeOf([] { ExtractUpdatePolyesterPrintingExpirationTimeResult(RepliesOf({{Command{0x30, ResultBlock(0)}}})); }),
            error_code::kUnexpectedReply);
}

TEST(PolyesterFetch, RequestIsOpeningThen92) {
  EXPECT_EQ(FramesOf(MakeFetchPolyesterPrintingExpirationTimeRequest(3)),
            (std::vector<command_test::Frame>{kOpening, {0x92, Bytes(8, 0)}}));
}

std::string DocumentOf(const Bytes& payload) {
  const auto reply = ExtractPolyesterPrintingExpirationTime(RepliesOf({{Command{0x60, payload}}}));
  return ToJsonText(nlohmann::json(reply.expiration));
}

TEST(PolyesterFetch, DecodesSignedTimesAndTheFlag) {
  // Bytes 0-3 hold the result code, 4-7 the expiration, 8-11 the printer time and byte 12 the
  // flag, where 2 counts as set just as well as 1 would.
  EXPECT_EQ(DocumentOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0E, 0x10, 2, 0, 0, 0}),
            R"({"expiration_time":"2000-01-01T00:00:00Z","polyester_disabled":true,"printer_time":"2000-01-01T01:00:00Z"})");
  // Both times are signed: 0xFFFFFFFF is -1, one second before 2000, and 0x80000000 is the lowest
  // value, in 1931. The nines after the flag, including a seventeenth byte, are ignored.
  EXPECT_EQ(DocumentOf({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0, 9, 9, 9, 9}),
            R"({"expiration_time":"1999-12-31T23:59:59Z","polyester_disabled":false,"printer_time":"1931-12-13T20:45:52Z"})");

  // A nonzero result code does not stop the decoding; it is returned next to the times, and the
  // caller has to look at it.
  const auto reply = DecodePolyesterPrintingExpirationTime(Bytes{0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0});
  EXPECT_EQ(reply.result_code, 7);
  EXPECT_EQ(reply.expiration.expiration_time, kEpoch + 1s);
  EXPECT_EQ(reply.expiration.printer_time, kEpoch + 2s);
}

TEST(PolyesterFetch, ShortOrMissingReplyIs1006) {
  EXPECT_EQ(ErrorCodeOf([] { DecodePolyesterPrintingExpirationTime(Bytes(15)); }), error_code::kUnexpectedReply);
  // The payload is long enough here, so the refusal comes from the command code 0x5F, which
  // belongs to the update's reply.
  EXPECT_EQ(ErrorCodeOf([] { ExtractPolyesterPrintingExpirationTime(RepliesOf({{Command{0x5F, Bytes(16)}}})); }),
            error_code::kUnexpectedReply);
}

TEST(FormatUtcTimestamp, DropsTheFractionTowardZero) {
  const Clock::time_point unixEpoch{};
  EXPECT_EQ(FormatUtcTimestamp(kEpoch + 59s + 999ms), "2000-01-01T00:00:59Z");
  // Half a second before 1970 prints as 1970 itself; rounding down would give 23:59:59 of the day
  // before.
  EXPECT_EQ(FormatUtcTimestamp(unixEpoch - 500ms), "1970-01-01T00:00:00Z");
  EXPECT_EQ(FormatUtcTimestamp(unixEpoch - 1s), "1969-12-31T23:59:59Z");
  // January's 31 days and 28 of February make 59, so this lands on the leap day of 2000.
  EXPECT_EQ(FormatUtcTimestamp(kEpoch + std::chrono::days{59}), "2000-02-29T00:00:00Z");
}

}  // namespace
