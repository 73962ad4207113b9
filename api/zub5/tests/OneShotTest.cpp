// Printing in one call on the stand-in and the recording spooler: print-data files sent in blocks,
// bitmaps placed on the platen, and PNG files in one pass or, with alpha, a mask pass into a layer
// file and a colour pass with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneShotPrinting.h"
#include "RecordingSpooler.h"
#include "StandInJob.h"
#include "frame/BitmapView.h"

namespace {

using namespace zub5_test;
using test_support::SpoolerStep;

class Zub5OneShot : public ::testing::Test {
 protected:
  std::string WriteData(const std::string& name, size_t size) const {
    // The file lands next to the printer's own files, and a second call with the same name
    // replaces the first content, since an ofstream opened this way truncates.
    const std::filesystem::path path = printer_.Folder() / name;
    Bytes bytes(size);
    // Taken to eight bits the values run 0, 7, 14 up to 252 at i = 36 and go on with 3 at i = 37,
    // so a dropped or shifted byte shows when the port file is compared with the input.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }
  // Widens byte by byte, one UTF-16 unit per char. That is right for ASCII paths only; a
  // multi-byte UTF-8 character would come out as several wrong units.
  static std::u16string U16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

  LocalPrinter printer_;
  AttachedStandIn standIn_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(Zub5OneShot, PrintDataSendsTheFileInBlocksOf1024) {
  struct DataCase {
    const char* name;
    size_t size;
    // The spooler step that is made to fail in this row; None lets the whole job through.
    SpoolerStep refused;
    int32_t expected;
    // Sizes of the writes the spooler logged, in order. Rows refused before the first block expect
    // an empty list.
    std::vector<size_t> writes;
  };
  // The size rows cover no block at all, an exact multiple and a remainder: 2500 is 1024 + 1024 +
  // 452, while 2048 must not end in an extra write of 0 bytes. In the refused rows each step has
  // its own code. The refused block belongs to a file of two blocks, yet one write is logged, so
  // sending stops at the refusal.
  const std::vector<DataCase> cases = {
      {"empty", 0, SpoolerStep::None, 0, {}},
      {"2048 bytes", 2048, SpoolerStep::None, 0, {1024, 1024}},
      {"2500 bytes", 2500, SpoolerStep::None, 0, {1024, 1024, 452}},
      {"document refused", 10, SpoolerStep::StartDocument, ZUB5_E_DATA_DOCUMENT, {}},
      {"page refused", 10, SpoolerStep::StartPage, ZUB5_E_DATA_PAGE, {}},
      {"block refused", 2048, SpoolerStep::Write, ZUB5_E_DATA_WRITE, {1024}},
      {"page end refused", 10, SpoolerStep::EndPage, ZUB5_E_DATA_END_PAGE, {10}},
      {"document end refused", 10, SpoolerStep::EndDocument, ZUB5_E_DATA_END_DOCUMENT, {10}},
  };
  for (const DataCase& c : cases) {
    // An earlier row has left its output at the port. Without the removal, the check that a
    // cancelled job delivers no file would find that one.
    std::filesystem::remove(printer_.Port());
    spooler_.log.Clear();
    spooler_.log.Refuse(c.refused);
    const std::string path = WriteData("job.prn", c.size);
    EXPECT_EQ(zub5::PrintData(u"Zub", U16(path), spooler_), c.expected) << c.name;
    // The log takes the name even when the spooler refuses the document, so the single entry holds
    // for every row. ASSERT guards the index on the next line.
    ASSERT_EQ(spooler_.log.documents.size(), 1u) << c.name;
    EXPECT_EQ(spooler_.log.documents[0], path) << c.name;
    EXPECT_EQ(spooler_.log.writes, c.writes) << c.name;
    // The printer must be closed on each way out, whichever step was refused.
    EXPECT_EQ(spooler_.log.openPrinters, 0) << c.name;
    if (c.expected == 0) {
      EXPECT_EQ(spooler_.log.ended, 1) << c.name;
      EXPECT_EQ(ReadBytes(printer_.Port()), ReadBytes(path)) << c.name;
    } else if (c.refused == SpoolerStep::Write) {
      EXPECT_EQ(spooler_.log.aborted, 1) << c.name << ": a cut document is cancelled";
      EXPECT_FALSE(std::filesystem::exists(printer_.Port())) << c.name;
    }
  }
}

TEST_F(Zub5OneShot, PrintDataRefusesWhatItCannotSend) {
  // A readable file, so that in the call for the unknown printer the printer is the only thing
  // wrong.
  const std::string data = WriteData("job.prn", 100);
  EXPECT_EQ(zub5::PrintData(u"Zub", U16((printer_.Folder() / "missing.prn").string()), spooler_),
            ZUB5_E_DATA_FILE);
  // A folder gives the same code as a missing file.
  EXPECT_EQ(zub5::PrintData(u"Zub", U16(printer_.Folder().string()), spooler_), ZUB5_E_DATA_FILE);
  EXPECT_TRUE(spooler_.log.documents.empty()) << "the file is opened before the printer";
  EXPECT_EQ(zub5::PrintData(u"Nobody", U16(data), spooler_), ZUB5_E_DATA_PRINTER);
  EXPECT_EQ(spooler_.log.openPrinters, 0);
}

TEST_F(Zub5OneShot, PrintDataReachesTheSimulatorsRawListener) {
  // This test goes through the exported function, which takes no spooler, to a printer on the
  // network. The 2048 bytes are two blocks on the sending side and must arrive as one job.
  NetPrinter net(printer_);
  ASSERT_TRUE(net.Started());
  const std::string data = WriteData("job.prn", 2048);
  ASSERT_EQ(Zub5PrintData(u"Net", U16(data).c_str()), 0);
  const std::vector<Bytes> jobs = net.RawJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0], ReadBytes(data));
}

// A 24-bit bitmap of one colour, `width` x `height`.
struct SolidBitmap {
  DuviduBitmap bitmap{};
  Bytes pixels;
  SolidBitmap(int width, int height) {
    bitmap.header.biSize = 40;
    bitmap.header.biWidth = width;
    bitmap.header.biHeight = height;
    bitmap.header.biPlanes = 1;
    bitmap.header.biBitCount = 24;
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16,
    // while a width of 8 gives 24 and needs no padding.
    pixels.assign(static_cast<size_t>((width * 3 + 3) & ~3) * static_cast<size_t>(height), 0x40);
    // Points into this object's own vector. The object must outlive any view of it, and a copy
    // would still point at the pixels of the original.
    bitmap.pixels = pixels.data();
  }
};

// One expected band: its first platen line, its number of lines, and whether it was sent without
// pixels.
struct Line {
  int32_t first, lines;
  bool blank;
};

TEST_F(Zub5OneShot, PrintBitmapBandsRunWithinThePlaten) {
  struct PlaceCase {
    const char* name;
    Zub5Placement placement;
    std::vector<Line> bands;
  };
  const std::vector<PlaceCase> cases = {
      // The bottom line itself is not printed.
      {"a negative top starts at line 0", {0, -100, 99, 199}, {{0, 199, false}}},
      {"a bottom past the platen stops at its last line",
       {10, 4500, 99, 5000},
       {{0, 4500, true}, {4500, 300, false}}},
      {"bands of 600 lines", {0, 0, 99, 1299}, {{0, 600, false}, {600, 600, false}, {1200, 99, false}}},
      {"wholly below the platen", {0, 5000, 99, 5100}, {}},
  };
  // The source has 8 lines in every row of the table, so the band sizes follow from the placement
  // and not from the bitmap.
  const SolidBitmap bitmap(8, 8);
  for (const PlaceCase& c : cases) {
    standIn_.Control().Reset();
    spooler_.log.Clear();
    EXPECT_EQ(zub5::PrintBitmap(u"Zub", SmallPlatenOption(),
                                {c.placement.left, c.placement.top, c.placement.right, c.placement.bottom},
                                apiframe::ViewOf(&bitmap.bitmap), spooler_),
              0)
        << c.name;
    const auto bands = standIn_.Entries({"ZkImgProcess"});
    // ASSERT, because the loop below indexes both lists by the same counter.
    ASSERT_EQ(bands.size(), c.bands.size()) << c.name;
    for (size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i]["firstLine"], c.bands[i].first) << c.name << " " << i;
      EXPECT_EQ(bands[i]["lineCount"], c.bands[i].lines) << c.name << " " << i;
      EXPECT_EQ(bands[i]["null"], c.bands[i].blank) << c.name << " " << i;
    }
    // This also holds for the placement wholly below the platen: no band is sent, but the page and
    // the document are still ended and the call returns 0.
    EXPECT_EQ(standIn_.Entries({"ZkEndPage"}).size(), 1u) << c.name;
    EXPECT_EQ(spooler_.log.ended, 1) << c.name;
  }
}

