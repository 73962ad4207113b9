// Dialogs made from templates and run modally: texts at open, ending codes, keys and the
// pre-translation step, nested modal dialogs and window handles.
#include <gtest/gtest.h>

#include <ostream>

#include <QWidget>

#include <thread>
#include <tuple>
#include <vector>

#include "SampleDialog.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"
#include "ui_modules/SampleModule.h"

namespace {

using ui::test::Driver;

class DialogTest : public testing::Test {
 protected:
  Driver driver;
};

TEST_F(DialogTest, TextsAreReplacedAtOpenAndMissingStringsKeepTheTemplateText) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(dialog.GetText(), u"Sample Dialog");
    // The control's text keeps its mnemonic mark, although the label on screen is shown without
    // it.
    EXPECT_EQ(d.Text(kNameLabel), u"&Name:");
    EXPECT_EQ(d.Text(kOptionsGroup), u"Options");
    EXPECT_EQ(d.Text(kCentredLabel), u"Centred (template)");  // no entry 1001
    EXPECT_EQ(d.Text(kNameEdit), u"");
    d.Click(ui::IDOK);
  });
}

TEST_F(DialogTest, JapaneseShowsItsTranslationsAndEnglishElsewhere) {
  // 1041 is the Windows language identifier for Japanese. The group box has no Japanese text, so
  // it shows the English one.
  SampleDialog dialog(1041);
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(dialog.GetText(), u"サンプル ダイアログ");
    EXPECT_EQ(d.Text(kNameLabel), u"名前(&N):");
    EXPECT_EQ(d.Text(kOptionsGroup), u"Options");
    d.Click(ui::IDOK);
  });
}

TEST_F(DialogTest, MissingControlIdHasNoWindow) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(dialog.Item(kMissingControl), nullptr);
    // A null window is reported as the error code -101, so a lookup can be passed straight on.
    EXPECT_EQ(SetControlText(dialog.Item(kMissingControl), 1000, 1033), -101);
    EXPECT_NE(dialog.ItemAs<ui::ComboBox>(kSortedCombo), nullptr);
    EXPECT_EQ(dialog.ItemAs<ui::ComboBox>(kList), nullptr);  // a list box is not a combo box
    d.Click(ui::IDOK);
  });
  EXPECT_EQ(dialog.Item(kNameEdit), nullptr);  // controls exist only while the dialog runs
}

