/*
 * Checks the lookup from a request code to its reply code, first against pairs written out by hand
 * and then by asking it for the entries of the table itself. Two request codes have more than one
 * reply, chosen by the payload, so the lookup takes the payload as well as the code.
 */
#include "printer_sim/ReplyCodeTable.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using printer_sim::ReplyCodeFor;

TEST(ReplyCodeTable, RepliesAreLookedUpNotDerived) {
  struct Case {
    uint16_t request;
    std::vector<uint8_t> payload;
    std::optional<uint16_t> reply;
  };
  // 0x1B is decided by the payload's content (first byte 0 gives 0x00, 5 gives 0x04) and 0x76 by
  // its length (8 bytes give 0x3E, 16 give 0x43). No value means no reply.
  const Case cases[] = {
      {0x16, std::vector<uint8_t>(8), 0x30},
      {0x4B, std::vector<uint8_t>(8), 0x40},
      {0xA8, {}, 0xA8},
      {0x87, {}, 0x57},
      {0x1C, {}, 0x07},
      {0x17, {}, 0x09},
      {0x92, std::vector<uint8_t>(8), 0x60},
      {0x1B, {0, 0, 0, 0}, 0x00},
      {0x1B, {5, 0, 0, 0}, 0x04},
      {0x76, std::vector<uint8_t>(8), 0x3E},
      {0x76, std::vector<uint8_t>(16), 0x43},
      {0x1A, std::vector<uint8_t>(20), std::nullopt},
      {0x8E, {}, 0x5D},
      {0xFFFF, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplyCodeFor(c.request, c.payload), c.reply) << std::hex << c.request;
  }
}

TEST(ReplyCodeTable, EveryEntryIsReachableAndOnlyKnownCodesRepeat) {
  std::set<uint16_t> seen;
  for (const auto& entry : printer_sim::CommandReplyTable()) {
    if (!seen.insert(entry.requestCode).second) {
      EXPECT_TRUE(entry.requestCode == 0x1B || entry.requestCode == 0x76) << std::hex << entry.requestCode;
      continue;
    }
    // An empty payload can select just one of the entries that share a code, so these two are left
    // to the cases above.
    if (entry.requestCode == 0x1B || entry.requestCode == 0x76) continue;
    EXPECT_EQ(ReplyCodeFor(entry.requestCode, {}), entry.replyCode) << entry.operation;
  }
  // Exactly two entries may repeat a code seen before.
  EXPECT_EQ(seen.size(), printer_sim::CommandReplyTable().size() - 2);
}

}  // namespace
