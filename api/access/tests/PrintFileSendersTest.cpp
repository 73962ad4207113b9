// The senders of ready-made printer data, through a local-spooler printer whose port is a file:
// a print file unchanged, a print file with the frames inserted (each case compared with a plain
// model of the stream), and a test-print job carried as raw data of type "ZKP".
#include "access/PrintFileSenders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "PrintFileModel.h"
#include "RecordingSpooler.h"
#include "access/JobFrames.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"
#include "ui_modules/PictureModule.h"

namespace {

using printeraccess_test::MaskedHostMemory;
using printeraccess_test::Model;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using printeraccess::FrameList;

// By default a block is 40960 bytes and a unit 10240, so the files of 4 * kUnit below fill exactly
// one block.
constexpr size_t kBlock = printeraccess::kPrintFileBlockSize;
constexpr uint64_t kUnit = printeraccess::kPrintFileTailUnit;

// A missing file reads as an empty vector, the same as an empty one, so tests that expect no
// output ask for the file's existence instead.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Opening truncates an older file, so the cases can share one path, and the stream is closed on
// return, before a sender opens the file.
void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::u16string U16(const fs::path& path) { return platform::Utf8ToUtf16Lossy(path.string()); }

// Non-zero bytes that never form a record head.
Bytes Filler(size_t size) {
  Bytes bytes(size);
  // The values run from 1 to 200, and a record head needs a zero as its third byte, so none can
  // arise by chance. The i / 251 term shifts the pattern; without it the bytes would repeat every
  // 200, and data moved by such a distance would go unnoticed.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(1 + (i * 13 + i / 251) % 200);
  return bytes;
}

// Puts a record head of code 0x22 with the payload length byte at `at`.
void PutJobNameRecord(Bytes& file, size_t at, uint8_t length) {
  const uint8_t head[8] = {'#', '#', 0, 0x22, 0, 0, 0, length};
  // Writes the head only, cut at the file's end; the payload stays filler. The model rounds the
  // length up to a multiple of 4, so 13 counts as 16.
  for (size_t i = 0; i < 8 && at + i < file.size(); ++i) file[at + i] = head[i];
}

// The order of the frames is part of the expected stream. The path goes into the first frame, so
// it must be the one given to the sender. The host frame holds the available memory, so two calls
// can differ and results are compared through MaskedHostMemory.
FrameList FramesFor(const fs::path& path, uint8_t option) {
  FrameList frames;
  printeraccess::AppendFileNameFrame(frames, U16(path));
  printeraccess::AppendHostInfoFrame(frames);
  printeraccess::AppendOptionFrame(frames, option);
  return frames;
}

class PrintFileSenders : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = config_.Path() / "port.out";
    config_.WriteFile("printers.conf", "[File printer]\ndriver = Quorvel Vok pro\nport = " + port_.string() + "\n");
  }

  // What the printer's port received since the last call.
  Bytes Delivered() {
    // Reading also removes the file, so each case starts without a port file and cannot pass on
    // the output of the one before.
    Bytes bytes = ReadFile(port_);
    fs::remove(port_);
    return bytes;
  }

  platform::TestConfigDirectory config_;
  platform::LocalSpooler spooler_;
  fs::path port_;
};

