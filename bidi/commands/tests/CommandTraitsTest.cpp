/*
 * Pins the request code, reply code and opening-command flag of the commands against hand-written
 * tables, then checks the functions that work with such codes. MakeCommandRequest turns traits and
 * a payload into a request, putting command 0x16 in front when the flag asks for it. On the way
 * back, FindReplyCommand and RequireReplyCommand pick a command out of the replies by its code,
 * and ReadResultCode takes the result from its first bytes. The tests share only constant tables,
 * so they can run in any order.
 */
#include "commands/CommandTraits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "communications/Error.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::Command;
using ZubBidi::CommandTraits;
using ZubBidi::Reply;

// Fields stand in the order request, reply, opening. CommandTraits starts with the opening flag
// instead, so a row cannot be pasted into a CommandTraits initialiser as it is.
struct Row {
  uint16_t request;
  uint16_t reply;
  bool opening;
};

// The documented table of command traits, verbatim, in its order.
const Row kDocumentedTable[] = {
    {0x16, 0x30, false}, {0x1B, 0x00, true},  {0x1B, 0x04, true},  {0x2E, 0x22, true},  {0x30, 0x22, true},
    {0x31, 0x34, true},  {0x32, 0x58, true},  {0x35, 0x28, true},  {0x3E, 0x23, true},  {0x3F, 0x23, true},
    {0x41, 0x2D, true},  {0x48, 0x34, true},  {0x4A, 0x3F, true},  {0x4B, 0x40, true},  {0x4C, 0x41, true},
    {0x4D, 0x42, true},  {0x55, 0x26, false}, {0x6C, 0x3C, true},  {0x6D, 0x3D, true},  {0x72, 0x3E, true},
    {0x74, 0x61, true},  {0x76, 0x3E, true},  {0x76, 0x43, true},  {0x80, 0x50, true},  {0x81, 0x51, true},
    {0x82, 0x52, true},  {0x83, 0x53, true},  {0x87, 0x57, false}, {0x88, 0x58, true},  {0x89, 0x59, true},
    {0x8F, 0x5E, false}, {0x98, 0x62, false}, {0x99, 0x63, true},  {0x9A, 0x64, true},  {0x9B, 0x65, true},
    {0x9C, 0x66, true},  {0x9D, 0x67, true},  {0xA0, 0x6A, true},  {0xA1, 0x6B, true},  {0xA2, 0x6C, true},
    {0xA4, 0x6E, false}, {0xA5, 0x6F, false}, {0xA8, 0xA8, true},  {0xB8, 0xB8, false}, {0xB9, 0xB9, false},
    {0xBB, 0xBB, false},
};

TEST(CommandTraits, TableIsTheDocumentedOne) {
  // This has to be an ASSERT: the loop indexes the library's table by the size of the documented
  // one, and a shorter table would be read past its end.
  ASSERT_EQ(ZubBidi::kCommandTraitsTable.size(), std::size(kDocumentedTable));
  std::set<std::string> names;
  for (size_t i = 0; i < std::size(kDocumentedTable); ++i) {
    const auto& entry = ZubBidi::kCommandTraitsTable[i];
    SCOPED_TRACE(entry.operation);
    EXPECT_EQ(entry.traits.request_code, kDocumentedTable[i].request);
    EXPECT_EQ(entry.traits.reply_code, kDocumentedTable[i].reply);
    EXPECT_EQ(entry.traits.needs_opening_command, kDocumentedTable[i].opening);
    // insert reports false for a name already present, so each operation may appear once. Request
    // codes, in contrast, may repeat: 0x76 stands in two rows, with replies 0x3E and 0x43.
    EXPECT_TRUE(names.insert(entry.operation).second);
  }
}

// No formula leads from request to reply: 0x16 is answered by a higher code (0x30), 0x4B by a
// lower one (0x40) and 0xA8 by itself. Two operations even share a request code and differ in
// their reply, so the reply code must come from the traits of the operation, not from a lookup by
// request code.
TEST(CommandTraits, RepliesAreNotDerivedFromRequests) {
  EXPECT_EQ(ZubBidi::kIsMaintenanceModeAcceptableTraits, (CommandTraits{false, 0x16, 0x30}));
  EXPECT_EQ(ZubBidi::kFetchHostnameTraits, (CommandTraits{true, 0x4B, 0x40}));
  EXPECT_EQ(ZubBidi::kFetchInkVersionsTraits, (CommandTraits{true, 0xA8, 0xA8}));
  EXPECT_EQ(ZubBidi::kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits.reply_code, 0x3E);
  EXPECT_EQ(ZubBidi::kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits.reply_code, 0x43);
  EXPECT_EQ(ZubBidi::kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits.request_code,
            ZubBidi::kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits.request_code);
}

TEST(CommandTraits, FurtherCommands) {
  // Rows are compared by index, so a command added to kFurtherCommandTraits needs its row at the
  // same position here.
  const Row further[] = {{0x1C, 0x07, false}, {0x17, 0x09, true},  {0x1A, 0x30, true}, {0x91, 0x5F, true},
                         {0x92, 0x60, true},  {0x8E, 0x5D, false}, {0x23, 0x06, false}, {0xBC, 0xBC, false},
                         {0xAC, 0x73, false}};
  ASSERT_EQ(ZubBidi::kFurtherCommandTraits.size(), std::size(further));
  for (size_t i = 0; i < std::size(further); ++i) {
    const auto& entry = ZubBidi::kFurtherCommandTraits[i];
    SCOPED_TRACE(entry.operation);
    EXPECT_EQ(entry.traits, (CommandTraits{further[i].opening, further[i].request, further[i].reply}));
  }
}

