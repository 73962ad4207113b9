// The messenger's loop against a writer in another process: the type-1 box and how long the
// writer waits for it, the messages it cannot read, a message and the terminal event in one
// pass, and what it accepts as a message file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "Messenger.h"
#include "MessageText.h"
#include "MessengerFixture.h"
#include "platform/NamedEvent.h"
#include "platform/SharedFolder.h"
#include "tools/MessengerMessageFile.h"
#include "ui/Messages.h"

namespace messenger::test {
namespace {

TEST_F(MessengerTest, TextMessageIsOneSystemModalBoxWhileTheWriterWaits) {
  const std::string text = "Spooler Error(-401)";
  EXPECT_EQ(ServeOne(1, Area({text})), 0);

  ASSERT_EQ(driver_->Requests().size(), 1U);
  const ui::CommonDialogRequest& box = driver_->Requests()[0];
  EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox);
  EXPECT_EQ(box.text, u"Spooler Error(-401)");
  EXPECT_EQ(box.caption, u"Zub Printer Driver");
  EXPECT_EQ(box.icon, ui::MB_ICONERROR);
  EXPECT_EQ(box.buttons, ui::MB_OK);
  EXPECT_TRUE(box.systemModal);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(writerWaitingAtBox_, std::vector<bool>{true});  // the reply came only after the box

  // The messenger reads the file and leaves it as the writer wrote it.
  const std::string file = ReadBytes(MessageFile());
  ASSERT_EQ(file.size(), 2024U);
  EXPECT_EQ(file.substr(0, 4), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(file.substr(4, text.size() + 1), text + '\0');
  EXPECT_FALSE(platform::NamedEvent(tools::kReplyEventName).IsSet());  // the writer reset it
  EXPECT_FALSE(platform::NamedEvent(tools::kMessageEventName).IsSet());
}

struct UnreadableCase {
  const char* name;
  int type;
  std::vector<std::string> options;
};

class MessengerUnreadable : public MessengerTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(MessengerUnreadable, IsADataErrorAndStillAnswered) {
  EXPECT_EQ(ServeOne(GetParam().type, Area({"text"}), GetParam().options), 0);  // answered
  ASSERT_EQ(driver_->Requests().size(), 1U);
  EXPECT_EQ(driver_->Requests()[0].text, u"Vista Data Error");
  EXPECT_EQ(driver_->Requests()[0].caption, u"Zub Printer Driver");
  EXPECT_TRUE(driver_->Requests()[0].systemModal);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessengerUnreadable,
                         ::testing::Values(UnreadableCase{"UnknownType", 7, {}}, UnreadableCase{"TypeZero", 0, {}},
                                           UnreadableCase{"NoFile", 1, {"--no-file"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both events seen in one pass: the message is served, then the loop ends.
TEST_F(MessengerTest, MessageAndTerminalInOnePassServesTheMessageFirst) {
  SetLoopReadyHookForTesting([&] {
    tools::MessengerMessageFile record;
    record.type = 1;
    std::strcpy(record.text, "last words");
    WriteBytes(platform::SharedIpcDirectory() / "zubdata.zubd",
               std::string(reinterpret_cast<const char*>(&record), sizeof record));
    platform::NamedEvent(tools::kTerminalEventName).Set();
    platform::NamedEvent(tools::kMessageEventName).Set();
  });
  EXPECT_EQ(MessengerLoop(), 1);
  ASSERT_EQ(driver_->Requests().size(), 1U);
  EXPECT_EQ(driver_->Requests()[0].text, u"last words");
  EXPECT_TRUE(platform::NamedEvent(tools::kReplyEventName).IsSet());
  EXPECT_FALSE(platform::NamedEvent(tools::kTerminalEventName).IsSet());
}

TEST_F(MessengerTest, ReadMessageFileTakesOnlyAPlainFileOfTheGroup) {
  platform::SharedIpcDirectory();
  tools::MessengerMessageFile record;
  EXPECT_EQ(ReadMessageFile(record), -1);  // missing

  // A short file leaves the rest of the record zero; the owner comes with it.
  WriteBytes(MessageFile(), std::string("\x02\0\0\0abc", 7));
  ::chmod(MessageFile().c_str(), 0660);
  std::memset(reinterpret_cast<char*>(&record), 0x55, sizeof record);
  uid_t owner = 12345;
  ASSERT_EQ(ReadMessageFile(record, &owner), 0);
  EXPECT_EQ(record.type, 2);
  EXPECT_EQ(std::string(record.text, 4), std::string("abc\0", 4));
  EXPECT_EQ(record.text[sizeof record.text - 1], 0);
  EXPECT_EQ(owner, ::geteuid());

  ::chmod(MessageFile().c_str(), 0666);  // anybody could have written it
  EXPECT_EQ(ReadMessageFile(record), -1);

  fs::remove(MessageFile());
  const fs::path elsewhere = root_ / "elsewhere.zubd";
  WriteBytes(elsewhere, std::string("\x01\0\0\0hi", 6));
  fs::create_symlink(elsewhere, MessageFile());
  EXPECT_EQ(ReadMessageFile(record), -1);

  fs::remove(MessageFile());
  ASSERT_EQ(::mkfifo(MessageFile().c_str(), 0660), 0);
  EXPECT_EQ(ReadMessageFile(record), -1);  // returns at once instead of waiting on the pipe
}

TEST(MessageTextTest, TextsEndAtTheirNulOrAtTheAreaEnd) {
  // A text without a NUL ends at the end of the area.
  const std::string full(2020, 'x');
  EXPECT_EQ(TextOfArea(full), full);
  EXPECT_EQ(TextOfArea(std::string("ab\0cd", 5)), "ab");

  // Strings that do not fit read as empty; one cut by the area's end is kept as far as it goes.
  std::string area(2020, '\0');
  const std::string first(2010, 't');
  std::memcpy(area.data(), first.data(), first.size());
  std::memcpy(area.data() + 2011, "documentX", 9);  // 2011..2019: no room for its NUL
  const SaveRequest request = SplitSaveRequest(area);
  EXPECT_EQ(request.temporaryFile, first);
  EXPECT_EQ(request.documentName, "documentX");
  EXPECT_EQ(request.viewerMissingText, "");
  EXPECT_EQ(request.dialogFailedText, "");

  const SaveRequest six = SplitSaveRequest(Area({"/t", "doc", "3", "4", "5", "6"}));
  EXPECT_EQ(six.temporaryFile, "/t");
  EXPECT_EQ(six.documentName, "doc");
  EXPECT_EQ(six.viewerMissingText, "3");
  EXPECT_EQ(six.copyFailedText, "4");
  EXPECT_EQ(six.deleteFailedText, "5");
  EXPECT_EQ(six.dialogFailedText, "6");
}

}  // namespace
}  // namespace messenger::test
