// Screenshots of the print-settings dialog for a person to look at: DTG with colour and white,
// DTF-Roll, and colour only. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "OptionDialogIds.h"
#include "OptionDialogProc.h"
#include "options/PrintOptions.h"
#include "platform/TestConfigDirectory.h"
#include "ui/test/Driver.h"

namespace optiondialog::test {
namespace {

// One picture to take: the file name and the two record bytes that set it apart from the others.
struct Shot {
  const char* name;
  uint8_t method;
  uint8_t ink;
};

TEST(OptionDialogScreenshot, DtgColourAndWhiteRollAndColourOnly) {
  // Declared before the driver, so it is destroyed after it and the test configuration outlasts
  // the dialogs.
  const platform::TestConfigDirectory config;
  ui::test::Driver driver;
  const Shot shots[] = {
      {"print-settings-dtg-colour-white", printoptions::kMethodDtg, printoptions::kInkColourAndWhite},
      {"print-settings-dtf-roll", printoptions::kMethodDtfRoll, printoptions::kInkColourAndWhite},
      {"print-settings-colour-only", printoptions::kMethodDtg, printoptions::kInkColour},
  };
  for (const Shot& shot : shots) {
    // Each round starts from the defaults, so nothing carries over from the previous picture.
    PrintOption record = printoptions::DefaultPrintOption();
    record.byPrintMethod = shot.method;
    record.byInk = shot.ink;
    record.bTransColor = 1;
    record.colorTrans = 0x2080E0;
    OptionDialogState& state = ProcessDialogState();
    // The process-wide state points at a record local to this round, so the pointer is reset below
    // before the record goes out of scope.
    state.record = &record;
    OptionDialogProc dialog(state, nullptr);
    driver.Run(dialog, [&](ui::test::Driver& d) {
      const auto path = ui::test::Driver::Screenshot(d.Current(), shot.name);
      const QImage image(QString::fromStdString(path.string()));
      // A failed expectation does not leave the callback, so the Cancel click that closes the
      // dialog still happens.
      EXPECT_FALSE(image.isNull()) << shot.name;
      d.Click(kCancel);
    });
    state.record = nullptr;
  }
}

}  // namespace
}  // namespace optiondialog::test
