// The sender forms other builds send saved print files with: their block and tail sizes with the
// tail's tie rule, file-first opening, pass-through channels, and the failing step of a send with
// its channel code, on the local spooler behind the recording wrapper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "PrintFileModel.h"
#include "RecordingSpooler.h"
#include "access/PrintFileSenders.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace printeraccess {
void PrintTo(const SendResult& result, std::ostream* out) {
  *out << "step " << static_cast<int>(result.step) << " code " << result.code;
}
}  // namespace printeraccess

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using printeraccess::FrameList;
using printeraccess::SenderForm;
using printeraccess::SendResult;
using printeraccess::SendStep;
using test_support::SpoolerStep;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Non-zero bytes that never form a record head.
Bytes Filler(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(1 + (i * 7 + i / 97) % 200);
  return bytes;
}

// 16 frame bytes of the caller's option, all of them data.
FrameList SixteenFrameBytes(std::u16string_view, uint8_t option) {
  return {'#', '#', 0, 0x8D, 0, 0, 0, 8, option, 1, 2, 3, 4, 5, 6, 7};
}

// A form of 2048-byte blocks and units whose frames are 16 bytes long.
SenderForm SmallUnitForm(printeraccess::TailTie tie) {
  SenderForm form;
  form.blockSize = 2048;
  form.tailUnit = 2048;
  form.tie = tie;
  form.frames = SixteenFrameBytes;
  form.framedDocument = printeraccess::DocumentNameRule::FilePath;
  return form;
}

class SenderForms : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = config_.Path() / "port.out";
    file_ = config_.Path() / "adjust.zkp";
    config_.WriteFile("printers.conf", "[File printer]\ndriver = Quorvel Vok pro\nport = " + port_.string() + "\n");
  }

  std::u16string FileName() const { return platform::Utf8ToUtf16Lossy(file_.string()); }

  platform::TestConfigDirectory config_;
  fs::path port_;
  fs::path file_;
  test_support::RecordingSpooler spooler_;
};

// The frames go behind a record at the start and push 16 bytes out of a file 16 bytes short of two
// units: the gap to the next unit equals the carried length, and only the tie rule tells the
// tail's size.
TEST_F(SenderForms, TheTieRuleDecidesTheTailWhenTheGapEqualsTheCarriedBytes) {
  Bytes file = Filler(2 * 2048 - 16);
  const uint8_t record[12] = {'#', '#', 0, 0x22, 0, 0, 0, 4, 'n', 'a', 'm', 'e'};
  std::copy(std::begin(record), std::end(record), file.begin() + 40);
  WriteFile(file_, file);
  struct Case {
    const char* name;
    printeraccess::TailTie tie;
    size_t tail;
  };
  const Case cases[] = {
      {"gap and one unit", printeraccess::TailTie::PadBelowCarried, 16 + 2048},
      {"two units", printeraccess::TailTie::PadNotAboveCarried, 2 * 2048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(port_);
    spooler_.log.Clear();
    EXPECT_EQ(printeraccess::SendPrintFile(u"File printer", FileName(), 9, SmallUnitForm(c.tie), spooler_), SendResult{});
    const Bytes sent = ReadFile(port_);
    EXPECT_EQ(sent.size(), file.size() + c.tail);
    EXPECT_EQ(sent, printeraccess_test::Model(file, SixteenFrameBytes({}, 9), 2048, 2048,
                                              c.tie == printeraccess::TailTie::PadNotAboveCarried));
    EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{file_.string()});
  }
}

