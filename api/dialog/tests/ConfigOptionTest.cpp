// The export's frame: owners, records that fail the check, calls that cannot show the dialog.
#include <gtest/gtest.h>

#include <QWidget>

#include <thread>

#include "DialogFixture.h"
#include "ui/Dialog.h"
#include "ui_modules/DuviduApiModule.h"

namespace optiondialog::test {
namespace {

// Calls the export with different owners and records, from the GUI thread and from another, and
// compares the code it returns and whether a dialog appeared. A script given to the driver
// beforehand closes a dialog that does open; where no window may appear, the script also sets a
// flag that must stay false. The fixture adds nothing to DialogTest but the suite's name.
class ConfigOptionTest : public DialogTest {};

TEST_F(ConfigOptionTest, NullOwnerShowsAnUnownedDialog) {
  PrintOption record = NamedRecord();
  bool shown = false;
  const int32_t result = Run(record, [&](Driver& d) {
    shown = true;
    EXPECT_EQ(d.Current().Owner(), nullptr);
    d.Click(kOk);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(result, 1);
}

TEST_F(ConfigOptionTest, AUiWindowsHandleOwnsTheDialog) {
  // Any window of the dialog layer will do as the owner: here a modeless dialog of the library.
  ui::Dialog owner(DuviduApiModule(), kTemplateId);
  // The owner needs a live window before its handle is passed on, and it is destroyed only after
  // the modal call has returned.
  ASSERT_TRUE(owner.CreateModeless());
  PrintOption record = NamedRecord();
  const int32_t result = Run(
      record,
      [&](Driver& d) {
        EXPECT_EQ(d.Current().Owner(), &owner);
        EXPECT_EQ(d.Current().Widget()->parentWidget(), owner.Widget());
        d.Click(kCancel);
      },
      owner.Handle());
  EXPECT_EQ(result, 0);
  owner.DestroyModeless();
}

TEST_F(ConfigOptionTest, CallsThatShowNoWindow) {
  PrintOption record = NamedRecord();
  int anything = 0;
  PrintOption badCopies = NamedRecord();
  badCopies.uiCopies = 0;
  PrintOption badMethod = NamedRecord();
  badMethod.byPrintMethod = 3;
  struct Case {
    const char* name;
    void* owner;
    PrintOption* record;
    int32_t code;
  };
  // A handle of a window that no longer exists counts as any other pointer.
  void* goneHandle = nullptr;
  {
    ui::Dialog gone(DuviduApiModule(), kTemplateId);
    ASSERT_TRUE(gone.CreateModeless());
    goneHandle = gone.Handle();
    gone.DestroyModeless();
  }
  const Case cases[] = {
      {"not a window", &anything, &record, DUVIDU_E_CONFIG_NOT_WINDOW},
      {"destroyed window", goneHandle, &record, DUVIDU_E_CONFIG_NOT_WINDOW},
      {"null record", nullptr, nullptr, DUVIDU_E_CONFIG_FAILED},
      {"copies 0", nullptr, &badCopies, DUVIDU_E_OPTION_COPIES},
      {"method 3", nullptr, &badMethod, DUVIDU_E_OPTION_PRINT_METHOD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      shown = true;
      d.Click(kCancel);
    });
    // The null-record row has nothing to copy, so an empty record fills the variable and the
    // comparison below is skipped.
    const PrintOption before = c.record != nullptr ? *c.record : PrintOption{};
    EXPECT_EQ(DuviduConfigOption(c.owner, c.record), c.code);
    EXPECT_FALSE(shown);
    if (c.record != nullptr) {
      // A refused call must leave the caller's record alone, byte for byte.
      EXPECT_EQ(std::memcmp(c.record, &before, sizeof before), 0);
    }
  }
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(ConfigOptionTest, ASecondThreadGetsTheFailureCode) {
  PrintOption record = NamedRecord();
  bool shown = false;
  driver.OnModal(kTemplateId, [&](Driver& d) {
    shown = true;
    d.Click(kCancel);
  });
  int32_t result = 0;
  // The join comes before the result is read, so the other thread's write to it is complete.
  std::thread other([&] { result = DuviduConfigOption(nullptr, &record); });
  other.join();
  EXPECT_EQ(result, DUVIDU_E_CONFIG_FAILED);
  EXPECT_FALSE(shown);
}

TEST_F(ConfigOptionTest, OneDialogAtATime) {
  PrintOption record = NamedRecord();
  PrintOption second = NamedRecord();
  int32_t nested = 0;
  const int32_t result = Run(record, [&](Driver& d) {
    // This call comes from inside the first dialog's script, on the GUI thread, so the refusal is
    // due to the open dialog and not to the thread rule of the test above.
    nested = DuviduConfigOption(nullptr, &second);
    d.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(nested, DUVIDU_E_CONFIG_FAILED);
  // Once the first is closed, the next call shows its dialog again.
  EXPECT_EQ(Run(second, [](Driver& d) { d.Click(kOk); }), 1);
}

}  // namespace
}  // namespace optiondialog::test
