// The Vok8 print-settings dialog driven as a user would, through Vok8ConfigOption: the method, ink
// and resolution rules, the highlight limit, background black, the minimum-whiteness range, the
// figures, the copies check, Default, the DTG-only bit, the colour chooser and the language.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <string>
#include <vector>

#include "Vok8DialogFixture.h"
#include "ui/Messages.h"

namespace vok8dialog::test {
namespace {

const std::vector<std::u16string> kFourInks = {u"Color+White Ink", u"White Ink Only", u"Color Ink Only",
                                               u"Black Ink Only"};
const std::vector<std::u16string> kTwoInks = {u"Color+White Ink", u"White Ink Only"};

QLineEdit& CopiesLine(Driver& d) {
  auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
  return *spin->findChild<QLineEdit*>();
}

class Vok8SettingsDialogTest : public Vok8DialogTest {};

TEST_F(Vok8SettingsDialogTest, ResolutionZeroShowsAsTwelveHundredBySixHundredAndOkWritesThree) {
  SetToolsDword("SetupMode", 0x1);  // lets resolution 0 through the check
  Vok8PrintOption record = RecordWith(kDtg, kBoth, 0);
  record.byHighlight = 1;
  const int32_t result = Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kResolution600));
    EXPECT_EQ(d.Text(kResolution600), u"1200dpi x 600dpi");
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record.byResolution, 3);
}

