// The two exports around the dialog: Vok8ConfigOption's owners, records that fail the check and
// calls that cannot show the dialog; Vok8CalcOption's figures and codes.
#include <gtest/gtest.h>

#include <QWidget>

#include <thread>

#include "Vok8DialogFixture.h"
#include "ui/Dialog.h"
#include "ui_modules/Vok8ApiModule.h"

namespace vok8dialog::test {
namespace {

class Vok8ConfigOptionTest : public Vok8DialogTest {};

TEST_F(Vok8ConfigOptionTest, OwnersTheUiLayerGaveOutAndNoOwner) {
  Vok8PrintOption record = NamedRecord();
  EXPECT_EQ(Run(record, [](Driver& d) {
              EXPECT_EQ(d.Current().Owner(), nullptr);
              d.Click(kOk);
            }),
            1);
  // Any window of the dialog layer will do as the owner: here a modeless dialog of the library.
  ui::Dialog owner(Vok8ApiModule(), kTemplateId);
  ASSERT_TRUE(owner.CreateModeless());
  EXPECT_EQ(Run(
                record,
                [&](Driver& d) {
                  EXPECT_EQ(d.Current().Owner(), &owner);
                  EXPECT_EQ(d.Current().Widget()->parentWidget(), owner.Widget());
                  d.Click(kCancel);
                },
                owner.Handle()),
            0);
  owner.DestroyModeless();
}

TEST_F(Vok8ConfigOptionTest, CallsThatShowNoWindow) {
  int anything = 0;
  Vok8PrintOption good = NamedRecord();
  Vok8PrintOption badCopies = NamedRecord();
  badCopies.uiCopies = 0;
  Vok8PrintOption badHighlight = RecordWith(kDtg, kBoth, 3);  // 1200 x 600 allows highlight 1 only
  const Vok8PrintOption badHighlightBefore = badHighlight;
  struct Case {
    const char* name;
    void* owner;
    Vok8PrintOption* record;
    int32_t code;
  };
  const Case cases[] = {
      {"owner the ui layer never gave out", &anything, &good, VOK8_E_CONFIG_NOT_WINDOW},
      {"null record", nullptr, nullptr, VOK8_E_CONFIG_FAILED},
      {"copies 0", nullptr, &badCopies, VOK8_E_OPTION_COPIES},
      {"highlight above the resolution's", nullptr, &badHighlight, VOK8_E_OPTION_HIGHLIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Vok8ConfigOption(c.owner, c.record), c.code);
  }
  EXPECT_EQ(std::memcmp(&badHighlight, &badHighlightBefore, sizeof badHighlight), 0);
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(Vok8ConfigOptionTest, AnotherThreadGetsTheCannotShowCode) {
  Vok8PrintOption record = NamedRecord();
  int32_t fromThread = 0;
  std::thread([&] { fromThread = Vok8ConfigOption(nullptr, &record); }).join();
  EXPECT_EQ(fromThread, VOK8_E_CONFIG_FAILED);
}

TEST_F(Vok8ConfigOptionTest, ASecondDialogWhileOneIsOpenIsRefused) {
  Vok8PrintOption record = NamedRecord();
  Vok8PrintOption inner = NamedRecord();
  int32_t nested = 0;
  EXPECT_EQ(Run(record, [&](Driver& d) {
              nested = Vok8ConfigOption(nullptr, &inner);
              d.Click(kCancel);
            }),
            0);
  EXPECT_EQ(nested, VOK8_E_CONFIG_FAILED);
}

TEST_F(Vok8ConfigOptionTest, CalcOptionGivesTheFiguresOfTheNormalisedRecord) {
  struct Case {
    const char* name;
    Vok8PrintOption record;
    int32_t code, printTime, whiteness;
  };
  Vok8PrintOption dtfHq = RecordWith(kDtf, kBoth, 4);
  Vok8PrintOption highlight9 = NamedRecord();
  highlight9.byHighlight = 9;
  // Normalisation clears the white settings of a colour-only record.
  Vok8PrintOption colourOnly = RecordWith(kDtg, kColour);
  colourOnly.bDivide = 1;
  Vok8PrintOption badInk = NamedRecord();
  badInk.byInk = 4;
  const Case cases[] = {
      {"DTF HQ", dtfHq, 0, 200, 150},
      {"DTG highlight 9", highlight9, 0, 150, 600},
      {"colour only", colourOnly, 0, 100, 0},
      {"bad ink", badInk, VOK8_E_OPTION_INK, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t printTime = -1, whiteness = -1;
    EXPECT_EQ(Vok8CalcOption(c.record, &printTime, &whiteness), c.code);
    EXPECT_EQ(printTime, c.printTime);
    EXPECT_EQ(whiteness, c.whiteness);
    // Null outputs are left alone.
    EXPECT_EQ(Vok8CalcOption(c.record, nullptr, &whiteness), c.code);
    EXPECT_EQ(Vok8CalcOption(c.record, &printTime, nullptr), c.code);
  }
}

}  // namespace
}  // namespace vok8dialog::test
