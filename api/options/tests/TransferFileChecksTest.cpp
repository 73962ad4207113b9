// The transfer-file checks on their own: the header reader, the folder test and the codes of the
// check with and without a resolution to match.
#include "options/TransferFileChecks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "OptionTestSupport.h"

namespace printoptions {
namespace {

using printoptions_test::TempFolder;

// A header made for resolution 1 and platen 2.
const std::vector<uint8_t> kGoodHeader = {'#', '#', 0, 0, 0, 0, 0, 8, 0x25, 0x80, 1, 2, 0, 0, 0, 0};

// PathOf turns each kind into a path in the test's folder. Missing, Folder and Fifo lead to no
// regular file, while the others are written from kGoodHeader with its length or one byte changed.
enum class FileKind { Missing, Empty, Short, Good, WrongStart, Folder, Fifo };

// The name becomes the suffix of the generated test, so it must be unique in the table and hold
// only characters allowed in a C++ identifier. An empty resolution means that only the platen is
// to be matched.
struct CheckCase {
  const char* name;
  FileKind kind;
  uint8_t platen;
  std::optional<uint8_t> resolution;
  int32_t expected;
};

// The good header holds resolution 1 at byte 10 and platen 2 at byte 11. Asking it for platen 3
// therefore expects -1132, and asking it for resolution 4 expects -1131.
const CheckCase kCases[] = {
    {"Missing", FileKind::Missing, 2, std::nullopt, -1128},
    {"Folder", FileKind::Folder, 2, std::nullopt, -1128},
    {"Fifo", FileKind::Fifo, 2, std::nullopt, -1128},
    {"Empty", FileKind::Empty, 2, std::nullopt, -1129},
    {"FifteenBytes", FileKind::Short, 2, std::nullopt, -1129},
    {"WrongStart", FileKind::WrongStart, 2, 1, -1130},
    {"Matches", FileKind::Good, 2, std::nullopt, 0},
    {"MatchesWithResolution", FileKind::Good, 2, 1, 0},
    {"OtherPlaten", FileKind::Good, 3, std::nullopt, -1132},
    {"OtherPlatenSameResolution", FileKind::Good, 3, 1, -1132},
    {"OtherResolution", FileKind::Good, 2, 4, -1131},
    // Both bytes differ: the resolution is reported first.
    {"OtherResolutionAndPlaten", FileKind::Good, 3, 4, -1131},
};

class TransferFileCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  std::string PathOf(FileKind kind) {
    std::vector<uint8_t> bytes = kGoodHeader;
    switch (kind) {
      case FileKind::Missing:
        return (folder_.Path() / "missing.zktr").string();
      case FileKind::Folder:
        return folder_.Path().string();
      // Nothing ever writes to this pipe, so a check that opened it with a plain blocking read
      // would hang the test instead of returning -1128.
      case FileKind::Fifo: {
        const auto path = folder_.Path() / "fifo.zktr";
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path.string();
      }
      case FileKind::Empty:
        bytes.clear();
        break;
      case FileKind::Short:
        // Leaves 15 of the 16 header bytes, the longest file that must still count as too short.
        bytes.pop_back();
        break;
      case FileKind::WrongStart:
        // Changes the 8 at the end of the first eight bytes to 9 and leaves the length, resolution
        // and platen right, so only the start of the header can cause the failure.
        bytes[7] = 9;
        break;
      case FileKind::Good:
        // Bytes after the header do not matter.
        bytes.insert(bytes.end(), {1, 2, 3});
        break;
    }
    return folder_.Write("file.zktr", bytes).string();
  }

  // GoogleTest builds a new fixture for each row, so the rows can reuse the same file names.
  TempFolder folder_;
};

TEST_P(TransferFileCheck, GivesItsCode) {
  const CheckCase& row = GetParam();
  EXPECT_EQ(CheckTransferFile(PathOf(row.kind), row.platen, row.resolution), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferFileCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransferHeaderRead, GivesTheFirstSixteenBytesOrWhyNot) {
  TempFolder folder;
  std::vector<uint8_t> bytes(20);
  // The bytes count up from 1 to 20, so none is zero and no two are equal; a buffer left unfilled
  // or shifted would fail the comparison below.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  const TransferHeaderRead read = ReadTransferHeader(folder.Write("long.bin", bytes).string());
  ASSERT_EQ(read.status, TransferHeaderRead::Status::kRead);
  EXPECT_TRUE(std::equal(read.bytes.begin(), read.bytes.end(), bytes.begin()));

  bytes.resize(15);
  EXPECT_EQ(ReadTransferHeader(folder.Write("short.bin", bytes).string()).status,
            TransferHeaderRead::Status::kShort);
  // An empty path and a folder must both be reported as not openable rather than as short files.
  EXPECT_EQ(ReadTransferHeader("").status, TransferHeaderRead::Status::kCannotOpen);
  EXPECT_EQ(ReadTransferHeader(folder.Path().string()).status, TransferHeaderRead::Status::kCannotOpen);
}

TEST(NamesFolder, OnlyAnExistingFolder) {
  TempFolder folder;
  EXPECT_TRUE(NamesFolder(folder.Path().string()));
  EXPECT_TRUE(NamesFolder(folder.Path().string() + "/"));
  EXPECT_FALSE(NamesFolder(folder.Write("file", {1}).string()));
  EXPECT_FALSE(NamesFolder((folder.Path() / "missing").string()));
  EXPECT_FALSE(NamesFolder(""));
}

}  // namespace
}  // namespace printoptions