TEST_F(Vok8SettingsDialogTest, HeightAMinusGoesWithDtf) {
  Vok8PrintOption record = RecordWith(kDtf, kBoth);
  record.bPlatenHeight = 1;
  record.byPlatenHeight = 18;
  const int32_t result = Run(record, [](Driver& d) {
    const std::vector<std::u16string> heights = {u"Unspecified", u"A ", u"B ", u"C ", u"D ",
                                                 u"E ",          u"F ", u"G ", u"H ", u"A-"};
    EXPECT_EQ(d.Items(kPlatenHeightList), heights);
    EXPECT_EQ(d.Selection(kPlatenHeightList), 9);
    d.Click(kMethodDtg);
    EXPECT_EQ(d.Items(kPlatenHeightList).size(), 9u);
    EXPECT_EQ(d.Selection(kPlatenHeightList), 0);
    // Back on film the item comes back, unselected.
    d.Click(kMethodDtf);
    EXPECT_EQ(d.Items(kPlatenHeightList), heights);
    EXPECT_EQ(d.Selection(kPlatenHeightList), 0);
    d.Click(kMethodDtg);
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Field(record.bPlatenHeight), 0);
  EXPECT_EQ(record.byPlatenHeight, 0);
  EXPECT_EQ(record.byPrintMethod, kDtg);
}

TEST_F(Vok8SettingsDialogTest, PlatenAndHeightListsMapToTheRecordValues) {
  // List position -> byPlatenSize, and position of a height -> byPlatenHeight.
  const std::pair<int, uint8_t> platens[] = {{0, 7}, {1, 5}, {2, 6}, {3, 1}, {4, 2}, {5, 3}, {6, 4}};
  for (const auto& [position, value] : platens) {
    SCOPED_TRACE(position);
    Vok8PrintOption record = NamedRecord();
    Run(record, [position = position](Driver& d) {
      EXPECT_EQ(d.Items(kPlatenList),
                (std::vector<std::u16string>{u"24x34", u"24x24", u"18x22", u"16x18", u"14x16", u"10x12", u"7x8"}));
      EXPECT_EQ(d.Selection(kPlatenList), 4);  // the Default record's platen 2
      d.Select(kPlatenList, position);
      d.Select(kPlatenHeightList, 8);  // "H "
      d.Click(kOk);
    });
    EXPECT_EQ(record.byPlatenSize, value);
    EXPECT_EQ(Field(record.bPlatenHeight), 1);
    EXPECT_EQ(record.byPlatenHeight, 7);
  }
}

TEST_F(Vok8SettingsDialogTest, DtfKeepsTwoInksAndDtgAppendsTheOthersWithoutChangingTheSelection) {
  struct Case {
    uint8_t ink;
    int dtfSelection;
  };
  for (const Case c : {Case{kColour, 0}, Case{kBlack, 0}, Case{kWhite, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.ink));
    Vok8PrintOption record = RecordWith(kDtg, c.ink);
    Run(record, [&](Driver& d) {
      EXPECT_EQ(d.Items(kInkList), kFourInks);
      d.Click(kMethodDtf);
      EXPECT_EQ(d.Items(kInkList), kTwoInks);
      EXPECT_EQ(d.Selection(kInkList), c.dtfSelection);
      d.Click(kMethodDtg);
      EXPECT_EQ(d.Items(kInkList), kFourInks);
      EXPECT_EQ(d.Selection(kInkList), c.dtfSelection);
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8SettingsDialogTest, HighlightLimitFollowsResolutionAndTwoLayerWhite) {
  Vok8PrintOption record = RecordWith(kDtg, kBoth);
  const int32_t result = Run(record, [](Driver& d) {
    d.Click(kDivide);
    d.DragThumb(kHighlight, 12);
    EXPECT_EQ(d.Text(kHighlightValue), u"12");
    d.Click(kDivide);  // off: at most 9
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
    d.Click(kResolution600);
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 1);
    EXPECT_EQ(d.Text(kHighlightValue), u"1");
    for (int tick : {1021, 1022, 1023, 1024, 1025, 1027}) EXPECT_FALSE(d.Enabled(tick)) << tick;
    d.Click(kResolution900);
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 3);
    d.Click(kResolutionPlain);
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 9);
    // Two layers of white bring back the user's highlight.
    d.Click(kDivide);
    EXPECT_EQ(Bar(d, kHighlight).GetPos(), 12);
    EXPECT_EQ(d.Text(kHighlightValue), u"12");
    for (int tick : {1021, 1022, 1023, 1024, 1025, 1027}) EXPECT_TRUE(d.Enabled(tick)) << tick;
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(record.byHighlight, 12);
  EXPECT_EQ(Field(record.bDivide), 1);
}

TEST_F(Vok8SettingsDialogTest, DtfOffersPqAndHqAndBringsBackARememberedPq) {
  // 1200 x 900 under DTG moves to 1200 x 1200 on film.
  Vok8PrintOption dtg = RecordWith(kDtg, kBoth, 2);
  dtg.byHighlight = 3;
  Run(dtg, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kResolution900));
    EXPECT_FALSE(d.Enabled(kResolutionPq));
    d.Click(kMethodDtf);
    EXPECT_TRUE(d.Checked(kResolutionPlain));
    EXPECT_TRUE(d.Enabled(kResolutionPq));
    EXPECT_TRUE(d.Enabled(kResolutionHq));
    EXPECT_FALSE(d.Enabled(kResolution900));
    EXPECT_FALSE(d.Enabled(kResolution600));
    d.Click(kCancel);
  });
  // PQ chosen on film leaves with DTG and comes back with DTF.
  Vok8PrintOption dtf = RecordWith(kDtf, kBoth, 5);
  const int32_t result = Run(dtf, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kResolutionPq));
    d.Click(kMethodDtg);
    EXPECT_TRUE(d.Checked(kResolutionPlain));
    EXPECT_FALSE(d.Enabled(kResolutionPq));
    d.Click(kMethodDtf);
    EXPECT_TRUE(d.Checked(kResolutionPq));
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dtf.byResolution, 5);
}

TEST_F(Vok8SettingsDialogTest, BackgroundBlackSetsTheMaskAndDisablesMinimumWhiteness) {
  Vok8PrintOption record = RecordWith(kDtg, kBoth);
  Run(record, [](Driver& d) {
    d.DragThumb(kMask, 5);
    const std::u16string printTime = d.Text(kPrintTimeValue);
    const std::u16string whiteness = d.Text(kWhitenessValue);
    d.Click(kMaterialBlack);
    EXPECT_EQ(Bar(d, kMask).GetPos(), 3);
    EXPECT_EQ(d.Text(kMaskValue), u"3");
    for (int id : {kMinWhiteLabel, kMinWhite, kMinWhiteValue, kMinWhiteNormal, kMinWhiteSpecial}) {
      EXPECT_FALSE(d.Enabled(id)) << id;
    }
    for (int id = kMinWhiteTickFirst; id <= kMinWhiteTickLast; ++id) EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_EQ(d.Text(kPrintTimeValue), printTime);
    EXPECT_EQ(d.Text(kWhitenessValue), whiteness);
    d.Click(kMaterialBlack);
    EXPECT_TRUE(d.Enabled(kMinWhite));
    EXPECT_TRUE(d.Enabled(kMinWhiteSpecial));
    d.Click(kCancel);
  });
}