TEST_F(PrintFileSenders, SendPrintFileEqualsTheModelForEachShapeOfFile) {
  struct Case {
    const char* name;
    Bytes file;
    uint8_t option = 7;
  };
  std::vector<Case> cases;
  {
    Bytes file = Filler(50000);
    PutJobNameRecord(file, 64, 13);
    cases.push_back({"a 0x22 record near the start", file});
    cases.push_back({"the same with option 0", file, 0});
  }
  cases.push_back({"no record, a multiple of 10240", Filler(2 * kUnit)});
  cases.push_back({"no record, another length", Filler(15000)});
  {
    Bytes file = Filler(4 * kUnit);
    PutJobNameRecord(file, 100, 20);
    // The frames push as many bytes past the file's length as they are long themselves. Those
    // bytes are all zeros only while the frames total at most 1000 bytes; longer ones would turn
    // this into the data case.
    std::fill(file.end() - 1000, file.end(), 0);
    cases.push_back({"10240 x 4 bytes, the pushed-out tail zeros", file});
  }
  {
    Bytes file = Filler(4 * kUnit);
    PutJobNameRecord(file, 100, 20);
    cases.push_back({"10240 x 4 bytes, the pushed-out tail data", file});
  }
  {
    Bytes file = Filler(60000);
    // The record is at 40860, so the insertion point is 40860 + 8 + 4 = 40872, still 88 bytes
    // before the block's end.
    PutJobNameRecord(file, kBlock - 100, 4);
    cases.push_back({"insertion point in the last bytes of a block", file});
  }
  {
    Bytes file = Filler(60000);
    // The head at 40940 is whole in the first block, but the insertion point 40940 + 8 + 200 =
    // 41148 lies 188 bytes into the second.
    PutJobNameRecord(file, kBlock - 20, 200);
    cases.push_back({"insertion point in the next block", file});
  }
  {
    Bytes file = Filler(30000);
    // The head fits, ending at 29996, while its length points to 30196 in a file of 30000 bytes.
    // The frames then go behind the last byte.
    PutJobNameRecord(file, 30000 - 12, 200);
    cases.push_back({"insertion point beyond the file's end", file});
  }
  {
    Bytes file = Filler(60000);
    // Only the two "#" are in the first block. Neither block holds the whole head, so the file
    // counts as one without a record.
    PutJobNameRecord(file, kBlock - 2, 8);
    cases.push_back({"a record split between blocks", file});
  }
  {
    Bytes file = Filler(60000);
    // Here the code 0x22 is still inside the first block but the length byte, the eighth of the
    // head, is not, so this record must not count either.
    PutJobNameRecord(file, kBlock - 5, 8);
    cases.push_back({"a record head cut by the block's end", file});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = config_.Path() / "adjust.zkp";
    WriteFile(path, c.file);
    ASSERT_EQ(printeraccess::SendPrintFile(u"File printer", U16(path), c.option, spooler_), 0);
    const Bytes sent = Delivered();
    const Bytes expected = Model(c.file, FramesFor(path, c.option));
    EXPECT_EQ(sent.size() % kUnit, 0u);
    EXPECT_EQ(sent.size(), expected.size());
    const Bytes a = MaskedHostMemory(sent);
    const Bytes b = MaskedHostMemory(expected);
    // The four-iterator form copes with different lengths, but it also reaches a.end() when the
    // sent bytes are a mere prefix of the expected ones. The size check above closes that gap.
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    EXPECT_TRUE(differ.first == a.end()) << "first difference at " << (differ.first - a.begin());
  }
}

// Checks the model itself without any sender, against positions worked out by hand, since the test
// above is only as good as the model.
TEST_F(PrintFileSenders, TheModelPlacesTheFramesBehindTheRecord) {
  Bytes file = Filler(50000);
  PutJobNameRecord(file, 64, 13);
  const FrameList frames = FramesFor("x.zkp", 7);
  const FrameList withoutOption = FramesFor("x.zkp", 0);
  EXPECT_EQ(frames.size(), withoutOption.size() + 16);
  const Bytes stream = Model(file, frames);
  const size_t at = 64 + 8 + 16;
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + at, stream.begin()));
  EXPECT_TRUE(std::equal(frames.begin(), frames.end(), stream.begin() + at));
  // This range runs past the first 50000 bytes into the tail, which begins with the bytes the
  // frames pushed out, so the file must come through without a gap.
  EXPECT_TRUE(std::equal(file.begin() + at, file.end(), stream.begin() + static_cast<ptrdiff_t>(at + frames.size())));
  // Unchanged without a record at a whole number of units; a tail of P + 10240 otherwise.
  EXPECT_EQ(Model(Filler(2 * kUnit), frames), Filler(2 * kUnit));
  const Bytes padded = Model(Filler(15000), frames);
  // 15000 bytes lack 5480 to the next unit, and one more unit follows: 15000 + 5480 + 10240 =
  // 30720, three whole units.
  EXPECT_EQ(padded.size(), 15000 + (2 * kUnit - 15000) + kUnit);
  EXPECT_TRUE(std::equal(frames.begin(), frames.end(), padded.begin() + 15000));
  // A file of whole units whose pushed-out bytes are zeros loses them; with data, 20480 follow.
  Bytes zeros = Filler(4 * kUnit);
  PutJobNameRecord(zeros, 100, 20);
  std::fill(zeros.end() - 1000, zeros.end(), 0);
  EXPECT_EQ(Model(zeros, frames).size(), 4 * kUnit);
  Bytes data = Filler(4 * kUnit);
  PutJobNameRecord(data, 100, 20);
  EXPECT_EQ(Model(data, frames).size(), 6 * kUnit);
}

