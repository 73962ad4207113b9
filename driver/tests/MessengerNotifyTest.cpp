// The notification of the messenger, against a test messenger in another process: the record it
// reads, and every way the wait ends without an answer or the message is dropped.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "MessageReport.h"
#include "MessengerNotify.h"
#include "ReportSink.h"
#include "platform/Clock.h"
#include "platform/NamedEvent.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "support/MessengerPeer.h"
#include "tools/MessengerMessageFile.h"

namespace {

namespace fs = std::filesystem;
using driver::test::MessengerPeer;
using driver::test::ReadFileBytes;
using zokununi::NotifyOutcome;

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Duvidu Tools";

// The bytes the messenger must read for a type-1 text.
std::string Record(const std::string& text) {
  std::string bytes(2024, '\0');
  bytes[0] = 1;
  bytes.replace(4, text.size(), text);
  return bytes;
}

class MessengerNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "duvidu-notify-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ::chmod(root_.c_str(), 0755);  // another user's writer reaches the data folder through it
    ::setenv("DUVIDU_DATA_DIR", (root_ / "data").c_str(), 1);
    log_ = root_ / "log";
    zokununi::SetReportSink([this](std::string_view line) { told_.emplace_back(line); });
  }
  void TearDown() override {
    zokununi::SetReportSink({});
    platform::SetTimeoutScaleForTesting(1);
    ::unsetenv("DUVIDU_DATA_DIR");
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path MessageFile() const { return root_ / "data" / "ipc" / "zubdata.zubd"; }
  static bool EventSet(std::string_view name) { return platform::NamedEvent(name).IsSet(); }
  bool ToldOf(std::string_view part) const {
    for (const std::string& line : told_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  platform::TestConfigDirectory config_;
  fs::path root_, log_;
  std::vector<std::string> told_;
};

TEST_F(MessengerNotifyTest, TheMessengerReadsTheWholeRecord) {
  MessengerPeer peer(log_);
  ASSERT_TRUE(peer.Ready());
  ASSERT_TRUE(zokununi::ShowMessage(204, -401));
  EXPECT_EQ(ReadFileBytes(log_), Record("Spooler Error(-401)"));
  EXPECT_EQ(ReadFileBytes(MessageFile()), Record("Spooler Error(-401)"));
  EXPECT_FALSE(EventSet(tools::kReplyEventName));
  EXPECT_FALSE(EventSet(tools::kMessageEventName));
  ASSERT_FALSE(told_.empty());
  EXPECT_EQ(told_.front(), "Spooler Error(-401)");

  // A shorter message replaces the file whole: nothing of the longer one is left behind it.
  fs::remove(log_);
  zokununi::ReportResult(-5);
  EXPECT_EQ(ReadFileBytes(log_), Record("Some of Printer Driver files are missing.\nPlease reinstall.(-5)"));
  fs::remove(log_);
  zokununi::ReportResult(-401);
  EXPECT_EQ(ReadFileBytes(MessageFile()), Record("Spooler Error(-401)"));
  zokununi::ReportResult(0);
  zokununi::ReportResult(12);
  EXPECT_EQ(ReadFileBytes(log_), Record("Spooler Error(-401)"));  // nothing more came
  EXPECT_EQ(peer.Stop(), 0);
}

TEST_F(MessengerNotifyTest, WithoutAMessengerNothingIsWrittenOrLeftSet) {
  EXPECT_EQ(zokununi::NotifyMessenger("Printer Disconnected(-410)"), NotifyOutcome::NoMessenger);
  EXPECT_FALSE(fs::exists(MessageFile()));
  EXPECT_FALSE(EventSet(tools::kMessageEventName));
  EXPECT_FALSE(EventSet(tools::kReplyEventName));
}

TEST_F(MessengerNotifyTest, AMessengerThatDiesEndsTheWait) {
  MessengerPeer peer(log_, {"--die-on-message"});
  ASSERT_TRUE(peer.Ready());
  // The reply bound stays 600 s: only the messenger's end can finish this wait.
  EXPECT_EQ(zokununi::NotifyMessenger("Internal Error(-9)"), NotifyOutcome::MessengerGone);
  EXPECT_EQ(peer.Wait(), -1);
  EXPECT_EQ(ReadFileBytes(log_), Record("Internal Error(-9)"));
  EXPECT_TRUE(ToldOf("ended before it answered"));
  EXPECT_FALSE(EventSet(tools::kReplyEventName));
}

TEST_F(MessengerNotifyTest, AMessengerThatNeverAnswersEndsTheWaitAtTheBound) {
  MessengerPeer peer(log_, {"--never-answer"});
  ASSERT_TRUE(peer.Ready());
  ASSERT_TRUE(platform::Registry().SetDword(kToolsKey, "MessengerReplyTimeout", 30));
  platform::SetTimeoutScaleForTesting(0.01);  // 30 s become 300 ms
  EXPECT_EQ(zokununi::NotifyMessenger("Internal Error(-9)"), NotifyOutcome::NoAnswer);
  EXPECT_EQ(ReadFileBytes(log_), Record("Internal Error(-9)"));
  EXPECT_TRUE(ToldOf("did not answer"));
  EXPECT_EQ(peer.Stop(), 0);
}

TEST_F(MessengerNotifyTest, AHeldCommunicationMutexDropsTheMessage) {
  MessengerPeer peer(log_, {"--hold-communication"});
  ASSERT_TRUE(peer.Ready());
  platform::SetTimeoutScaleForTesting(0.01);  // 10 s become 100 ms
  EXPECT_EQ(zokununi::NotifyMessenger("Internal Error(-9)"), NotifyOutcome::Dropped);
  EXPECT_FALSE(fs::exists(MessageFile()));
  EXPECT_FALSE(EventSet(tools::kMessageEventName));
  EXPECT_TRUE(ToldOf("communication mutex"));
  EXPECT_EQ(peer.Stop(), 0);
  EXPECT_EQ(ReadFileBytes(log_), "");
}

// What lies where the message file belongs when it cannot be written as ours; each leaves the
// message event clear and is left as it was.
TEST_F(MessengerNotifyTest, AMessageFileThatCannotBeWrittenLeavesTheEventClear) {
  MessengerPeer peer(log_);
  ASSERT_TRUE(peer.Ready());
  const fs::path file = MessageFile();
  const fs::path elsewhere = root_ / "elsewhere";
  struct Case {
    const char* name;
    std::function<void()> place;
    std::function<void()> check;
  } const cases[] = {
      {"a folder", [&] { fs::create_directory(file); },
       [&] { EXPECT_TRUE(fs::is_directory(fs::symlink_status(file))); }},
      {"a link", [&] { std::ofstream(elsewhere) << "kept"; fs::create_symlink(elsewhere, file); },
       [&] { EXPECT_EQ(ReadFileBytes(elsewhere), "kept"); }},
      {"a second name", [&] { std::ofstream(elsewhere) << "kept"; fs::create_hard_link(elsewhere, file); },
       [&] { EXPECT_EQ(ReadFileBytes(elsewhere), "kept"); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0660), 0); },
       [&] { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(elsewhere, ignored);
    told_.clear();
    c.place();
    EXPECT_EQ(zokununi::NotifyMessenger("File open failed.(-4)"), NotifyOutcome::Dropped);
    EXPECT_FALSE(EventSet(tools::kMessageEventName));
    EXPECT_TRUE(ToldOf("message file"));
    c.check();
  }
  EXPECT_EQ(peer.Stop(), 0);
  EXPECT_EQ(ReadFileBytes(log_), "");
}

// A shared folder that is not safe to use: nothing is made in it, nothing is thrown, the sink hears.
TEST_F(MessengerNotifyTest, AnUnsafeSharedFolderDropsTheMessage) {
  fs::create_directories(root_ / "data");
  fs::create_directory(root_ / "other");
  fs::create_directory_symlink(root_ / "other", root_ / "data" / "ipc");
  EXPECT_EQ(zokununi::NotifyMessenger("Internal Error(-9)"), NotifyOutcome::Dropped);
  EXPECT_TRUE(fs::is_empty(root_ / "other"));
  EXPECT_TRUE(ToldOf("shared folder"));
}

TEST_F(MessengerNotifyTest, LanguagesWithoutTextsShowNothing) {
  MessengerPeer peer(log_);
  ASSERT_TRUE(peer.Ready());
  platform::Registry registry;
  for (uint32_t setup : {17u, 1041u, 4u, 2052u}) {
    SCOPED_TRACE(setup);
    ASSERT_TRUE(registry.SetDword(kToolsKey, "SetupLangID", setup));
    EXPECT_FALSE(zokununi::ShowMessage(204, -401));
    EXPECT_FALSE(fs::exists(MessageFile()));
    EXPECT_FALSE(EventSet(tools::kMessageEventName));
  }
  EXPECT_TRUE(told_.empty());
  // 10 and 1034 read the 3082 table, which holds the English texts.
  for (uint32_t setup : {10u, 1034u}) {
    SCOPED_TRACE(setup);
    fs::remove(log_);
    ASSERT_TRUE(registry.SetDword(kToolsKey, "SetupLangID", setup));
    EXPECT_TRUE(zokununi::ShowMessage(202, -422));
    EXPECT_EQ(ReadFileBytes(log_), Record("Platen Size Error(-422)"));
  }
  EXPECT_EQ(peer.Stop(), 0);
}

TEST_F(MessengerNotifyTest, LongTextsAreCutAtACharacterBoundary) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "\xC3\xA9";  // é, two bytes each
  const tools::MessengerMessageFile record = zokununi::TextMessage(text);
  EXPECT_EQ(record.type, 1);
  EXPECT_EQ(std::strlen(record.text), 2018u);  // 2019 would split a character
  EXPECT_EQ(std::string(record.text, 2018), text.substr(0, 2018));
  EXPECT_EQ(std::strlen(zokununi::TextMessage(std::string(5000, 'a')).text), 2019u);
  EXPECT_EQ(std::string(zokununi::TextMessage("short").text), "short");
}

TEST_F(MessengerNotifyTest, ReplyBoundFromTheToolsKey) {
  platform::Registry registry;
  using std::chrono::milliseconds;
  EXPECT_EQ(zokununi::MessengerReplyTimeout(registry), milliseconds(600'000));
  ASSERT_TRUE(registry.SetDword(kToolsKey, "MessengerReplyTimeout", 0));
  EXPECT_EQ(zokununi::MessengerReplyTimeout(registry), milliseconds(600'000));
  ASSERT_TRUE(registry.SetDword(kToolsKey, "MessengerReplyTimeout", 45));
  EXPECT_EQ(zokununi::MessengerReplyTimeout(registry), milliseconds(45'000));
  ASSERT_TRUE(registry.SetValue(kToolsKey, "MessengerReplyTimeout", {platform::RegistryType::Binary, {45, 0}}));
  EXPECT_EQ(zokununi::MessengerReplyTimeout(registry), milliseconds(600'000));
}

// The spooler's user writes and the desktop user's messenger reads: they meet in the shared
// folder of group lp, whose set-group-ID bit gives both identities' files that group.
TEST_F(MessengerNotifyTest, TheSpoolersUserAndTheDesktopUserMeet) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the writer as lp";
  const passwd* lp = ::getpwnam("lp");
  const group* lpGroup = ::getgrnam("lp");
  if (lp == nullptr || lpGroup == nullptr) GTEST_SKIP() << "no user and group lp";
  const uid_t lpUid = lp->pw_uid;
  const gid_t lpGid = lpGroup->gr_gid;
  MessengerPeer peer(log_);  // as root; it makes the folder 2770 with group lp
  ASSERT_TRUE(peer.Ready());
  struct stat folder {};
  ASSERT_EQ(::stat((root_ / "data" / "ipc").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_gid, lpGid);
  EXPECT_EQ(folder.st_mode & 07777, 02770u);

  // lp runs a copy of the writer, and of the shared library it needs, in the test's own folder
  // (mode 0755 under the temporary folder): the build tree may lie where lp cannot enter, such as
  // root's home folder.
  const fs::path stagedWriter = root_ / "notify-writer";
  const fs::path library = DUVIDU_TEST_NOTIFY_WRITER_LIBRARY;
  for (const auto& [from, to] : {std::pair{fs::path(DUVIDU_TEST_NOTIFY_WRITER), stagedWriter},
                                 std::pair{library, root_ / library.filename()}}) {
    ASSERT_TRUE(fs::copy_file(from, to));
    ASSERT_EQ(::chmod(to.c_str(), 0755), 0);
  }
  std::vector<std::string> environment = {"LD_LIBRARY_PATH=" + root_.string()};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "LD_LIBRARY_PATH=", 16) != 0) environment.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(lpGid) != 0 || ::setuid(lpUid) != 0) ::_exit(101);
    char* argv[] = {const_cast<char*>(stagedWriter.c_str()), const_cast<char*>("Printer Disconnected(-410)"),
                    nullptr};
    ::execve(argv[0], argv, envp.data());
    ::_exit(102);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(NotifyOutcome::Answered));
  EXPECT_EQ(ReadFileBytes(log_), Record("Printer Disconnected(-410)"));
  struct stat file {};
  ASSERT_EQ(::stat(MessageFile().c_str(), &file), 0);
  EXPECT_EQ(file.st_uid, lpUid);
  EXPECT_EQ(file.st_gid, lpGid);
  EXPECT_EQ(file.st_mode & 0777, 0660u);
  EXPECT_EQ(peer.Stop(), 0);
}

}  // namespace
