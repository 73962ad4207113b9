// Range checks and reply extraction of the fixed, adjustment, print head, V-rating and platen
// operations.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/operations/AdjustmentOperations.h"
#include "commands/operations/FixedOperations.h"
#include "commands/operations/PrintHeadOperations.h"
#include "commands/operations/RequestSizeLimit.h"
#include "communications/Error.h"
#include "support/RequestShape.h"

namespace {

using namespace ZubBidi;
using command_test::Bytes;
using command_test::RepliesOf;
using command_test::ResultBlock;

// Exercises argument checks and reply decoding as pure functions, without a connection. The checks
// are kept in a table of deferred calls, and ErrorCodeOf turns what each call throws into a number
// that can be compared. The extractors sit in a second table with one common signature, so one
// loop can feed them all the same hand-built replies: good, negative, too short and missing. The
// size limit test works on plain byte counts, so jobs near 4 GiB are tried without allocating
// them.
constexpr uint32_t kId = 7;

// Gives 0 when the call returns normally, so a call that should have been refused shows up as 0
// against the expected code. Only Error is caught; another exception type passes through and fails
// the test through gtest.
int32_t ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.code();
  }
  return 0;
}

// The call is stored rather than made, so that it throws inside ErrorCodeOf and not while the
// table is being built.
struct Rejection {
  const char* what;
  std::function<void()> call;
};

// Every argument check, each with the first value past its limit; the builders throw before a
// request exists, so nothing can be sent.
TEST(SettingCommandChecks, FirstBadArgumentIsRefusedWith1000) {
  // One byte past the 8 that the next test accepts. The lambdas below capture it by reference, so
  // it has to be declared before the table and live as long as it.
  const std::string nine = "123456789";
  // A row that probes one limit gives its other arguments accepted values, otherwise another check
  // could produce the same code. For example {1, 18} pairs the accepted type 1 with 18, one past
  // the largest V-rating of 17. The plain indexed form refuses 50 although the Vok500 form accepts
  // it, so those two limits must stay separate.
  const Rejection rejections[] = {
      {"white colour alignment resolution 2", [] { MakeUpdateWhiteColorAlignmentRequest({false, 2, 0, 0}, kId); }},
      {"white special alignment resolution 2", [] { MakeUpdateWhiteSpecialAlignmentRequest({false, 2, 0, 0}, kId); }},
      {"white special alignment direct form", [] { MakeWhiteSpecialAlignmentPayload(true, 2, 0, 0); }},
      {"heads alignment mode 2", [] { MakeUpdateHeadsAlignmentRequest({false, 2, 0, 0}, kId); }},
      {"heads alignment head kind 3", [] { MakeUpdateHeadsAlignmentRequest({false, 1, 3, 0}, kId); }},
      {"heads alignment record ink group 3", [] { MakeHeadsAlignmentPayload(HeadsAlignment{false, 0, 3, 0}); }},
      {"serial number type 2", [] { MakeUpdatePrintHeadSerialNumberRequest({2, "A1"}, kId); }},
      {"serial number type 2 before its 9 bytes", [&] { MakeUpdatePrintHeadSerialNumberRequest({2, nine}, kId); }},
      {"serial number of 9 bytes", [&] { MakeUpdatePrintHeadSerialNumberRequest({1, nine}, kId); }},
      {"serial number with index, first value 3", [] { MakeUpdatePrintHeadSerialNumberWithIndexRequest({3, 0, "A"}, kId); }},
      {"serial number with index, second value 2", [] { MakeUpdatePrintHeadSerialNumberWithIndexRequest({2, 2, "A"}, kId); }},
      {"serial number with index of 9 bytes", [&] { MakeUpdatePrintHeadSerialNumberWithIndexRequest({0, 1, nine}, kId); }},
      {"V-rating type 2", [] { MakeUpdateVRatingRequest({2, 0}, kId); }},
      {"V-rating 18", [] { MakeUpdateVRatingRequest({1, 18}, kId); }},
      {"V-rating with index, first value 3", [] { MakeUpdateVRatingWithIndexRequest({3, 0, 0}, kId); }},
      {"V-rating with index, second value 2", [] { MakeUpdateVRatingWithIndexRequest({0, 2, 0}, kId); }},
      {"V-rating with index 18", [] { MakeUpdateVRatingWithIndexRequest({2, 1, 18}, kId); }},
      {"V-rating with index 50 in the plain form", [] { MakeVRatingWithIndexPayload(1, 1, 50); }},
      {"Vok500 V-rating with index 51", [] { MakeUpdateVRatingWithIndexForVok500Request({2, 1, 51}, kId); }},
      {"Vok500 V-rating with index, second value 2", [] { MakeUpdateVRatingWithIndexForVok500Request({0, 2, 0}, kId); }},
      {"byte payload of 6 values", [] { MakeBytePayload({1, 2, 3, 4, 5, 6}); }},
      {"start print of null bytes", [] { MakeStartPrintRequest({nullptr, 4}, kId); }},
  };
  for (const Rejection& r : rejections) {
    // The code is the same for every row, so the label is what tells in a failure message which
    // row broke.
    SCOPED_TRACE(r.what);
    EXPECT_EQ(ErrorCodeOf(r.call), error_code::kInvalidArgument);
  }
}

