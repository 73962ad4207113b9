// EEPROM block requests and the decoders of their replies.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "commands/operations/EepromOperations.h"
#include "communications/Error.h"
#include "support/RequestShape.h"

namespace {

using namespace ZubBidi;
using command_test::Bytes;
using command_test::FramesOf;
using command_test::kOpening;
using command_test::RepliesOf;
using command_test::ResultBlock;

// Returns 0 when the call does not throw, so a comparison with a nonzero code also fails if the
// call succeeds. Exceptions of other types pass through and fail the test.
int32_t ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.code();
  }
  return 0;
}

// Builds the big-endian words of the payloads by shifting, independent of the host's byte order:
// 0x8011 becomes 00 00 80 11.
Bytes Be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(EepromRequests, ListAndLoadTravelAloneStoreAfterTheOpeningCommand) {
  EXPECT_EQ(FramesOf(MakeListEepromBlocksRequest(1)), (std::vector<command_test::Frame>{{0x55, Bytes(8, 0)}}));
  // The identifier is signed and goes out in two's complement, so -2 is FF FF FF FE. Four zero
  // bytes then fill the payload to 8.
  EXPECT_EQ(FramesOf(MakeLoadEepromBlockDataRequest(1, -2)),
            (std::vector<command_test::Frame>{{0x1C, {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0}}}));

  const Bytes data{0xAB, 0xCD};
  const Request store = MakeStoreEepromBlockDataRequest(1, {0x8011, 5, data.data(), data.size()});
  // The payload is three words (identifier, attribute, length), the data and a checksum. The data
  // is not padded, but for the checksum it is zero-filled to a whole word: AB CD gives AB CD 00
  // 00, 18 bytes in all.
  const Bytes packet = Cat({Be32(0x8011), Be32(5), Be32(2), data, {0xAB, 0xCD, 0, 0}});
  EXPECT_EQ(FramesOf(store), (std::vector<command_test::Frame>{kOpening, {0x17, packet}}));
  EXPECT_EQ(store.CountExpectedReplies(), 2u);
}

TEST(EepromRequests, StoreRefusesBlocksItCannotDescribe) {
  const uint8_t byte = 0;
  // A null pointer is refused only together with a nonzero size; the last case of this test
  // accepts null with size 0.
  EXPECT_EQ(ErrorCodeOf([] { MakeStoreEepromBlockDataRequest(1, {1, 0, nullptr, 4}); }), error_code::kInvalidArgument);
  // The length field holds 32 bits; the bytes are never read.
  EXPECT_EQ(ErrorCodeOf([&] { MakeStoreEepromBlockDataRequest(1, {1, 0, &byte, size_t{1} << 32}); }),
            error_code::kInvalidArgument);
  // This size fits the length field, but the three words before the data and the checksum after it
  // add 16 bytes, and 0xFFFFFFF0 + 16 is 2^32, too much for 32 bits. Only one byte exists behind
  // the pointer, so the check must come before any copying.
  EXPECT_EQ(ErrorCodeOf([&] { MakeStoreEepromBlockDataRequest(1, {1, 0, &byte, 0xFFFFFFF0}); }),
            error_code::kInvalidArgument);
  EXPECT_NO_THROW(MakeStoreEepromBlockDataRequest(1, {1, 0, nullptr, 0}));
}

TEST(EepromBlockList, DecodesEntriesUnsignedSizesSignedIdentifiers) {
  // The list header has 16 bytes: the result, a count byte and 11 bytes that are ignored, filled
  // with 0x55 here to show it.
  const Bytes header = Cat({Be32(0), {1}, Bytes(11, 0x55)});
  // One entry is four words, the last of them ignored, and so are the two bytes after it. The same
  // FFFFFFFF reads as -1 for the identifier and as 4294967295 for the size.
  const EepromBlockList list =
      DecodeEepromBlockList(Cat({header, Be32(0xFFFFFFFF), Be32(7), Be32(0xFFFFFFFF), Be32(0xEEEEEEEE), {9, 9}}));
  ASSERT_EQ(list.blocks.size(), 1u);
  EXPECT_EQ(list.blocks[0], (EepromBlockInfo{-1, 7, 4294967295u}));

  const Bytes empty = Cat({Be32(3), {0}, Bytes(11, 0)});
  // A nonzero printer result is returned with the list and not thrown. The 0x30 reply to the
  // opening command is passed over in favour of 0x26.
  const EepromBlockList none = ExtractEepromBlockList(RepliesOf({{Command{0x30, ResultBlock(0)}, Command{0x26, empty}}}));
  EXPECT_EQ(none.result_code, 3);
  EXPECT_TRUE(none.blocks.empty());
}

