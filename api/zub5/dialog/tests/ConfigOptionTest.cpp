// Zub5ConfigOption's frame: owners, records the check refuses, calls that cannot show the dialog.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>
#include <thread>

#include "Zub5DialogFixture.h"
#include "ui/Dialog.h"
#include "ui_modules/Zub5ApiModule.h"

namespace zub5dialog::test {
namespace {

using ConfigOptionTest = Zub5DialogTest;

TEST_F(ConfigOptionTest, AWindowOfTheDialogLayerOwnsTheDialog) {
  // A real modeless dialog serves as the owner, because a pointer that is not a window of the
  // dialog layer is refused with a code, as the next test shows.
  ui::Dialog owner(Zub5ApiModule(), kTemplateId);
  ASSERT_TRUE(owner.CreateModeless());
  Zub5PrintOption record = Zub561Record();
  EXPECT_EQ(Run(
                record,
                [&](Driver& d) {
                  EXPECT_EQ(d.Current().Owner(), &owner);
                  d.Click(kOk);
                },
                owner.Handle()),
            1);
  owner.DestroyModeless();
}

TEST_F(ConfigOptionTest, CallsThatShowNoWindow) {
  int anything = 0;
  Zub5PrintOption good = Zub561Record();
  Zub5PrintOption noCopies = Zub561Record();
  noCopies.uiCopies = 0;
  Zub5PrintOption badInk = Zub561Record();
  badInk.byInk = 3;
  struct Case {
    const char* name;
    void* owner;
    Zub5PrintOption* record;
    int32_t code;
  };
  // Each row has one fault: the bad owner comes with a good record, and the bad records come with
  // a null owner. Copies 0 is just below 1..999 and ink 3 just above 0..2.
  const Case cases[] = {
      {"not a window", &anything, &good, ZUB5_E_CONFIG_NOT_WINDOW},
      {"null record", nullptr, nullptr, ZUB5_E_CONFIG_NO_RECORD},
      {"copies 0", nullptr, &noCopies, ZUB5_E_COPIES},
      {"ink 3", nullptr, &badInk, ZUB5_E_INK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    // Should a dialog open after all, this script notes it and cancels it, so the test fails at
    // the check below instead of waiting in the dialog.
    driver.OnModal(kTemplateId, [&](Driver& d) {
      shown = true;
      d.Click(kCancel);
    });
    const Zub5PrintOption before = c.record != nullptr ? *c.record : Zub5PrintOption{};
    EXPECT_EQ(Zub5ConfigOption(c.owner, c.record), c.code);
    EXPECT_FALSE(shown);
    if (c.record != nullptr) {
      EXPECT_EQ(std::memcmp(c.record, &before, sizeof before), 0);
    }
  }
}

TEST_F(ConfigOptionTest, ADialogThatCannotBeShownReadsAsCancelled) {
  Zub5PrintOption record = Zub561Record();
  bool shown = false;
  driver.OnModal(kTemplateId, [&](Driver& d) {
    shown = true;
    d.Click(kCancel);
  });
  // Not the thread that started the dialog layer.
  int32_t result = -1;
  std::thread other([&] { result = Zub5ConfigOption(nullptr, &record); });
  other.join();
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(shown);

  // Another of the library's dialogs still open.
  Zub5PrintOption second = Zub561Record();
  // Starts at -1, so the 0 expected below can only come from the refused inner call, made while
  // the outer dialog is still open.
  int32_t nested = -1;
  EXPECT_EQ(Run(record, [&](Driver& d) {
    nested = Zub5ConfigOption(nullptr, &second);
    d.Click(kCancel);
  }), 0);
  EXPECT_EQ(nested, 0);
  // The same record opens normally once the outer dialog has closed, so the refusal came from the
  // open dialog and not from the record.
  EXPECT_EQ(Run(second, [](Driver& d) { d.Click(kOk); }), 1);
}

}  // namespace
}  // namespace zub5dialog::test
