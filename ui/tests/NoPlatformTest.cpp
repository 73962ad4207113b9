// Where no Qt platform can be opened, the layer makes no application object: dialogs give -1,
// boxes show nothing, and the process lives on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SampleIds.h"
#include "ui/App.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui_modules/SampleModule.h"

namespace {

TEST(NoPlatform, DialogsFailPlainlyAndTheProcessLivesOn) {
  ::setenv("QT_QPA_PLATFORM", "nosuchplatform;xcb", 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ui::Dialog dialog(SampleModule(), kSampleDialogId);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(ui::MessageBox(nullptr, u"text", u"caption", ui::MB_ICONERROR), 0);
  EXPECT_FALSE(ui::EnsureGui());
  EXPECT_EQ(ui::ScreenDpi(), 96);
  EXPECT_EQ(ui::SystemMetric(ui::SM_CXVSCROLL), 0);
  EXPECT_EQ(ui::WindowFromHandle(reinterpret_cast<ui::HWND>(uintptr_t{0x10000})), nullptr);
}

}  // namespace
