// The Vok2 editing exports on files: the Vok2 rules reach the shared bodies through the exports,
// and a null or unopenable path gives the export's open code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "PrintFileBuilder.h"
#include "Vok2Api.h"

namespace {

using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;

// A two-page job of ink set 20: a white page, then a colour page.
std::vector<uint8_t> TwoPageJob() {
  PrintFileBuilder job;
  job.Start({.inkSet = 20, .pages = 2, .images = 2}).Platen(8400, 9600).DriverSettings2(1);
  job.DriverSettingsRecord(printfile::test::DriverSettings().Set(15, 5)).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  // The white page has to come first: the two entries differ in their colour and white flags, and
  // the raster code below is picked from the white flag.
  for (const GraphicsStart page : {GraphicsStart{.color = 0, .white = 1, .depth = 4}, GraphicsStart{.color = 1}}) {
    job.GraphicsStartRecord(page).Compress(0).Lf(10);
    job.RasterRaw(page.white != 0 ? printfile::test::kCodeRasterW1 : printfile::test::kCodeRasterC, {3});
    job.GraphicsEnd(10);
    entries.push_back(printfile::test::PageTableEntry(page, 100, 10, 1));
  }
  // Taken before the page table is appended, so the difference passed to End is the table's own
  // byte length. PageTable runs before End's arguments are evaluated.
  const size_t closing = job.bytes.size();
  job.PageTable(entries).End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  return job.bytes;
}

// Widens byte by byte, which equals UTF-16 only for ASCII, so the scratch folder's path has to be
// ASCII.
std::u16string Wide(const std::filesystem::path& path) {
  const std::string text = path.string();
  return std::u16string(text.begin(), text.end());
}

class Vok2EditorExports : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test reads it.
    std::ofstream(folder_.Path() / "in.prn", std::ios::binary)
        .write(reinterpret_cast<const char*>(TwoPageJob().data()), static_cast<std::streamsize>(TwoPageJob().size()));
  }
  std::u16string In() const { return Wide(folder_.Path() / "in.prn"); }
  std::u16string Out(const char* name) const { return Wide(folder_.Path() / name); }
  std::filesystem::path PathOf(const char* name) const { return folder_.Path() / name; }

  test_support::ScratchFolder folder_;
};

// Covers an export with two outputs and two with one output; both files of the separation must be
// padded.
TEST_F(Vok2EditorExports, OutputsEndOnAMultipleOf2048) {
  ASSERT_EQ(Vok2SeparateData(In().c_str(), Out("white").c_str(), Out("colour").c_str()), 0);
  ASSERT_EQ(Vok2ReversalData(In().c_str(), Out("reversed").c_str(), 9), 0);
  ASSERT_EQ(Vok2ModifyDivide2(In().c_str(), Out("divided").c_str(), 3, 4), 0);
  for (const char* name : {"white", "colour", "reversed", "divided"}) {
    SCOPED_TRACE(name);
    const uintmax_t size = std::filesystem::file_size(PathOf(name));
    EXPECT_EQ(size % 2048, 0u);
  }
}

// The last digit tells which path failed. With two inputs, 1 and 2 are the inputs and 3 the
// output; with one input, 2 is the output.
TEST_F(Vok2EditorExports, OpenFailuresGiveEachExportsCode) {
  // Only a name: nothing creates this file, so opening it as an input fails.
  const std::u16string missing = Out("missing");
  EXPECT_EQ(Vok2MergeData(missing.c_str(), In().c_str(), Out("o").c_str()), -2801);
  EXPECT_EQ(Vok2StackData(In().c_str(), nullptr, 1, Out("o").c_str()), -2802);
  // The parent folders do not exist, so the output cannot be created even though both inputs open.
  EXPECT_EQ(Vok2StackData_MMB(In().c_str(), In().c_str(), 1, 0, Out("no/such/folder").c_str()), -2803);
  EXPECT_EQ(Vok2SeparateData(nullptr, Out("a").c_str(), Out("b").c_str()), -2901);
  EXPECT_EQ(Vok2ReversalData(In().c_str(), nullptr, 1), -3402);
  EXPECT_EQ(Vok2ModifyDivide2(missing.c_str(), Out("o").c_str(), 1, 2), -3001);
  EXPECT_EQ(Vok2PolyEData(In().c_str(), Out("no/such/folder").c_str(), 1), -3102);
  // Both paths are usable here; it is the argument 5 that is refused, with the family's code
  // ending in 00.
  EXPECT_EQ(Vok2PolyEData(In().c_str(), Out("o").c_str(), 5), -3100);
  // Several failing calls above named this output, and none may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(PathOf("o")));
}

}  // namespace
