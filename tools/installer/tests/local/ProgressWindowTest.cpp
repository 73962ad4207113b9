// The progress window, shown offscreen: its texts, its place on the desktop, and that it takes
// no input while the installation runs.
#include <gtest/gtest.h>

#include "CopyingDlg.h"
#include "InstallerFixture.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"

namespace lumsetup_test {
namespace {

TEST(ProgressWindowPlace, CentredAndKeptOnTheDesktop) {
  const ui::Rect desktop{0, 0, 1024, 768};
  struct Case {
    ui::Rect desktop;
    int width, height;
    ui::Point corner;
  };
  // The third case pins the rounding: the desktop's middle is (100 + 1124) / 2 = 612 and 301 / 2
  // drops to 150, which gives 462, where 100 + (1024 - 301) / 2 would give 461. In the last case
  // the desktop lies left of the origin, so the too wide window stops at -1024 and not at 0, while
  // its height still centres at 384 - 50 = 334.
  for (const Case& c : {Case{desktop, 300, 100, {362, 334}},
                        Case{desktop, 1200, 900, {0, 0}},             // wider and taller than the desktop
                        Case{{100, 50, 1124, 818}, 301, 101, {462, 384}},
                        Case{{-1024, 0, 0, 768}, 2000, 100, {-1024, 334}}}) {
    EXPECT_EQ(lumsetup::CentredOnDesktop(c.desktop, c.width, c.height), c.corner) << c.width << "x" << c.height;
  }
}

TEST(ProgressWindow, ShownDisabledWithItsTexts) {
  ui::test::Driver driver;
  lumsetup::CCopyingDlg window(1041);
  ASSERT_TRUE(window.Open());
  driver.ProcessEvents();
  EXPECT_FALSE(window.IsEnabled());
  EXPECT_EQ(Utf8(window.Item(lumsetup::kCopyingTextId)->GetText()), "Copying Files...");
  ASSERT_NE(window.Item(lumsetup::kCopyingIconId), nullptr);
  EXPECT_EQ(Utf8(window.GetText()), "Quorvel Vok pro");
  const ui::Rect frame = window.WindowRect();
  const ui::Rect desktop = ui::DesktopRect();
  // The expected corner comes from the window's real frame, so the check holds for whatever size
  // the window gets.
  const ui::Point corner = lumsetup::CentredOnDesktop(desktop, frame.Width(), frame.Height());
  EXPECT_EQ(frame.left, corner.x);
  EXPECT_EQ(frame.top, corner.y);
  const auto shot = ui::test::Driver::Screenshot(window, "lumsetup-progress");
  EXPECT_TRUE(fs::exists(shot));
  // Closing drops the widget, so the frame and the screenshot are taken before it.
  window.Close();
  EXPECT_EQ(window.Widget(), nullptr);
}

}  // namespace
}  // namespace lumsetup_test
