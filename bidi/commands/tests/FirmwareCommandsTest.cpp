// The firmware update request: part payloads, their validation and the update's result.
#include <gtest/gtest.h>

#include <functional>

#include "commands/operations/FirmwareOperations.h"
#include "communications/Error.h"
#include "support/RequestShape.h"

namespace {

using namespace ZubBidi;
using command_test::Bytes;
using command_test::FramesOf;
using command_test::kOpening;
using command_test::RepliesOf;
using command_test::ResultBlock;

// Runs the call and turns its outcome into one number, with 0 standing for "no Error was thrown".
// Exceptions of other types pass through and fail the test.
int32_t ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.code();
  }
  return 0;
}

const Bytes kFive{0, 0, 0, 5};
const Bytes kOddPart{1, 2, 3, 4, 5};

// The entry keeps only a pointer to the data, so the bytes must outlive it; the shared parts are
// namespace constants for that reason.
FirmwareUpdateEntry Entry(uint32_t partId, const Bytes& data, uint32_t version = 0x01020304) {
  return {partId, 0, version, static_cast<uint32_t>(data.size()), data.data()};
}

TEST(FirmwareUpdatePayload, HeaderDataAndChecksum) {
  // Layout in order: part id, three zero bytes, data length 4, version, the data, then the
  // checksum. Numbers are big-endian.
  EXPECT_EQ(MakeFirmwareUpdatePayload(Entry(1, kFive)),
            (Bytes{1, 0, 0, 0, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0, 0, 5, 0, 0, 0, 5}));
  // The data is summed as big-endian 32-bit words, a short last word being filled with zeros on
  // the right: 0x01020304 + 0x05000000 = 0x06020304.
  EXPECT_EQ(Entry(8, kOddPart).Checksum(), 0x06020304u);
  const Bytes odd = MakeFirmwareUpdatePayload(Entry(8, kOddPart, 0));
  // 12 header bytes, 5 data bytes and 4 checksum bytes; the data is not padded in the payload. The
  // checksum stays the same with version 0, so the version is not part of it.
  EXPECT_EQ(odd.size(), 21u);
  EXPECT_EQ(Bytes(odd.end() - 4, odd.end()), (Bytes{6, 2, 3, 4}));
}

TEST(FirmwareUpdateRequest, OpeningCommandThenOnePartEachExpectingNoReply) {
  const FirmwareUpdateEntry entries[] = {Entry(1, kFive), Entry(8, kOddPart)};
  const Request request = MakeUpdateFirmwareRequest(entries, 2, 0x77);
  EXPECT_EQ(FramesOf(request), (std::vector<command_test::Frame>{kOpening,
                                                                 {0x1A, MakeFirmwareUpdatePayload(entries[0]), false},
                                                                 {0x1A, MakeFirmwareUpdatePayload(entries[1]), false}}));
  // Only the opening command is answered, however many parts follow it.
  EXPECT_EQ(request.CountExpectedReplies(), 1u);
  EXPECT_EQ(FramesOf(MakeUpdateFirmwareRequest(nullptr, 0, 1)), std::vector{kOpening});
}

TEST(FirmwareUpdateRequest, AnyInvalidEntryAbortsTheWholeBuild) {
  const uint8_t byte = 0;
  FirmwareUpdateEntry reservedSet = Entry(2, kFive);
  reservedSet.reserved = 1;
  const FirmwareUpdateEntry invalid[] = {
      Entry(0, kFive),
      Entry(9, kFive),
      reservedSet,
      {3, 0, 0, 0, kFive.data()},
      {3, 0, 0, 4, nullptr},
      // Larger than its payload's 32-bit length can describe; the bytes are never read.
      {3, 0, 0, kMaximumFirmwarePartLength + 1, &byte},
  };
  for (const FirmwareUpdateEntry& bad : invalid) {
    SCOPED_TRACE(bad.part_id);
    // The valid entry comes first, so an error here shows that one bad part refuses the whole
    // request.
    const FirmwareUpdateEntry entries[] = {Entry(1, kFive), bad};
    EXPECT_EQ(ErrorCodeOf([&] { MakeUpdateFirmwareRequest(entries, 2, 1); }), error_code::kInvalidArgument);
    EXPECT_EQ(ErrorCodeOf([&] { MakeFirmwareUpdatePayload(bad); }), error_code::kInvalidArgument);
  }
  // A null array is accepted with count 0 but refused once the count claims an entry.
  EXPECT_EQ(ErrorCodeOf([] { MakeUpdateFirmwareRequest(nullptr, 1, 1); }), error_code::kInvalidArgument);
}

TEST(FirmwareUpdateRequest, PartsTooLargeTogetherForOneJobAreRefusedBeforeCopying) {
  const uint8_t byte = 0;
  // Each part alone fits a payload; together they pass 4 GiB. The bytes are never read.
  const FirmwareUpdateEntry entries[] = {{1, 0, 0, 0x80000000u, &byte}, {2, 0, 0, 0x80000000u, &byte}};
  // The two lengths add up to exactly 2^32, which would wrap to 0 in a 32-bit sum.
  EXPECT_EQ(ErrorCodeOf([&] { MakeUpdateFirmwareRequest(entries, 2, 1); }), error_code::kInvalidArgument);
}

TEST(FirmwareUpdateResult, AnswerOfTheOpeningCommand) {
  // The block under code 0x04 is passed over, and 12 comes from the 0x30 command in the second
  // reply.
  EXPECT_EQ(ExtractOpeningResult(RepliesOf({{Command{0x04, ResultBlock(1)}}, {Command{0x30, ResultBlock(12)}}})), 12);
  EXPECT_EQ(ErrorCodeOf([] { ExtractOpeningResult(RepliesOf({{Command{0x30, ResultBlock(0, 15)}}})); }),
            error_code::kUnexpectedReply);
  EXPECT_EQ(ErrorCodeOf([] { ExtractOpeningResult({}); }), error_code::kUnexpectedReply);
}

}  // namespace