// A record whose payload runs past the file's end places the frames beyond it: with the tail
// following what is carried once the place is found, a gap up to the frames' length takes two
// units; with the tail following it only once the frames went in, the frames go into the gap
// and one unit, and with no gap nothing follows.
TEST_F(SenderForms, TheCarriedTailRuleDecidesTheTailOfFramesPlacedBeyondTheEnd) {
  struct Case {
    const char* name;
    size_t fileSize;
    printeraccess::CarriedTail rule;
    size_t tail;
  };
  const Case cases[] = {
      {"gap 10, once placed", 4096 - 10, printeraccess::CarriedTail::WhenPlaced, 2 * 2048},
      {"gap 10, once inserted", 4096 - 10, printeraccess::CarriedTail::WhenInserted, 10 + 2048},
      {"no gap, once placed", 4096, printeraccess::CarriedTail::WhenPlaced, 2 * 2048},
      {"no gap, once inserted", 4096, printeraccess::CarriedTail::WhenInserted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = Filler(c.fileSize);
    const uint8_t record[8] = {'#', '#', 0, 0x22, 0, 0, 0, 100};
    std::copy(std::begin(record), std::end(record), file.begin() + 4040);
    WriteFile(file_, file);
    SenderForm form = SmallUnitForm(printeraccess::TailTie::PadNotAboveCarried);
    form.carriedTail = c.rule;
    fs::remove(port_);
    EXPECT_EQ(printeraccess::SendPrintFile(u"File printer", FileName(), 9, form, spooler_), SendResult{});
    const Bytes sent = ReadFile(port_);
    ASSERT_EQ(sent.size(), file.size() + c.tail);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), sent.begin()));
    if (c.tail > 0) {
      const FrameList frames = SixteenFrameBytes({}, 9);
      EXPECT_TRUE(std::equal(frames.begin(), frames.end(), sent.begin() + static_cast<ptrdiff_t>(file.size())));
    }
    EXPECT_EQ(sent, printeraccess_test::Model(file, SixteenFrameBytes({}, 9), 2048, 2048, true,
                                              c.rule == printeraccess::CarriedTail::WhenInserted));
  }
}

// A pass-through channel shows the block size: one spooler write per block read, the last one
// short, and the document named by the file's path.
TEST_F(SenderForms, PassThroughSpoolingWritesEachBlockAsItIsRead) {
  const Bytes file = Filler(2 * 1024 + 300);
  WriteFile(file_, file);
  SenderForm form;
  form.blockSize = 1024;
  form.channel = printeraccess::JobChannelForm::SpoolerPassThrough;
  form.spoolDocument = printeraccess::DocumentNameRule::FilePath;
  form.order = printeraccess::OpenOrder::FileFirst;
  EXPECT_EQ(printeraccess::SpoolFile(u"File printer", FileName(), u"", form, spooler_), SendResult{});
  EXPECT_EQ(spooler_.log.writes, (std::vector<size_t>{1024, 1024, 300}));
  EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{file_.string()});
  EXPECT_EQ(ReadFile(port_), file);
  // A name given by the caller wins over the rule.
  spooler_.log.Clear();
  EXPECT_EQ(printeraccess::SpoolFile(u"File printer", FileName(), u"Named", form, spooler_), SendResult{});
  EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{"Named"});
}