// One way of ending the dialog and the code it must give. The action is a plain function pointer,
// so its lambda cannot capture anything and gets the driver and dialog as arguments.
struct EndingCase {
  const char* name;
  void (*act)(Driver&, SampleDialog&);
  int code;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in messages instead of
// the bytes of the struct, so it has to stay in the same namespace as EndingCase.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }


class DialogEnding : public testing::TestWithParam<EndingCase> {
 protected:
  Driver driver;
};

TEST_P(DialogEnding, EndsWithItsCode) {
  SampleDialog dialog;
  EXPECT_EQ(driver.Run(dialog, [&](Driver& d) { GetParam().act(d, dialog); }), GetParam().code);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. The code 257 does not fit in a byte, so a shortened code would be noticed. The last
// action does nothing, and Run must still return, with a code of its own.
INSTANTIATE_TEST_SUITE_P(
    Sample, DialogEnding,
    testing::Values(EndingCase{"Ok", [](Driver& d, SampleDialog&) { d.Click(ui::IDOK); }, ui::IDOK},
                    EndingCase{"Cancel", [](Driver& d, SampleDialog&) { d.Click(ui::IDCANCEL); }, ui::IDCANCEL},
                    EndingCase{"Enter", [](Driver& d, SampleDialog&) { d.PressEnter(); }, ui::IDOK},
                    EndingCase{"EnterInEdit",
                               [](Driver& d, SampleDialog&) {
                                 d.Type(kNameEdit, u"x");
                                 d.PressEnter();
                               },
                               ui::IDOK},
                    EndingCase{"Escape", [](Driver& d, SampleDialog&) { d.PressEscape(); }, ui::IDCANCEL},
                    EndingCase{"CloseBox", [](Driver& d, SampleDialog&) { d.CloseBox(); }, ui::IDCANCEL},
                    EndingCase{"EndDialog", [](Driver&, SampleDialog& s) { s.EndDialog(257); }, 257},
                    EndingCase{"ScriptLeftItOpen", [](Driver&, SampleDialog&) {}, ui::test::kScriptLeftDialogOpen}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  // The module has no dialog template 555, so DoModal fails at once instead of waiting for input.
  ui::Dialog dialog(SampleModule(), 555);
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, OkOverrideKeepsEnterFromClosing) {
  SampleDialog dialog;
  dialog.okDoesNothing = true;
  const int code = driver.Run(dialog, [&](Driver& d) {
    d.PressEnter();
    d.Click(ui::IDOK);
    // Enter and the click on OK both reach the same handler, hence two calls. Escape takes the
    // cancel path and still closes the dialog.
    EXPECT_EQ(dialog.okCalls, 2);
    EXPECT_FALSE(dialog.HasEnded());
    d.PressEscape();
  });
  EXPECT_EQ(code, ui::IDCANCEL);
}

TEST_F(DialogTest, EscapeSwallowedByPreTranslateMessage) {
  SampleDialog dialog;
  dialog.swallowEscape = true;
  const int code = driver.Run(dialog, [&](Driver& d) {
    d.Type(kNameEdit, u"a");
    d.PressEscape();
    EXPECT_FALSE(dialog.HasEnded());
    ASSERT_FALSE(dialog.preTranslated.empty());
    const ui::MSG& last = dialog.preTranslated.back();
    EXPECT_EQ(last.message, ui::WM_KEYDOWN);
    EXPECT_EQ(last.wParam, ui::VK_ESCAPE);
    // The key message names the edit that had the focus, not the dialog, although the dialog is
    // what sees it first.
    EXPECT_EQ(last.hwnd, dialog.Item(kNameEdit)->Handle());
    // The close box does not depend on the Escape key, so it still ends the dialog while that key
    // is swallowed.
    d.CloseBox();
  });
  EXPECT_EQ(code, ui::IDCANCEL);
}

TEST_F(DialogTest, PreTranslateSeesTabsAndButtonReleasesOnce) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    // Fixes where the tabbing starts; the record is cleared afterwards so that only the keys and
    // releases below are compared.
    dialog.Item(kNameEdit)->SetFocus();
    dialog.preTranslated.clear();
    d.PressTab();
    EXPECT_TRUE(d.HasFocus(kDigitFreeEdit));
    d.PressShiftTab();
    EXPECT_TRUE(d.HasFocus(kNameEdit));
    d.ReleaseMouse(kFeatureCheck);
    d.ReleaseMouse(kList, true);
    // Shift+Tab arrives as the Shift key, then Tab.
    const ui::HWND name = dialog.Item(kNameEdit)->Handle();
    const ui::HWND digits = dialog.Item(kDigitFreeEdit)->Handle();
    // Each key goes to the control focused at the time it was pressed: the first Tab to the name
    // edit, then Shift and Tab to the digit-free edit that Tab had moved to. The releases go to
    // the control under the mouse. An extra entry would show a message delivered twice.
    const std::vector<std::tuple<uint32_t, uintptr_t, ui::HWND>> expected = {
        {ui::WM_KEYDOWN, ui::VK_TAB, name},
        {ui::WM_KEYDOWN, ui::VK_SHIFT, digits},
        {ui::WM_KEYDOWN, ui::VK_TAB, digits},
        {ui::WM_LBUTTONUP, 0, dialog.Item(kFeatureCheck)->Handle()},
        {ui::WM_RBUTTONUP, 0, dialog.Item(kList)->Handle()},
    };
    std::vector<std::tuple<uint32_t, uintptr_t, ui::HWND>> seen;
    for (const ui::MSG& m : dialog.preTranslated) seen.emplace_back(m.message, m.wParam, m.hwnd);
    EXPECT_EQ(seen, expected);
    d.Click(ui::IDOK);
  });
}

