// A Vok8 job band by band on the standard stand-in: the records it opens with, the gap before a
// band sent as blank lines, the job file assembled from its streams, and the failures of the open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureStreams.h"
#include "Journal.h"
#include "Vok8InProcess.h"
#include "vok8family/Vok8Options.h"

namespace vok8api_test {
namespace {

constexpr int32_t kPlaten2Width = 8400;

std::vector<uint8_t> Band(int32_t width, int32_t lines) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * 3 * static_cast<size_t>(lines));
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 251);
  return rgb;
}

class Vok8Job : public Vok8InProcess {
 protected:
  Vok8PrintOption Record(const std::string& output) const {
    Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
    SetText(record.szJobName, "vok8 job");
    if (!output.empty()) SetText(record.szFileName, (folder_ / output).string());
    return record;
  }
};

TEST_F(Vok8Job, IntoAFileWithTheRecordsOfItsOptions) {
  const Vok8PrintOption record = Record("job.zkp");
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8OpenPrinter(&job, u"nowhere.invalid", record), 0);
  std::vector<uint8_t> rgb = Band(kPlaten2Width, 8);
  ASSERT_EQ(Vok8ProcessImage(job, {kPlaten2Width, 8}, rgb.data(), 16), 0);
  ASSERT_EQ(Vok8ClosePrinter(job), 0);
  const nlohmann::json journal = StandIn().Journal();

  // The records of the normalised record; the printer is no file-output printer.
  Vok8PrintOption normalised = record;
  vok8family::Vok8NormalizeOptionRecord(normalised);
  const Vok8ImgDescriptor descriptor = vok8family::Vok8FillPlatenParams(normalised);
  const Vok8ImgParams params = vok8family::Vok8FillDriverParams(normalised, false);
  const auto opens = EntriesNamed(journal, "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["descriptor"], model_imgproc::Hex(&descriptor, sizeof descriptor));
  EXPECT_EQ(opens[0]["params"], model_imgproc::Hex(&params, sizeof params));
  EXPECT_EQ(opens[0]["width"], kPlaten2Width);

  // The 16 lines above the band went first, as blank lines.
  const auto bands = EntriesNamed(journal, "ZkImgProcess");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0]["firstLine"], 0);
  EXPECT_EQ(bands[0]["lineCount"], 16);
  EXPECT_EQ(bands[0]["null"], true);
  EXPECT_EQ(bands[1]["firstLine"], 16);
  EXPECT_EQ(bands[1]["lineCount"], 8);
  EXPECT_EQ(bands[1]["null"], false);
  // The page ends before the context closes.
  const auto names = EntryNames(journal);
  const auto end = std::find(names.begin(), names.end(), "ZkEndPage");
  const auto close = std::find(names.begin(), names.end(), "CloseZkImgProcessParam");
  ASSERT_NE(end, names.end());
  EXPECT_LT(end, close);

  // The file is what the same calls give a capturing callback: stream 0 with each temporary
  // stream copied in at its flush request.
  StandIn().Reset();
  void* module = apiframe::HeldModelLibrary().Module();
  auto open = reinterpret_cast<Vok8OpenZkImgProcessParamEntry>(::dlsym(module, "OpenZkImgProcessParam"));
  auto process = reinterpret_cast<ZkImgProcessEntry>(::dlsym(module, "ZkImgProcess"));
  auto endPage = reinterpret_cast<ZkEndPageEntry>(::dlsym(module, "ZkEndPage"));
  auto closeContext = reinterpret_cast<ZkCloseImgProcessEntry>(::dlsym(module, "CloseZkImgProcessParam"));
  imgproc::test::CaptureStreams capture;
  int error = 1;
  ZkImgProcessHandle context =
      open(descriptor, &params, kPlaten2Width, &capture, imgproc::test::CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  const ZkBandInfo gap{0, kPlaten2Width, 16};
  const ZkBandInfo band{0, kPlaten2Width, 8};
  ASSERT_EQ(process(context, nullptr, &gap, 0, 0, 0), 0);
  ASSERT_EQ(process(context, rgb.data(), &band, 16, 0, 0), 0);
  ASSERT_EQ(endPage(context, 0), 0);
  ASSERT_EQ(closeContext(context), 0);
  EXPECT_FALSE(capture.flushes.empty());
  EXPECT_EQ(ReadFile(folder_ / "job.zkp"), std::string(capture.Job().begin(), capture.Job().end()));
  EXPECT_EQ(TempFilesLeft(), 0u);
}

// An open the image-processing library refuses: its code, nothing left, the handle untouched.
TEST_F(Vok8Job, AFailingOpenLeavesNothing) {
  StandIn().SetFault("OpenZkImgProcessParam", 0, -24);
  ApiJobHandle* const sentinel = reinterpret_cast<ApiJobHandle*>(this);
  ApiJobHandle* job = sentinel;
  EXPECT_EQ(Vok8OpenPrinter(&job, u"nowhere.invalid", Record("failed.zkp")), -24);
  EXPECT_EQ(job, sentinel);
  EXPECT_EQ(TempFilesLeft(), 0u);
  EXPECT_EQ(StandIn().OpenContexts(), 0);
}

// A transfer open that fails closes the image-processing context it was opened on.
TEST_F(Vok8Job, AFailingTransferOpenClosesTheContext) {
  StandIn().SetFault("OpenZkMakeTransFileParam", 0, -871);
  Vok8PrintOption record = Record("layer.zktr");
  record.byTransLayer = 1;
  ApiJobHandle* job = nullptr;
  EXPECT_EQ(Vok8OpenPrinter(&job, u"nowhere.invalid", record), -871);
  EXPECT_EQ(job, nullptr);
  const auto names = EntryNames(StandIn().Journal());
  EXPECT_NE(std::find(names.begin(), names.end(), "CloseZkImgProcessParam"), names.end());
  EXPECT_EQ(StandIn().OpenContexts(), 0);
  EXPECT_EQ(TempFilesLeft(), 0u);
}

// The transfer open carries the record's resolution and platen.
TEST_F(Vok8Job, ATransferLayerJobRecordsResolutionAndPlaten) {
  Vok8PrintOption record = Record("layer.zktr");
  record.byTransLayer = 1;
  record.byResolution = 4;
  record.byPlatenSize = 5;
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8OpenPrinter(&job, u"nowhere.invalid", record), 0);
  ASSERT_EQ(Vok8ClosePrinter(job), 0);
  const auto opens = EntriesNamed(StandIn().Journal(), "OpenZkMakeTransFileParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["width"], 14400);
  EXPECT_EQ(opens[0]["headerByte1"], 4);
  EXPECT_EQ(opens[0]["headerByte2"], 5);
  // The file it made passes the check of a print with it at that resolution and platen only.
  record.byTransLayer = 2;
  SetText(record.szTransFile, (folder_ / "layer.zktr").string());
  SetText(record.szFileName, "");
  EXPECT_EQ(Vok8CheckOption(record), 0);
  record.byResolution = 1;
  EXPECT_EQ(Vok8CheckOption(record), VOK8_E_OPTION_TRANS_FILE_RESOLUTION);
}

}  // namespace
}  // namespace vok8api_test
