// The Vok2 job path against the stand-in of libvok2imgproc.so and the printer simulator: what
// reaches a spooler printer, an output file and a network printer, the records and bands the
// stand-in is given, and the results of failing steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSpooler.h"
#include "JobProfile.h"
#include "Vok2ReaderProfile.h"
#include "Vok2JobFixture.h"
#include "job/ApiJob.h"
#include "platform/Reachability.h"
#include "platform/Registry.h"

namespace {

using vok2_test::Band;
using vok2_test::Bytes;
using vok2_test::kHeight;
using vok2_test::kWidth;
using vok2_test::PictureRows;
using vok2_test::Record;
using vok2_test::WaitUntil;

// Prints the bands through the exports; the close's result.
int32_t PrintBands(const std::u16string& printer, const PrintOption& record, const std::vector<Band>& bands) {
  ApiJobHandle* job = nullptr;
  const int32_t opened = Vok2OpenPrinter(&job, printer.c_str(), record);
  EXPECT_EQ(opened, 0);
  if (opened != 0) return opened;
  for (const Band& band : bands) {
    Bytes pixels = PictureRows(band.lines, band.first);
    EXPECT_EQ(Vok2ProcessImage(job, {kWidth, band.lines}, pixels.data(), band.first), 0);
  }
  return Vok2ClosePrinter(job);
}

// Two bands with a gap between them, and the calls the stand-in gets for them.
const std::vector<Band> kBands = {{0, 40}, {80, 40}};
const std::vector<Band> kStandInCalls = {{0, 40}, {40, 40, true}, {80, 40}};

class Vok2JobPath : public vok2_test::Vok2Job {};

TEST_F(Vok2JobPath, ASpoolerPrinterGetsTheStreamOfTheStandInForTheSameRecordsAndBands) {
  const PrintOption record = Record([](PrintOption& r) { vok2_test::SetText(r.szJobName, "Hall"); });
  ASSERT_EQ(PrintBands(u"press.invalid", record, kBands), 0);
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().rawJobs.empty(); }));

  // The records of the open are the conversion's, the machine mode raised, on a printer port.
  PrintOption opened = record;
  opened.byMachineMode = 1;
  const vok2::JobDescriptor descriptor = vok2::FillDescriptor(opened);
  const vok2::ParameterBlock params = vok2::FillParameterBlock(opened, vok2::OutputKind::kPrinter);
  const auto opens = Calls("OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["descriptor"], model_imgproc::Hex(&descriptor, sizeof descriptor));
  EXPECT_EQ(opens[0]["params"], model_imgproc::Hex(&params, sizeof params));
  EXPECT_EQ(opens[0]["width"], kWidth);
  // The gap between the bands goes in as blank lines.
  const auto bands = Calls("ZkImgProcess");
  ASSERT_EQ(bands.size(), 3u);
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i]["firstLine"], kStandInCalls[i].first) << i;
    EXPECT_EQ(bands[i]["lineCount"], kStandInCalls[i].lines) << i;
    EXPECT_EQ(bands[i]["null"], kStandInCalls[i].blank) << i;
  }
  EXPECT_EQ(control_.OpenContexts(), 0);

  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.rawJobs.size(), 1u);
  EXPECT_TRUE(state.printJobs.empty());
  EXPECT_EQ(state.rawJobs[0], ReplayOnStandIn(record, kStandInCalls, vok2::OutputKind::kPrinter));
}

TEST_F(Vok2JobPath, AnOutputFileHoldsTheJobAndThePortGetsNothing) {
  const std::string path = (folder_ / "job.prn").string();
  const PrintOption record = Record([&](PrintOption& r) { vok2_test::SetText(r.szFileName, path); });
  ASSERT_EQ(PrintBands(u"press.invalid", record, kBands), 0);
  const std::string written = printerquery_test::ReadFile(path);
  EXPECT_EQ(Bytes(written.begin(), written.end()), ReplayOnStandIn(record, kStandInCalls, vok2::OutputKind::kPrinter));
  EXPECT_TRUE(simulator_.Snapshot().rawJobs.empty());
}

TEST_F(Vok2JobPath, AJobOfTheImageProcessingLibraryReadsBackWithTheVok2Reader) {
  const std::string path = (folder_ / "job.prn").string();
  const PrintOption record = Record([&](PrintOption& r) { vok2_test::SetText(r.szFileName, path); });
  ASSERT_EQ(PrintBands(u"press.invalid", record, kBands), 0);
  const std::u16string widePath(path.begin(), path.end());
  printfile::CZkx2File reader(widePath.c_str());
  char16_t text[256] = {};
  uint32_t background = 0;
  const int result = reader.ParseFile(text, 256, 0, &background, 0, 0, 0);
  EXPECT_GE(result, 0) << std::string(text, text + std::char_traits<char16_t>::length(text));
  EXPECT_GE(reader.GetImageCount(), 1);
}