TEST(EepromBlockList, ShortPayloadsAre1006) {
  // One byte less than the header; a count of 1 with no entry; a count of 2, which needs 32 bytes,
  // with 31.
  const Bytes cases[] = {Bytes(15, 0), Cat({Be32(0), {1}, Bytes(11, 0)}), Cat({Be32(0), {2}, Bytes(11, 0), Bytes(31, 0)})};
  for (const Bytes& payload : cases) {
    EXPECT_EQ(ErrorCodeOf([&] { DecodeEepromBlockList(payload); }), error_code::kUnexpectedReply);
  }
  EXPECT_EQ(ErrorCodeOf([] { ExtractEepromBlockList(RepliesOf({{Command{0x07, Bytes(16)}}})); }),
            error_code::kUnexpectedReply);
}

// Builds a block reply: result, a filler word, identifier 0x8013, attribute -2, length, data,
// checksum. Length and checksum are separate arguments so that a test can make them disagree with
// the data.
Bytes LoadReply(uint32_t result, uint32_t length, const Bytes& data, uint32_t checksum) {
  return Cat({Be32(result), Be32(0x99999999), Be32(0x8013), Be32(0xFFFFFFFE), Be32(length), data, Be32(checksum)});
}

TEST(EepromBlockData, DecodesAVerifiedBlock) {
  // The checksum of 1, 2, 3 is the word 01 02 03 00, filled with a zero at the end as in the store
  // request.
  const EepromBlockDataReply three = DecodeEepromBlockData(LoadReply(0, 3, {1, 2, 3}, 0x01020300));
  EXPECT_EQ(three.block_id, 0x8013);
  EXPECT_EQ(three.attribute, -2);
  EXPECT_EQ(three.data, (Bytes{1, 2, 3}));

  const EepromBlockDataReply empty = ExtractEepromBlockData(RepliesOf({{Command{0x07, LoadReply(0, 0, {}, 0)}}}));
  EXPECT_TRUE(empty.data.empty());
  EXPECT_EQ(empty.result_code, 0);
}

TEST(EepromBlockData, FailuresInTheirOrder) {
  // The result is looked at first and needs only its four bytes, so a 5-byte payload with result 5
  // throws 5 and not 1006. Next comes the least size, 24 bytes, for five words and a checksum. The
  // length must then fit the payload: 0xFFFFFFFC plus the 4 checksum bytes would wrap to 0 in
  // 32-bit arithmetic and seem to fit.
  struct Case {
    const char* what;
    Bytes payload;
    int32_t code;
  } cases[] = {
      {"three bytes", {0, 0, 0}, error_code::kUnexpectedReply},
      {"printer's result before the length is looked at", Cat({Be32(5), {1}}), 5},
      {"23 bytes", Bytes(23, 0), error_code::kUnexpectedReply},
      {"checksum of an empty block must be 0", LoadReply(0, 0, {}, 1), error_code::kUnexpectedReply},
      {"checksum mismatch", LoadReply(0, 3, {1, 2, 3}, 0x01020301), error_code::kUnexpectedReply},
      {"data cut short", LoadReply(0, 4, {1, 2, 3}, 0), error_code::kUnexpectedReply},
      {"length near 2^32", LoadReply(0, 0xFFFFFFFC, {1, 2, 3}, 0), error_code::kUnexpectedReply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorCodeOf([&] { DecodeEepromBlockData(c.payload); }), c.code);
  }
  EXPECT_EQ(ErrorCodeOf([] { ExtractEepromBlockData(RepliesOf({{Command{0x26, Bytes(16)}}})); }),
            error_code::kUnexpectedReply);
}

TEST(EepromStoreResult, ResultOfReplyCommand09) {
  // The result comes from 0x09, so the 9 in the opening command's reply is ignored, and a nonzero
  // result is returned, not thrown.
  EXPECT_EQ(ExtractStoreResult(RepliesOf({{Command{0x30, ResultBlock(9)}, Command{0x09, ResultBlock(4)}}})), 4);
  EXPECT_EQ(ErrorCodeOf([] { ExtractStoreResult(RepliesOf({{Command{0x09, ResultBlock(0, 15)}}})); }),
            error_code::kUnexpectedReply);
  EXPECT_EQ(ErrorCodeOf([] { ExtractStoreResult(RepliesOf({{Command{0x30, ResultBlock(0)}}})); }),
            error_code::kUnexpectedReply);
}

}  // namespace