TEST(CommandTraits, StatusFetchesTravelAlone) {
  EXPECT_FALSE(ZubBidi::kFetchLiveStatusForVok8spEnhanceTraits.needs_opening_command);
  for (const auto& entry : ZubBidi::kCommandTraitsTable) {
    uint16_t code = entry.traits.request_code;
    bool statusFetch = code == 0x87 || code == 0x8F || code == 0xA4 || code == 0xB8 || code == 0xBB ||
                       code == 0x98 || code == 0xA5 || code == 0xB9;
    // The comparison below works in both directions: a code listed here must not ask for the
    // opening command, and a code not listed must ask for it. A new table entry that travels alone
    // has to be added to this list. 0x16 is on it because it is the opening command itself.
    bool alone = code == 0x16 || code == 0x55 || statusFetch;
    EXPECT_EQ(entry.traits.needs_opening_command, !alone) << entry.operation;
  }
}

TEST(MakeCommandRequest, OpeningCommandFirstWhenTheTraitsAskForIt) {
  // The flag is set in these traits, so two commands result: 0x16 with eight zero bytes, then 0x48
  // with the payload unchanged, as it already has 8 bytes. Both expect a reply, so an exchange of
  // this request waits for two reply commands.
  ZubBidi::Request request = ZubBidi::MakeCommandRequest(ZubBidi::kUpdateVRatingTraits, {0, 0, 0, 1, 0, 0, 0, 0x11}, 9);
  EXPECT_EQ(request.transaction_id, 9u);
  EXPECT_EQ(request.trailer_transaction_id, 9u);
  EXPECT_EQ(request.header_code, 0x430C);
  ASSERT_EQ(request.commands.size(), 2u);
  EXPECT_EQ(request.commands[0].command, (Command{0x16, Bytes(8, 0)}));
  EXPECT_EQ(request.commands[1].command, (Command{0x48, {0, 0, 0, 1, 0, 0, 0, 0x11}}));
  EXPECT_TRUE(request.commands[0].reply_expected);
  EXPECT_TRUE(request.commands[1].reply_expected);
}

TEST(MakeCommandRequest, StatusFetchAloneWithPayloadZeroFilledTo8) {
  ZubBidi::Request request = ZubBidi::MakeCommandRequest(ZubBidi::kFetchRealtimeStatusTraits, {}, 1);
  ASSERT_EQ(request.commands.size(), 1u);
  EXPECT_EQ(request.commands[0].command, (Command{0x87, Bytes(8, 0)}));
  EXPECT_EQ(request.CountExpectedReplies(), 1u);
  // The opening command sent for its own sake is not preceded by a second 0x16.
  ZubBidi::Request alone = ZubBidi::MakeCommandRequest(ZubBidi::kIsMaintenanceModeAcceptableTraits, {}, 1);
  ASSERT_EQ(alone.commands.size(), 1u);
  EXPECT_EQ(alone.commands[0].command.code, 0x16);
}

TEST(FindReplyCommand, FirstInReplyOrderThenCommandOrder) {
  std::vector<Reply> replies(2);
  // 0x34 occurs three times, with data 2 and 3 in the first reply and 4 in the second, and the
  // first one wins. 0x22 is only in the second reply, so the search must go on past the first.
  replies[0].commands = {{0x30, {1}}, {0x34, {2}}, {0x34, {3}}};
  replies[1].commands = {{0x34, {4}}, {0x22, {5}}};
  ASSERT_NE(ZubBidi::FindReplyCommand(replies, 0x34), nullptr);
  EXPECT_EQ(ZubBidi::FindReplyCommand(replies, 0x34)->data, Bytes{2});
  EXPECT_EQ(ZubBidi::FindReplyCommand(replies, 0x22)->data, Bytes{5});
  EXPECT_EQ(ZubBidi::FindReplyCommand(replies, 0x67), nullptr);
  EXPECT_EQ(ZubBidi::RequireReplyCommand(replies, 0x30).data, Bytes{1});
  // Where FindReplyCommand returns null, RequireReplyCommand throws 1006 without a detail text.
  try {
    ZubBidi::RequireReplyCommand(replies, 0x67);
    ADD_FAILURE();
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.code(), 1006);
    EXPECT_EQ(e.detail(), nullptr);
  }
}

TEST(ReadResultCode, MinimumLengths) {
  Bytes block(16, 0);
  // The result is the first four bytes, most significant first: 00 00 01 02 gives 1 * 256 + 2 =
  // 258.
  block[2] = 0x01;
  block[3] = 0x02;
  EXPECT_EQ(ZubBidi::ReadResultCode(Command{0x34, block}, 16), 258u);
  // The caller states the least length the reply must have: 15 bytes fail against 16, although the
  // result itself could be read.
  EXPECT_THROW(ZubBidi::ReadResultCode(Command{0x34, Bytes(15, 0)}, 16), ZubBidi::Error);
  EXPECT_EQ(ZubBidi::ReadResultCode(Command{0x52, Bytes(8, 0)}, 8), 0u);
  EXPECT_THROW(ZubBidi::ReadResultCode(Command{0x52, Bytes(7, 0)}, 8), ZubBidi::Error);
  // Even with a minimum of 0, the four bytes of the result must be there, so 3 bytes throw.
  EXPECT_THROW(ZubBidi::ReadResultCode(Command{0x52, Bytes(3, 0)}, 0), ZubBidi::Error);
}

}  // namespace
