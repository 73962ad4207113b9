// The request job of a USB exchange against a scripted spooler queue: the busy test, the writing
// of the document and its failures, and the wait for the job to leave the queue on a fake clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "communications/TransportExceptions.h"
#include "communications/win/UsbRequestJob.h"
#include "platform/Clock.h"

namespace {

namespace win = ZubBidi::communications::win;
using platform::JobQuery;
using platform::JobState;

constexpr uint32_t kJobId = 41;

// A queue that plays what the test scripts: the other parties' jobs, how each step of the
// document goes, and the answers to the job queries in turn (the last one repeats).
class ScriptedPrinter : public platform::SpoolerPrinter {
 public:
  // Jobs of other parties in the queue, looked at before a document is started. Empty means the
  // queue is free.
  std::vector<platform::SpoolerJob> otherJobs;
  // Zero stands for a refused document; another value is the job number that later queries and the
  // deletion must use.
  uint32_t startDocumentResult = kJobId;
  bool startPageResult = true;
  std::optional<size_t> writeResult;  // empty: the whole buffer is taken
  // Looked at before writeResult, so it wins when both are set.
  bool writeFails = false;
  // By default the first query finds no such job, which ends the wait as a success. A test
  // concerned with the writing alone needs no script for the queries.
  std::deque<JobQuery> answers{{JobState::NoSuchJob, 0}};

  // The steps of the document and the deletion in the order they were made. Job queries are
  // counted in queries instead, so the expected list stays the same however long the wait is.
  std::vector<std::string> calls;
  int queries = 0;

  std::optional<std::string> PortName() override { return "/dev/usb/lp0"; }
  std::optional<std::string> DriverName() override { return std::nullopt; }
  // Printer data and port changes play no part in a request job, so this queue refuses them.
  platform::SpoolerResult<platform::PrinterDataValue> GetPrinterData(std::string_view) override {
    return platform::SpoolerResult<platform::PrinterDataValue>::Refused(platform::SpoolerError::Failed);
  }
  platform::SpoolerStatus SetPrinterData(std::string_view, const platform::PrinterDataValue&) override {
    return platform::SpoolerStatus::Refused(platform::SpoolerError::Failed);
  }
  platform::SpoolerStatus SetPort(std::string_view) override {
    return platform::SpoolerStatus::Refused(platform::SpoolerError::Failed);
  }
  uint32_t StartDocument(std::string_view name) override {
    calls.push_back("StartDocument " + std::string(name));
    return startDocumentResult;
  }
  bool StartPage() override {
    calls.push_back("StartPage");
    return startPageResult;
  }
  std::optional<size_t> Write(std::span<const uint8_t> bytes) override {
    // Records the size offered, not the size taken: a short write of 2 out of 3 still appears as
    // "Write 3".
    calls.push_back("Write " + std::to_string(bytes.size()));
    if (writeFails) return std::nullopt;
    return writeResult ? *writeResult : bytes.size();
  }
  bool EndPage() override {
    calls.push_back("EndPage");
    return true;
  }
  bool EndDocument() override {
    calls.push_back("EndDocument");
    return true;
  }
  void AbortDocument() override { calls.push_back("AbortDocument"); }
  std::vector<platform::SpoolerJob> Jobs() override { return otherJobs; }
  JobQuery QueryJob(uint32_t jobId) override {
    EXPECT_EQ(jobId, kJobId);
    ++queries;
    JobQuery answer = answers.front();
    // The last answer stays in the queue and repeats, so front() has something to return as long
    // as the script holds at least one answer. Setting an empty script would break that.
    if (answers.size() > 1) answers.pop_front();
    return answer;
  }
  bool DeleteJob(uint32_t jobId) override {
    calls.push_back("DeleteJob " + std::to_string(jobId));
    return true;
  }
};

// The complete sequence for a delivered document. The 3 is the size of the request in Send, so the
// two must change together.
const std::vector<std::string> kDelivered = {"StartDocument Vok2 Realtime Status", "StartPage", "Write 3", "EndPage",
                                             "EndDocument"};

// A clock that only moves when slept on; the wall clock can be made to jump during a sleep.
class UsbRequestJob : public ::testing::Test {
 protected:
  void SetUp() override {
    // The functions capture this fixture, so the clock may not outlive it; TearDown puts the real
    // one back.
    platform::SetClockForTesting({.nowLocal = {},
                                  .monotonicMilliseconds = [this] { return steadyMs_; },
                                  .sleepFor =
                                      [this](std::chrono::milliseconds d) {
                                        // A sleep returns at once and moves the steady clock by
                                        // exactly the time asked for, so a wait of two minutes
                                        // costs no real time and can be measured to the
                                        // millisecond.
                                        steadyMs_ += static_cast<uint64_t>(d.count());
                                        ++sleeps_;
                                        wallSeconds_ += wallJumpPerSleep_;
                                      },
                                  .unixSeconds = [this] { return wallSeconds_; }});
  }
  void TearDown() override { platform::ResetClockForTesting(); }