// Counterpart of the test above: 17 against 18, 50 against 51 and 8 bytes against 9. Together they
// fix each of these limits from both sides, so moving one by a single step in either direction
// breaks one of the tests.
TEST(SettingCommandChecks, LimitsThemselvesAreAccepted) {
  EXPECT_NO_THROW(MakeUpdateVRatingRequest({1, 17}, kId));
  EXPECT_NO_THROW(MakeUpdateVRatingWithIndexRequest({2, 1, 17}, kId));
  EXPECT_NO_THROW(MakeUpdateVRatingWithIndexForVok500Request({2, 1, 50}, kId));
  // All three arguments sit at their limits at once: first value 2, second value 1 and a text of 8
  // bytes.
  EXPECT_NO_THROW(MakeUpdatePrintHeadSerialNumberWithIndexRequest({2, 1, "12345678"}, kId));
  EXPECT_NO_THROW(MakeUpdateHeadsAlignmentRequest({true, 1, 2, 0}, kId));
  EXPECT_NO_THROW(MakeUpdateWhiteSpecialAlignmentRequest({true, 1, 0, 0}, kId));
}

TEST(RequestSizeLimit, JobMustFitA32BitLength) {
  // Lead, header, trailer and tail take 4528 bytes, a frame 8 more than its data, and the job is
  // padded past the next multiple of 10240; the largest such multiple within 32 bits is
  // 4294963200, so one command may carry 4294963199 - 4536 bytes.
  EXPECT_TRUE(RequestJobFits(std::vector<uint64_t>{4294958663ull}));
  // One byte more gives 4294958664 + 4536 = 4294963200, which is itself a multiple of 10240.
  // Padding goes past it to 4294973440, above the 32-bit maximum of 4294967295.
  EXPECT_FALSE(RequestJobFits(std::vector<uint64_t>{4294958664ull}));
  // The two sizes add up to exactly 2^32, which would wrap to 0 in a 32-bit sum and look like an
  // empty job.
  EXPECT_FALSE(RequestJobFits(std::vector<uint64_t>{0x80000000ull, 0x80000000ull}));
  // Adding even the 8 bytes of the frame would wrap a 64-bit sum around to 7, so the check has to
  // refuse this size without relying on the plain sum.
  EXPECT_FALSE(RequestJobFits(std::vector<uint64_t>{UINT64_MAX}));
  // A command without data is allowed and still costs its frame: 4528 + 3 * 8 + 16 = 4568 bytes.
  EXPECT_TRUE(RequestJobFits(std::vector<uint64_t>{0, 8, 8}));
}

// One row per operation: the reply command its extractor looks for and the fewest data bytes that
// the extractor accepts.
struct ResultExtractor {
  const char* operation;
  uint16_t replyCode;
  size_t minimum;
  std::function<int32_t(const std::vector<Reply>&)> extract;
};

// Several operations share a reply code, such as 0x34 for the three V-rating forms, so a code does
// not identify a single operation. The IPv4 update is the one row that is satisfied with 8 bytes
// instead of 16.
std::vector<ResultExtractor> ResultExtractors() {
  return {
      {"IsMaintenanceModeAcceptable", 0x30, 16, ExtractIsMaintenanceModeAcceptableReply},
      {"UpdateIpv4Address", 0x2D, 8, ExtractUpdateIpv4AddressReply},
      {"UpdateVRatingAdjustment", 0x61, 16, ExtractUpdateVRatingAdjustmentReply},
      {"UpdateWhiteColorAlignment", 0x23, 16, ExtractUpdateWhiteColorAlignmentReply},
      {"UpdateFiringAdjustment", 0x22, 16, ExtractUpdateFiringAdjustmentReply},
      {"UpdateFiringAdjustmentWithIndex", 0x22, 16, ExtractUpdateFiringAdjustmentWithIndexReply},
      {"UpdateWhiteSpecialAlignment", 0x23, 16, ExtractUpdateWhiteSpecialAlignmentReply},
      {"UpdateHeadsAlignment", 0x67, 16, ExtractUpdateHeadsAlignmentReply},
      {"ExecuteCarriageSpeedAdjustment", 0x28, 16, ExtractExecuteCarriageSpeedAdjustmentReply},
      {"UpdateCarriageRoundTripMisalignmentCorrection", 0x3D, 16,
       ExtractUpdateCarriageRoundTripMisalignmentCorrectionReply},
      {"UpdateBeltPitchPrintHeadLengthCorrection", 0x3E, 16, ExtractUpdateBeltPitchPrintHeadLengthCorrectionReply},
      {"UpdateBeltPitchPrintHeadLengthCorrectionProRoll", 0x3E, 16,
       ExtractUpdateBeltPitchPrintHeadLengthCorrectionProRollReply},
      {"UpdateBeltPitchPrintHeadLengthCorrectionForVok500", 0x43, 16,
       ExtractUpdateBeltPitchPrintHeadLengthCorrectionForVok500Reply},
      {"UpdatePrintHeadSerialNumber", 0x58, 16, ExtractUpdatePrintHeadSerialNumberReply},
      {"UpdatePrintHeadSerialNumberWithIndex", 0x58, 16, ExtractUpdatePrintHeadSerialNumberWithIndexReply},
      {"UpdateVRating", 0x34, 16, ExtractUpdateVRatingReply},
      {"UpdateVRatingWithIndex", 0x34, 16, ExtractUpdateVRatingWithIndexReply},
      {"UpdateVRatingWithIndexForVok500", 0x34, 16, ExtractUpdateVRatingWithIndexForVok500Reply},
      {"EmulatePressingPushButton", 0x6C, 16, ExtractEmulatePressingPushButtonReply},
      {"AdjustPlatenHeight", 0x6A, 16, ExtractAdjustPlatenHeightReply},
      {"DrivePlatenUnit", 0x6B, 16, ExtractDrivePlatenUnitReply},
  };
}

