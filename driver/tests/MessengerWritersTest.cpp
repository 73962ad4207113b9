// Two jobs that notify the messenger at once: each message is shown and each answer reaches its
// own job, however long the first box stays open; a job whose turn never comes gives up at the
// reply bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "HostilePaths.h"
#include "MessengerNotify.h"
#include "ReportSink.h"
#include "platform/Clock.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "support/JobOpenFixtures.h"
#include "support/MessengerPeer.h"
#include "tools/MessengerMessageFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using driver::test::MessengerPeer;
using driver::test::ReadFileBytes;
using driver::test::TextRecordBytes;
using zokununi::NotifyOutcome;

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Duvidu Tools";
// Only ends a test that would otherwise hang; no outcome depends on it.
constexpr auto kHangGuard = 60s;

class MessengerWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zokununi::SetReportSink([this](std::string_view line) { told_ += std::string(line) + "\n"; });
  }
  void TearDown() override {
    zokununi::SetReportSink({});
    platform::SetTimeoutScaleForTesting(1);
  }
  // The reply bound `seconds` long, and every time-out a hundredth of its value.
  void ShortenTimeouts(uint32_t replySeconds) {
    ASSERT_TRUE(platform::Registry().SetDword(kToolsKey, "MessengerReplyTimeout", replySeconds));
    platform::SetTimeoutScaleForTesting(0.01);
  }
  static bool EventSet(std::string_view name) { return platform::NamedEvent(name).IsSet(); }

  platform::TestConfigDirectory config_;
  test_support::ScratchFolder scratch_;
  driver_test::ScopedEnv data_{"DUVIDU_DATA_DIR", (scratch_.Path() / "data").string()};
  fs::path log_ = scratch_.Path() / "log";
  std::string told_;  // written under the report sink's lock
};

TEST_F(MessengerWritersTest, ASecondJobWaitsForTheFirstBoxAndBothAreAnswered) {
  std::future<NotifyOutcome> jobs[2];  // before the peer: a failed test kills the peer first
  MessengerPeer peer(log_, {"--answer-when-told"});
  ASSERT_TRUE(peer.Ready());
  // The communication mutex's 10 s become 100 ms; the reply bound, 3000 s, becomes 30 s.
  ShortenTimeouts(3000);
  const std::string texts[] = {"Spooler Error(-401)", "Printer Disconnected(-410)"};
  for (int i = 0; i < 2; ++i) {
    jobs[i] = std::async(std::launch::async, [&texts, i] { return zokununi::NotifyMessenger(texts[i]); });
  }
  platform::NamedEvent shown(driver::test::kPeerReadEventName), answer(driver::test::kPeerAnswerEventName);

  ASSERT_TRUE(shown.Wait(kHangGuard));  // one box is open
  ASSERT_TRUE(shown.Reset());
  // Both jobs still wait, long after the communication mutex's bound would have ended a wait
  // for it: one for its answer, the other for its turn.
  const auto window = 5 * platform::ScaledTimeout(10s);
  EXPECT_EQ(jobs[0].wait_for(window), std::future_status::timeout);
  EXPECT_EQ(jobs[1].wait_for(0s), std::future_status::timeout);
  ASSERT_TRUE(answer.Set());

  ASSERT_TRUE(shown.Wait(kHangGuard));  // the other box
  ASSERT_TRUE(shown.Reset());
  ASSERT_TRUE(answer.Set());
  EXPECT_EQ(jobs[0].get(), NotifyOutcome::Answered);
  EXPECT_EQ(jobs[1].get(), NotifyOutcome::Answered);

  const std::string read = ReadFileBytes(log_);
  const std::string first = TextRecordBytes(texts[0]), second = TextRecordBytes(texts[1]);
  EXPECT_TRUE(read == first + second || read == second + first) << read.size() << " bytes read";
  EXPECT_FALSE(EventSet(tools::kMessageEventName));
  EXPECT_FALSE(EventSet(tools::kReplyEventName));
  EXPECT_EQ(told_, "");
  EXPECT_EQ(peer.Stop(), 0);
}

TEST_F(MessengerWritersTest, AJobWhoseTurnNeverComesDropsItsMessageAtTheReplyBound) {
  MessengerPeer peer(log_);
  ASSERT_TRUE(peer.Ready());
  ShortenTimeouts(30);  // 300 ms
  platform::NamedMutex otherJob(zokununi::kWriterMutexName);
  ASSERT_TRUE(otherJob.TryLockFor(0ms));

  EXPECT_EQ(zokununi::NotifyMessenger("Internal Error(-9)"), NotifyOutcome::Dropped);
  EXPECT_NE(told_.find("another job's message"), std::string::npos) << told_;
  // The other job's exchange was left alone.
  EXPECT_FALSE(fs::exists(scratch_.Path() / "data" / "ipc" / tools::kMessageFileName));
  EXPECT_FALSE(EventSet(tools::kMessageEventName));
  otherJob.Unlock();
  EXPECT_EQ(peer.Stop(), 0);
  EXPECT_TRUE(ReadFileBytes(log_).empty());
}

}  // namespace
