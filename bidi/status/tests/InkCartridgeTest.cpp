/*
 * Pins down how the ink cartridge reply is decoded, from raw bytes to JSON text. The fixtures
 * treat the reply as 4 leading bytes and six 20-byte entries, 124 bytes in all. Inside an entry,
 * presence, state and capacity are 32-bit numbers at 0, 4 and 8, and the remaining amount is a
 * 64-bit number at 12. Later tests decode single entries and replies that end early.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "RecordBytes.h"
#include "status/InkCartridge.h"
#include "status/JsonText.h"

namespace {

using nlohmann::json;
using testing_records::RecordBytes;
using ZubBidi::InkCartridge;
using ZubBidi::InkCartridgeCapacity;
using ZubBidi::InkCartridgeState;
using ZubBidi::ToJsonText;

// An all-zero entry is not an error: state 0 reads "normal" and capacity 0 gives an empty text.
constexpr const char* kEmpty = R"({"capacity":"","exists":false,"remain":0,"status":"normal"})";

TEST(InkCartridgeStatus, ReplyEntriesGoToTheirPositions) {
  RecordBytes reply(124);
  reply.U32(0, 0).U32(4, 1).U32(8, 0).U32(12, 6).U64(16, 1500);  // black
  const json doc = ZubBidi::DecodeInkCartridgeStatus(reply.view());
  EXPECT_EQ(ToJsonText(doc.at("black")),
            R"({"capacity":"bottle_2l","exists":true,"remain":1500,"status":"normal"})");
  for (const char* other : {"cyan", "magenta", "yellow", "white12", "white34"})
    EXPECT_EQ(ToJsonText(doc.at(other)), kEmpty) << other;
  EXPECT_EQ(ToJsonText(doc).substr(0, 10), R"({"black":{)");
}

TEST(InkCartridgeStatus, EachPositionHasItsOwnEntry) {
  // The offsets are 4 + 20 * i in wire order, which differs from the order of the JSON members.
  const std::pair<std::size_t, const char*> positions[] = {
      {4, "black"}, {24, "yellow"}, {44, "cyan"}, {64, "magenta"}, {84, "white12"}, {104, "white34"}};
  for (const auto& [offset, name] : positions) {
    SCOPED_TRACE(name);
    RecordBytes reply(124);
    reply.U32(offset, 1).U64(offset + 12, 9);
    const json doc = ZubBidi::DecodeInkCartridgeStatus(reply.view());
    EXPECT_EQ(doc.size(), 6u);
    for (const auto& [member, cartridge] : doc.items()) {
      EXPECT_EQ(cartridge.at("exists"), member == name) << member;
      EXPECT_EQ(cartridge.at("remain"), member == name ? 9 : 0) << member;
    }
  }
}

TEST(InkCartridgeStatus, EntryValues) {
  struct Case {
    uint32_t presence, state, capacity;
    uint64_t remain;
    const char* want;
  };
  // Any non-zero presence counts: 256 has a zero low byte, so looking at that byte alone would
  // fail here. Unlisted states and capacities give empty texts.
  const Case cases[] = {
      {256, 4, 8, 1,
       R"({"capacity":"pouch_350cc","exists":true,"remain":1,"status":"bulk_pouch_life_is_over"})"},
      {0, 5, 9, 0, R"({"capacity":"","exists":false,"remain":0,"status":""})"},
      {1, 3, 0, UINT64_MAX,
       R"({"capacity":"","exists":true,"remain":18446744073709551615,"status":"error"})"},
      {0xFFFFFFFF, 0xFFFFFFFF, 7, 2, R"({"capacity":"bottle_20l","exists":true,"remain":2,"status":""})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    RecordBytes entry(20);
    entry.U32(0, c.presence).U32(4, c.state).U32(8, c.capacity).U64(12, c.remain);
    const InkCartridge cartridge =
        ZubBidi::DecodeInkCartridge(entry.bytes().data(), entry.bytes().data() + 20);
    EXPECT_EQ(ToJsonText(json(cartridge)), c.want);
  }
}

TEST(InkCartridgeStatus, BytesPastTheEndReadAsZero) {
  RecordBytes reply(124);
  reply.U32(4, 1).U32(8, 2).U32(12, 3).U64(16, 4);
  reply.U32(24, 1).U32(28, 2).U32(32, 3).U64(36, 4);
  // Thirty bytes hold all of black (4 to 23) and yellow's presence (24 to 27), but only two of the
  // four bytes of yellow's state, which therefore reads as 0.
  const auto bytes = reply.Prefix(30);
  const auto s = ZubBidi::DecodeInkCartridgeStatus(ZubBidi::ViewOf(bytes));
  EXPECT_EQ(s.black,
            (InkCartridge{true, InkCartridgeState::FilterPouch, InkCartridgeCapacity::Pouch700cc, 4}));
  EXPECT_EQ(s.yellow, (InkCartridge{.exists = true}));
  EXPECT_EQ(s.cyan, InkCartridge{});

  // Black's presence takes bytes 4 to 7 and its 1 lies in byte 7, so even a 7-byte reply decodes
  // as empty.
  for (std::size_t n : {0u, 3u, 4u, 7u}) {
    const auto cut = reply.Prefix(n);
    EXPECT_EQ(ZubBidi::DecodeInkCartridgeStatus(ZubBidi::ViewOf(cut)), ZubBidi::InkCartridgeStatus{}) << n;
  }
  EXPECT_EQ(ZubBidi::DecodeInkCartridge(nullptr, nullptr), InkCartridge{});
}

}  // namespace
