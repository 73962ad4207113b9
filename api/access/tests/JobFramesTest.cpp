// The job frames byte for byte, with the host facts fixed for the host frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "access/HostInformation.h"
#include "access/JobFrames.h"

namespace {

using printeraccess::FrameList;

// Builds the expected bytes of the file-name, host-information and option frames by hand and
// compares them with what the Append functions add to a FrameList. Header spells out the eight
// leading bytes, with code and length high byte first, and Concat adds a text and a given number
// of zeros. Tests that append a host frame first install FixedFacts through ScopedHostFacts, so
// the result does not depend on the machine.
std::vector<uint8_t> Header(uint16_t code, uint32_t length) {
  return {'#', '#', static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF),
          static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 8),
          static_cast<uint8_t>(length & 0xFF)};
}

// The caller states the number of zeros, so the padding rule is written out in each case and not
// computed here.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::string& b, size_t zeros) {
  a.insert(a.end(), b.begin(), b.end());
  a.resize(a.size() + zeros, 0);
  return a;
}

// The name is padded with zeros to a multiple of four, but the header carries the unpadded length:
// 9 bytes take 3 zeros, 10 take 2, 128 take none. The limit of 128 counts UTF-8 bytes and may
// split a character. An unpaired surrogate becomes three bytes, so that name has 1 + 3 + 1 = 5.
TEST(FileNameFrame, Cases) {
  const std::u16string long129(129, u'n');
  // "€" is three bytes in UTF-8: 42 of them and two more bytes make 128 bytes plus one in the
  // middle of the 43rd character.
  std::u16string euros(43, u'\u20AC');
  std::string eurosUtf8;
  for (int i = 0; i < 43; ++i) eurosUtf8 += "\xE2\x82\xAC";
  struct Case {
    const char* name;
    std::u16string path;
    std::vector<uint8_t> expected;
  };
  const Case cases[] = {
      {"nine characters", u"/home/user/jobs/abcde.zkp", Concat(Header(0x21, 9), "abcde.zkp", 3)},
      {"ten exactly", u"/var/spool/0123456789", Concat(Header(0x21, 10), "0123456789", 2)},
      {"no slash", u"job.zkp", Concat(Header(0x21, 7), "job.zkp", 1)},
      {"back-slash is no separator", u"C:\\x\\y.zkp", Concat(Header(0x21, 10), "C:\\x\\y.zkp", 2)},
      {"128 bytes", std::u16string(128, u'n'), Concat(Header(0x21, 128), std::string(128, 'n'), 0)},
      {"129 bytes cut", u"/d/" + long129, Concat(Header(0x21, 128), std::string(128, 'n'), 0)},
      {"cut inside a character", u"/" + euros, Concat(Header(0x21, 128), eurosUtf8.substr(0, 128), 0)},
      {"unpaired surrogate", u"/a\xD800" u"b", Concat(Header(0x21, 5), "a\xEF\xBF\xBD" "b", 3)},
      {"trailing slash", u"/folder/", Header(0x21, 0)},
  };
  for (const Case& c : cases) {
    FrameList frames;
    printeraccess::AppendFileNameFrame(frames, c.path);
    EXPECT_EQ(frames, c.expected) << c.name;
  }
}

TEST(FileNameFrame, TenCharacterNameMakesTwentyBytes) {
  FrameList frames;
  printeraccess::AppendFileNameFrame(frames, u"/jobs/0123456789");
  // 8 header bytes + 10 of the name + 2 zeros.
  EXPECT_EQ(frames.size(), 20u);
}

class FixedFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 12, 0}; }
  std::array<char, 48> CpuBrand() const override {
    std::array<char, 48> brand{};
    brand.fill('B');
    return brand;
  }
  // The two bytes of each value differ, so a swapped byte order would show in the frame.
  std::array<uint16_t, 3> MemoryMiB() const override { return {0x8000, 0x0102, 0xA0B0}; }
  uint32_t HostProgramVersion() const override { return 0; }
  uint32_t OwnLibraryVersion() const override { return 0; }
  uint32_t UiPluginVersion() const override { return 0; }
};

TEST(HostInfoFrame, SeventyTwoBytesFromTheHostFacts) {
  FixedFacts facts;
  // The facts are declared before the scope that refers to them, so they are destroyed after it.
  printeraccess::ScopedHostFacts fixed(facts);
  FrameList frames;
  printeraccess::AppendHostInfoFrame(frames);
  std::vector<uint8_t> expected = Header(0x75, 64);
  expected.reserve(expected.size() + 64);
  expected.insert(expected.end(), {0, 6, 12, 0});
  expected.insert(expected.end(), 48, 'B');
  // Memory fields go low byte first, unlike the header: 0x8000 becomes 00 80. The payload adds up
  // to 4 + 48 + 12 = 64 bytes.
  expected.insert(expected.end(), {0x00, 0x80, 0x02, 0x01, 0xB0, 0xA0, 1, 0, 0, 0, 0, 0});
  EXPECT_EQ(frames, expected);
}

TEST(Frames, AppendInOrderAndOptionZeroAddsNothing) {
  FixedFacts facts;
  printeraccess::ScopedHostFacts fixed(facts);
  FrameList frames;
  printeraccess::AppendFileNameFrame(frames, u"a");
  printeraccess::AppendHostInfoFrame(frames);
  printeraccess::AppendOptionFrame(frames, 0);
  // The one-letter name takes 8 + 1 + 3 = 12 bytes and the host frame 8 + 64 = 72; option 0 leaves
  // the sum unchanged.
  EXPECT_EQ(frames.size(), 12u + 72u);
  printeraccess::AppendOptionFrame(frames, 0xA5);
  ASSERT_EQ(frames.size(), 12u + 72u + 16u);
  std::vector<uint8_t> option = Header(0x8D, 8);
  option.insert(option.end(), {0xA5, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(std::vector<uint8_t>(frames.end() - 16, frames.end()), option);
  // Offset 12 is where the second frame starts, and its fourth byte is the low byte of the code,
  // so this shows that the host frame follows the name.
  EXPECT_EQ(frames[12 + 3], 0x75);
}

}  // namespace
