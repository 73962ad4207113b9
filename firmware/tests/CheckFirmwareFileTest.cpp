// The acceptance check of firmware files made by the fixture: each check refuses its broken form,
// the edge cases of the data area, paths that are no regular file, and reads past the end.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "firmware/FirmwareFile.h"
#include "qwf/QwfFixture.h"

namespace {

namespace fs = std::filesystem;

// Every test works in a folder named after the process id, so test processes running side by side
// do not meet. Tests of one process get the same name in turn, which works because TearDown
// removes the folder with all it holds.
class FirmwareFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lumfwup-file-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Returns the full path, ready for CheckFirmwareFile or the FirmwareFile constructor. WriteFile
  // renames over an existing regular file, so one name may be written again and again, as the case
  // table does with case.qwf.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const fs::path path = folder_ / name;
    qwf::WriteFile(path, bytes);
    return path.string();
  }

  fs::path folder_;
};

// One row of the acceptance table: what to build and the verdict expected. For a refused file,
// roll is compared only when it is true.
struct Case {
  const char* name;
  qwf::Content content;
  qwf::Defect defect;
  bool accepted;
  bool roll;
};

// Places the data area freely, so a row can have an odd area without needing a Defect of its own.
qwf::Content Custom(uint32_t offset, uint32_t length) {
  qwf::Content content;
  content.area = qwf::DataArea::Custom;
  content.dataOffset = offset;
  content.dataLength = length;
  return content;
}

TEST_F(FirmwareFileTest, CheckOfValidAndBrokenFiles) {
  qwf::Content roll;
  roll.roll = true;
  qwf::Content secondCodeRoll = roll;
  secondCodeRoll.secondModelCode = true;
  qwf::Content allButLast;
  allButLast.area = qwf::DataArea::AllButLastByte;
  qwf::Content eight;
  eight.layout = qwf::kEightPartLayout;
  qwf::Content large;
  // Seven parts of 100000 bytes give 700000 bytes of parts behind the 1024-byte header block, so
  // the CRC has to be carried from one read to the next.
  large.partSizes.assign(7, 100000);
  // With default sizes the parts take 7 * 64 = 448 bytes, so the file ends at 1024 + 448 = 1472
  // and an empty area may start right there. The CRC of no bytes is 0000. For the offset near 4
  // GiB, 0xFFFFFFF0 + 0x20 is 0x100000010; in 32 bits that sum would wrap to 0x10 and look as if
  // it lay inside the file.
  const Case cases[] = {
      {"standard", {}, qwf::Defect::None, true, false},
      {"roll header", roll, qwf::Defect::None, true, true},
      {"eight-part layout", eight, qwf::Defect::None, true, false},
      {"parts larger than a read chunk", large, qwf::Defect::None, true, false},
      {"length one less than the size", allButLast, qwf::Defect::None, true, false},
      {"length 0 and check 0000", Custom(0, 0), qwf::Defect::None, true, false},
      {"length 0 at the file's end", Custom(1024 + 7 * 64, 0), qwf::Defect::None, true, false},
      {"second model code, standard header", {}, qwf::Defect::SecondModelCode, false, false},
      {"second model code, roll header", secondCodeRoll, qwf::Defect::None, false, false},
      {"header in other case", {}, qwf::Defect::HeaderCase, false, false},
      {"marker 00 04", {}, qwf::Defect::MarkerSwapped, false, false},
      {"length equal to the size", {}, qwf::Defect::LengthEqualsSize, false, false},
      {"CRC off by one", {}, qwf::Defect::CrcOffByOne, false, false},
      {"data area past the end", {}, qwf::Defect::DataPastEnd, false, false},
      {"cut before word 96", {}, qwf::Defect::CutBeforeCheckWord, false, false},
      {"offset near 4 GiB", Custom(0xFFFFFFF0u, 0x20), qwf::Defect::None, false, false},
      // The check covers the data area only: a part table reaching past the end still passes.
      {"part past the end", {}, qwf::Defect::PartPastEnd, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const firmware::FileCheck check = firmware::CheckFirmwareFile(Write("case.qwf", qwf::Build(c.content, c.defect)));
    EXPECT_EQ(check.accepted, c.accepted);
    // The roll flag can be known for a refused file too: the roll header with the second model
    // code is refused, yet still reported as roll. The ASSERT guards the dereference after it.
    if (c.accepted || c.roll) {
      ASSERT_TRUE(check.roll.has_value());
      EXPECT_EQ(*check.roll, c.roll);
    }
  }
}

TEST_F(FirmwareFileTest, PathsThatAreNoRegularFileAreRefusedAtOnce) {
  const fs::path fifo = folder_ / "pipe.qwf";
  // Opening a FIFO for reading blocks until a writer comes, and none does here, so a check that
  // opened it in the plain way would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = folder_ / "folder.qwf";
  fs::create_directory(folder);
  // /dev/zero opens and reads without trouble but has no end, so it must be refused for its kind
  // and not for a failed read. The empty string stands for a path box left blank.
  for (const std::string& path : {fifo.string(), folder.string(), (folder_ / "missing.qwf").string(), std::string(),
                                  std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    const firmware::FileCheck check = firmware::CheckFirmwareFile(path);
    EXPECT_FALSE(check.accepted);
    EXPECT_FALSE(check.roll.has_value()) << "nothing was read";
    // The reader is built on the same path without a check before it. Its constructor must not
    // throw; the failure shows in each read as 0, false or an empty optional.
    const firmware::FirmwareFile file(path);
    EXPECT_EQ(file.ReadWord(0), 0u);
    uint8_t byte = 0;
    EXPECT_FALSE(file.ReadBytes(0, std::span(&byte, 1)));
    EXPECT_FALSE(file.Crc16OfArea(0, 1).has_value());
  }
}

TEST_F(FirmwareFileTest, WordsPastTheEndReadZeroAndShortReadsKeepWhatWasRead) {
  const auto bytes = qwf::Build({});
  const firmware::FirmwareFile whole(Write("whole.qwf", bytes));
  EXPECT_EQ(whole.ReadWord(firmware::kFileVersionWord), 0x01020003u);
  EXPECT_EQ(whole.ReadWord(firmware::kFirmwareParts[6].versionWord), qwf::DefaultVersion(6));
  EXPECT_EQ(whole.ReadWord(firmware::kFirmwareParts[0].offsetWord), qwf::kHeaderSize);
  // The index just past the last word: 1472 / 4 = 368 for the default file.
  EXPECT_EQ(whole.ReadWord(static_cast<uint32_t>(bytes.size() / 4)), 0u);
  // The byte offset of this word is 0x3FFFFFFFC, which does not fit in 32 bits.
  EXPECT_EQ(whole.ReadWord(0xFFFFFFFFu), 0u);

  const firmware::FirmwareFile cut(Write("cut.qwf", qwf::Build({}, qwf::Defect::CutBeforeCheckWord)));
  // The version word lies behind the cut at byte 384, so it reads 0 and is shown as a version of
  // zeros.
  EXPECT_EQ(firmware::FormatVersion(cut.ReadWord(firmware::kFileVersionWord)), u"0.00.0000");
  EXPECT_EQ(cut.ReadWord(95), 0u) << "bytes 380-383: the last whole word";
  // The filler 0xEE tells bytes the read wrote from bytes it left alone. Of the ten asked for at
  // 380, four exist, 380 to 383; they are stored, the call still returns false, and buffer[4]
  // keeps the filler.
  std::vector<uint8_t> buffer(10, 0xEE);
  EXPECT_FALSE(cut.ReadBytes(380, buffer));
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 4), std::vector<uint8_t>(bytes.begin() + 380, bytes.begin() + 384));
  EXPECT_EQ(buffer[4], 0xEE);
  // An offset far past any real file, yet still within a signed 64-bit file offset.
  EXPECT_FALSE(cut.ReadBytes(uint64_t{1} << 62, buffer));
}