TEST_F(Vok2JobPath, TheDocumentIsNamedByTheJobNameOrNoName) {
  for (const std::string name : {"", "Hall"}) {
    test_support::RecordingSpooler spooler;
    const PrintOption record = Record([&](PrintOption& r) { vok2_test::SetText(r.szJobName, name); });
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(apijob::OpenPrinterImpl(vok2::Vok2JobProfile(), &job, u"press.invalid", &record, spooler), 0);
    EXPECT_EQ(apijob::ClosePrinterImpl(vok2::Vok2JobProfile(), job), 0);
    ASSERT_EQ(spooler.log.documents.size(), 1u);
    EXPECT_EQ(spooler.log.documents[0], name.empty() ? "No Name" : name);
  }
}

TEST_F(Vok2JobPath, ANetworkPrinterGetsTheJobOnItsPort48000) {
  const PrintOption record = Record();
  const std::u16string address = printerquery_test::Wide(simulator_.Address().ToText());
  ASSERT_EQ(PrintBands(address, record, kBands), 0);
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().printJobs.empty(); }));
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  EXPECT_TRUE(state.rawJobs.empty());
  EXPECT_EQ(state.printJobs[0], ReplayOnStandIn(record, kStandInCalls, vok2::OutputKind::kPrinter));
}

TEST_F(Vok2JobPath, ANetworkPrinterThatDoesNotAnswerOrRefusesFailsTheClose) {
  platform::SetReachabilityForTesting({.unreachable = {simulator_.Address()}});
  EXPECT_EQ(PrintBands(printerquery_test::Wide(simulator_.Address().ToText()), Record(), kBands), -1504);
  platform::ResetReachabilityForTesting();
  // An address where nothing listens.
  const platform::Ipv4Address silent = platform::UniqueLoopbackAddress();
  EXPECT_EQ(PrintBands(printerquery_test::Wide(silent.ToText()), Record(), kBands), -1506);
  EXPECT_TRUE(simulator_.Snapshot().printJobs.empty());
  EXPECT_EQ(control_.OpenContexts(), 0);
}

TEST_F(Vok2JobPath, TransferLayer1OpensTheTransferContextWithResolutionAndPlaten) {
  ASSERT_TRUE(platform::Registry().SetDword("SOFTWARE\\Quorvel\\Vok-2 Tools", "SetupMode", 1));
  struct Case {
    uint8_t ink, resolution, platen;
    int32_t width;
  };
  for (const Case& c : {Case{2, 1, 4, 8400}, Case{0, 0, 3, 6000}}) {
    control_.Reset();
    const std::string path = (folder_ / "layer.zktr").string();
    const PrintOption record = Record([&](PrintOption& r) {
      r.byInk = c.ink, r.byResolution = c.resolution, r.byPlatenSize = c.platen, r.byTransLayer = 1;
      vok2_test::SetText(r.szFileName, path);
    });
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(Vok2OpenPrinter(&job, u"press.invalid", record), 0);
    EXPECT_EQ(Vok2ClosePrinter(job), 0);
    const auto opens = Calls("OpenZkMakeTransFileParam");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["width"], c.width);
    EXPECT_EQ(opens[0]["headerByte1"], c.resolution);
    EXPECT_EQ(opens[0]["headerByte2"], c.platen);
    // Transfer data is the output kind 0.
    const std::string params = Calls("OpenZkImgProcessParam").at(0)["params"];
    EXPECT_EQ(params.substr(2 * 12, 8), "00000000");
  }
}

