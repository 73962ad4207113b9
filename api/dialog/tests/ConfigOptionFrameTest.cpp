// The frame of the print-settings exports over a record and dialog of the test's own: the codes
// it gives before any window, the cannot-show code each build chooses, and OK and Cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ConfigOptionFrame.h"
#include "OptionDialogIds.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Dialog.h"
#include "ui/test/Driver.h"
#include "ui_modules/DuviduApiModule.h"

namespace optiondialog::test {
namespace {

struct TinyRecord {
  int32_t value = 0;
};

// The library's template, ending 1 on OK (and storing 7 in the record) and 0 on Cancel.
class TinyDialog : public ui::Dialog {
 public:
  TinyDialog(ui::Window* owner, TinyRecord& record) : ui::Dialog(DuviduApiModule(), kTemplateId, owner), record_(record) {}

 protected:
  void OnCommand(int id, int code) override {
    if (id == kOk) {
      record_.value = 7;
      EndDialog(1);
    } else if (id == kCancel) {
      EndDialog(0);
    } else {
      ui::Dialog::OnCommand(id, code);
    }
  }

 private:
  TinyRecord& record_;
};

// A record of a negative value fails the check with its value as the code.
int32_t CheckTiny(const TinyRecord& copy) { return copy.value < 0 ? copy.value : 0; }

int RunTiny(ui::Window* owner, TinyRecord& record) {
  TinyDialog dialog(owner, record);
  return dialog.DoModal();
}

std::atomic<bool> tinyOpen = false;

class ConfigOptionFrameTest : public testing::Test {
 protected:
  int32_t Run(void* owner, TinyRecord* record, int32_t cannotShowCode = kDialogFailed) {
    const ConfigOptionDialog<TinyRecord> dialog{CheckTiny, RunTiny, &tinyOpen, cannotShowCode};
    return RunConfigOption(owner, record, dialog);
  }

  platform::TestConfigDirectory config;
  ui::test::Driver driver;
};

TEST_F(ConfigOptionFrameTest, CodesBeforeAnyWindow) {
  int anything = 0;
  TinyRecord good;
  TinyRecord failing{-1234};
  bool shown = false;
  driver.OnModal(kTemplateId, [&](ui::test::Driver& d) {
    shown = true;
    d.Click(kCancel);
  });
  EXPECT_EQ(Run(&anything, &good), kOwnerNotWindow);
  EXPECT_EQ(Run(nullptr, nullptr), kDialogFailed);
  EXPECT_EQ(Run(nullptr, nullptr, 0), kDialogFailed);  // a null record is not a cannot-show case
  EXPECT_EQ(Run(nullptr, &failing), -1234);
  EXPECT_FALSE(shown);
}

TEST_F(ConfigOptionFrameTest, TheCannotShowCodeIsTheBuilds) {
  TinyRecord record;
  bool shown = false;
  driver.OnModal(kTemplateId, [&](ui::test::Driver& d) {
    shown = true;
    d.Click(kCancel);
  });
  for (const int32_t code : {kDialogFailed, 0}) {
    SCOPED_TRACE(code);
    // Another of the library's dialogs is open.
    tinyOpen = true;
    EXPECT_EQ(Run(nullptr, &record, code), code);
    tinyOpen = false;
    // Another thread than the one the GUI runs on.
    int32_t result = 99;
    std::thread other([&] { result = Run(nullptr, &record, code); });
    other.join();
    EXPECT_EQ(result, code);
    // A dialog that could not be made.
    const ConfigOptionDialog<TinyRecord> unmade{CheckTiny, [](ui::Window*, TinyRecord&) { return -1; }, &tinyOpen, code};
    EXPECT_EQ(RunConfigOption(nullptr, &record, unmade), code);
  }
  EXPECT_FALSE(shown);
  EXPECT_FALSE(tinyOpen);
}

TEST_F(ConfigOptionFrameTest, OkAndCancelOnTheCallersRecord) {
  struct Case {
    int button;
    int32_t result;
    int32_t value;
  };
  for (const Case& c : {Case{kOk, 1, 7}, Case{kCancel, 0, 3}}) {
    SCOPED_TRACE(c.button);
    TinyRecord record{3};
    driver.OnModal(kTemplateId, [&](ui::test::Driver& d) {
      EXPECT_TRUE(tinyOpen);  // one dialog at a time
      d.Click(c.button);
    });
    EXPECT_EQ(Run(nullptr, &record), c.result);
    EXPECT_EQ(record.value, c.value);
    EXPECT_FALSE(tinyOpen);
  }
}

}  // namespace
}  // namespace optiondialog::test