TEST_F(SenderForms, AMissingFileOpensNoChannelWhenTheFileComesFirst) {
  struct Case {
    const char* name;
    printeraccess::OpenOrder order;
    std::vector<std::string> documents;
    int aborted;
  };
  const Case cases[] = {
      {"file first", printeraccess::OpenOrder::FileFirst, {}, 0},
      {"channel first", printeraccess::OpenOrder::ChannelFirst, {"Zub DATA"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spooler_.log.Clear();
    SenderForm form;
    form.order = c.order;
    const SendResult spooled = printeraccess::SpoolFile(u"File printer", u"/no/such/file.zkp", u"", form, spooler_);
    EXPECT_EQ(spooled, (SendResult{SendStep::FileOpen, printeraccess::kSendFileNotOpened}));
    EXPECT_EQ(spooler_.log.documents, c.documents);
    EXPECT_EQ(spooler_.log.aborted, c.aborted);
    EXPECT_EQ(spooler_.log.openPrinters, 0);
    EXPECT_FALSE(fs::exists(port_));
  }
  // A printer that is not there fails at the channel, after the file.
  SenderForm form;
  form.order = printeraccess::OpenOrder::FileFirst;
  form.channel = printeraccess::JobChannelForm::SpoolerPassThrough;
  WriteFile(file_, Filler(10));
  EXPECT_EQ(printeraccess::SendPrintFile(u"No printer", FileName(), 0, form, spooler_).step, SendStep::ChannelOpen);
}

// Each refusal of the spooler ends the send at its step with the channel's code; a job cut by a
// failed write is aborted, never ended, and nothing of any refused job is delivered.
TEST_F(SenderForms, ARefusalNamesItsStepAndTheChannelCode) {
  WriteFile(file_, Filler(5000));
  struct Case {
    const char* name;
    SpoolerStep refused;
    size_t call;
    SendResult result;
    int32_t exportCode;
    int aborted;
  };
  const Case cases[] = {
      {"document", SpoolerStep::StartDocument, 1, {SendStep::ChannelOpen, printeraccess::kJobPortNoDocument}, -1803, 0},
      {"page", SpoolerStep::StartPage, 1, {SendStep::ChannelOpen, printeraccess::kJobPortNoPage}, -1804, 1},
      {"second write", SpoolerStep::Write, 2, {SendStep::Write, printeraccess::kJobPortWriteFailed}, -1806, 1},
      {"end of document", SpoolerStep::EndDocument, 1, {SendStep::Close, printeraccess::kJobPortEndDocFailed}, -1809, 0},
  };
  for (const bool framed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (framed ? " framed" : " spooled"));
      SenderForm form;
      form.blockSize = 1024;
      form.tailUnit = 1024;
      form.channel = printeraccess::JobChannelForm::SpoolerPassThrough;
      const auto send = [&] {
        return framed ? printeraccess::SendPrintFile(u"File printer", FileName(), 1, form, spooler_)
                      : printeraccess::SpoolFile(u"File printer", FileName(), u"", form, spooler_);
      };
      fs::remove(port_);
      spooler_.log.Clear();
      spooler_.log.Refuse(c.refused, c.call);
      EXPECT_EQ(send(), c.result);
      EXPECT_EQ(spooler_.log.aborted, c.aborted);
      if (c.refused != SpoolerStep::EndDocument) {
        EXPECT_EQ(spooler_.log.ended, 0);
      }
      EXPECT_EQ(spooler_.log.openPrinters, 0);
      EXPECT_FALSE(fs::exists(port_));
      // The export bodies map the result with the form's code map (here: less 1800).
      spooler_.log.Clear();
      spooler_.log.Refuse(c.refused, c.call);
      EXPECT_EQ(framed ? printeraccess::PrintDataAjdImpl(u"File printer", FileName(), 1, spooler_, form)
                       : printeraccess::PrintDataImpl(u"File printer", FileName(), u"", spooler_, form),
                c.exportCode);
    }
  }
}

TEST_F(SenderForms, EachBuildMapsTheResultToItsOwnCodes) {
  // A map in the manner of a build whose file steps and channel steps have codes apart.
  SenderForm form;
  form.order = printeraccess::OpenOrder::FileFirst;
  form.channel = printeraccess::JobChannelForm::SpoolerPassThrough;
  form.exportCode = [](const SendResult& result) {
    switch (result.step) {
      case SendStep::None:
        return 0;
      case SendStep::FileOpen:
        return -1801;
      case SendStep::Read:
        return -1805;
      case SendStep::ChannelOpen:
        return result.code - 1801;
      case SendStep::Write:
      case SendStep::ShortWrite:
        return result.code - 1805;
      case SendStep::Close:
        return result.code - 1807;
    }
    return -9000;
  };
  EXPECT_EQ(printeraccess::PrintDataImpl(u"File printer", u"/no/such/file.zkp", u"", spooler_, form), -1801);
  WriteFile(file_, Filler(3000));
  EXPECT_EQ(printeraccess::PrintDataImpl(u"No printer", FileName(), u"", spooler_, form), -1803);
  spooler_.log.Refuse(SpoolerStep::Write, 1);
  EXPECT_EQ(printeraccess::PrintDataImpl(u"File printer", FileName(), u"", spooler_, form), -1811);
  spooler_.log.Clear();
  EXPECT_EQ(printeraccess::PrintDataImpl(u"File printer", FileName(), u"", spooler_, form), 0);
  EXPECT_EQ(ReadFile(port_), Filler(3000));
}

}  // namespace
