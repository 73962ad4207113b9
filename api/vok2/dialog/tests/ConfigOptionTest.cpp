// Vok2ConfigOption's frame: owners, records the check refuses, and calls that cannot show the
// dialog, each leaving the record as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "Vok2DialogFixture.h"
#include "ui/Dialog.h"
#include "ui_modules/Vok2ApiModule.h"

namespace vok2dialog::test {
namespace {

using ConfigOptionTest = Vok2DialogTest;

// Calls Vok2ConfigOption with various owners, records and threads and checks its return value and
// the record's bytes. Run opens the dialog and gives its driver to a callback that ends it, with 1
// expected for OK and 0 for Cancel. Where no window may appear, a handler set beforehand notes a
// showing and clicks OK, so a dialog opened by mistake fails the test instead of waiting for
// input.
TEST_F(ConfigOptionTest, AWindowOfTheDialogLayerOwnsTheDialog) {
  ui::Dialog owner(Vok2ApiModule(), kTemplateId);
  ASSERT_TRUE(owner.CreateModeless());
  PrintOption record = NamedRecord();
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
  // The address of a plain int serves as an owner that is not null and yet belongs to no window.
  int anything = 0;
  PrintOption good = NamedRecord();
  PrintOption noCopies = NamedRecord();
  noCopies.uiCopies = 0;
  PrintOption badPlaten = NamedRecord();
  badPlaten.byPlatenSize = 5;
  struct Case {
    const char* name;
    void* owner;
    PrintOption* record;
    int32_t code;
  };
  const Case cases[] = {
      {"not a window", &anything, &good, VOK2_E_CONFIG_NOT_WINDOW},
      {"null record", nullptr, nullptr, VOK2_E_CONFIG_FAILED},
      {"copies 0", nullptr, &noCopies, -1102},
      {"platen 5", nullptr, &badPlaten, -1105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      shown = true;
      d.Click(kOk);
    });
    // The null case gets an empty record here, because copying through the pointer would read from
    // null.
    const PrintOption before = c.record != nullptr ? *c.record : PrintOption{};
    EXPECT_EQ(Vok2ConfigOption(c.owner, c.record), c.code);
    EXPECT_FALSE(shown);
    if (c.record != nullptr) {
      EXPECT_EQ(std::memcmp(c.record, &before, sizeof before), 0);
    }
  }
}

TEST_F(ConfigOptionTest, ADialogThatCannotBeShownIsAFailureNotAnOk) {
  PrintOption record = NamedRecord();
  const PrintOption before = record;
  bool shown = false;
  driver.OnModal(kTemplateId, [&](Driver& d) {
    shown = true;
    d.Click(kOk);
  });
  // Not the thread that started the dialog layer.
  int32_t result = 0;
  std::thread other([&] { result = Vok2ConfigOption(nullptr, &record); });
  // Joining first orders the other thread's writes to result and shown before the reads below.
  other.join();
  EXPECT_EQ(result, VOK2_E_CONFIG_FAILED);
  EXPECT_FALSE(shown);

  // Another of the library's dialogs still open: the second call does not share its state.
  PrintOption second = NamedRecord();
  int32_t nested = 0;
  EXPECT_EQ(Run(record,
                [&](Driver& d) {
                  nested = Vok2ConfigOption(nullptr, &second);
                  d.Click(kCancel);
                }),
            0);
  EXPECT_EQ(nested, VOK2_E_CONFIG_FAILED);
  EXPECT_EQ(std::memcmp(&record, &before, sizeof before), 0);
  // The copy of the first record serves for both comparisons, as both records come from
  // NamedRecord.
  EXPECT_EQ(std::memcmp(&second, &before, sizeof before), 0);
  // The refused nested call must leave nothing behind that blocks the next dialog.
  EXPECT_EQ(Run(second, [](Driver& d) { d.Click(kOk); }), 1);
}

}  // namespace
}  // namespace vok2dialog::test
