// The IP address assignment setting and the host name: payloads, decoders and the operations'
// requests and extractors.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "commands/NetworkSettingPayloads.h"
#include "commands/operations/NetworkSettingOperations.h"
#include "commands/tests/OperationChecks.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;

// Zero-fills the text to the field's full size. The resize would also shorten a longer text, so
// the callers pass text that already fits, and the cut being tested is written out in the expected
// value.
Bytes Padded(std::string_view text, size_t size) {
  Bytes bytes(text.begin(), text.end());
  bytes.resize(size, 0);
  return bytes;
}

TEST(IpAddressConfiguration, PayloadAndDecoder) {
  // The u suffix picks the value form: a bare 0 would convert equally well to the pointer form
  // used two checks below.
  EXPECT_EQ(MakeIpAddressConfigurationPayload(0u), kEightZeros);
  EXPECT_EQ(MakeIpAddressConfigurationPayload(1u), (Bytes{0, 0, 0, 1, 0, 0, 0, 0}));
  const uint32_t one = 1;
  EXPECT_EQ(MakeIpAddressConfigurationPayload(&one), (Bytes{0, 0, 0, 1, 0, 0, 0, 0}));
  // Only 0 and 1 are accepted. The samples are the first value past the range, one with just the
  // top bit set and the all-ones value, so a check made on a signed or narrowed copy would show
  // up. The payload maker and the request builder must both throw 1000.
  for (uint32_t bad : {2u, 0x80000000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(ErrorCodeOf([&] { MakeIpAddressConfigurationPayload(bad); }), 1000);
    EXPECT_EQ(ErrorCodeOf([&] { MakeUpdateIpAddressConfigurationRequest({bad}, kTransactionId); }), 1000);
  }
  // A null pointer is refused with the same 1000 as a bad value; it does not stand for setting 0.
  EXPECT_EQ(ErrorCodeOf([] { MakeIpAddressConfigurationPayload(static_cast<const uint32_t*>(nullptr)); }),
            1000);

  // The decoder and the fetch's extractor read the same bytes the same way.
  const std::pair<const char*, std::function<IpAddressConfigurationReply(const Bytes&)>> decoders[] = {
      {"DecodeIpAddressConfiguration",
       [](const Bytes& d) { return DecodeIpAddressConfiguration(SequenceRef(d.data(), d.size())); }},
      {"ExtractFetchIpAddressConfigurationReply",
       [](const Bytes& d) { return ExtractFetchIpAddressConfigurationReply(AnswerWith(0x42, d)); }},
  };
  struct Case {
    Bytes data;
    int32_t error;
    int32_t result_code;
    uint32_t configuration;
  };
  // Bytes 0-3 are a signed big-endian result code and bytes 4-7 the configuration, and a part that
  // is not complete reads as 0 instead of failing. Three bytes therefore give result 0, and FF FF
  // FF FF with three more bytes gives -1 with configuration 0. A ninth byte is ignored. A complete
  // configuration above 1, such as 2 or 0x01000000, throws 1000.
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{0, 0, 1}, 0, 0, 0},
      {{0, 0, 0, 0}, 0, 0, 0},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}, 0, -1, 0},
      {{0, 0, 0, 0, 0, 0, 0, 1}, 0, 0, 1},
      {{0, 0, 0, 3, 0, 0, 0, 0, 9}, 0, 3, 0},
      {{0, 0, 0, 0, 0, 0, 0, 2}, 1000, 0, 0},
      {{0, 0, 0, 0, 1, 0, 0, 0}, 1000, 0, 0},
  };
  // Named, not a structured binding: the lambdas below capture `decode`, which clang 14 refuses.
  for (const auto& entry : decoders) {
    const char* name = entry.first;
    const auto& decode = entry.second;
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(std::string(name) + " case " + std::to_string(i));
      const Case& c = cases[i];
      // An error case has no reply to compare, so the result fields in its row are unused fillers.
      if (c.error) {
        EXPECT_EQ(ErrorCodeOf([&] { decode(c.data); }), c.error);
        continue;
      }
      const IpAddressConfigurationReply reply = decode(c.data);
      EXPECT_EQ(reply.result_code, c.result_code);
      EXPECT_EQ(reply.configuration, c.configuration);
    }
  }
}