TEST_F(FirmwareFileTest, PartsLieWhereTheTableSays) {
  qwf::Content content;
  // Every row has a length of its own, so a row that took its neighbour's words would not match.
  // The sizes are no multiples of the default 64 either.
  content.partSizes = {10, 20, 30, 40, 50, 60, 70};
  const auto bytes = qwf::Build(content);
  const firmware::FirmwareFile file(Write("parts.qwf", bytes));
  for (size_t row = 0; row < firmware::kPartCount; ++row) {
    const auto& part = firmware::kFirmwareParts[row];
    const uint32_t offset = file.ReadWord(part.offsetWord);
    const uint32_t length = file.ReadWord(part.lengthWord);
    // Ties the updater's own table to the fixture's separate one, row by row; the other
    // comparisons in this loop rest on both using the same row order.
    EXPECT_EQ(part.partId, qwf::kSevenPartLayout[row].partId);
    EXPECT_EQ(offset, qwf::PlaceOfPart(content, row).offset);
    EXPECT_EQ(length, content.partSizes[row]);
    std::vector<uint8_t> read(length);
    ASSERT_TRUE(file.ReadBytes(offset, read));
    EXPECT_EQ(read, std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + length));
  }
}

// The writer of make-qwf: a device, FIFO, socket, folder or symbolic link at the output path is
// refused and left as it was, with no new file beside it.
TEST(QwfWriteFile, NeverReplacesAnOutputThatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  const std::vector<uint8_t> bytes = qwf::Build({});
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(output.kind);
    // Taken anew for each output just before the write, so a temporary file left beside it by the
    // refused write would change the description and fail the comparison.
    const std::string before = test_support::DescribeFolder(scratch.Path());
    EXPECT_THROW(qwf::WriteFile(output.path, bytes), std::runtime_error);
    EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
  }
}

}  // namespace
