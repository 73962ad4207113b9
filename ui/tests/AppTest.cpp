// The application object, the screen's scale, metrics and colours, and the keys held.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPalette>

#include "ui/App.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/TestHooks.h"
#include "ui/test/Driver.h"

namespace {

// InitInstance returns false, so Run goes on to ExitInstance without a message loop, and its 3
// becomes Run's result. The arguments are copied inside InitInstance to show that they are already
// available there.
class RecordingApp : public ui::App {
 public:
  bool InitInstance() override {
    ran = true;
    seenArguments = Arguments();
    return false;
  }
  int ExitInstance() override { return 3; }
  bool ran = false;
  std::vector<std::u16string> seenArguments;
};

TEST(App, RunRecordsTheCommandLineThenRunsInitInstance) {
  RecordingApp app;
  EXPECT_EQ(ui::App::Current(), &app);
  char program[] = "lumcare";
  char spaced[] = "C:/a folder/file.zkp";
  char plain[] = "-x";
  char empty[] = "";
  char* argv[] = {program, spaced, plain, empty};
  EXPECT_EQ(app.Run(4, argv), 3);
  EXPECT_TRUE(app.ran);
  EXPECT_EQ(app.seenArguments, (std::vector<std::u16string>{u"lumcare", u"C:/a folder/file.zkp", u"-x", u""}));
  // Arguments with a space, and empty ones, are quoted when joined, so their bounds stay visible;
  // the others stay bare.
  EXPECT_EQ(app.CommandLine(), u"lumcare \"C:/a folder/file.zkp\" -x \"\"");
}

// Destroying the inner object must bring back the outer one, not leave null.
TEST(App, TheLatestLiveObjectIsCurrent) {
  ui::App outer;
  {
    ui::App inner;
    EXPECT_EQ(ui::App::Current(), &inner);
  }
  EXPECT_EQ(ui::App::Current(), &outer);
}

TEST(App, ExecutablePathNamesThisProgram) {
  const std::u16string path = ui::App::ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), u'/');
  // Tied to the name of the test executable, so renaming that target means changing this line.
  EXPECT_TRUE(path.ends_with(u"/ui_dialog_tests"));
  EXPECT_LT(path.size(), 520u);
}

TEST(Screen, ScaleMetricsColoursAndKeys) {
  ui::test::Driver driver;
  EXPECT_EQ(ui::ScreenDpi(), 96);
  EXPECT_DOUBLE_EQ(ui::ScreenScale(), 1.0);
  // The scale is the dpi over 96: 144 / 96 = 1.5. It is set back to 96 for the checks that follow.
  ui::SetScreenDpiForTesting(144);
  EXPECT_DOUBLE_EQ(ui::ScreenScale(), 1.5);
  ui::SetScreenDpiForTesting(96);

  EXPECT_GT(ui::SystemMetric(ui::SM_CXVSCROLL), 0);
  EXPECT_EQ(ui::SystemMetric(ui::SM_CXVSCROLL), ui::SystemMetric(ui::SM_CYHSCROLL));
  // An unknown index gives 0 instead of failing.
  EXPECT_EQ(ui::SystemMetric(9999), 0);
  // COLOR_WINDOW is the background of text fields and lists, which is Qt's Base role, not its
  // Window role.
  const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
  EXPECT_EQ(ui::SystemColour(ui::COLOR_WINDOW), ui::RGB(static_cast<uint8_t>(window.red()),
                                                      static_cast<uint8_t>(window.green()),
                                                      static_cast<uint8_t>(window.blue())));
  EXPECT_NE(ui::SystemColour(ui::COLOR_WINDOW), ui::SystemColour(ui::COLOR_WINDOWTEXT));

  EXPECT_FALSE(ui::IsKeyDown(ui::VK_CONTROL));
  // The replaced key state answers for each key by itself, so Shift held does not make Control
  // look held.
  ui::SetKeysDownForTesting([](unsigned key) { return key == ui::VK_SHIFT; });
  EXPECT_TRUE(ui::IsKeyDown(ui::VK_SHIFT));
  EXPECT_FALSE(ui::IsKeyDown(ui::VK_CONTROL));
  ui::SetKeysDownForTesting(std::nullopt);

  {
    // The cursor lasts as long as the object. The inner block ends its life, after which no
    // override may be left.
    ui::WaitCursor wait;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
