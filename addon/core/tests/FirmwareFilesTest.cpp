/*
 * Checks the firmware version text, the part layout chosen from a flags value, the big-endian word
 * reader and the path from a file on disk to update entries. The store tests write a synthetic
 * file, load it into a store with the layout and the given versions, then build entries from that
 * store. Loading has to come first, because the entries are built from the parts and bytes it
 * leaves there. Comparison codes come from the load, while an overrunning part is refused only
 * when entries are built.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FirmwareFiles.h"
#include "HostilePaths.h"
#include "platform/InputFile.h"

namespace zubbidi_bindings {
namespace {

TEST(FirmwareVersionText, ReadsAndRefuses) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  // Dots are dropped rather than used to pad fields, so "1.2.3" is the hex number 0x123 and not
  // 01.02.0003. The limit is on the value, not on the digit count: "00000000ff" has ten digits and
  // passes, while "100000000" needs 33 bits and is refused. One leading plus is accepted, but a
  // text without any digit is not.
  const Case cases[] = {
      {"01.02.0003", 0x01020003},
      {"01020003", 0x01020003},
      {"1.02.0003", 0x1020003},
      {"1.2.3", 0x123},
      {"+0A", 10},
      {"ffffffff", 0xFFFFFFFF},
      {"00000000ff", 0xFF},
      {"", std::nullopt},
      {"...", std::nullopt},
      {"+", std::nullopt},
      {"1.0x", std::nullopt},
      {"100000000", std::nullopt},
      {"-1", std::nullopt},
      {" 1", std::nullopt},
      {"++1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_qwf_version(c.text), c.value) << '"' << c.text << '"';
  // Writing has one fixed form of two, two and four upper-case hex digits, so a short text such as
  // "1.2.3" does not come back as it was read.
  EXPECT_EQ(format_qwf_version(0x0102000A), "01.02.000A");
  EXPECT_EQ(format_qwf_version(0), "00.00.0000");
  EXPECT_EQ(format_qwf_version(0xFFFFFFFF), "FF.FF.FFFF");
}

TEST(FirmwarePartLayout, ModelRule) {
  struct Case {
    int32_t flags;
    std::vector<uint32_t> partIds;
    uint32_t secondVersionWord;
  };
  const std::vector<uint32_t> seven{1, 2, 3, 5, 6, 7, 8};
  const std::vector<uint32_t> six{1, 2, 3, 5, 6, 7};
  const std::vector<uint32_t> eight{1, 2, 3, 5, 6, 7, 8, 9};
  // Bit 4 is decisive: 12 has both 4 and 8 set and still gives seven parts, as does -1 with every
  // bit set. Without bit 4, either 8 or 16 gives six parts, and other bits do not matter, as 0x108
  // shows. Flags with none of the three give eight.
  const Case cases[] = {
      {4, seven, 109}, {8, six, 109},   {16, six, 109},  {12, seven, 109},   {-1, seven, 109},
      {0, eight, 111}, {1, eight, 111}, {2, eight, 111}, {1024, eight, 111}, {0x108, six, 109},
  };
  for (const Case& c : cases) {
    auto layout = PartLayoutFor(c.flags);
    std::vector<uint32_t> ids;
    for (const auto& row : layout) ids.push_back(row.partId);
    EXPECT_EQ(ids, c.partIds) << c.flags;
    // Row 1 is part 2, whose version word moves from 109 to 111 in the eight-part layout. Word 109
    // then belongs to the last row, part 9, so reading a file with the wrong layout would mix up
    // the versions of these two parts.
    EXPECT_EQ(layout[1].versionWord, c.secondVersionWord) << c.flags;
  }
  auto eightRows = PartLayoutFor(0);
  EXPECT_EQ(eightRows[7].versionWord, 109u);
  EXPECT_EQ(eightRows[7].offsetWord, 168u);
  EXPECT_EQ(eightRows[7].lengthWord, 173u);
}

TEST(FirmwareWord, BigEndianAndZeroPastTheEnd) {
  std::vector<uint8_t> bytes(592, 0);
  bytes[588] = 0x12;
  bytes[589] = 0x34;
  bytes[590] = 0x56;
  bytes[591] = 0x78;
  EXPECT_EQ(ReadFirmwareWord(bytes, 147), 0x12345678u);
  std::span<const uint8_t> short591(bytes.data(), 591);
  EXPECT_EQ(ReadFirmwareWord(short591, 147), 0u);  // word 147 is bytes 588-591: one byte short
  EXPECT_EQ(ReadFirmwareWord(short591, 146), 0u);
  // Multiplying this index by 4 does not fit in 32 bits, and the result must still be zero rather
  // than a word from some wrapped position.
  EXPECT_EQ(ReadFirmwareWord(bytes, 0xFFFFFFFF), 0u);
  EXPECT_EQ(ReadFirmwareWord({}, 0), 0u);
}

// A file of `size` bytes with big-endian words written at their indexes.
std::vector<uint8_t> FileWithWords(std::size_t size, std::vector<std::pair<uint32_t, uint32_t>> words) {
  std::vector<uint8_t> bytes(size, 0);
  for (auto [index, value] : words) {
    // The most significant byte goes first: b = 0 shifts by 24 and b = 3 by 0. Word 104 thus
    // starts at byte 416. Indexes are not checked, so size must cover the highest word written.
    for (int b = 0; b < 4; ++b) bytes[index * 4 + b] = static_cast<uint8_t>(value >> (24 - 8 * b));
  }
  return bytes;
}

// Each test gets a fresh store, but loads within one test share it, so a later load must replace
// what an earlier one left. The process id in the file name keeps parallel test processes from
// overwriting each other's file.
class FirmwareStoreTest : public ::testing::Test {
 protected:
  std::string Write(const std::vector<uint8_t>& bytes) {
    // Opening truncates, so a second call in the same test leaves no bytes of the first. The
    // stream is closed on return, which flushes the data before the caller loads the file.
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_ = ::testing::TempDir() + "firmware-" + std::to_string(::getpid()) + ".qwf";
  FirmwareFileStore store_;
};

TEST_F(FirmwareStoreTest, ComparesVersionsAndCodes) {
  auto layout = PartLayoutFor(4);
  const std::vector<uint32_t> given(7, 0x01000000);
  struct Case {
    uint32_t part1;
    uint32_t part3;
    int32_t code;
  };
  // The given version is 0x01000000 for all seven parts. A higher part 1 gives 0, equality
  // everywhere gives -3, and a part 3 of 0x00FF0000, which is lower, gives -2.
  const Case cases[] = {
      {0x01020000, 0x01000000, 0}, {0x01000000, 0x01000000, -3}, {0x01000000, 0x00FF0000, -2}};
  for (const Case& c : cases) {
    Write(FileWithWords(1000, {{104, c.part1},
                               {109, 0x01000000},
                               {121, c.part3},
                               {132, 0x01000000},
                               {139, 0x01000000},
                               {145, 0x01000000},
                               {147, 0x01000000}}));
    QwfComparison result = LoadFirmwareFile(store_, layout, given, path_);
    EXPECT_EQ(result.code, c.code);
    ASSERT_EQ(store_.parts.size(), 7u);
    EXPECT_EQ(result.fileVersions[0], format_qwf_version(c.part1));
    // Part 3 keeps the given version in each case, even where the file holds the lower 00.FF.0000:
    // an older part in the file does not lower the result.
    EXPECT_EQ(result.resultingVersions[2], "01.00.0000");
    // Newer means strictly greater, so an equal version does not mark the part for update.
    EXPECT_EQ(store_.parts[0].newer, c.part1 > 0x01000000);
    EXPECT_FALSE(store_.parts[2].newer);
  }
  // The store still holds seven parts from the last case, so this also proves that a failed load
  // clears them and leaves nothing stale to build entries from.
  QwfComparison missing = LoadFirmwareFile(store_, layout, given, path_ + ".none");
  EXPECT_EQ(missing.code, -1);
  EXPECT_TRUE(missing.fileVersions.empty());
  EXPECT_TRUE(store_.parts.empty());
}

// A firmware file is held whole: a folder, a FIFO with no writer, /dev/zero or a file over the cap
// is refused at once with the missing file's code, and an empty file has every part at version 0.
TEST_F(FirmwareStoreTest, InputsThatAreNoRegularFileOrOverTheCapAreRefused) {
  auto layout = PartLayoutFor(4);
  const std::vector<uint32_t> given(7, 0x01000000);
  test_support::ScratchFolder scratch;
  for (const auto& input : test_support::MakeHostileInputs(scratch.Path(), platform::kFirmwareFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    const QwfComparison result = LoadFirmwareFile(store_, layout, given, input.path.string());
    if (input.kind == "empty") {
      // Version 0 is below the given 0x01000000, so the empty file ends with the code for an older
      // part, not with the one for an unreadable file.
      EXPECT_EQ(result.code, -2);
    } else {
      EXPECT_EQ(result.code, -1);
      EXPECT_TRUE(store_.parts.empty());
    }
  }
}

TEST_F(FirmwareStoreTest, EntriesPointIntoTheFileAndRefuseOverruns) {
  auto layout = PartLayoutFor(4);
  const std::vector<uint32_t> given(7, 0);
  // Part 1 newer, reaching exactly to the end of a 1000-byte file.
  auto bytes = FileWithWords(1000, {{104, 0x01020000}, {151, 990}, {162, 10}});
  bytes[990] = 0xAB;
  bytes[999] = 0xCD;
  Write(bytes);
  LoadFirmwareFile(store_, layout, given, path_);
  auto entries = BuildUpdateEntries(store_, layout);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 1u);
  const FirmwareUpdateEntry& entry = entries->front();
  EXPECT_EQ(entry.part_id, 1u);
  EXPECT_EQ(entry.reserved, 0);
  EXPECT_EQ(entry.version, 0x01020000u);
  EXPECT_EQ(entry.length, 10u);
  // The entry points into the store's own bytes instead of holding a copy, so entries are usable
  // only while the store lives and its file bytes stay unchanged.
  EXPECT_EQ(entry.data, store_.file_bytes.data() + 990);
  EXPECT_EQ(entry.data[0], 0xAB);
  EXPECT_EQ(entry.data[9], 0xCD);
  // The size of the entry is pinned: adding, reordering or widening a field in a way that changes
  // it fails here.
  EXPECT_EQ(sizeof(FirmwareUpdateEntry), 24u);

  struct Case {
    uint32_t offset;
    uint32_t length;
  };
  // 991 + 10 and 0 + 1001 each end one byte past the 1000-byte file. The other two sums wrap to
  // 0x10 in 32 bits, so a bounds check made with a plain 32-bit addition would accept them.
  const Case refused[] = {{991, 10}, {0xFFFFFFF0, 0x20}, {0, 1001}, {0x20, 0xFFFFFFF0}};
  for (const Case& c : refused) {
    Write(FileWithWords(1000, {{104, 0x01020000}, {151, c.offset}, {162, c.length}}));
    LoadFirmwareFile(store_, layout, given, path_);
    EXPECT_FALSE(BuildUpdateEntries(store_, layout).has_value()) << c.offset << "+" << c.length;
  }
}

TEST_F(FirmwareStoreTest, NoNewerPartGivesNoEntries) {
  auto layout = PartLayoutFor(8);
  Write(FileWithWords(600, {{104, 5}}));
  // Part 1 equals the given 5 and the other five parts read as 0, so none is newer. The result is
  // a present but empty list, which callers must tell apart from the absent one that means an
  // overrun.
  LoadFirmwareFile(store_, layout, std::vector<uint32_t>(6, 5), path_);
  auto entries = BuildUpdateEntries(store_, layout);
  ASSERT_TRUE(entries.has_value());
  EXPECT_TRUE(entries->empty());
}

}  // namespace
}  // namespace zubbidi_bindings
