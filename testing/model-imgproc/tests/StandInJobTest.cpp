#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "File.h"
#include "JobStreamWalker.h"
#include "lumimgproc_entries.h"
#include "Journal.h"
#include "StandInDriver.h"
#include "Vok8ZkpFile.h"
#include "ZkpFile.h"
#include "model_imgproc/StandIn.h"

namespace model_imgproc::test {
namespace {

using imgproc::test::FindRecords;
using imgproc::test::StreamItem;
using imgproc::test::WalkJobStream;

constexpr int kWidth = 1200;   // one inch at 1200 dpi
constexpr int kHeight = 1500;  // one and a quarter inches

class StandInJob : public ::testing::TestWithParam<Model> {
 protected:
  const ModelRow& Row() const { return RowOf(GetParam()); }
};

int32_t LinePosition(const StreamItem& item) {
  return static_cast<int16_t>((item.payload[0] << 8) | item.payload[1]);
}

TEST_P(StandInJob, WritesAJobStreamInTheModelsDialect) {
  const ModelRow& row = Row();
  const std::string path = StandInPath("standard", row);
  Library library(path);
  ASSERT_TRUE(library.Loaded());
  StandInControl control(path);
  control.Reset();

  JobRequest request;
  request.bands = row.tempStreams + 1;  // the last stream takes two bands
  const Picture picture = HalfDarkPicture(kWidth, kHeight, 3);
  const auto run = RunJob(library, row, picture, request);
  ASSERT_TRUE(run->opened) << run->openStatus;
  for (int result : run->bandResults) EXPECT_EQ(result, 0);
  EXPECT_EQ(run->endPage, 0);
  EXPECT_EQ(run->close, 0);
  EXPECT_EQ(run->capture.protocolError, "");
  EXPECT_EQ(control.OpenContexts(), 0);

  // The journal holds both records byte for byte.
  const nlohmann::json journal = control.Journal();
  ASSERT_GE(journal.size(), 1u);
  EXPECT_EQ(journal[0]["entry"], "OpenZkImgProcessParam");
  EXPECT_EQ(journal[0]["descriptor"], Hex(run->descriptor.data(), run->descriptor.size()));
  EXPECT_EQ(journal[0]["params"], Hex(run->params.data(), run->params.size()));

  // Every temporary stream is flushed once, in order, and nothing is left behind.
  std::vector<int> expectedFlushes;
  for (int stream = 1; stream <= row.tempStreams; ++stream) expectedFlushes.push_back(stream);
  EXPECT_EQ(run->capture.flushes, expectedFlushes);
  for (size_t stream = 1; stream < run->capture.streams.size(); ++stream) {
    EXPECT_TRUE(run->capture.streams[stream].empty()) << stream;
  }
  // Only stream 0 and the model's temporary streams are written to.
  for (const auto& call : run->capture.calls) EXPECT_LE(call.stream, row.tempStreams);

  const auto walk = WalkJobStream(run->capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  const std::vector<StreamItem>& items = walk.items;
  // The job start: padding first, then the escape of the model's length with its ink byte.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].kind, StreamItem::Kind::Zeros);
  EXPECT_EQ(items[0].size, 2432u);
  ASSERT_EQ(items[1].kind, StreamItem::Kind::JobStart);
  EXPECT_EQ(items[1].size, row.zub5Dialect ? 16u : 32u);
  EXPECT_EQ(items[1].bytes[5], row.zub5Dialect ? 10 : 12);
  EXPECT_EQ(items[1].bytes[6], 80);
  EXPECT_EQ(items[1].bytes[12], row.startByteBoth);
  EXPECT_EQ(items.back().kind, StreamItem::Kind::JobEnd);

  // The record sequence of the header and the page.
  std::vector<uint16_t> codes;
  for (const auto& item : items) {
    if (item.kind == StreamItem::Kind::Record) codes.push_back(item.code);
  }
  ASSERT_GE(codes.size(), 8u);
  EXPECT_EQ(std::vector<uint16_t>(codes.begin(), codes.begin() + 8),
            (std::vector<uint16_t>{0x04, 0x05, 0x22, 0x2D, 0x08, 0x0B, 0x50, 0x0B}));
  EXPECT_EQ(std::vector<uint16_t>(codes.end() - 2, codes.end()), (std::vector<uint16_t>{0x51, 0x53}));
  // The platen record carries the width and the height fed, in 1/600 inch.
  const auto platen = FindRecords(items, 0x04);
  ASSERT_EQ(platen.size(), 1u);
  EXPECT_EQ((platen[0]->payload[2] << 8) | platen[0]->payload[3], kWidth / 2);
  EXPECT_EQ((platen[0]->payload[4] << 8) | platen[0]->payload[5], kHeight / 2);

  // Line positions rise strictly through the page; each line with dots has K and white records.
  int32_t previous = -1;
  size_t lines = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsRecord(0x56)) continue;
    const int32_t line = LinePosition(items[i]);
    EXPECT_GT(line, previous);
    previous = line;
    if (line < kHeight) {
      ++lines;
      ASSERT_LT(i + 2, items.size());
      EXPECT_TRUE(items[i + 1].IsRecord(0x57));
      EXPECT_TRUE(items[i + 2].IsRecord(0x5B));
      EXPECT_EQ(items[i + 1].payload.size(), 4u + kWidth / 8);
    }
  }
  EXPECT_EQ(lines, static_cast<size_t>(kHeight));

