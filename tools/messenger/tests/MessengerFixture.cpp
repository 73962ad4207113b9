/*
 * Gives each test its own folder tree, reached through environment variables, and hooks that
 * answer the dialogs so that no one has to click. The messenger's loop runs in the test's own
 * process, while the writer that sends it a message is a spawned child. ServeOne joins the two:
 * the loop's ready hook starts the writer, the loop serves it, and the child's exit status comes
 * back as the result. The hooks record what was shown in members that the tests compare
 * afterwards.
 */
#include "MessengerFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Messenger.h"
#include "MessengerIds.h"
#include "platform/Directories.h"
#include "platform/SharedFolder.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"

extern char** environ;

namespace messenger::test {

// Area({"a", "bc"}) gives the five bytes a, NUL, b, c, NUL, so the last string has its terminator
// too.
std::string Area(std::initializer_list<std::string> strings) {
  std::string area;
  for (const std::string& text : strings) {
    area += text;
    area += '\0';
  }
  return area;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void MessengerTest::SetUp() {
  // mkdtemp overwrites the X's in place, so the pattern holds the real folder name afterwards.
  std::string pattern = (platform::TempDirectory() / "duvidu-lummsg-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  data_ = root_ / "data";
  lib_ = root_ / "lib";
  out_ = root_ / "out";
  record_ = root_ / "viewer-calls.txt";
  for (const fs::path& folder : {data_, lib_, out_, out_ / "out.d"}) fs::create_directories(folder);
  ::setenv("DUVIDU_DATA_DIR", data_.c_str(), 1);
  ::setenv("DUVIDU_LIB_DIR", lib_.c_str(), 1);
  ::setenv("FAKE_LUMVIEW_RECORD", record_.c_str(), 1);
  driver_.emplace();
  // The messenger's dialogs have no owner dialog of the test's: every one is seen here.
  ui::SetModalHookForTesting([this](ui::Dialog& dialog) {
    if (modalScript_) {
      modalScript_(dialog);
    } else {
      // Any dialog without the message template is recorded under a fixed text, so a test that
      // compares messages_ fails on it.
      ui::Window* text = dialog.TemplateId() == IDD_MESSAGE ? dialog.Item(IDC_MESSAGE_TEXT) : nullptr;
      messages_.push_back(text != nullptr ? text->GetText() : u"unexpected dialog");
    }
    // A script may have ended the dialog itself; otherwise it is closed here with OK, so DoModal
    // returns.
    if (!dialog.HasEnded()) dialog.EndDialog(ui::IDOK);
  });
  driver_->AnswerDialogs([this](const ui::CommonDialogRequest& request) -> ui::CommonDialogAnswer {
    if (request.kind == ui::CommonDialogKind::MessageBox) {
      int status = 0;
      // With WNOHANG, waitpid gives 0 while the child still runs. If the child has already ended,
      // this call collects it and a later Reap returns -1.
      writerWaitingAtBox_.push_back(writer_ > 0 && ::waitpid(writer_, &status, WNOHANG) == 0);
      return {ui::IDOK, {}};
    }
    if (request.kind == ui::CommonDialogKind::FileSave && !saveAnswers_.empty()) {
      std::u16string path = saveAnswers_.front();
      saveAnswers_.pop_front();
      if (path == u"!fail") return {-1, {}};  // the dialog could not be shown
      if (!path.empty()) return {ui::IDOK, path};
    }
    // An empty path, a used-up answer list and any other kind of dialog all end here as a cancel.
    return {ui::IDCANCEL, {}};
  });
}

void MessengerTest::TearDown() {
  SetLoopReadyHookForTesting(nullptr);
  driver_.reset();
  // A writer still noted here was not collected by ServeOne; it is killed first so that Reap
  // cannot block.
  if (writer_ > 0) {
    ::kill(writer_, SIGKILL);
    Reap(writer_);
  }
  for (const char* name : {"DUVIDU_DATA_DIR", "DUVIDU_LIB_DIR", "FAKE_LUMVIEW_RECORD", "FAKE_LUMVIEW_RESULT",
                           "FAKE_LUMVIEW_DELETE"}) {
    ::unsetenv(name);
  }
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

pid_t MessengerTest::StartWriter(int type, const std::string& area, std::vector<std::string> options,
                                 bool stopAfter) {
  const fs::path areaFile = root_ / "area.bin";
  WriteBytes(areaFile, area);
  std::vector<std::string> words = {TEST_WRITER, std::to_string(type), areaFile.string()};
  words.insert(words.end(), options.begin(), options.end());
  if (stopAfter) words.push_back("--stop-after");
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not change until the spawn has
  // returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  writer_ = pid;
  return pid;
}

int MessengerTest::Reap(pid_t pid) {
  int status = 0;
  // waitpid takes 0 or a negative number as a group of children or any child, so the -1 of a
  // failed start must not reach it.
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int MessengerTest::ServeOne(int type, const std::string& area, std::vector<std::string> options) {
  // Capturing by reference is fine because the hook is cleared before this call returns.
  // StartWriter's default stopAfter makes the writer end the loop.
  SetLoopReadyHookForTesting([&] { StartWriter(type, area, options); });
  EXPECT_EQ(MessengerLoop(), 1);
  SetLoopReadyHookForTesting(nullptr);
  const int status = Reap(writer_);
  // Forgets the collected process, so TearDown does not signal a number the system may have
  // reused.
  writer_ = -1;
  return status;
}

// copy_file throws when the destination exists, so a test can place one viewer only.
void MessengerTest::PlaceViewer(const char* library) { fs::copy_file(library, lib_ / "liblumviewcore.so"); }

fs::path MessengerTest::SpoolFile(const std::string& name, const std::string& contents) {
  const fs::path file = platform::SharedSpoolDirectory() / name;
  WriteBytes(file, contents);
  return file;
}

fs::path MessengerTest::MessageFile() const { return platform::WindowsDirectory() / "zubdata.zubd"; }

}  // namespace messenger::test
