#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "JobStreamWalker.h"
#include "Journal.h"
#include "StandInDriver.h"
#include "Vok500ModelLibrary.h"
#include "model_imgproc/StandIn.h"

namespace model_imgproc::test {
namespace {

using imgproc::test::FindRecords;
using imgproc::test::WalkJobStream;

constexpr int kWidth = 1200;

// A layer-1 job on Vok2: the transfer header and mask lines on stream 0, nothing at the page end.
std::vector<uint8_t> MakeTransferFile(const Library& library, const ModelRow& row, const Picture& picture) {
  // Returns everything the layer-1 job wrote to stream 0. The calls are nested: the transfer
  // handle is opened from the job context and closed before the page ends, and the context is
  // closed last.
  JobRequest request;
  request.transferLayer = 1;
  CaptureStreams capture;
  int status = 0;
  auto context = static_cast<ZkImgProcessHandle>(OpenContext(library, row, request, picture.width, capture, &status));
  EXPECT_NE(context, ZK_INVALID_HANDLE);
  ZkTransferHandle transfer =
      library.Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam")(context, picture.width, 1, 3, &status);
  EXPECT_NE(transfer, ZK_INVALID_HANDLE);
  EXPECT_EQ(status, 0);
  const ZkBandInfo band{0, picture.width, picture.height};
  EXPECT_EQ(library.Entry<ZkMakeTransFileEntry>("ZkMakeTransFile")(transfer, picture.Row(0), &band, 0), 0);
  EXPECT_EQ(library.Entry<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam")(transfer), 0);
  // Measured after the transfer handle is closed, so anything that closing writes is already
  // counted and the comparison below covers the page end alone.
  const size_t beforeEnd = capture.streams[0].size();
  EXPECT_EQ(library.Entry<ZkEndPageEntry>("ZkEndPage")(context, 0), 0);
  EXPECT_EQ(capture.streams[0].size(), beforeEnd);  // a layer-1 page end writes nothing
  EXPECT_EQ(library.Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam")(context), 0);
  return capture.streams[0];
}

TEST(StandInTransfer, TheHeaderIsExactAndALayerTwoJobReadsTheFileBack) {
  const ModelRow& row = RowOf(Model::kVok2);
  const std::string path = StandInPath("standard", row);
  Library library(path);
  StandInControl control(path);
  const Picture picture = HalfDarkPicture(kWidth, 40, 3);
  const std::vector<uint8_t> file = MakeTransferFile(library, row, picture);
  ASSERT_GE(file.size(), 16u);
  const std::vector<uint8_t> header(file.begin(), file.begin() + 16);
  // The width stands in bytes 8 and 9, high byte first: 1200 is 0x04B0, which gives 4 and 0xB0.
  // The 1 and 3 after it equal the values passed to OpenZkMakeTransFileParam. kWidth has to stay
  // constexpr, since the braced list would otherwise reject the narrowing to uint8_t.
  EXPECT_EQ(header, (std::vector<uint8_t>{'#', '#', 0, 0, 0, 0, 0, 8, kWidth >> 8, kWidth & 0xFF, 1, 3, 0, 0, 0, 0}));

  test_support::ScratchFolder scratch;
  const auto transferPath = scratch.Path() / "layer.trn";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the layer-2 job opens the file by its path.
  std::ofstream(transferPath, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                      static_cast<std::streamsize>(file.size()));
  // Drops the records of the load and the layer-1 job, which leaves the layer-2 opening as
  // journal[0].
  control.Reset();
  JobRequest request;
  request.transferLayer = 2;
  request.transferFile = transferPath.string();
  const auto run = RunJob(library, row, picture, request);
  ASSERT_TRUE(run->opened);
  EXPECT_EQ(run->endPage, 0);
  const nlohmann::json journal = control.Journal();
  EXPECT_EQ(journal[0]["transferOpen"], 0);
  EXPECT_EQ(journal[0]["transferWidth"], kWidth);
  for (const auto& entry : journal) {
    if (entry["entry"] == "ZkImgProcess") {
      EXPECT_EQ(entry["transferRead"], 0);
    }
  }

  // A bad file is journalled, and the job still prints.
  control.Reset();
  // Only the path changes; the request still asks for layer 2. The opening must succeed while
  // transferOpen turns negative, and the job stream must still parse to its end.
  request.transferFile = (scratch.Path() / "missing.trn").string();
  const auto bad = RunJob(library, row, picture, request);
  ASSERT_TRUE(bad->opened);
  EXPECT_EQ(bad->endPage, 0);
  EXPECT_LT(control.Journal()[0]["transferOpen"].get<int>(), 0);
  EXPECT_TRUE(WalkJobStream(bad->capture.Job()).ok());
}

TEST(StandInJson, TheTextIsJournalledAsGivenAndABadTextOpensWithTheDefaults) {
  const ModelRow& row = RowOf(Model::kVok500);
  const std::string path = StandInPath("standard", row);
  Library library(path);
  StandInControl control(path);
  const Picture picture = HalfDarkPicture(kWidth, 24, 3);
  // The first text sets byInk to 1 and must give the white start byte and a name record. The
  // second can't be parsed, so the job must open with the start byte for both and without a name
  // record.
  const struct {
    std::string text;
    bool parsed;
    uint8_t startByte;
    std::string name;  // in record 0x22, empty for none
  } cases[] = {
      {R"({"szJobName":"Grüße","uiCopies":3,"byInk":1,"byTransLayer":0,"szTransFile":""})", true,
       row.startByteWhite, "Grüße"},
      {"{not json", false, row.startByteBoth, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    control.Reset();
    JobRequest request;
    request.useJson = true;
    request.json = c.text;
    const auto run = RunJob(library, row, picture, request);
    ASSERT_TRUE(run->opened);
    const nlohmann::json journal = control.Journal();
    EXPECT_EQ(journal[0]["entry"], "OpenZkImgProcessJson");
    // Compared as hex of the raw bytes, which works equally for the non-ASCII name and for text
    // that isn't JSON.
    EXPECT_EQ(journal[0]["json"], Hex(c.text.data(), c.text.size()));
    EXPECT_EQ(journal[0]["parsed"], c.parsed);
    const auto walk = WalkJobStream(run->capture.Job());
    ASSERT_TRUE(walk.ok()) << walk.error;
    EXPECT_EQ(walk.items[1].bytes[12], c.startByte);
    const auto names = FindRecords(walk.items, 0x22);
    if (c.name.empty()) {
      EXPECT_TRUE(names.empty());
    } else {
      ASSERT_EQ(names.size(), 1u);
      // The payload holds one byte more than the name, and that last byte is left out of the
      // comparison.
      EXPECT_EQ(std::string(names[0]->payload.begin(), names[0]->payload.end() - 1), c.name);
    }
  }
}

// Faults set through the environment reach a library that a child process loads, and its journal
// reaches the file the environment names.
TEST(StandInChildProcess, FaultsAndJournalThroughTheEnvironment) {
  test_support::ScratchFolder scratch;
  const std::string journalPath = (scratch.Path() / "journal.jsonl").string();
  const ModelRow& row = RowOf(Model::kVok8);
  // The variables are set after the fork, so they affect the child alone and the parent's
  // environment stays as it was.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("DUVIDU_STANDIN_JOURNAL", journalPath.c_str(), 1);
    ::setenv("DUVIDU_STANDIN_FAULTS", "GetInfoVersion=-5,OpenZkImgProcessParam=-9/-31@1", 1);
    // Loaded only after both variables are set, because the load record itself must reach the
    // journal file. The child reports through its exit code: 2 when the library doesn't load, 1
    // when an answer differs, 0 when all match. It leaves by _exit, so it neither returns into the
    // test runner nor runs the parent's exit handlers.
    Library library(StandInPath("missing-entry", row));
    if (!library.Loaded()) ::_exit(2);
    const int version = library.Entry<ZkGetInfoVersionEntry>("GetInfoVersion")();
    CaptureStreams capture;
    int first = 0, second = 0;
    void* a = OpenContext(library, row, JobRequest{}, kWidth, capture, &first);
    void* b = OpenContext(library, row, JobRequest{}, kWidth, capture, &second);
    // The version call must give -5. The fault on the opening call carries @1 and must spare the
    // first opening, which ends with status 0, and hit the second, which gives an invalid handle
    // and status -31.
    const bool ok = version == -5 && a != ZK_INVALID_HANDLE && first == 0 && b == ZK_INVALID_HANDLE && second == -31;
    if (a != ZK_INVALID_HANDLE) {
      library.Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam")(static_cast<ZkImgProcessHandle>(a));
    }
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const auto entries = ReadJournalFile(journalPath);
  // One record for the load, one for the version call, two for the openings and one for closing
  // the first context. The child exits without destroying the library object, so no unloading
  // follows.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0]["entry"], "load");
  EXPECT_EQ(entries[0]["model"], "Vok8");
  EXPECT_EQ(entries[1]["result"], -5);
  EXPECT_EQ(entries[2]["status"], 0);
  EXPECT_EQ(entries[3]["status"], -31);
  EXPECT_EQ(entries[3]["result"], "invalid");
  // Masked with all permission bits and compared for equality, so any access for group or others
  // fails the test as well.
  EXPECT_EQ(std::filesystem::status(journalPath).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace model_imgproc::test
