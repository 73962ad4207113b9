// A messenger under test: its own data folder (with the shared ipc/ folder and its spool folder)
// and program library folder, the ui test driver answering its boxes and dialogs, and test
// writers in other processes that send it messages as the driver does.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/test/Driver.h"

namespace messenger::test {

namespace fs = std::filesystem;

// The text area of a message: the strings, each ended by its NUL.
std::string Area(std::initializer_list<std::string> strings);
std::string ReadBytes(const fs::path& file);
void WriteBytes(const fs::path& file, const std::string& bytes);

class MessengerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a writer of one message; it sets the terminal event once answered unless `stopAfter`
  // is false.
  pid_t StartWriter(int type, const std::string& area, std::vector<std::string> options = {}, bool stopAfter = true);
  // The writer's exit status (-1 when it did not end normally).
  static int Reap(pid_t pid);
  // Runs the messenger's loop; the writer starts once the loop is ready for it. Returns the
  // writer's exit status.
  int ServeOne(int type, const std::string& area, std::vector<std::string> options = {});

  void PlaceViewer(const char* library);
  // A temporary print file in the spool folder, as a writer puts it there.
  fs::path SpoolFile(const std::string& name, const std::string& contents);
  fs::path MessageFile() const;

  // Runs inside each modal dialog in place of recording it, when set.
  std::function<void(ui::Dialog&)> modalScript_;
  // Texts of the message dialogs shown, in order.
  std::vector<std::u16string> messages_;
  // Answers for Save dialogs, in order; an empty path cancels, "!fail" fails the dialog. Further dialogs are cancelled.
  std::deque<std::u16string> saveAnswers_;
  // Whether the writer was still waiting each time a box was shown.
  std::vector<bool> writerWaitingAtBox_;

  fs::path root_, data_, lib_, out_, record_;
  pid_t writer_ = -1;
  std::optional<ui::test::Driver> driver_;
};

}  // namespace messenger::test
