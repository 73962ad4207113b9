// Vok2PrintData and Vok2PrintData_AJD: saved print files and adjustment files sent in the Vok2
// sender form, byte for byte against a plain model of the stream, with the Vok2 codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PrintDataForm.h"
#include "PrintFileModel.h"
#include "RecordingSpooler.h"
#include "Vok2JobFixture.h"
#include "access/PrintFileSenders.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& path) {
  // A file that is not there gives an empty vector, so a job that wrote nothing shows up as a
  // mismatch.
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Non-zero bytes that never form a record head.
Bytes Filler(size_t size) {
  Bytes bytes(size);
  // Values run from 1 to 200. Neighbours differ by 7 or 8 modulo 200, so two equal bytes do not
  // meet and "##" cannot appear, though a single '#' (35) can.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(1 + (i * 7 + i / 97) % 200);
  return bytes;
}

// A file of `size` filler bytes with a 0x22 record of a 4-byte payload at `at`.
Bytes WithRecord(size_t size, size_t at) {
  Bytes file = Filler(size);
  const uint8_t record[12] = {'#', '#', 0, 0x22, 0, 0, 0, 4, 'n', 'a', 'm', 'e'};
  // Bytes beyond the file's end are dropped. At 2042 the record's 8-byte head covers 2042 to 2049
  // and so straddles the end of a 2048-byte block.
  for (size_t i = 0; i < sizeof record && at + i < size; ++i) file[at + i] = record[i];
  return file;
}

class Vok2PrintDataForm : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = config_.Path() / "port.out";
    file_ = config_.Path() / "adjust.zkp";
    // The section name is the printer name the tests pass. The port is a plain file, so the sent
    // stream can be read back from port_.
    config_.WriteFile("printers.conf", "[adjust.invalid]\ndriver = Quorvel Vok-2\nport = " + port_.string() + "\n");
  }
  std::u16string FileName() const { return platform::Utf8ToUtf16Lossy(file_.string()); }

  platform::TestConfigDirectory config_;
  fs::path port_;
  fs::path file_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(Vok2PrintDataForm, AdjustmentFilesArriveAsTheModelOfTheirStream) {
  struct Case {
    const char* name;
    Bytes file;
    uint8_t mode;
    size_t tail;  // the closing chunk's length
  };
  // The tail is what the stream has beyond the file's size. A 3000-byte file puts 952 bytes in its
  // second block, so 1096 fill that block and 2048 follow: 6144 sent. At 2048 bytes the gap is 0,
  // and at 4060 it is 36, just what the two frames of mode 1 push out; both of these end with
  // 4096.
  const Case cases[] = {
      {"record in the first block, mode 1", WithRecord(3000, 100), 1, 1096 + 2048},
      {"mode 2", WithRecord(3000, 100), 2, 1096 + 2048},
      {"mode 3: no mode frame", WithRecord(3000, 100), 3, 1096 + 2048},
      {"2048 bytes: a 4096-byte closing chunk", WithRecord(2048, 100), 1, 4096},
      {"three blocks, pushed-out bytes carried on", WithRecord(3 * 2048 - 500, 2000), 2, 500 + 2048},
      {"gap equal to the carried bytes", WithRecord(4096 - 36, 40), 1, 4096},
      {"no record: frames in the closing chunk", Filler(3000), 1, 1096 + 2048},
      {"record head cut by the block end: not found", WithRecord(3000, 2042), 1, 1096 + 2048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file_, c.file);
    // The port file and the log outlast a round; old bytes or a second document name would upset
    // the comparisons below.
    fs::remove(port_);
    spooler_.log.Clear();
    ASSERT_EQ(printeraccess::PrintDataAjdImpl(u"adjust.invalid", FileName(), c.mode, spooler_, vok2::Vok2SenderForm()),
              0);
    const printeraccess::FrameList frames = vok2::AdjustmentFrames(FileName(), c.mode);
    EXPECT_EQ(frames.size(), c.mode == 3 ? 20u : 36u);  // "adjust.zkp" padded to 12, and 16
    const Bytes sent = ReadBytes(port_);
    // Checked apart from the model, so the table's own numbers fix the length even if model and
    // sender agreed on another.
    EXPECT_EQ(sent.size(), c.file.size() + c.tail);
    EXPECT_EQ(sent, printeraccess_test::Model(c.file, frames, 2048, 2048, true, true));
    EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{file_.string()});
  }
}

