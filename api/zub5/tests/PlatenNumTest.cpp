// The platen count from the driver directory's Zub5.zkpi and the tools key's "PlatenMode", and the
// table file the build writes into its own driver directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "PlatenCount.h"
#include "Zub5TestSetup.h"

namespace {

using zub5_test::Zub5Setup;

// Feeds one platen table and one platen mode at a time to the platen count and compares the
// result, both directly and through the export. Each row gets a fresh setup, into which the table
// file and the mode value are written only if the row has them. The later tests replace the table
// by things that must not be read, and then point the driver directory at the one the build made.
struct PlatenCase {
  const char* name;
  std::optional<std::string> table;                   // none: no file
  std::optional<platform::RegistryValue> platenMode;  // none: no value
  int32_t expected;
};

// Registry bytes are stored lowest first: 1 becomes 1, 0, 0, 0.
platform::RegistryValue Dword(uint32_t value) {
  return {platform::RegistryType::Dword,
          {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)}};
}

TEST(Zub5GetPlatenNum, ReadsTheTableAndThePlatenMode) {
  // With mode 1 or 3 the table's number counts in full; with 0, 2 or no mode it is one less, so 4
  // gives 3 and a table without a key gives -1. A missing file gives 0 with no deduction. A binary
  // value of 4 bytes works like a Dword, while 8 bytes count as no mode. Numbers out of range stop
  // at the int32 limits, and the deduction does not wrap below INT32_MIN.
  const std::vector<PlatenCase> cases = {
      {"no file", std::nullopt, Dword(1), 0},
      {"no file, no mode", std::nullopt, std::nullopt, 0},
      {"four, mode 1", "Zub-5 platens\nNum:4\n200,14x16\n", Dword(1), 4},
      {"four, mode 3", "Num:4\n", Dword(3), 4},
      {"four, mode 0", "Zub-5 platens\nNum:4\n", Dword(0), 3},
      {"four, mode 2", "Num:4\n", Dword(2), 3},
      {"four, no mode", "Zub-5 platens\nNum:4\n", std::nullopt, 3},
      {"four, an 8-byte mode", "Num:4\n",
       platform::RegistryValue{platform::RegistryType::Qword, {1, 0, 0, 0, 0, 0, 0, 0}}, 3},
      {"four, a binary mode of 4 bytes", "Num:4\n",
       platform::RegistryValue{platform::RegistryType::Binary, {1, 0, 0, 0}}, 4},
      {"blanks before the key", "  Num:4\n", Dword(1), 0},
      {"no key line, mode 0", "Zub-5 platens\n200,14x16\n", Dword(0), -1},
      {"blanks after the key", "Num:   4\n", Dword(1), 4},
      {"number on the next line", "title\nNum:\n7\n", Dword(1), 7},
      {"Windows line ends", "title\r\nNum:5\r\n", Dword(1), 5},
      {"the first key line counts", "Num:2\nNum:4\n", Dword(1), 2},
      {"key inside a line", "xNum:4\n", Dword(1), 0},
      {"a signed number", "Num:+6\n", Dword(1), 6},
      {"five bytes, no line end", "Num:4", Dword(1), 4},
      {"key at the very end", "title\nNum:", Dword(1), 0},
      {"huge number", "Num:99999999999\n", Dword(1), INT32_MAX},
      {"huge number, mode 0", "Num:99999999999\n", Dword(0), INT32_MAX - 1},
      {"huge negative number", "Num:-99999999999\n", Dword(1), INT32_MIN},
      {"huge negative number, mode 0", "Num:-99999999999\n", Dword(0), INT32_MIN},
      {"empty file, mode 1", "", Dword(1), 0},
  };
  for (const PlatenCase& c : cases) {
    const Zub5Setup setup;
    // Tests whether a table is present, not whether it has text: the empty string still writes an
    // empty file.
    if (c.table) setup.WritePlatenTable(*c.table);
    if (c.platenMode) setup.SetPlatenMode(*c.platenMode);
    EXPECT_EQ(zub5::GetPlatenNum(), c.expected) << c.name;
    EXPECT_EQ(Zub5GetPlatenNum(), c.expected) << c.name << " through the export";
  }
}

TEST(Zub5GetPlatenNum, OnlyABoundedRegularFileIsRead) {
  const Zub5Setup setup;
  // With the mode on there is no deduction, so a result of 0 means that no number was taken from
  // the file.
  setup.SetPlatenMode(1);
  // A FIFO without a writer would hold a blocking reader forever.
  ASSERT_EQ(::mkfifo(setup.PlatenTablePath().c_str(), 0600), 0);
  EXPECT_EQ(zub5::GetPlatenNum(), 0);
  std::filesystem::remove(setup.PlatenTablePath());

  // The path must be free again before the next kind of entry can be created there.
  std::filesystem::create_directory(setup.PlatenTablePath());
  EXPECT_EQ(zub5::GetPlatenNum(), 0);
  std::filesystem::remove(setup.PlatenTablePath());

  setup.WritePlatenTable("Num:4\n");
  // Growing the file leaves its first line intact, yet one byte over the cap refuses the whole
  // file. At exactly the cap the same line is read and gives 4.
  std::filesystem::resize_file(setup.PlatenTablePath(), zub5::kPlatenTableFileCap + 1);
  EXPECT_EQ(zub5::GetPlatenNum(), 0);
  std::filesystem::resize_file(setup.PlatenTablePath(), zub5::kPlatenTableFileCap);
  EXPECT_EQ(zub5::GetPlatenNum(), 4);
}

TEST(Zub5GetPlatenNum, TheBuildsDriverDirectoryOffersThreeOrFour) {
  const Zub5Setup setup;
  // Overrides the driver directory only; the platen mode still comes from the setup. Declared
  // after the setup, it is destroyed first.
  const zub5_test::ScopedVariable driver("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR);
  EXPECT_EQ(zub5::GetPlatenNum(), 3);
  setup.SetPlatenMode(1);
  EXPECT_EQ(zub5::GetPlatenNum(), 4);
}

}  // namespace