TEST_F(Zub5OneShot, PrintBitmapReportsTheCloseAndRefusesNoBitmap) {
  const SolidBitmap bitmap(8, 8);
  // With the spooler accepting everything, the library's own close code comes back unchanged.
  standIn_.Control().SetFault("CloseZkImgProcessParam", -20);
  EXPECT_EQ(zub5::PrintBitmap(u"Zub", SmallPlatenOption(), {0, 0, 99, 99}, apiframe::ViewOf(&bitmap.bitmap),
                              spooler_),
            -20);
  // The fault is still set, but both calls give codes of their own and not -20. A null bitmap is
  // passed to the export, which takes a pointer where the inner function takes a view.
  EXPECT_EQ(Zub5PrintBitmap(u"Zub", SmallPlatenOption(), {0, 0, 99, 99}, nullptr), ZUB5_E_BITMAP_NONE);
  EXPECT_EQ(Zub5PrintBitmap(u"Nobody", SmallPlatenOption(), {0, 0, 99, 99}, &bitmap.bitmap),
            ZUB5_E_OPEN_NO_PRINTER);
}

// A PNG of `channels` (1, 3 or 4) of kWidth x `height` pixels: the left half pure white, the right
// half a colour; in the alpha picture the right half is transparent.
std::string WritePng(const std::filesystem::path& path, int channels, int height) {
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool white = x < kWidth / 2;
      // Stored blue first, so the coloured half is red 200, green 90, blue 30. One channel keeps
      // the first byte only (255 or 30), three drop the alpha, and four make the coloured half
      // transparent.
      const uint8_t bgra[4] = {uint8_t(white ? 255 : 30), uint8_t(white ? 255 : 90),
                               uint8_t(white ? 255 : 200), uint8_t(white ? 255 : 0)};
      if (channels == 1) {
        pixels.push_back(bgra[0]);
      } else {
        pixels.insert(pixels.end(), bgra, bgra + channels);
      }
    }
  }
  // EXPECT and not ASSERT: a fatal assertion returns without a value and does not compile in a
  // function that returns a string.
  EXPECT_TRUE(WritePngPixels(path, kWidth, height, channels, pixels));
  return path.string();
}