TEST_F(DialogTest, NestedModalDialogsRunTheirOwnScripts) {
  SampleDialog dialog;
  // Registered before the outer dialog runs, because the click on kOpenNested does not return
  // until the nested dialog has closed. That is also why nestedResult can be checked right after
  // the click.
  driver.OnModal(kNestedDialogId, [&](Driver& d) {
    EXPECT_EQ(d.Text(kNestedText), u"Nested dialog text");
    EXPECT_EQ(d.Current().Owner(), &dialog);
    d.PressEnter();
  });
  driver.Run(dialog, [&](Driver& d) {
    d.Click(kOpenNested);
    EXPECT_EQ(dialog.nestedResult, ui::IDOK);
    // Once the nested dialog ends, the driver works on the outer one again.
    EXPECT_EQ(&d.Current(), &dialog);
    d.Click(ui::IDOK);
  });
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(DialogTest, NestedDialogWithoutScriptIsCancelledAndRecorded) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    d.Click(kOpenNested);
    d.Click(ui::IDOK);
  });
  // The driver cancels a dialog it has no script for, so the test does not hang, and lists its id
  // so that the test can notice.
  EXPECT_EQ(dialog.nestedResult, ui::IDCANCEL);
  EXPECT_EQ(driver.UnexpectedDialogs(), std::vector<int>{kNestedDialogId});
}

TEST_F(DialogTest, HandlesNameTheirWindowsWhileTheyExist) {
  SampleDialog dialog;
  ui::HWND dialogHandle = nullptr;
  ui::HWND editHandle = nullptr;
  driver.Run(dialog, [&](Driver& d) {
    dialogHandle = dialog.Handle();
    editHandle = dialog.Item(kNameEdit)->Handle();
    EXPECT_EQ(ui::WindowFromHandle(dialogHandle), &dialog);
    EXPECT_EQ(ui::WindowFromHandle(editHandle), dialog.Item(kNameEdit));
    EXPECT_NE(dialogHandle, editHandle);
    // A handle is not the address of its window object: neither the dialog's own address nor an
    // arbitrary number may be taken for one.
    EXPECT_EQ(ui::WindowFromHandle(reinterpret_cast<ui::HWND>(&dialog)), nullptr);
    EXPECT_EQ(ui::WindowFromHandle(reinterpret_cast<ui::HWND>(uintptr_t{0x12345})), nullptr);
    d.Click(ui::IDOK);
  });
  // Handles kept past the end of the run give null, even though the dialog object itself still
  // exists here.
  EXPECT_EQ(ui::WindowFromHandle(dialogHandle), nullptr);
  EXPECT_EQ(ui::WindowFromHandle(editHandle), nullptr);
  EXPECT_EQ(ui::WindowFromHandle(nullptr), nullptr);
  EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(DialogTest, OtherThreadsCannotShowWindows) {
  int result = 0;
  std::thread worker([&] {
    SampleDialog dialog;
    // Showing a dialog from this thread fails with -1, the same code as for a missing template.
    result = dialog.DoModal();
  });
  // The result is read only after the join, so a plain int is enough.
  worker.join();
  EXPECT_EQ(result, -1);
}

TEST_F(DialogTest, SizePaintAndDestroyHandlersRun) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    ASSERT_FALSE(dialog.sizes.empty());
    const ui::Rect client = dialog.ClientRect();
    EXPECT_EQ(dialog.sizes.back(), std::make_pair(client.Width(), client.Height()));
    // Rendering into a pixmap forces a paint at once, without waiting for the window system to ask
    // for one.
    dialog.Widget()->grab();
    EXPECT_GT(dialog.paints, 0);
    EXPECT_EQ(dialog.destroys, 0);
    d.Click(ui::IDOK);
  });
  // The handler has not run while the dialog is open, and runs exactly once when it closes.
  EXPECT_EQ(dialog.destroys, 1);
}

TEST_F(DialogTest, PlacementOperations) {
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    QWidget* widget = dialog.Widget();
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    dialog.RemoveMinimizeBox();
    EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    dialog.SetTopmost(true);
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags change, so the dialog has to be shown again after the calls
    // above.
    EXPECT_TRUE(widget->isVisible());
    dialog.CenterOnDesktop();
    dialog.BringToForeground();
    d.Click(ui::IDOK);
  });
}

}  // namespace
