/*
 * Checks the decoders that turn a reply's bytes into status records, ink versions and printer
 * identifiers, and the zero-filled payloads of the queries. The tests hand byte vectors to the
 * decoders through ViewOf and compare the resulting fields. Refusals are read through ErrorCodeOf,
 * and identifier replies are laid out by IdentifierReply, whose offsets must match the ones
 * DecodeIdentifiers reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Identifiers.h"
#include "commands/InkVersionsReply.h"
#include "commands/LiveStatusReply.h"
#include "commands/StatusQueryPayloads.h"
#include "commands/StatusRecordReply.h"
#include "communications/Error.h"
#include "status/JsonText.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::ViewOf;

Bytes Repeat(std::size_t n, uint8_t value) { return Bytes(n, value); }

// Gives 0 when the call throws nothing, so a decoder that accepts a short reply shows up as a
// mismatch. Exceptions other than Error pass through and fail the test.
template <class F>
int32_t ErrorCodeOf(F&& f) {
  try {
    f();
  } catch (const ZubBidi::Error& e) {
    return e.code();
  }
  return 0;
}

// Each decoder refuses one byte less than its minimum as an unexpected reply and keeps every
// byte of the minimum.
TEST(StatusReplies, ShortRepliesAreUnexpected) {
  constexpr int32_t kUnexpected = ZubBidi::error_code::kUnexpectedReply;
  // The minimum is thus 4 bytes for status records, 6 for ink versions and 16 for identifiers.
  EXPECT_EQ(ErrorCodeOf([] { ZubBidi::ParseStatusRecordReply(ViewOf(Repeat(3, 0))); }), kUnexpected);
  EXPECT_EQ(ErrorCodeOf([] { ZubBidi::DecodeLiveStatusReply(ViewOf(Repeat(3, 0))); }), kUnexpected);
  EXPECT_EQ(ErrorCodeOf([] { ZubBidi::ParseInkVersionsReply(ViewOf(Repeat(5, 0))); }), kUnexpected);
  EXPECT_EQ(ErrorCodeOf([] { ZubBidi::DecodeIdentifiers(ViewOf(Repeat(15, 0))); }), kUnexpected);
  EXPECT_EQ(ErrorCodeOf([] { ZubBidi::DecodeIdentifiers(ViewOf(Bytes{})); }), kUnexpected);
}

TEST(StatusReplies, RecordsKeepTheResultByte) {
  const Bytes four{7, 1, 2, 3};
  const auto raw = ZubBidi::ParseStatusRecordReply(ViewOf(four));
  EXPECT_EQ(raw.result_code, 7);
  EXPECT_EQ(raw.record, four);

  const auto live = ZubBidi::ParseLiveStatusRecordReply(ViewOf(Bytes{0, 0, 0, 0}));
  EXPECT_EQ(live.result_code, 0u);
  EXPECT_EQ(live.record.size(), 4u);
  EXPECT_EQ(ZubBidi::DecodeLiveStatusReply(ViewOf(four)).record, four);
}

// Every live-status query's reply has the one form; each name runs the same decoder.
TEST(StatusReplies, LiveStatusFormsAgree) {
  using Decode = ZubBidi::LiveStatusReply (*)(ZubBidi::SequenceRef);
  // One function-pointer type for all four entries means that a decoder with another signature or
  // reply type no longer compiles here.
  const Decode forms[] = {ZubBidi::DecodeLiveStatusReply, ZubBidi::ParseLiveStatusRecordReply,
                          ZubBidi::DecodeLiveStatusForVok8Reply, ZubBidi::DecodeLiveStatusForVok8spReply};
  const Bytes record{4, 0, 0, 0, 9};
  for (Decode decode : forms) {
    const auto live = decode(ViewOf(record));
    EXPECT_EQ(live.result_code, 4u);
    EXPECT_EQ(live.record, record);
    EXPECT_EQ(ErrorCodeOf([&] { decode(ViewOf(Repeat(3, 0))); }), ZubBidi::error_code::kUnexpectedReply);
  }
}

TEST(StatusReplies, QueryPayloadsAreEightZeroBytes) {
  for (auto make :
       {ZubBidi::MakeFetchInkVersionsPayload, ZubBidi::MakeFetchLiveStatusPayload,
        ZubBidi::MakeFetchLiveStatusForVok8Payload, ZubBidi::MakeFetchLiveStatusForVok8spPayload}) {
    EXPECT_EQ(make(), Bytes(8, 0));
  }
}

TEST(StatusReplies, InkVersionsAreTheBytesAfterTheHeader) {
  // The byte vector is gone once this statement ends, so the versions compared below must be a
  // copy, not a view of it.
  auto v = ZubBidi::ParseInkVersionsReply(ViewOf(Bytes{0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(v.result_code, 0);
  EXPECT_EQ(v.versions, (Bytes{0, 5}));
  v = ZubBidi::ParseInkVersionsReply(ViewOf(Bytes{3, 9, 9, 9, 4, 2, 7, 1}));
  EXPECT_EQ(v.result_code, 3);
  EXPECT_EQ(v.versions, (Bytes{4, 2, 7, 1}));
}

// Lays out a 46-byte reply: result at 0 to 3, code at 4 to 21, serial at 22 to 39, MAC address at
// 40 to 45. Shorter values leave zeros behind them. Callers must keep each text to 18 characters
// and the MAC address to 6 bytes, as lengths are not checked.
Bytes IdentifierReply(uint32_t result, const std::string& code, const std::string& serial, const Bytes& mac) {
  Bytes b(46, 0);
  // Most significant byte first: 0x01020304 is shifted by 24, 16, 8 and 0 and stored as 1, 2, 3,
  // 4.
  for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<uint8_t>(result >> (24 - 8 * i));
  std::copy(code.begin(), code.end(), b.begin() + 4);
  std::copy(serial.begin(), serial.end(), b.begin() + 22);
  std::copy(mac.begin(), mac.end(), b.begin() + 40);
  return b;
}

TEST(Identifiers, DecodesTextsAndMacAddress) {
  const auto reply = ZubBidi::DecodeIdentifiers(ViewOf(
      IdentifierReply(0, "123456789012345678", "ABCDEFGHIJKLMNOPQR", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})));
  EXPECT_EQ(reply.result_code, 0u);
  EXPECT_EQ(reply.identifiers.digits_18_code, "123456789012345678");
  EXPECT_EQ(reply.identifiers.serial_number, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(reply.identifiers.mac_address, "00:1a:2b:3c:4d:5e");
  EXPECT_EQ(ZubBidi::ToJsonText(reply.identifiers),
            R"({"digits_18_code":"123456789012345678","mac_address":"00:1a:2b:3c:4d:5e",)"
            R"("serial_number":"ABCDEFGHIJKLMNOPQR"})");

  // Zero padding is dropped from the texts, so an all-zero serial is empty, while the MAC address
  // keeps its zero bytes.
  const auto empty = ZubBidi::DecodeIdentifiers(ViewOf(IdentifierReply(0x01020304, "12", "", {0xFF})));
  EXPECT_EQ(empty.result_code, 0x01020304u);
  EXPECT_EQ(empty.identifiers.digits_18_code, "12");
  EXPECT_EQ(empty.identifiers.serial_number, "");
  EXPECT_EQ(empty.identifiers.mac_address, "ff:00:00:00:00:00");
}

TEST(Identifiers, ShortRepliesReadMissingBytesAsZero) {
  const Bytes full = IdentifierReply(0, "123456789012345678", "SERIAL", {1, 2, 3, 4, 5, 6});
  struct Case {
    std::size_t length;
    const char* code;
    const char* serial;
    const char* mac;
  };
  // The length cuts a field short: 16 bytes leave 16 - 4 = 12 digits, 25 leave 25 - 22 = 3 letters
  // of the serial, 43 leave 3 bytes of the MAC address.
  const Case cases[] = {
      {16, "123456789012", "", "00:00:00:00:00:00"},
      {25, "123456789012345678", "SER", "00:00:00:00:00:00"},
      {43, "123456789012345678", "SERIAL", "01:02:03:00:00:00"},
      {60, "123456789012345678", "SERIAL", "01:02:03:04:05:06"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Bytes bytes = full;
    // Only the 60-byte case grows the reply; its 14 bytes of 0xEE must not reach a field.
    bytes.resize(c.length, 0xEE);
    const auto ids = ZubBidi::DecodeIdentifiers(ViewOf(bytes)).identifiers;
    EXPECT_EQ(ids.digits_18_code, c.code);
    EXPECT_EQ(ids.serial_number, c.serial);
    EXPECT_EQ(ids.mac_address, c.mac);
  }
}

TEST(Identifiers, WriteHexByteLeavesTheStreamAsItWas) {
  std::ostringstream out;
  out << std::uppercase;
  out.fill('*');
  // The bytes come out in lower case and padded with 0 although the stream is set to upper case
  // and fills with an asterisk; the 42 written last shows that fill and decimal base are back.
  ZubBidi::WriteHexByte(out, 0x0A);
  ZubBidi::WriteHexByte(out, 0xFF);
  out << std::setw(3) << 42;
  EXPECT_EQ(out.str(), "0aff*42");
}

}  // namespace