  // The dot count: black under 3, white under 4.
  const auto dots = FindRecords(items, 0x53);
  ASSERT_EQ(dots.size(), 1u);
  ASSERT_EQ(dots[0]->payload.size(), 64u);
  const auto be32 = [](const std::vector<uint8_t>& p, size_t at) {
    return (uint32_t{p[at]} << 24) | (uint32_t{p[at + 1]} << 16) | (uint32_t{p[at + 2]} << 8) | p[at + 3];
  };
  EXPECT_EQ(dots[0]->payload[0], 3);
  EXPECT_EQ(be32(dots[0]->payload, 4), uint32_t{kWidth / 2} * kHeight);
  EXPECT_EQ(dots[0]->payload[8], 4);
  EXPECT_EQ(be32(dots[0]->payload, 12), uint32_t{kWidth} * kHeight);
}

TEST_P(StandInJob, InkSelectsThePlanesAndTheStartByte) {
  const ModelRow& row = Row();
  Library library(StandInPath("standard", row));
  const Picture picture = HalfDarkPicture(kWidth, 64, 4);
  const struct {
    uint32_t ink;
    uint8_t startByte;
    bool black;
    bool white;
  } cases[] = {{0, row.startByteColour, true, false},
               {1, row.startByteWhite, false, true},
               {2, row.startByteBoth, true, true},
               {3, row.startByteColour, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ink);
    JobRequest request;
    request.ink = c.ink;
    const auto run = RunJob(library, row, picture, request);
    ASSERT_TRUE(run->opened);
    const auto walk = WalkJobStream(run->capture.Job());
    ASSERT_TRUE(walk.ok()) << walk.error;
    EXPECT_EQ(walk.items[1].bytes[12], c.startByte);
    EXPECT_EQ(FindRecords(walk.items, 0x57).empty(), !c.black);
    EXPECT_EQ(FindRecords(walk.items, 0x5B).empty(), !c.white);
  }
}

TEST_P(StandInJob, TheSameJobGivesTheSameBytesAlsoOnTwoThreads) {
  const ModelRow& row = Row();
  const std::string path = StandInPath("standard", row);
  Library library(path);
  const Picture picture = HalfDarkPicture(kWidth, 96, 3);
  JobRequest request;
  request.bands = 5;
  const auto first = RunJob(library, row, picture, request);
  const auto second = RunJob(library, row, picture, request);
  ASSERT_TRUE(first->opened);
  EXPECT_EQ(first->capture.Job(), second->capture.Job());

  std::unique_ptr<JobRun> a, b;
  std::thread one([&] { a = RunJob(library, row, picture, request); });
  std::thread two([&] { b = RunJob(library, row, picture, request); });
  one.join();
  two.join();
  EXPECT_EQ(a->capture.Job(), first->capture.Job());
  EXPECT_EQ(b->capture.Job(), first->capture.Job());
  EXPECT_EQ(StandInControl(path).OpenContexts(), 0);
}

TEST_P(StandInJob, InjectedFaultsComeBackFromEachEntry) {
  const ModelRow& row = Row();
  const std::string path = StandInPath("standard", row);
  Library library(path);
  StandInControl control(path);
  const Picture picture = HalfDarkPicture(kWidth, 32, 3);

  // An open that fails writes its status and returns the invalid handle.
  control.Reset();
  control.SetFault("OpenZkImgProcessParam", -9, -31);
  {
    CaptureStreams capture;
    int status = 0;
    EXPECT_EQ(OpenContext(library, row, JobRequest{}, kWidth, capture, &status), ZK_INVALID_HANDLE);
    EXPECT_EQ(status, -31);
  }
  // Band, page end and close return the injected result; the close still frees the context.
  const struct {
    const char* entry;
    int result;
  } entries[] = {{"ZkImgProcess", -71}, {"ZkEndPage", -72}, {"CloseZkImgProcessParam", -73}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    control.Reset();
    control.SetFault(e.entry, e.result);
    const auto run = RunJob(library, row, picture, JobRequest{});
    ASSERT_TRUE(run->opened);
    const int got = std::string(e.entry) == "ZkImgProcess"        ? run->bandResults.front()
                    : std::string(e.entry) == "ZkEndPage"         ? run->endPage
                                                                  : run->close;
    EXPECT_EQ(got, e.result);
    EXPECT_EQ(control.OpenContexts(), 0);
  }
  // After a number of calls.
  control.Reset();
  control.SetFault("ZkImgProcess", -74, -1, 2);
  auto run = RunJob(library, row, picture, JobRequest{});
  EXPECT_EQ(run->bandResults, (std::vector<int>{0, 0, -74}));

  // A flush request the caller refuses: its own result comes back from the page end.
  control.Reset();
  control.SetFlushFault(9);
  run = RunJob(library, row, picture, JobRequest{});
  EXPECT_EQ(run->endPage, -1);
  EXPECT_EQ(run->capture.protocolError, "stream out of range");

  // A failing callback's own result, unchanged.
  control.Reset();
  JobRequest request;
  {
    CaptureStreams capture;
    capture.failWhen = [](const imgproc::test::CapturedCall& call) { return call.stream == 1; };
    int status = 0;
    auto context = static_cast<ZkImgProcessHandle>(OpenContext(library, row, request, kWidth, capture, &status));
    ASSERT_NE(context, ZK_INVALID_HANDLE);
    const ZkBandInfo band{0, kWidth, 32};
    if (!row.zub5Dialect) {
      EXPECT_EQ(library.Entry<ZkImgProcessEntry>("ZkImgProcess")(context, picture.Row(0), &band, 0, 0, 0), -1);
    }
    EXPECT_EQ(library.Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam")(context), 0);
  }
  // Bad handles get lumimgproc's codes.
  const auto bad = static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE);
  EXPECT_EQ(library.Entry<ZkEndPageEntry>("ZkEndPage")(bad, 0), -23);
  EXPECT_EQ(library.Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam")(bad), -20);
  EXPECT_EQ(library.Entry<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam")(
                static_cast<ZkTransferHandle>(ZK_INVALID_HANDLE)),
            -874);
}

INSTANTIATE_TEST_SUITE_P(Models, StandInJob,
                         ::testing::Values(Model::kVok2, Model::kVok500, Model::kVok8, Model::kVok8Sp, Model::kVok8e,
                                           Model::kZub5),
                         [](const auto& info) { return std::string(RowOf(info.param).name); });

// The Vok2 and Vok500 streams are read back by the project's reader of those models, and its preview
// shows dots where the picture is dark.
TEST(StandInReadBack, TheVokReaderTakesTheJobAndItsPreviewShowsTheDarkHalf) {
  for (Model model : {Model::kVok2, Model::kVok500}) {
    const ModelRow& row = RowOf(model);
    SCOPED_TRACE(row.name);
    Library library(StandInPath("standard", row));
    const auto run = RunJob(library, row, HalfDarkPicture(kWidth, kHeight, 3), JobRequest{});
    ASSERT_TRUE(run->opened);
    printfile::MemoryFile file(run->capture.Job());
    printfile::CZkpFile reader(u"job.zkp");
    char16_t error[256] = {};
    ASSERT_GE(reader.ParseOpenedFile(file, error, 256, 0, nullptr, 0, 0), 0);
    ASSERT_GE(reader.colorPlanes.size(), 1u);
    ASSERT_NE(reader.colorPlanes[0], nullptr);
    const size_t width = static_cast<size_t>(reader.previewWidth);
    uint64_t darkHalf = 0, lightHalf = 0;
    for (int y = 0; y < reader.previewHeight; ++y) {
      for (size_t x = 0; x < width; ++x) {
        const uint16_t k = reader.colorPlanes[0][(static_cast<size_t>(y) * width + x) * 4 + 3];
        (x < kWidth / 16 ? darkHalf : lightHalf) += k;
      }
    }
    EXPECT_GT(darkHalf, 0u);
    EXPECT_EQ(lightHalf, 0u);
  }
}

// The Vok8 stream is read back by the Vok8-family reader, and its planes show dots where the
// picture is dark.
TEST(StandInReadBack, TheVok8ReaderTakesTheJobAndItsPlanesShowTheDarkHalf) {
  const ModelRow& row = RowOf(Model::kVok8);
  Library library(StandInPath("standard", row));
  const auto run = RunJob(library, row, HalfDarkPicture(kWidth, kHeight, 3), JobRequest{});
  ASSERT_TRUE(run->opened);
  printfile::MemoryFile file(run->capture.Job());
  vok8family::CZkpFile reader(u"job.prn");
  char16_t text[64] = {};
  printfile::ErrorText error(text, 64);
  uint32_t background = 0;
  ASSERT_GE(reader.Parse(file, error, 0, &background, false, false), 0) << std::string(text, text + 64).c_str();
  const uint16_t* plane = reader.PlaneSlots().ColorPlane(0);
  ASSERT_NE(plane, nullptr);
  const size_t width = reader.State().previewWidth;
  uint64_t darkHalf = 0, lightHalf = 0;
  for (size_t y = 0; y < reader.State().previewHeight; ++y) {
    for (size_t x = 0; x < width; ++x) (x < kWidth / 16 ? darkHalf : lightHalf) += plane[(y * width + x) * 4 + 3];
  }
  EXPECT_GT(darkHalf, 0u);
  EXPECT_EQ(lightHalf, 0u);
}

// A four-band Vok8e page uses its fourth temporary stream.
TEST(StandInReadBack, AFourBandVok8eJobUsesStreamFour) {
  const ModelRow& row = RowOf(Model::kVok8e);
  Library library(StandInPath("standard", row));
  JobRequest request;
  request.bands = 4;
  const auto run = RunJob(library, row, HalfDarkPicture(kWidth, 64, 3), request);
  ASSERT_TRUE(run->opened);
  bool wroteFour = false;
  for (const auto& call : run->capture.calls) wroteFour = wroteFour || (call.stream == 4 && call.flush == 0);
  EXPECT_TRUE(wroteFour);
  EXPECT_EQ(run->capture.flushes, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace model_imgproc::test

namespace model_imgproc::test {
namespace {

// Our own golden hashes of one job per model: a change of any byte the stand-ins write shows here.
TEST(StandInGolden, EachModelsJobKeepsItsBytes) {
  const struct {
    Model model;
    const char* hash;
  } cases[] = {{Model::kVok2, "da3ea2a5012241d1"},   {Model::kVok500, "da3ea2a5012241d1"},
               {Model::kVok8, "ad5091fac75fd460"},   {Model::kVok8Sp, "ad5091fac75fd460"},
               {Model::kVok8e, "ad5091fac75fd460"},  {Model::kZub5, "a4ae378381ee0c2b"}};
  for (const auto& c : cases) {
    const ModelRow& row = RowOf(c.model);
    SCOPED_TRACE(row.name);
    Library library(StandInPath("standard", row));
    JobRequest request;
    request.bands = 4;
    const auto run = RunJob(library, row, HalfDarkPicture(64, 40, 3), request);
    ASSERT_TRUE(run->opened);
    EXPECT_EQ(HashHex(run->capture.Job().data(), run->capture.Job().size()), c.hash);
  }
}

// The extra-ink plane of ZkImgProcess_RGBA_SP becomes a raster record of its own after the line's
// K and white records, on the lines where the plane has ink.
TEST(StandInExtraInk, ThePlaneIsWrittenWhereItHasInk) {
  for (Model model : {Model::kVok8Sp, Model::kVok8e}) {
    const ModelRow& row = RowOf(model);
    SCOPED_TRACE(row.name);
    Library library(StandInPath("standard", row));
    const Picture picture = HalfDarkPicture(64, 16, 4);
    JobRequest request;
    request.bands = 2;
    request.extraInk.assign(64 * 16 * 2, 0);
    for (int x = 8; x < 16; ++x) request.extraInk[(5 * 64 + x) * 2] = 200;  // orange on line 5, pixels 8-15
    const auto run = RunJob(library, row, picture, request);
    ASSERT_TRUE(run->opened);
    const auto walk = WalkJobStream(run->capture.Job());
    ASSERT_TRUE(walk.ok()) << walk.error;
    const auto extra = FindRecords(walk.items, 0x58);
    ASSERT_EQ(extra.size(), 16u);  // every line has K and white dots, so every line carries the plane
    EXPECT_EQ(extra[5]->payload, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(extra[4]->payload, (std::vector<uint8_t>(12, 0)));
  }
}

}  // namespace
}  // namespace model_imgproc::test
