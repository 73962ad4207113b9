// The transfer file: what the writer makes of RGB bands, what the reader gives back as mask rows,
// and how the reader meets files that are cut short or corrupt.
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <memory>
#include <random>
#include <vector>

#include "Bytes.h"
#include "CaptureStreams.h"
#include "transfer/TransferReader.h"
#include "transfer/TransferWriter.h"

namespace imgproc::test {
namespace {

// The mask value of white pixels, which keep their ink. Rows made only of it get no records, and
// at the ends of a row it is stored as a count, not as bytes.
constexpr uint8_t kKeep = 255;

// RGB rows, padded to 4 bytes, whose gray values are the given mask rows (R = G = B).
std::vector<uint8_t> GrayRows(const std::vector<std::vector<uint8_t>>& masks, int width) {
  // Rounds the row up to 4 bytes: width 17 needs 51 and takes 52. With R = G = B = v the gray is
  // (3v + 6v + v) / 10 = v, so masks survive the conversion exactly.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  // Padding is filled with 0xEE, so a writer that took it for pixels would give wrong masks.
  std::vector<uint8_t> rgb(stride * masks.size(), 0xEE);
  for (size_t y = 0; y < masks.size(); ++y) {
    for (size_t x = 0; x < masks[y].size(); ++x) {
      for (size_t c = 0; c < 3; ++c) rgb[y * stride + 3 * x + c] = masks[y][x];
    }
  }
  return rgb;
}

// Ties a writer and a reader together in memory: Write turns masks into RGB and sends them through
// the TransferWriter, capture_ collects the records, and Reader opens a copy of them. OpenWriter
// must come before Write, which takes the width from the open transfer.
class TransferFile : public ::testing::Test {
 protected:
  void OpenWriter(int width, int byte1 = 0, int byte2 = 0) {
    ASSERT_EQ(TransferWriter::Open(&writer_, width, byte1, byte2, transfer_), 0);
  }
  int Write(const std::vector<std::vector<uint8_t>>& masks, int firstLine) {
    const std::vector<uint8_t> rgb = GrayRows(masks, transfer_->width());
    ZkBandInfo band{0, transfer_->width(), static_cast<int32_t>(masks.size())};
    return transfer_->WriteBand(rgb.data(), &band, firstLine);
  }
  const std::vector<uint8_t>& File() const { return capture_.streams[0]; }

  // A reader on bytes in memory; its code in *result.
  std::unique_ptr<TransferReader> Reader(const std::vector<uint8_t>& bytes, int* result) {
    // fmemopen reads the buffer in place and refuses size 0: an empty file is one byte already read.
    buffers_.push_back(bytes.empty() ? std::vector<uint8_t>{0} : bytes);
    // The stream works on the stored copy without owning it, so buffers_ keeps each copy until the
    // fixture ends.
    std::FILE* file = fmemopen(buffers_.back().data(), buffers_.back().size(), "r");
    if (bytes.empty()) std::fgetc(file);
    std::unique_ptr<TransferReader> reader;
    *result = TransferReader::Open(file, reader);
    return reader;
  }
  static std::vector<std::vector<uint8_t>> ReadRows(TransferReader& reader, int width, int firstLine,
                                                    int lines, int* result) {
    // Prefilled with 0x11, so a pixel the reader leaves unwritten does not look like one that
    // keeps its ink.
    std::vector<uint8_t> rows(static_cast<size_t>(width * lines), 0x11);
    *result = reader.ReadBand(width, firstLine, lines, rows.data());
    std::vector<std::vector<uint8_t>> out;
    for (int y = 0; y < lines; ++y) {
      out.emplace_back(rows.begin() + y * width, rows.begin() + (y + 1) * width);
    }
    return out;
  }