TEST_F(Zub5OneShot, PrintFileWithTheWhiteFlag) {
  const std::string colour = WritePng(printer_.Folder() / "colour.png", 3, 20);
  // The placement matches the picture's size, so pixels can be compared one to one. The right edge
  // kWidth - 1 is printed, giving kWidth pixels a line, while bottom 19 is left out, giving 19
  // lines.
  ASSERT_EQ(zub5::PrintFile(u"Zub", SmallPlatenOption(), {0, 0, kWidth - 1, 19}, U16(colour), 1, spooler_),
            0);
  // The band the stand-in saw (lines 0 to 18: the bottom line is not printed): pure white as 254
  // grey, the colour as it was, in RGB order.
  Bytes expected;
  for (int y = 0; y < 19; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool white = x < kWidth / 2;
      // The reverse of the order WritePng stores, with 254 in place of 255 in the white half.
      const uint8_t rgb[3] = {uint8_t(white ? 254 : 200), uint8_t(white ? 254 : 90),
                              uint8_t(white ? 254 : 30)};
      expected.insert(expected.end(), rgb, rgb + 3);
    }
  }
  const auto bands = standIn_.Entries({"ZkImgProcess"});
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0]["lineCount"], 19);
  EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(expected.data(), expected.size()));

  const std::string grey = WritePng(printer_.Folder() / "grey.png", 1, 20);
  // The same grey file is refused with the white flag and printed without it, so the refusal comes
  // from the flag and not from the picture.
  EXPECT_EQ(zub5::PrintFile(u"Zub", SmallPlatenOption(), {0, 0, kWidth - 1, 19}, U16(grey), 1, spooler_),
            ZUB5_E_FILE_NO_WHITE_REPLACEMENT);
  EXPECT_EQ(zub5::PrintFile(u"Zub", SmallPlatenOption(), {0, 0, kWidth - 1, 19}, U16(grey), 0, spooler_), 0);
  // No such file is written here, and the answer is still the code for a file that is not a PNG.
  EXPECT_EQ(zub5::PrintFile(u"Zub", SmallPlatenOption(), {0, 0, 99, 99},
                            U16(printer_.Folder().string() + "/x.bmp"), 0, spooler_),
            ZUB5_E_FILE_NOT_PNG);
}

