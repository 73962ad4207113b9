// Vok8e jobs band by band on the standard stand-in, which writes the i-th band of a page into
// temporary stream min(i, 4): the records the job opens with, the four streams copied into the
// job at their flush requests, a flush request for a stream the job does not have, a temporary
// stream that cannot be written, a record the check refuses before anything is opened, and the
// extra-ink band export's pixel table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../../tests/FileSizeLimitedChild.h"
#include "CaptureStreams.h"
#include "ExtraInkPixels.h"
#include "Journal.h"
#include "Vok8eInProcess.h"
#include "vok8family/OptionRules.h"

namespace vok8eapi_test {
namespace {

constexpr int32_t kPlaten2Width = 8400;

// Rows whose pixels are mostly dark and never pure white: every line prints in both inks.
std::vector<uint8_t> Band(int32_t lines) {
  std::vector<uint8_t> rgb(static_cast<size_t>(kPlaten2Width) * 3 * static_cast<size_t>(lines));
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 101);
  return rgb;
}

class Vok8eJob : public Vok8eInProcess {
 protected:
  // Feeds bands of `lines[i]` lines, one below the other; the band codes.
  std::vector<int32_t> Feed(ApiJobHandle* job, const std::vector<int32_t>& lines) {
    std::vector<int32_t> codes;
    int32_t first = 0;
    for (const int32_t count : lines) {
      std::vector<uint8_t> rgb = Band(count);
      codes.push_back(Vok8eProcessImage(job, {kPlaten2Width, count}, rgb.data(), first));
      first += count;
    }
    return codes;
  }
};

// Five bands: the first three fill streams 1 to 3, the last two stream 4. The job is stream 0
// with each stream copied in at its flush request, as a capturing callback shows for the same
// calls; the records are those of the normalised record; no temporary file stays.
TEST_F(Vok8eJob, FourTemporaryStreamsReachTheJobAtTheirFlushes) {
  const Vok8ePrintOption record = Record("job.zkp");
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8eOpenPrinter(&job, u"nowhere.invalid", record), 0);
  const std::vector<int32_t> lines = {8, 8, 8, 8, 8};
  EXPECT_EQ(Feed(job, lines), std::vector<int32_t>(lines.size(), 0));
  EXPECT_EQ(TempFilesLeft(), 4u);
  ASSERT_EQ(Vok8eClosePrinter(job), 0);
  EXPECT_EQ(TempFilesLeft(), 0u);

  Vok8ePrintOption normalised = record;
  vok8family::Vok8eNormalizeOptionRecord(normalised);
  const Vok8eImgDescriptor descriptor = vok8family::Vok8eFillPlatenParams(normalised);
  const Vok8eImgParams params = vok8family::Vok8eFillDriverParams(normalised, false);
  const auto opens = EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["descriptor"], model_imgproc::Hex(&descriptor, sizeof descriptor));
  EXPECT_EQ(opens[0]["params"], model_imgproc::Hex(&params, sizeof params));
  EXPECT_EQ(opens[0]["width"], kPlaten2Width);

  StandIn().Reset();
  void* module = apiframe::HeldModelLibrary().Module();
  auto open = reinterpret_cast<Vok8eOpenZkImgProcessParamEntry>(::dlsym(module, "OpenZkImgProcessParam"));
  auto process = reinterpret_cast<ZkImgProcessEntry>(::dlsym(module, "ZkImgProcess"));
  auto endPage = reinterpret_cast<ZkEndPageEntry>(::dlsym(module, "ZkEndPage"));
  auto closeContext = reinterpret_cast<ZkCloseImgProcessEntry>(::dlsym(module, "CloseZkImgProcessParam"));
  imgproc::test::CaptureStreams capture;
  int error = 1;
  ZkImgProcessHandle context =
      open(descriptor, &params, kPlaten2Width, &capture, imgproc::test::CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  int32_t first = 0;
  for (const int32_t count : lines) {
    const std::vector<uint8_t> rgb = Band(count);
    const ZkBandInfo band{0, kPlaten2Width, count};
    ASSERT_EQ(process(context, rgb.data(), &band, first, 0, 0), 0);
    first += count;
  }
  ASSERT_EQ(endPage(context, 0), 0);
  ASSERT_EQ(closeContext(context), 0);
  EXPECT_EQ(capture.flushes, (std::vector<int>{1, 2, 3, 4}));
  // The last two bands' lines went to stream 4.
  EXPECT_TRUE(std::any_of(capture.calls.begin(), capture.calls.end(),
                          [](const auto& call) { return call.stream == 4 && !call.data.empty(); }));
  EXPECT_EQ(ReadFile(folder_ / "job.zkp"), std::string(capture.Job().begin(), capture.Job().end()));
}