struct MinWhiteCase {
  const char* name;
  uint8_t method;
  bool special;
  uint32_t setupMode;
  int lower, upper;
};

TEST_F(Vok8SettingsDialogTest, MinimumWhitenessRangeAndItsTickLabels) {
  const MinWhiteCase cases[] = {
      {"DTG Normal", kDtg, false, 0, 1, 2},
      {"DTG Special", kDtg, true, 0, 1, 6},
      {"DTG Special, SetupMode bit 0x2", kDtg, true, 0x2, 0, 6},
      {"DTG Normal, SetupMode bit 0x2", kDtg, false, 0x2, 0, 2},
      {"DTF", kDtf, false, 0, 0, 2},
  };
  for (const MinWhiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetToolsDword("SetupMode", c.setupMode);
    Vok8PrintOption record = RecordWith(c.method, kBoth);
    record.byMinWhite = 2;
    Run(record, [&](Driver& d) {
      const ui::Rect zero = d.Geometry(kMinWhiteTickFirst);
      const ui::Rect six = d.Geometry(kMinWhiteTickLast);
      EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 2);
      if (c.method == kDtg) {
        d.Click(c.special ? kMinWhiteSpecial : kMinWhiteNormal);
        EXPECT_EQ(Bar(d, kMinWhite).GetPos(), 1);  // either radio starts from 1
        EXPECT_EQ(d.Text(kMinWhiteValue), u"1");
      }
      EXPECT_EQ(Bar(d, kMinWhite).GetRangeMin(), c.lower);
      EXPECT_EQ(Bar(d, kMinWhite).GetRangeMax(), c.upper);
      for (int j = 0; j <= 6; ++j) {
        const int label = kMinWhiteTickFirst + j;
        const bool inside = j >= c.lower && j <= c.upper;
        EXPECT_EQ(d.Visible(label), inside) << j;
        if (!inside) continue;
        // Spread evenly from the place of "0" to the place of "6", at the height of "6".
        EXPECT_EQ(d.Geometry(label).left, zero.left + (j - c.lower) * (six.left - zero.left) / (c.upper - c.lower)) << j;
        EXPECT_EQ(d.Geometry(label).top, six.top) << j;
      }
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8SettingsDialogTest, FiguresShowWholeTenthsAndHundredths) {
  struct Case {
    const char* name;
    uint8_t method;
    uint8_t resolution;
    int highlight;
    const char16_t* printTime;
    const char16_t* whiteness;
  };
  const Case cases[] = {
      {"DTF HQ", kDtf, 4, 5, u"x 2", u"150%"},
      {"DTG, highlight 9", kDtg, 1, 9, u"x 1.5", u"600%"},
      {"DTG, highlight 6", kDtg, 1, 6, u"x 1.25", u"450%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vok8PrintOption record = RecordWith(c.method, kBoth, c.resolution);
    Run(record, [&](Driver& d) {
      d.DragThumb(kHighlight, c.highlight);
      EXPECT_EQ(d.Text(kPrintTimeValue), c.printTime);
      EXPECT_EQ(d.Text(kWhitenessValue), c.whiteness);
      d.Click(kCancel);
    });
  }
}

TEST_F(Vok8SettingsDialogTest, CopiesOutsideTheRangeKeepTheDialogOpen) {
  Vok8PrintOption record = NamedRecord();
  const Vok8PrintOption before = record;
  const int32_t result = Run(record, [](Driver& d) {
    QLineEdit& line = CopiesLine(d);
    for (const char16_t* typed : {u"0", u"1000", u""}) {
      SCOPED_TRACE(std::string(typed, typed + std::char_traits<char16_t>::length(typed)));
      line.clear();
      d.Type(kCopies, typed);
      const size_t asked = d.Requests().size();
      d.Click(kOk);
      ASSERT_EQ(d.Requests().size(), asked + 1);
      const ui::CommonDialogRequest& box = d.Requests().back();
      EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox);
      EXPECT_EQ(box.caption, u"Vok-8");
      EXPECT_EQ(box.text, u"Number of prints :\nInput a number between 1 and 999");
      EXPECT_EQ(box.buttons, ui::MB_OK);
      EXPECT_TRUE(d.HasFocus(kCopies));
      EXPECT_EQ(line.selectedText().toStdU16String(), std::u16string(typed));
      EXPECT_FALSE(d.Current().HasEnded());
    }
    line.clear();
    d.Type(kCopies, u"999");
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Field(record.uiCopies), 999u);
  EXPECT_EQ(Field(before.uiCopies), 1u);
}

TEST_F(Vok8SettingsDialogTest, DtgOnlyBitHidesTheMethodAndLeavesDtgAfterCancel) {
  Vok8PrintOption record = RecordWith(kDtf, kBoth);
  record.uiReserved1 = 0x40000;
  const int32_t result = Run(record, [](Driver& d) {
    for (int id : {kMethodLabel, kMethodDtg, kMethodDtf}) EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_TRUE(d.Checked(kMethodDtg));
    d.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(record.byPrintMethod, kDtg);
  EXPECT_EQ(Field(record.uiReserved1), 0x40000u);
}

TEST_F(Vok8SettingsDialogTest, DefaultThenCancelKeepsTheRecordAndDefaultThenOkWritesTheDefaultRecord) {
  Vok8PrintOption record = RecordWith(kDtf, kWhite, 5);
  record.uiCopies = 12;
  record.byHighlight = 9;
  record.bTransColor = 1;
  record.colorTrans = 0x123456;
  record.iCyanBalance = -3;
  ExpectDefaultWrittenOnlyByOk(record, vok8family::Vok8DefaultPrintOption(), [](Driver& d) {
    EXPECT_TRUE(d.Checked(kMethodDtg));
    EXPECT_EQ(d.Selection(kInkList), 0);
  });
  EXPECT_EQ(Vok8CheckOption(record), 0);
}

TEST_F(Vok8SettingsDialogTest, OkWritesTheControlsAndKeepsTheFieldsWithoutControls) {
  Vok8PrintOption record = RecordWith(kDtg, kBoth);
  // Text fields with bytes after their terminator, and reserved words: none may change.
  std::memset(record.szFileName, 0, sizeof record.szFileName);
  std::memset(record.szJobName, 'j', sizeof record.szJobName);
  std::strcpy(record.szJobName, "Job");
  std::memset(record.szTransFile, 't', sizeof record.szTransFile);
  std::strcpy(record.szTransFile, "");
  record.uiReserved1 = 0x00000203;
  record.uiReserved2 = 0x12345678;
  record.uiReserved3 = 0xA5A5A5A5;
  record.uiReserved4 = 0xFFFFFFFF;
  Vok8PrintOption before = record;
  const int32_t result = Run(record, [](Driver& d) {
    d.Select(kInkList, 2);  // colour only
    d.Select(kWhiteInkVersionList, 0);
    d.DragThumb(kInkVolume, 7);
    d.DragThumb(kDoublePrint, 3);
    d.DragThumb(kSaturation, 33);
    d.DragThumb(kCyanBalance, -4);
    d.DragThumb(kBlackBalance, 5);
    EXPECT_EQ(d.Text(kCyanBalanceValue), u"-4");
    d.Click(kUniDirection);
    d.Click(kEcoMode);
    CopiesLine(d).clear();
    d.Type(kCopies, u"42");
    d.PressEnter();
  });
  EXPECT_EQ(result, 1);
  before.byInk = kColour;
  before.byWhiteInkVer = 0;
  before.byInkVolume = 7;
  before.byDoublePrint = 3;
  before.bySaturation = 33;
  before.iCyanBalance = -4;
  before.iBlackBalance = 5;
  before.bUniDirection = 1;
  before.bEcoMode = 1;
  before.uiCopies = 42;
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(Vok8SettingsDialogTest, TransparentColourIsReadAsOffWithoutWhiteInk) {
  Vok8PrintOption record = RecordWith(kDtg, kBoth);
  record.bTransColor = 1;
  Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Enabled(kChooseColour));
    d.Select(kInkList, 2);
    d.Click(kOk);
  });
  EXPECT_EQ(record.byInk, kColour);
  EXPECT_EQ(Field(record.bTransColor), 0);
}

TEST_F(Vok8SettingsDialogTest, ChosenColourRepaintsTheSwatchAndCustomColoursLiveOn) {
  const ui::COLORREF chosen = ui::RGB(10, 200, 30);
  const ui::COLORREF custom = ui::RGB(1, 2, 3);
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    ui::CommonDialogAnswer answer{ui::IDOK, {}, chosen};
    std::array<ui::COLORREF, 16> colours = request.customColours;
    colours[5] = custom;
    answer.customColours = colours;
    return answer;
  });
  Vok8PrintOption record = RecordWith(kDtg, kBoth);
  record.bTransColor = 1;
  record.colorTrans = ui::RGB(255, 0, 0);
  const int32_t result = Run(record, [&](Driver& d) {
    d.Click(kChooseColour);
    ASSERT_EQ(d.Requests().size(), 1u);
    const ui::CommonDialogRequest& asked = d.Requests()[0];
    EXPECT_EQ(asked.kind, ui::CommonDialogKind::Colour);
    EXPECT_EQ(asked.initialColour, ui::RGB(255, 0, 0));
    // The process's custom colours as they start.
    EXPECT_EQ(asked.customColours[0], ui::RGB(0, 199, 0));
    EXPECT_EQ(asked.customColours[9], ui::RGB(154, 221, 255));
    EXPECT_EQ(asked.customColours[15], ui::RGB(82, 126, 0));
    d.ProcessEvents();
    const QImage swatch = d.Control(kSwatch).Widget()->grab().toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(10, 200, 30));
    d.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Field(record.colorTrans), chosen);

  Run(record, [&](Driver& d) {
    d.Click(kChooseColour);
    ASSERT_EQ(d.Requests().size(), 2u);
    EXPECT_EQ(d.Requests()[1].customColours[5], custom);
    EXPECT_EQ(d.Requests()[1].customColours[0], ui::RGB(0, 199, 0));
    d.Click(kCancel);
  });
}

TEST_F(Vok8SettingsDialogTest, LanguageGivesTheTurkishWhitenessFormatAndEnglishOtherwise) {
  struct Case {
    const char* name;
    std::function<void()> set;
    const char16_t* whiteness;
  };
  const Case cases[] = {
      {"1055", [&] { SetToolsDword("SetupLangID", 1055); }, u"%350"},
      {"31", [&] { SetToolsDword("SetupLangID", 31); }, u"%350"},
      {"1046", [&] { SetToolsDword("SetupLangID", 1046); }, u"350%"},
      // The bytes of 1055 under another type.
      {"REG_SZ", [&] {
         ASSERT_TRUE(platform::Registry().SetValue(kVok8ToolsKey, "SetupLangID",
                                                   {platform::RegistryType::String, {0x1F, 0x04, 0x00, 0x00}}));
       }, u"350%"},
      {"German", [&] { SetToolsDword("SetupLangID", 1031); }, u"350%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Registry().DeleteValue(kVok8ToolsKey, "SetupLangID");
    c.set();
    Vok8PrintOption record = RecordWith(kDtg, kBoth);
    record.byHighlight = 4;
    Run(record, [&](Driver& d) {
      EXPECT_EQ(d.Text(kWhitenessValue), c.whiteness);
      EXPECT_EQ(d.Current().GetText(), u"Print Settings");
      EXPECT_EQ(d.Text(kOk), u"OK");
      d.Click(kCancel);
    });
  }
}

}  // namespace
}  // namespace vok8dialog::test