TEST(SettingCommandResults, ResultCodeOfTheOperationsOwnReplyCommand) {
  for (const ResultExtractor& e : ResultExtractors()) {
    SCOPED_TRACE(e.operation);
    // The opening command's answer comes first and says something else; only the maintenance
    // check reads it.
    const Command opening{0x30, ResultBlock(e.replyCode == 0x30 ? 258 : 99)};
    // 258 is 0x0102, so reading the bytes in the wrong order would give a different number.
    EXPECT_EQ(e.extract(RepliesOf({{opening}, {Command{e.replyCode, ResultBlock(258, e.minimum)}}})), 258);
    // The result is signed: 0xFFFFFFFE has to come out as -2.
    EXPECT_EQ(e.extract(RepliesOf({{Command{e.replyCode, ResultBlock(0xFFFFFFFE, e.minimum)}}})), -2);
    // One byte below the minimum, so 7 bytes for the IPv4 update and 15 for the others, is refused
    // even though the result code itself would fit.
    EXPECT_EQ(ErrorCodeOf([&] { e.extract(RepliesOf({{Command{e.replyCode, ResultBlock(0, e.minimum - 1)}}})); }),
              error_code::kUnexpectedReply);
    // No row uses code 0x01. A missing reply must raise an error and not pass for result 0, which
    // this command carries.
    EXPECT_EQ(ErrorCodeOf([&] { e.extract(RepliesOf({{Command{0x01, ResultBlock(0)}}})); }),
              error_code::kUnexpectedReply);
  }
}

TEST(SettingCommandResults, FirstMatchingReplyCommandWins) {
  // The search runs through the commands of the first message before it goes on to the second:
  // 0x30 is skipped, 1 is taken and 2 is never reached.
  const auto twoMessages = RepliesOf({{Command{0x30, ResultBlock(0)}, Command{0x34, ResultBlock(1)}},
                                      {Command{0x34, ResultBlock(2)}}});
  EXPECT_EQ(ExtractUpdateVRatingReply(twoMessages), 1);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractUpdateHeadsAlignmentReply(twoMessages); }), error_code::kUnexpectedReply);
  // These two take the data block directly, without searching replies for a command, and apply the
  // same 16-byte minimum.
  EXPECT_EQ(ExtractAdjustmentResult(ResultBlock(5)), 5);
  EXPECT_EQ(ExtractOperationResult(ResultBlock(6)), 6);
  EXPECT_EQ(ErrorCodeOf([] { ExtractAdjustmentResult(ResultBlock(0, 15)); }), error_code::kUnexpectedReply);
}

TEST(SettingCommandResults, StartPrintHandsBackBothValues) {
  Bytes data = ResultBlock(0);
  // Bytes 4 to 7 become FF FF FF FE, which is -2 as a signed big-endian number. The first value in
  // bytes 0 to 3 stays 0, so swapping the two would show.
  data[4] = data[5] = data[6] = 0xFF;
  data[7] = 0xFE;
  EXPECT_EQ(ExtractStartPrintReply(RepliesOf({{Command{0x59, data}}})), (StartPrintReply{0, -2}));
  EXPECT_EQ(ExtractStartPrintResult(data), (StartPrintReply{0, -2}));
  EXPECT_EQ(ErrorCodeOf([] { ExtractStartPrintResult(ResultBlock(0, 15)); }), error_code::kUnexpectedReply);
  // An empty list of replies counts as a missing reply command and is not an invalid argument.
  EXPECT_EQ(ErrorCodeOf([] { ExtractStartPrintReply({}); }), error_code::kUnexpectedReply);
}

}  // namespace