TEST(Hostname, PayloadCutsAtThirtyTwoBytesButNeverInsideACharacter) {
  const std::string thirtyOne(31, 'a');
  const std::string thirty(30, 'a');
  const std::string twentyNine(29, 'a');
  struct Case {
    const char* name;
    std::string host;
    Bytes want;
  };
  // The cut steps back only when it would split a character. 31 letters plus C3 A9 make 33 bytes,
  // and a cut at 32 would leave a lone C3, so C3 goes too and a zero takes its place. Four stray
  // 80 bytes after 30 letters have no lead byte to step back to, so two of them stay. In C3 A9 80
  // the character is complete at byte 32 and only the stray byte is dropped.
  const Case cases[] = {
      {"short", "PRN", Padded("PRN", 32)},
      {"empty", "", Bytes(32, 0)},
      {"exactly 32", std::string(32, 'x'), Padded(std::string(32, 'x'), 32)},
      {"33 ASCII", std::string(33, 'x'), Padded(std::string(32, 'x'), 32)},
      {"2-byte character across the end", thirtyOne + "\xC3\xA9", Padded(thirtyOne, 32)},
      {"2-byte character at the end", thirty + "\xC3\xA9" + "z", Padded(thirty + "\xC3\xA9", 32)},
      {"3-byte character across the end", thirty + "\xE2\x82\xAC", Padded(thirty, 32)},
      {"4-byte character across the end", twentyNine + "\xF0\x9F\x98\x80", Padded(twentyNine, 32)},
      {"4-byte character ending at byte 33", thirty + "\xF0\x9F\x98\x80", Padded(thirty, 32)},
      {"stray continuation bytes are cut where they fall", thirty + "\x80\x80\x80\x80",
       Padded(thirty + "\x80\x80", 32)},
      {"a finished character before a stray byte stays", thirty + "\xC3\xA9\x80",
       Padded(thirty + "\xC3\xA9", 32)},
      {"NUL bytes are sent as they are", std::string("a\0b", 3),
       Bytes{'a', 0, 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0,   0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The length is passed explicitly, so the NUL inside "a\0b" counts as content and does not end
    // the name.
    const std::span name(reinterpret_cast<const uint8_t*>(c.host.data()), c.host.size());
    EXPECT_EQ(MakeHostnamePayload(name), c.want);
    ExpectOpenedRequest(MakeUpdateHostnameRequest({c.host}, kTransactionId), 0x4A, c.want);
  }

  // The pointer-to-array form takes a complete field. Its bytes, counting up from 0xE0, are not
  // valid UTF-8, and still they must come out unchanged, with no cut for characters.
  uint8_t field[kHostnameFieldSize];
  for (size_t i = 0; i < kHostnameFieldSize; ++i) field[i] = static_cast<uint8_t>(0xE0 + i);
  EXPECT_EQ(MakeHostnamePayload(&field), Bytes(std::begin(field), std::end(field)));
}

TEST(Hostname, DecoderKeepsAllThirtyTwoBytes) {
  const std::pair<const char*, std::function<HostnameReply(const Bytes&)>> decoders[] = {
      {"DecodeHostname", [](const Bytes& d) { return DecodeHostname(SequenceRef(d.data(), d.size())); }},
      {"ExtractFetchHostnameReply",
       [](const Bytes& d) { return ExtractFetchHostnameReply(AnswerWith(0x40, d)); }},
  };
  // The smallest accepted reply is 36 bytes: 4 for the result code and 32 for the name.
  Bytes prn{0, 0, 0, 0, 'P', 'R', 'N'};
  prn.resize(36, 0);
  Bytes abcde{0, 0, 0x01, 0x02, 'a', 'b', 'c', 'd', 'e'};
  abcde.resize(40, 0x7F);
  // Clears the name's padding at bytes 9-35 and leaves 0x7F in bytes 36-39. A decoder that read
  // past the name field would bring those bytes into the host name.
  std::fill(abcde.begin() + 9, abcde.begin() + 36, 0);
  for (const auto& entry : decoders) {
    const char* name = entry.first;
    const auto& decode = entry.second;
    SCOPED_TRACE(name);
    const HostnameReply p = decode(prn);
    EXPECT_EQ(p.result_code, 0);
    // The zero padding is part of the returned string, so its length stays 32. Only reading it
    // through c_str(), as in the next check, gives the bare "PRN".
    EXPECT_EQ(p.hostname, std::string("PRN") + std::string(29, '\0'));
    EXPECT_EQ(p.hostname.c_str(), std::string("PRN"));
    const HostnameReply a = decode(abcde);
    EXPECT_EQ(a.result_code, 258);
    EXPECT_EQ(a.hostname, std::string("abcde") + std::string(27, '\0'));
    // Unlike the address setting, a short host name reply is an error: 35 bytes is one under the
    // minimum, and empty data fails the same way.
    EXPECT_EQ(ErrorCodeOf([&] { decode(Bytes(35, 0)); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode({}); }), 1006);
  }
}

TEST(NetworkSettingOperations, RequestsAndResults) {
  ExpectOpenedRequest(MakeUpdateIpAddressConfigurationRequest({1}, kTransactionId), 0x4C,
                      {0, 0, 0, 1, 0, 0, 0, 0});
  ExpectOpenedRequest(MakeUpdateIpAddressConfigurationRequest({0}, kTransactionId), 0x4C, kEightZeros);
  ExpectOpenedRequest(MakeFetchIpAddressConfigurationRequest({}, kTransactionId), 0x4D, kEightZeros);
  ExpectOpenedRequest(MakeUpdateHostnameRequest({"abcde"}, kTransactionId), 0x4A, Padded("abcde", 32));
  ExpectOpenedRequest(MakeFetchHostnameRequest({}, kTransactionId), 0x4B, kEightZeros);

  // The reply codes differ from the request codes above: 0x4C is answered by 0x41 and 0x4A by
  // 0x3F. The minimum of 8 makes the shared check expect 1006 for a 7-byte block.
  const ResultBlockRow rows[] = {
      {"UpdateIpAddressConfiguration", ExtractUpdateIpAddressConfigurationReply, 0x41, 8},
      {"UpdateHostname", ExtractUpdateHostnameReply, 0x3F, 8},
  };
  for (const auto& row : rows) CheckResultBlockExtractor(row);
  const Bytes eight{0, 0, 0, 7, 0, 0, 0, 0};
  EXPECT_EQ(ExtractShortResult(SequenceRef(eight.data(), 8)), 7u);
  // Seven bytes do contain the whole result code, but the block is still refused because the full
  // 8 are required.
  EXPECT_EQ(ErrorCodeOf([&] { ExtractShortResult(SequenceRef(eight.data(), 7)); }), 1006);

  // A reply that answers only the opening command must not be taken for the operation's own
  // answer.
  const std::vector<Reply> openingOnly{ReplyOf({Command{0x30, Bytes(16, 0)}})};
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchIpAddressConfigurationReply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchHostnameReply(openingOnly); }), 1006);
}

}  // namespace
