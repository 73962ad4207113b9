// The requests and extractors of the ink-version fetch and the eight status-record fetches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/operations/StatusRecordOperations.h"
#include "commands/tests/OperationChecks.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;

// The eight status requests must each hold a single command with eight zero bytes as its data. The
// ink-version request goes through the other check, ExpectOpenedRequest.
TEST(StatusRecordOperations, StatusFetchesTravelAloneAndInkVersionsAreOpened) {
  const std::pair<Request, uint16_t> alone[] = {
      {MakeFetchRealtimeStatusRequest({}, kTransactionId), 0x87},
      {MakeFetchRealtimeStatusExRequest({}, kTransactionId), 0x8F},
      {MakeFetchRealtimeStatusForVok8Request({}, kTransactionId), 0xA4},
      {MakeFetchRealtimeStatusForVok8spRequest({}, kTransactionId), 0xB8},
      {MakeFetchRealtimeStatusForVok8spEnhanceRequest({}, kTransactionId), 0xBB},
      {MakeFetchLiveStatusRequest({}, kTransactionId), 0x98},
      {MakeFetchLiveStatusForVok8Request({}, kTransactionId), 0xA5},
      {MakeFetchLiveStatusForVok8spRequest({}, kTransactionId), 0xB9},
  };
  for (const auto& [request, code] : alone) {
    SCOPED_TRACE(code);
    ExpectRequest(request, {Command{code, kEightZeros}});
  }
  ExpectOpenedRequest(MakeFetchInkVersionsRequest({}, kTransactionId), 0xA8, kEightZeros);
}

// The first byte is the result, and the whole data, that byte included, is the record.
TEST(StatusRecordOperations, ExtractorsKeepTheWholeRecordBehindItsResultByte) {
  // The reply code has its own column because it need not equal the request code: the request 0x87
  // is answered under 0x57, while 0xB8 is answered under 0xB8.
  struct Row {
    const char* operation;
    uint16_t reply_code;
    std::function<std::pair<uint32_t, Bytes>(const std::vector<Reply>&)> extract;
  };
  // Turns an extractor into a function giving a plain pair, so that extractors with reply types of
  // their own fit the one function type of the table.
  const auto raw = [](auto extractor) {
    return [extractor](const std::vector<Reply>& r) {
      auto reply = extractor(r);
      return std::pair<uint32_t, Bytes>{reply.result_code, reply.record};
    };
  };
  const Row rows[] = {
      {"FetchRealtimeStatus", 0x57, raw(ExtractFetchRealtimeStatusReply)},
      {"FetchRealtimeStatusEx", 0x5E, raw(ExtractFetchRealtimeStatusExReply)},
      {"FetchRealtimeStatusForVok8", 0x6E, raw(ExtractFetchRealtimeStatusForVok8Reply)},
      {"FetchRealtimeStatusForVok8sp", 0xB8, raw(ExtractFetchRealtimeStatusForVok8spReply)},
      {"FetchRealtimeStatusForVok8spEnhance", 0xBB, raw(ExtractFetchRealtimeStatusForVok8spEnhanceReply)},
      {"FetchLiveStatus", 0x62, raw(ExtractFetchLiveStatusReply)},
      {"FetchLiveStatusForVok8", 0x6F, raw(ExtractFetchLiveStatusForVok8Reply)},
      {"FetchLiveStatusForVok8sp", 0xB9, raw(ExtractFetchLiveStatusForVok8spReply)},
  };
  // The result byte 0xC8 has its high bit set, so a signed reading would give 0xFFFFFFC8 and not
  // the expected 200.
  const Bytes record{0xC8, 1, 2, 3, 4, 5};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.operation);
    // The wanted command sits in the second reply, behind one with another code, and occurs twice
    // there: the extractor must search on and take the first match, not the four zeros.
    const std::vector<Reply> replies{
        ReplyOf({Command{0x30, Bytes(16, 0)}}),
        ReplyOf({Command{row.reply_code, record}, Command{row.reply_code, {0, 0, 0, 0}}})};
    EXPECT_EQ(row.extract(replies), (std::pair<uint32_t, Bytes>{0xC8, record}));
    // Four bytes are the shortest record accepted. The result is 7 and not 0x07000000, since only
    // the first byte counts.
    EXPECT_EQ(row.extract({ReplyOf({Command{row.reply_code, {7, 0, 0, 0}}})}),
              (std::pair<uint32_t, Bytes>{7, Bytes{7, 0, 0, 0}}));
    EXPECT_EQ(ErrorCodeOf([&] { row.extract({ReplyOf({Command{row.reply_code, {7, 0, 0}}})}); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { row.extract({ReplyOf({Command{0x30, Bytes(16, 0)}})}); }), 1006);
  }
}

TEST(StatusRecordOperations, InkVersionsAreTheBytesAfterTheResult) {
  // Byte 0 gives the result 3, the three 9s are skipped, and the versions start at byte 4.
  const InkVersions versions = ExtractFetchInkVersionsReply(AnswerWith(0xA8, {3, 9, 9, 9, 0, 0x12, 4, 0x20}));
  EXPECT_EQ(versions.result_code, 3);
  EXPECT_EQ(versions.versions, (Bytes{0, 0x12, 4, 0x20}));
  // Six bytes, four of header and two of versions, are the least accepted; five are refused.
  EXPECT_EQ(ExtractFetchInkVersionsReply(AnswerWith(0xA8, {0, 0, 0, 0, 1, 2})).versions, (Bytes{1, 2}));
  EXPECT_EQ(ErrorCodeOf([] { ExtractFetchInkVersionsReply(AnswerWith(0xA8, {0, 0, 0, 0, 1})); }), 1006);
  EXPECT_EQ(ErrorCodeOf([] { ExtractFetchInkVersionsReply(AnswerWith(0x30, Bytes(16, 0))); }), 1006);
}

}  // namespace