TEST_F(Vok2JobPath, BandsAreCheckedAndRgbaIsPreparedByTheWhiteFlag) {
  const std::string path = (folder_ / "bands.prn").string();
  auto open = [&](uint8_t ink) {
    ApiJobHandle* job = nullptr;
    EXPECT_EQ(Vok2OpenPrinter(&job, u"press.invalid", Record([&](PrintOption& r) {
                                r.byInk = ink;
                                vok2_test::SetText(r.szFileName, path);
                              })),
              0);
    return job;
  };
  // A band as tall as the page is refused.
  ApiJobHandle* job = open(2);
  Bytes tall(static_cast<size_t>(kWidth) * 3);
  EXPECT_EQ(Vok2ProcessImage(job, {kWidth, kHeight}, tall.data(), 0), -1603);
  EXPECT_EQ(Vok2ProcessImage(job, {kWidth - 1, 1}, tall.data(), 0), -1603);
  // With white ink and the flag, pure white becomes 254; other pixels keep their alpha.
  Bytes rgba = {255, 255, 255, 255, 10, 20, 30, 0};
  rgba.resize(static_cast<size_t>(kWidth) * 4, 255);
  control_.Reset();
  EXPECT_EQ(Vok2ProcessImage_RGBA(job, {kWidth, 1}, rgba.data(), 0, 1), 0);
  Bytes expected = {254, 254, 254, 255, 10, 20, 30, 0};
  expected.resize(rgba.size(), 254);
  for (size_t i = 3; i < expected.size(); i += 4) expected[i] = i == 7 ? 0 : 255;
  EXPECT_EQ(rgba, expected);
  EXPECT_EQ(Calls("ZkImgProcess_RGBA").at(0)["rowsHash"], model_imgproc::HashHex(expected.data(), expected.size()));
  EXPECT_EQ(Vok2ClosePrinter(job), 0);

  // Colour only: every pixel is laid over white by its alpha and made opaque.
  job = open(0);
  rgba.assign(static_cast<size_t>(kWidth) * 4, 0);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 3] = 255;
  rgba[0] = 0, rgba[1] = 100, rgba[2] = 200, rgba[3] = 0;  // transparent: white
  rgba[4] = 0, rgba[5] = 100, rgba[6] = 200, rgba[7] = 51;
  EXPECT_EQ(Vok2ProcessImage_RGBA(job, {kWidth, 1}, rgba.data(), 0, 0), 0);
  EXPECT_EQ(Bytes(rgba.begin(), rgba.begin() + 8), (Bytes{255, 255, 255, 255, 204, 224, 244, 255}));
  EXPECT_EQ(Vok2ClosePrinter(job), 0);
}

// Failures of the stand-in's closing entries and of the network channel: the first loss of the job
// is the close's answer and the job is dropped unsent; a channel that fails alone gives its code.
TEST_F(Vok2JobPath, CloseResultOfInjectedFailures) {
  struct Case {
    const char* name;
    const char* entry;  // null: none
    bool unreachable;
    int32_t expected;
    bool delivered;
  };
  const Case cases[] = {
      {"AllSucceed", nullptr, false, 0, true},
      {"EndPageFails", "ZkEndPage", false, -71, false},
      {"CloseFails", "CloseZkImgProcessParam", false, -71, false},
      {"ChannelFails", nullptr, true, -1504, false},
      {"EndPageAndChannelFail", "ZkEndPage", true, -71, false},
  };
  const std::u16string address = printerquery_test::Wide(simulator_.Address().ToText());
  size_t deliveredBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control_.Reset();
    if (c.entry != nullptr) control_.SetFault(c.entry, -71);
    if (c.unreachable) platform::SetReachabilityForTesting({.unreachable = {simulator_.Address()}});
    EXPECT_EQ(PrintBands(address, Record(), kBands), c.expected);
    platform::ResetReachabilityForTesting();
    if (c.delivered) {
      ASSERT_TRUE(WaitUntil([&] { return simulator_.Snapshot().printJobs.size() == deliveredBefore + 1; }));
      ++deliveredBefore;
    }
    EXPECT_EQ(control_.OpenContexts(), 0);
  }
  EXPECT_EQ(simulator_.Snapshot().printJobs.size(), deliveredBefore);
}

TEST_F(Vok2JobPath, AFailedImageProcessingOpenLeavesNothingBehind) {
  ApiJobHandle* const untouched = reinterpret_cast<ApiJobHandle*>(0x5A5A);
  // Into an output file: neither the file nor a temporary file is left in its folder.
  control_.SetFault("OpenZkImgProcessParam", -1, -31);
  ApiJobHandle* job = untouched;
  const PrintOption intoFile = Record([&](PrintOption& r) { vok2_test::SetText(r.szFileName, (folder_ / "job.prn").string()); });
  EXPECT_EQ(Vok2OpenPrinter(&job, u"press.invalid", intoFile), -31);
  EXPECT_EQ(job, untouched);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
  // A transfer context that cannot be opened closes the context already made.
  control_.Reset();
  control_.SetFault("OpenZkMakeTransFileParam", -1, -33);
  PrintOption layer = intoFile;
  layer.byTransLayer = 1;
  EXPECT_EQ(Vok2OpenPrinter(&job, u"press.invalid", layer), -33);
  EXPECT_EQ(job, untouched);
  EXPECT_EQ(Calls("OpenZkImgProcessParam").size(), 1u);
  EXPECT_EQ(control_.OpenContexts(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
  control_.Reset();
  control_.SetFault("OpenZkImgProcessParam", -1, -31);
  // To the printer: the started document is dropped, so nothing reaches the port.
  EXPECT_EQ(Vok2OpenPrinter(&job, u"press.invalid", Record()), -31);
  EXPECT_EQ(job, untouched);
  EXPECT_EQ(control_.OpenContexts(), 0);
  control_.Reset();
  ASSERT_EQ(PrintBands(u"press.invalid", Record(), kBands), 0);
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().rawJobs.empty(); }));
  EXPECT_EQ(simulator_.Snapshot().rawJobs.size(), 1u);
}

}  // namespace