// The page end asks for stream 5, which no job has: the job is lost with -495, nothing of it is
// written and no temporary file stays.
TEST_F(Vok8eJob, AFlushOfAStreamBeyondTheFourthLosesTheJob) {
  StandIn().SetFlushFault(5);
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8eOpenPrinter(&job, u"nowhere.invalid", Record("job.zkp")), 0);
  EXPECT_EQ(Feed(job, {8, 8, 8, 8}), std::vector<int32_t>(4, 0));
  EXPECT_EQ(Vok8eClosePrinter(job), -495);
  EXPECT_TRUE(fs::is_empty(folder_));
}

// Platen 7 exists in the Vok8 table only: the check refuses it before a job, a temporary file or
// the image processing is touched.
TEST_F(Vok8eJob, PlatenSevenIsRefusedBeforeAnythingOpens) {
  Vok8ePrintOption record = Record("job.zkp");
  record.byPlatenSize = 7;
  ApiJobHandle* job = nullptr;
  EXPECT_EQ(Vok8eOpenPrinter(&job, u"nowhere.invalid", record), VOK8E_E_OPTION_PLATEN);
  EXPECT_EQ(job, nullptr);
  EXPECT_TRUE(fs::is_empty(folder_));
  EXPECT_TRUE(StandIn().Journal().empty());
}

// Files may not grow past 256 KiB: the small first three bands fit their streams, the large
// fourth overflows stream 4. That band reports -496 whatever the stand-in answers its failed
// callback, the close reports it too, and nothing of the job stays.
TEST_F(Vok8eJob, AFourthStreamThatCannotBeWrittenFailsItsBandAndTheJob) {
  const Vok8ePrintOption record = Record("job.zkp");
  const auto results = duviduapi_test::RunWithFileSizeLimit<6>(256 * 1024, [&](std::array<int32_t, 6>& found) {
    ApiJobHandle* job = nullptr;
    found[0] = Vok8eOpenPrinter(&job, u"nowhere.invalid", record);
    if (found[0] != 0) return;
    const std::vector<int32_t> codes = Feed(job, {8, 8, 8, 600});
    std::copy(codes.begin(), codes.end(), found.begin() + 1);
    found[5] = Vok8eClosePrinter(job);
  });
  ASSERT_TRUE(results.has_value());
  EXPECT_EQ(*results, (std::array<int32_t, 6>{0, 0, 0, 0, -496, -496}));
  EXPECT_TRUE(fs::is_empty(folder_));
}

// The family's extra-ink pixel table through this build: each way of sending a line, the row and
// plane the image-processing library is handed (its journal's hashes), the caller's rows after.
TEST_F(Vok8eJob, TheExtraInkPixelTable) {
  constexpr int32_t kPlaten4Width = 4200;
  for (const auto run : {vok8api_test::kNoWhiteFlag, vok8api_test::kWhiteFlag, vok8api_test::kWhiteNoFlag}) {
    SCOPED_TRACE(run);
    StandIn().Reset();
    Vok8ePrintOption record = Record("pixels.zkp");
    record.byPlatenSize = 4;
    record.byInk = run == vok8api_test::kNoWhiteFlag ? vok8family::kInkColour : vok8family::kInkColourAndWhite;
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(Vok8eOpenPrinter(&job, u"nowhere.invalid", record), 0);
    vok8api_test::PixelLine line = vok8api_test::MakePixelLine(kPlaten4Width, run);
    const std::vector<uint8_t> extraBefore = line.extra;
    const int32_t flag = run == vok8api_test::kWhiteNoFlag ? 0 : 1;
    ASSERT_EQ(Vok8eProcessImage_RGBA_SP(job, {kPlaten4Width, 1}, line.colour.data(), line.extra.data(), 0, flag), 0);
    ASSERT_EQ(Vok8eClosePrinter(job), 0);
    EXPECT_EQ(line.colour, line.sent);
    EXPECT_EQ(line.extra, extraBefore);
    const auto bands = EntriesNamed(StandIn().Journal(), "ZkImgProcess_RGBA_SP");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(line.sent.data(), line.sent.size()));
    EXPECT_EQ(bands[0]["extraHash"], model_imgproc::HashHex(line.plane.data(), line.plane.size()));
  }
}

}  // namespace
}  // namespace vok8eapi_test