  CaptureStreams capture_;
  // Declared after capture_, whose address it holds, and before transfer_, which was opened on it;
  // members are destroyed in reverse, so each goes before what it points to.
  JobStreamWriter writer_{&capture_, &CaptureStreams::Callback, 0, false, false};
  std::unique_ptr<TransferWriter> transfer_;
  std::list<std::vector<uint8_t>> buffers_;
};

TEST_F(TransferFile, HeaderThenNothingForWhiteOrMissingPixels) {
  // Width 100 is 00 64 in the header; of 0x1234 only the low byte 34 is stored.
  OpenWriter(100, 0x1234, 0x56);
  EXPECT_EQ(ToHex(File()), "23 23 00 00 00 00 00 08 00 64 34 56 00 00 00 00");
  const size_t calls = capture_.calls.size();
  EXPECT_EQ(Write(std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(100, kKeep)), 0), 0);
  ZkBandInfo band{0, 100, 3};
  EXPECT_EQ(transfer_->WriteBand(nullptr, &band, 4), 0);
  // An unchanged call count shows that the callback was not even called with empty data.
  EXPECT_EQ(capture_.calls.size(), calls);
}

TEST_F(TransferFile, OneDarkPixelWritesItsLineAndOneRawByte) {
  OpenWriter(100);
  // Drops the file header so that the comparison starts at the line record.
  capture_.streams[0].clear();
  std::vector<uint8_t> row(100, kKeep);
  row[10] = 0;
  ASSERT_EQ(Write({row}, 3), 0);
  EXPECT_EQ(ToHex(File()), ToHex(Hex("23 23 00 56 00 00 00 08 00 03 00 00 00 00 00 00"
                                     "23 23 00 57 00 00 00 05 00 0A 00 59 00 00 00 00")));
}

TEST_F(TransferFile, GrayIsThreeRedSixGreenOneBlueTenths) {
  OpenWriter(2);
  capture_.streams[0].clear();
  const std::vector<uint8_t> rgb = {200, 100, 50, 10, 250, 0, 0, 0};  // one row: 6 bytes padded to 8
  ZkBandInfo band{0, 2, 1};
  ASSERT_EQ(transfer_->WriteBand(rgb.data(), &band, 0), 0);
  // (600 + 600 + 50) / 10 = 125, (30 + 1500) / 10 = 153
  EXPECT_EQ(ToHex(std::vector<uint8_t>(File().begin() + 28, File().begin() + 30)), "7D 99");
}

TEST_F(TransferFile, LinesFiveAndNineGiveTheirRowsAndEveryOtherRowKeepsInk) {
  OpenWriter(40);
  std::vector<std::vector<uint8_t>> masks(16, std::vector<uint8_t>(40, kKeep));
  for (size_t x = 3; x < 30; ++x) masks[5][x] = 7;  // run-length coded
  // Dark pixels at both ends leave nothing to cut, so the 255 values between them have to travel
  // in the data.
  masks[9][0] = 1;
  masks[9][39] = 2;
  ASSERT_EQ(Write(masks, 0), 0);
  int result = 1;
  auto reader = Reader(File(), &result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(reader->width(), 40);
  EXPECT_EQ(ReadRows(*reader, 40, 0, 16, &result), masks);
  EXPECT_EQ(result, 0);
  // Past the last record every row keeps its ink.
  EXPECT_EQ(ReadRows(*reader, 40, 16, 4, &result),
            std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(40, kKeep)));
  EXPECT_EQ(result, 0);
  // A width other than the file's is refused with -860; ReadRows still returns its row, filled or
  // not.
  EXPECT_EQ(ReadRows(*reader, 41, 20, 1, &result).size(), 1u);
  EXPECT_EQ(result, -860);
}

TEST_F(TransferFile, RandomMasksRoundTripBandByBand) {
  // The seed is fixed, so a failure repeats with the same masks.
  std::mt19937 random(99);
  for (int width : {1, 3, 17, 64, 301}) {
    // Assigning in place empties the captured streams but keeps the address that writer_ holds.
    capture_ = {};
    OpenWriter(width);
    std::vector<std::vector<uint8_t>> masks(50, std::vector<uint8_t>(static_cast<size_t>(width), kKeep));
    for (auto& row : masks) {
      if (random() % 3 == 0) continue;  // lines that keep all ink have no records
      for (size_t x = 0; x < row.size();) {
        // Spans of 1 to 20 pixels are either one repeated value or fresh values per pixel, which
        // mixes runs and literals within a line; a quarter of the chosen values are 255, to put
        // kept pixels inside the data too.
        const size_t span = 1 + random() % 20;
        const auto value = static_cast<uint8_t>(random() % 4 == 0 ? kKeep : random());
        const bool run = random() % 2 == 0;
        for (size_t k = 0; k < span && x < row.size(); ++k, ++x)
          row[x] = run ? value : static_cast<uint8_t>(random());
      }
    }
    for (int first = 0; first < 50; first += 10) {
      std::vector<std::vector<uint8_t>> band(masks.begin() + first, masks.begin() + first + 10);
      ASSERT_EQ(Write(band, first + 100), 0);
    }
    int result = 1;
    auto reader = Reader(File(), &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(ReadRows(*reader, width, 90, 10, &result),
              std::vector<std::vector<uint8_t>>(10, std::vector<uint8_t>(static_cast<size_t>(width), kKeep)));
    // Reading 7 lines at a time against bands written 10 at a time shows that band borders leave
    // no trace in the file; the last read is a single line.
    for (int first = 100; first < 150; first += 7) {
      const int lines = std::min(7, 150 - first);
      auto rows = ReadRows(*reader, width, first, lines, &result);
      ASSERT_EQ(result, 0);
      for (int y = 0; y < lines; ++y)
        ASSERT_EQ(rows[static_cast<size_t>(y)], masks[static_cast<size_t>(first - 100 + y)]);
    }
  }
}

TEST_F(TransferFile, WriterRefusesWhatTheFileCannotHold) {
  std::unique_ptr<TransferWriter> none;
  // Width and line number are stored in two bytes, so 65535 is the largest of either, and a width
  // of 0 is refused as well.
  EXPECT_EQ(TransferWriter::Open(&writer_, 0, 0, 0, none), -882);
  EXPECT_EQ(TransferWriter::Open(&writer_, 65536, 0, 0, none), -882);
  EXPECT_EQ(TransferWriter::Open(nullptr, 10, 0, 0, none), -871);
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(capture_.calls.empty());

  OpenWriter(4);
  const size_t calls = capture_.calls.size();
  std::vector<std::vector<uint8_t>> dark(10, std::vector<uint8_t>(4, 0));
  EXPECT_EQ(Write(dark, 65530), -882);  // lines 65530..65539: line 65536 does not fit
  EXPECT_EQ(Write(dark, -1), -882);
  EXPECT_EQ(capture_.calls.size(), calls);  // nothing of a refused band is written
  EXPECT_EQ(Write({dark[0]}, 65535), 0);
  ZkBandInfo band{0, 5, 1};
  // The band is checked even when there are no pixels, and a missing band gives the same code as a
  // wrong width.
  EXPECT_EQ(transfer_->WriteBand(nullptr, &band, 0), -875);
  EXPECT_EQ(transfer_->WriteBand(nullptr, nullptr, 0), -875);
}

TEST_F(TransferFile, WriteFailuresGiveTheRecordsCodes) {
  const std::pair<int, int> cases[] = {{0, -878}, {1, -879}, {2, -880}};  // failing call after the header
  for (const auto& [failing, expected] : cases) {
    // Also removes the failure rule of the previous case, so that OpenWriter can write its header.
    capture_ = {};
    OpenWriter(8);
    const size_t base = capture_.calls.size();
    // The rule is asked before the call is added to the list: with failing 1 it strikes when one
    // call after the header has been recorded. The failed call is then recorded as well, which
    // accounts for the + 1 below.
    capture_.failWhen = [&, failing = failing](const CapturedCall&) {
      return capture_.calls.size() == base + static_cast<size_t>(failing);
    };
    EXPECT_EQ(Write({std::vector<uint8_t>(8, 1), std::vector<uint8_t>(8, 2)}, 0), expected);
    EXPECT_EQ(capture_.calls.size(), base + static_cast<size_t>(failing) + 1);  // the band stops there
  }
}

// A valid file of width 8 with one line (line 2, left 1, right 1, 6 raw bytes) as the base of the
// corruption cases.
std::vector<uint8_t> ValidFile() {
  // Header at byte 0, line record at 16, data record at 32 with its length at 36, counts at 40 and
  // mask bytes from 44; the whole is 52 bytes, the last two padding. The corruption cases patch
  // and cut at these offsets.
  return Hex(
      "23 23 00 00 00 00 00 08 00 08 00 00 00 00 00 00"
      "23 23 00 56 00 00 00 08 00 02 00 00 00 00 00 00"
      "23 23 00 57 00 00 00 0A 00 01 00 01 10 20 30 40 50 60 00 00");
}

TEST_F(TransferFile, ReaderRefusesCorruptFilesWithoutTouchingMemoryOutsideItsBuffers) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    int open;
    int band;
  };
  // Overwrites bytes in place, so the file keeps its size and only the meaning of the patched
  // field changes.
  auto patched = [](size_t at, const std::string& hex) {
    std::vector<uint8_t> file = ValidFile();
    std::vector<uint8_t> bytes = Hex(hex);
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(at));
    return file;
  };
  auto cut = [](size_t size) {
    std::vector<uint8_t> file = ValidFile();
    file.resize(size);
    return file;
  };
  // Header faults show at opening, the others only when a band reaches the record. The cut line is
  // 8 - 1 - 1 = 6 pixels. Length 3 cannot hold the 4 count bytes, 0B would mean 7 mask bytes for 6
  // pixels, and counts 9 and 1 exceed the width. A length of 6 leaves two bytes, too few for raw
  // pixels, so they are decoded: F9 07 overruns the line, FE 07 leaves it short, and 05 announces
  // more literals than the one byte left.
  const Case cases[] = {
      {"valid", ValidFile(), 0, 0},
      {"empty file", {}, -852, 0},
      {"first record not a header", patched(0, "23 23 00 56"), -852, 0},
      {"header with another length", patched(4, "00 00 00 09"), -852, 0},
      {"header cut short", cut(10), -852, 0},
      {"line record of another code", patched(16, "23 23 00 57"), 0, -855},
      {"line record without its marks", patched(16, "24"), 0, -855},
      {"line record cut short", cut(24), 0, -855},
      {"data record of another code", patched(32, "23 23 00 58"), 0, -856},
      {"data record cut in its header", cut(40), 0, -856},
      {"data length below its counts", patched(36, "00 00 00 03"), 0, -856},
      {"data longer than the cut line", patched(36, "00 00 00 0B"), 0, -857},
      {"huge data length", patched(36, "FF FF FF FF"), 0, -857},
      {"counts beyond the width", patched(40, "00 09 00 01"), 0, -857},
      {"data cut short", cut(45), 0, -858},
      {"run-length data past the line", patched(36, "00 00 00 06 00 01 00 01 F9 07"), 0, -859},
      {"run-length data short of the line", patched(36, "00 00 00 06 00 01 00 01 FE 07"), 0, -859},
      {"literal reading past the data", patched(36, "00 00 00 06 00 01 00 01 05 07"), 0, -859},
      {"file without its last padding", cut(50), 0, 0},
  };
  for (const auto& c : cases) {
    int result = 1;
    auto reader = Reader(c.file, &result);
    EXPECT_EQ(result, c.open) << c.name;
    if (result != 0) {
      // A failed opening must leave no half-made reader behind.
      EXPECT_EQ(reader, nullptr) << c.name;
      continue;
    }
    auto rows = ReadRows(*reader, 8, 0, 4, &result);
    EXPECT_EQ(result, c.band) << c.name;
    if (c.band == 0) {
      // One kept pixel on each side comes from the counts, the six between from the raw bytes.
      EXPECT_EQ(ToHex(rows[2]), "FF 10 20 30 40 50 60 FF") << c.name;
      EXPECT_EQ(ToHex(rows[3]), "FF FF FF FF FF FF FF FF") << c.name;
    } else {
      ReadRows(*reader, 8, 4, 1, &result);  // a reader that met an error keeps its code
      EXPECT_EQ(result, c.band) << c.name;
    }
  }
}

TEST_F(TransferFile, ReaderOpenOfAMissingFile) {
  std::unique_ptr<TransferReader> reader;
  // Opening by path reports -851 when no file can be opened, apart from the -852 of a file that
  // opens but has no valid header.
  EXPECT_EQ(TransferReader::Open("/nonexistent/transfer.zktr", reader), -851);
  EXPECT_EQ(TransferReader::Open("", reader), -851);
}

}  // namespace
}  // namespace imgproc::test