TEST_F(Zub5OneShot, AnAlphaPngPrintsThroughOneLayerFile) {
  const std::string alpha = WritePng(printer_.Folder() / "alpha.png", 4, 20);
  const test_support::ScratchFolder temporary;
  // Gives the temporary folder a place of its own, so the check for leftover files sees this
  // test's files only. Declared after the folder, it is destroyed before it.
  const ScopedVariable temporaryVariable("TMPDIR", temporary.Path().string());
  struct LayerCase {
    const char* name;
    bool outputFile;
  };
  for (const LayerCase& c :
       {LayerCase{"beside the output file", true}, LayerCase{"in the temporary folder", false}}) {
    standIn_.Control().Reset();
    Zub5PrintOption option = SmallPlatenOption();
    const std::filesystem::path output = printer_.Folder() / "out.prn";
    if (c.outputFile) std::snprintf(option.szFileName, sizeof option.szFileName, "%s", output.c_str());
    // The layer file goes beside the output file when the option names one, and otherwise into the
    // temporary folder.
    const std::filesystem::path layerFolder = c.outputFile ? printer_.Folder() : temporary.Path();
    ASSERT_EQ(zub5::PrintFile(u"Zub", option, {0, 0, kWidth - 1, 19}, U16(alpha), 0, spooler_), 0) << c.name;
    const auto opens = standIn_.Entries({"OpenZkImgProcessParam"});
    // One open for the mask pass, then one for the colour pass, which is why the colour pass is
    // read at index 1.
    ASSERT_EQ(opens.size(), 2u) << c.name;
    // The colour pass read the layer file the mask pass wrote.
    const std::string layer = opens[1].value("transferFile", "");
    EXPECT_EQ(std::filesystem::path(layer).parent_path(), layerFolder) << c.name;
    EXPECT_TRUE(std::filesystem::path(layer).filename().string().starts_with("QVA")) << c.name;
    // The default -1 makes a missing entry fail the comparison instead of passing as 0.
    EXPECT_EQ(opens[1].value("transferOpen", -1), 0) << c.name;
    EXPECT_EQ(standIn_.Entries({"OpenZkMakeTransFileParam"}).size(), 1u) << c.name;
    EXPECT_FALSE(std::filesystem::exists(layer)) << c.name;
    EXPECT_TRUE(TempFilesIn(layerFolder).empty()) << c.name;
    EXPECT_EQ(std::filesystem::exists(output), c.outputFile) << c.name;
    // Otherwise the second row, which names no output file, would find the output of the first.
    std::filesystem::remove(output);
  }
}

TEST_F(Zub5OneShot, AFailedColourPassLeavesNoLayerFile) {
  const std::string alpha = WritePng(printer_.Folder() / "alpha.png", 4, 20);
  Zub5PrintOption option = SmallPlatenOption();
  std::snprintf(option.szFileName, sizeof option.szFileName, "%s", (printer_.Folder() / "out.prn").c_str());
  // Of the two values given for the fault, the print call must hand back -24.
  standIn_.Control().SetFault("OpenZkImgProcessParam", -1, -24, 1);
  EXPECT_EQ(zub5::PrintFile(u"Zub", option, {0, 0, kWidth - 1, 19}, U16(alpha), 0, spooler_), -24);
  // Covers both the layer file and any temporary output, since with an output file named both
  // would lie in this folder.
  EXPECT_TRUE(TempFilesIn(printer_.Folder()).empty());
  EXPECT_EQ(standIn_.Control().OpenContexts(), 0);
}

}  // namespace