TEST_F(Vok2PrintDataForm, TheFramesFollowTheRecordAndThePushedOutBytesEndTheJob) {
  // The 12-byte record ends at 112, so the frames start there: 20 bytes of name, then the mode at
  // 132. Together they push the block's last 36 bytes out to the closing chunk at 2048.
  const Bytes file = WithRecord(2048, 100);
  WriteBytes(file_, file);
  ASSERT_EQ(printeraccess::PrintDataAjdImpl(u"adjust.invalid", FileName(), 2, spooler_, vok2::Vok2SenderForm()), 0);
  const Bytes sent = ReadBytes(port_);
  ASSERT_EQ(sent.size(), 2048u + 4096u);
  // The length field counts the 10 characters of the name; the two padding zeros after them are
  // sent but not counted.
  const Bytes nameFrame = {'#', '#', 0, 0x21, 0, 0, 0, 10, 'a', 'd', 'j', 'u', 's', 't', '.', 'z', 'k', 'p', 0, 0};
  const Bytes modeFrame = {'#', '#', 0, 0x8D, 0, 0, 0, 8, 2, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 112, sent.begin()));
  EXPECT_TRUE(std::equal(nameFrame.begin(), nameFrame.end(), sent.begin() + 112));
  EXPECT_TRUE(std::equal(modeFrame.begin(), modeFrame.end(), sent.begin() + 132));
  // The last 36 bytes of the file open the closing chunk, zeros after them.
  EXPECT_TRUE(std::equal(file.end() - 36, file.end(), sent.begin() + 2048));
  // Covers 2084 up to the end at 6144.
  EXPECT_TRUE(std::all_of(sent.begin() + 2048 + 36, sent.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(Vok2PrintDataForm, PrintDataSendsTheFileUnderItsPathOrTheGivenName) {
  const Bytes file = Filler(4096);
  WriteBytes(file_, file);
  // Two full 2048-byte blocks arrive unchanged, without the closing chunk of the adjustment form.
  // The empty document name falls back to the file's path.
  ASSERT_EQ(printeraccess::PrintDataImpl(u"adjust.invalid", FileName(), u"", spooler_, vok2::Vok2SenderForm()), 0);
  EXPECT_EQ(ReadBytes(port_), file);
  EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{file_.string()});
  spooler_.log.Clear();
  ASSERT_EQ(printeraccess::PrintDataImpl(u"adjust.invalid", FileName(), u"Shirts", spooler_, vok2::Vok2SenderForm()),
            0);
  EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{"Shirts"});
}

TEST_F(Vok2PrintDataForm, FailuresGiveTheVok2Codes) {
  WriteBytes(file_, Filler(5000));
  // A missing file starts no job.
  EXPECT_EQ(printeraccess::PrintDataImpl(u"adjust.invalid", u"/no/such/file.zkp", u"", spooler_,
                                         vok2::Vok2SenderForm()),
            -1801);
  EXPECT_EQ(printeraccess::PrintDataAjdImpl(u"adjust.invalid", u"/no/such/file.zkp", 1, spooler_,
                                            vok2::Vok2SenderForm()),
            -1801);
  EXPECT_TRUE(spooler_.log.documents.empty());
  EXPECT_EQ(printeraccess::PrintDataImpl(u"unknown.invalid", FileName(), u"", spooler_, vok2::Vok2SenderForm()),
            -1803);
  // A refused write aborts the job.
  spooler_.log.Refuse(test_support::SpoolerStep::Write, 1);
  EXPECT_EQ(printeraccess::PrintDataAjdImpl(u"adjust.invalid", FileName(), 1, spooler_, vok2::Vok2SenderForm()),
            printeraccess::kJobPortWriteFailed - 1805);
  EXPECT_EQ(spooler_.log.aborted, 1);
  // The aborted job leaves no output file behind.
  EXPECT_FALSE(fs::exists(port_));

  using printeraccess::SendStep;
  // The code depends on the step as well as the number: -1 becomes -1801 from FileOpen but -1805
  // from Read. For Write and ShortWrite the number is lowered by 1805, so -6 gives -1811 and -7
  // gives -1812, the same sum the refused write above expects.
  const struct {
    printeraccess::SendResult result;
    int32_t code;
  } steps[] = {
      {{SendStep::None, 0}, 0},         {{SendStep::FileOpen, -1}, -1801}, {{SendStep::ChannelOpen, -2}, -1803},
      {{SendStep::Read, -1}, -1805},    {{SendStep::Write, -6}, -1811},    {{SendStep::ShortWrite, -7}, -1812},
      {{SendStep::Close, -9}, -1816},
  };
  for (const auto& s : steps) EXPECT_EQ(vok2::PrintDataCode(s.result), s.code) << static_cast<int>(s.result.step);
}

// Through the export, to a spooler printer on the simulator's raw port.
class Vok2PrintDataExport : public vok2_test::Vok2Job {};

TEST_F(Vok2PrintDataExport, AFileOf4096BytesArrivesWhole) {
  const Bytes file = Filler(4096);
  const fs::path path = folder_ / "job.zkp";
  WriteBytes(path, file);
  const std::u16string name = platform::Utf8ToUtf16Lossy(path.string());
  ASSERT_EQ(Vok2PrintData(u"press.invalid", name.c_str(), nullptr), 0);
  // The bytes may reach the simulator after the call has returned, so the test waits. The ASSERT
  // stops it on a timeout, before at(0) would throw on an empty list.
  ASSERT_TRUE(vok2_test::WaitUntil([&] { return !simulator_.Snapshot().rawJobs.empty(); }));
  EXPECT_EQ(simulator_.Snapshot().rawJobs.at(0), file);
  EXPECT_EQ(Vok2PrintData(u"press.invalid", u"/no/such/file.zkp", nullptr), -1801);
  // A null file name gives the same code as a missing file.
  EXPECT_EQ(Vok2PrintData_AJD(u"press.invalid", nullptr, 1), -1801);
}

}  // namespace