  // "true", "false", "busy" or "timeout".
  std::string Send() {
    static const uint8_t request[] = {1, 2, 3};
    try {
      return win::SendRawJobAndWait(*printer_, request, sizeof request) ? "true" : "false";
    } catch (const ZubBidi::communications::UsbPortBusyException&) {
      return "busy";
    } catch (const ZubBidi::communications::TimeoutException& e) {
      EXPECT_STREQ(e.what(), "Timeout: job was not completed");
      return "timeout";
    }
  }

  // A fresh queue for each case of a table.
  ScriptedPrinter& Fresh() {
    // Replaces the previous queue, so a reference from an earlier call is dangling afterwards.
    printer_ = std::make_unique<ScriptedPrinter>();
    return *printer_;
  }

  std::unique_ptr<ScriptedPrinter> printer_ = std::make_unique<ScriptedPrinter>();
  uint64_t steadyMs_ = 5'000'000;
  int64_t wallSeconds_ = 1'800'000'000;
  // Seconds added to the wall clock at each sleep: 3600 moves it an hour ahead, -3600 an hour
  // back. At 0 the wall clock stands still.
  int64_t wallJumpPerSleep_ = 0;
  int sleeps_ = 0;
};

TEST_F(UsbRequestJob, BusyTestLooksAtTheOtherJobsStatusBits) {
  // What counts is the bits, not the presence of a job. In "paused and error" the second status is
  // 0x0066 and the document still goes out, while any one of 0x0008, 0x0010, 0x0080, 0x0800 and
  // 0x1000 blocks it. In "printing" the first job is just paused and the second one blocks, so the
  // test may not stop at the first job.
  const struct {
    const char* name;
    std::vector<uint32_t> statuses;
    const char* expected;
  } cases[] = {
      {"empty", {}, "true"},
      {"paused", {platform::kJobStatusPaused}, "true"},
      {"error", {platform::kJobStatusError}, "true"},
      {"paused and error", {0x0001, 0x0002 | 0x0004 | 0x0020 | 0x0040}, "true"},
      {"spooling", {0x0008}, "busy"},
      {"printing", {0x0001, 0x0010}, "busy"},
      {"printed", {0x0080}, "busy"},
      {"restarted", {0x0800}, "busy"},
      {"complete", {0x1000}, "busy"},
  };
  for (const auto& c : cases) {
    ScriptedPrinter& printer = Fresh();
    // The number 7 differs from kJobId, so these jobs cannot be taken for the one the request
    // starts.
    for (uint32_t status : c.statuses) printer.otherJobs.push_back({7, status});
    EXPECT_EQ(Send(), c.expected) << c.name;
    if (std::string(c.expected) == "busy") {
      EXPECT_TRUE(printer_->calls.empty()) << c.name;  // no document started
    } else {
      EXPECT_EQ(printer_->calls, kDelivered) << c.name;
    }
  }
}

TEST_F(UsbRequestJob, FailedStepsOfTheDocumentDeliverNothing) {
  // How the document is closed depends on how far it got. A refused document leaves nothing to
  // close, and a refused page is still followed by EndPage and EndDocument. After a short or
  // failed write it is aborted and not ended, so that part of a request is not handed to the
  // printer.
  const struct {
    const char* name;
    std::function<void(ScriptedPrinter&)> script;
    std::vector<std::string> calls;
  } cases[] = {
      {"document refused", [](ScriptedPrinter& p) { p.startDocumentResult = 0; }, {"StartDocument Vok2 Realtime Status"}},
      {"page refused", [](ScriptedPrinter& p) { p.startPageResult = false; }, {"StartDocument Vok2 Realtime Status", "StartPage", "EndPage", "EndDocument"}},
      {"short write", [](ScriptedPrinter& p) { p.writeResult = 2; }, {"StartDocument Vok2 Realtime Status", "StartPage", "Write 3", "AbortDocument"}},
      {"failed write", [](ScriptedPrinter& p) { p.writeFails = true; }, {"StartDocument Vok2 Realtime Status", "StartPage", "Write 3", "AbortDocument"}},
  };
  for (const auto& c : cases) {
    c.script(Fresh());
    EXPECT_EQ(Send(), "false") << c.name;
    EXPECT_EQ(printer_->calls, c.calls) << c.name;
    // There is no job to wait for after a failure, so the queue may not be asked about one.
    EXPECT_EQ(printer_->queries, 0) << c.name;
  }
  // The counter is not reset between the cases, so this one check covers them all.
  EXPECT_EQ(sleeps_, 0);
}

TEST_F(UsbRequestJob, WaitEndsOnWhereTheJobStands) {
  const JobQuery queued{JobState::Queued, platform::kJobStatusPrinting};
  const JobQuery failed{JobState::QueryFailed, 0};
  // The first query comes before any sleep and one sleep lies between two queries, so n answers
  // take n - 1 sleeps: failed, failed, delivered makes 2. A failed query is no verdict and the
  // wait goes on. A job the queue no longer knows counts as delivered; only NotDelivered gives
  // false.
  const struct {
    const char* name;
    std::deque<JobQuery> answers;
    const char* expected;
    int sleeps;
  } cases[] = {
      {"gone at once", {{JobState::Delivered, 0}}, "true", 0},
      {"unknown at once", {{JobState::NoSuchJob, 0}}, "true", 0},
      {"not delivered", {queued, {JobState::NotDelivered, 0}}, "false", 1},
      {"query fails twice", {failed, failed, {JobState::Delivered, 0}}, "true", 2},
      {"unknown at the second look", {queued, {JobState::NoSuchJob, 0}}, "true", 1},
  };
  for (const auto& c : cases) {
    for (int64_t jump : {0, 3600, -3600}) {
      // Assigns a copy, because the queries use up the answers and the table entry is needed again
      // for the next jump.
      Fresh().answers = c.answers;
      sleeps_ = 0;
      wallJumpPerSleep_ = jump;
      EXPECT_EQ(Send(), c.expected) << c.name << " jump " << jump;
      EXPECT_EQ(sleeps_, c.sleeps) << c.name << " jump " << jump;
      EXPECT_EQ(printer_->calls, kDelivered) << c.name << " jump " << jump;
    }
  }
}

// A job that stays (or whose queries keep failing) is deleted once 120 s of the steady clock
// have passed since it was ended, and not before, whatever the wall clock does meanwhile.
TEST_F(UsbRequestJob, JobThatNeverLeavesIsDeletedAfterTwoMinutes) {
  for (JobState state : {JobState::Queued, JobState::QueryFailed}) {
    for (int64_t jump : {0, 3600, -3600}) {
      // With a single answer the queue repeats it for good, so nothing but the time limit can end
      // the wait.
      Fresh().answers = {{state, 0}};
      sleeps_ = 0;
      wallJumpPerSleep_ = jump;
      // The steady clock runs on from one case to the next, so the wait is measured from here and
      // not from its initial value.
      const uint64_t start = steadyMs_;
      EXPECT_EQ(Send(), "timeout");
      const uint64_t waited = steadyMs_ - start;
      // The limit must have been passed, not just reached, and by no more than one second. That
      // also bounds the length of a single sleep near the end.
      EXPECT_GT(waited, 120'000u);
      EXPECT_LE(waited, 121'000u);
      // One query before the first sleep and one after each sleep, so the queue is asked a last
      // time before the job is given up.
      EXPECT_EQ(printer_->queries, sleeps_ + 1);
      std::vector<std::string> expected = kDelivered;
      expected.push_back("DeleteJob 41");
      EXPECT_EQ(printer_->calls, expected);
    }
  }
}

TEST_F(UsbRequestJob, NegativeSizeIsRefusedBeforeAnything) {
  const uint8_t byte = 0;
  // The pointer is valid, so the size alone is the reason for the refusal. It is reported as
  // false, without an exception and before a document is started.
  EXPECT_FALSE(win::SendRawJobAndWait(*printer_, &byte, -1));
  EXPECT_TRUE(printer_->calls.empty());
}

}  // namespace