// Only the last extension is cut, a dot in a directory name does not count, and a name of 400
// letters is shortened to 259.
TEST_F(PrintFileSenders, DocumentNames) {
  EXPECT_EQ(printeraccess::PrintFileDocumentName(u"/data/jobs/firing.adj.zkp"), u"firing.adj");
  EXPECT_EQ(printeraccess::PrintFileDocumentName(u"plain"), u"plain");
  EXPECT_EQ(printeraccess::PrintFileDocumentName(u"/dir.d/noext"), u"noext");
  EXPECT_EQ(printeraccess::PrintFileDocumentName(std::u16string(400, u'a') + u".zkp").size(), 259u);
}

TEST_F(PrintFileSenders, SpoolFileDeliversTheFileUnchanged) {
  const fs::path path = config_.Path() / "saved.zkp";
  // 3 * 40960 + 123 = 123003 bytes make three full blocks and a short one, and are no whole number
  // of units, so padding to a unit would show.
  const Bytes file = Filler(3 * kBlock + 123);
  WriteFile(path, file);
  ASSERT_EQ(printeraccess::SpoolFile(u"File printer", U16(path), u"", spooler_), 0);
  EXPECT_TRUE(Delivered() == file);

  EXPECT_EQ(printeraccess::SpoolFile(u"File printer", U16(config_.Path() / "missing.zkp"), u"", spooler_), -1);
  // Holds only because Delivered() removed the port file of the job above. A missing source must
  // fail before anything reaches the port.
  EXPECT_FALSE(fs::exists(port_));
  EXPECT_EQ(printeraccess::SendPrintFile(u"File printer", U16(config_.Path() / "missing.zkp"), 1, spooler_), -1);
  EXPECT_FALSE(fs::exists(port_));
}

TEST_F(PrintFileSenders, SendResourceJobSendsTheModulesRawDataWhole) {
  const ui::Module& module = PictureModule();
  // Keeps two cases apart: nullopt for an id the module lacks, and an empty span for one it
  // carries without data. The sender answers them with different codes. The span views the
  // module's bytes, so the module must outlive the call.
  const printeraccess::ResourceLookup lookup = [&](int id) -> std::optional<std::span<const uint8_t>> {
    const ui::RawResource* raw = module.FindRaw("ZKP", id);
    if (raw == nullptr) return std::nullopt;
    return raw->data;
  };
  const ui::RawResource* blob = module.FindRaw("ZKP", 210);
  ASSERT_NE(blob, nullptr);
  ASSERT_EQ(printeraccess::SendResourceJob(u"File printer", 210, lookup, spooler_), 0);
  const Bytes sent = Delivered();
  EXPECT_EQ(sent.size(), blob->data.size());
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), blob->data.begin(), blob->data.end()));

  // An id the module does not carry, or carries empty, starts no document at all.
  test_support::RecordingSpooler counting;
  EXPECT_EQ(printeraccess::SendResourceJob(u"File printer", 212, lookup, counting), printeraccess::kResourceMissing);
  EXPECT_EQ(printeraccess::SendResourceJob(u"File printer", 211, lookup, counting), printeraccess::kResourceEmpty);
  EXPECT_TRUE(counting.log.documents.empty());
  // Together with the empty document list this shows that no document was started and then
  // cancelled.
  EXPECT_EQ(counting.log.aborted, 0);
  EXPECT_FALSE(fs::exists(port_));
}

}  // namespace
