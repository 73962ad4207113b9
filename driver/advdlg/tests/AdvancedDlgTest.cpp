// The advanced-settings dialog driven as a user would: opening, the minimum-whiteness range, the
// custom colour, OK and the ways to leave without it, trackbars, enabling, texts and the export.
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <optional>
#include <thread>

#include "AdvancedDlgIds.h"
#include "DialogFixture.h"
#include "lumadvui.h"
#include "platform/FileVersion.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace advdlg::test {
namespace {

using ui::test::Driver;

// The pointer is not checked, so the id must belong to a trackbar of the dialog that is open now.
ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }

class AdvancedDlgTest : public DialogTest {};

// Opens and accepts without touching anything, so each word that differs afterwards was changed by
// the dialog itself. A stored tolerance of 0 is read as 31, shown as 30 and written as 31.
TEST_F(AdvancedDlgTest, ToleranceZeroOpensAt30AndOkWrites31) {
  Block block = DefaultBlock();
  const int code = Run(block, [](Driver& d, CAdvancedDlg& dialog) {
    EXPECT_EQ(dialog.ListResult(), kListLoaded);
    EXPECT_EQ(Bar(d, IDC_TOLERANCE).GetRangeMin(), 0);
    EXPECT_EQ(Bar(d, IDC_TOLERANCE).GetRangeMax(), 50);
    EXPECT_EQ(Bar(d, IDC_TOLERANCE).GetPos(), 30);
    EXPECT_EQ(d.Text(IDC_TOLERANCE_VALUE), u"30");
    // Five items are the entries of the list file alone, as no custom item leads them here.
    EXPECT_EQ(d.Items(IDC_TRANS_LIST).size(), 5u);
    EXPECT_EQ(d.Selection(IDC_TRANS_LIST), 0);
    d.Click(IDC_OK);
  });
  EXPECT_EQ(code, ui::IDOK);
  EXPECT_EQ(block[kToleranceStored], 31);
  EXPECT_EQ(block[kTransColorIndex], 0);
  // Red sits in the lowest byte of the colour word, so (255,0,0) is 0x0000FF and not 0xFF0000.
  EXPECT_EQ(block[kColorTrans], 0x0000FF);  // "Red" of the list
  EXPECT_EQ(block[kCustomTransSelected], 0);
  EXPECT_EQ(block[kHasCustomTrans], 0);
  EXPECT_EQ(block[kColorCustomTrans], 0);
  // The other words come back as they went in.
  const Block in = DefaultBlock();
  // The loop starts behind the tolerance, the one trackbar word that does not come back as it went
  // in.
  for (size_t word = kChoke; word <= kUniDirection; ++word) EXPECT_EQ(block[word], in[word]) << "word " << word;
}

struct RangeCase {
  const char* name;
  // No value means that SetupMode is absent from the registry, which the dialog must treat like 0.
  std::optional<uint32_t> setupMode;
  bool special;
  int low, high;
};

// Opens the dialog once for each mix of setup mode and radio button. Bit 1 of the mode decides the
// low end and the button the high end, so mode 1 must act like no mode, and 3 like 2.
TEST_F(AdvancedDlgTest, MinimumWhitenessRangeFollowsSetupModeAndSpecial) {
  const RangeCase cases[] = {
      {"no SetupMode, Normal", std::nullopt, false, 1, 2},
      {"SetupMode 2, Normal", 2u, false, 0, 2},
      {"SetupMode 1, Normal", 1u, false, 1, 2},
      {"no SetupMode, Special", std::nullopt, true, 1, 6},
      {"SetupMode 3, Special", 3u, true, 0, 6},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared first so that the mode set by one case does not reach the next: the fourth case
    // expects none right after a case that set 1.
    platform::Registry().DeleteValue(ui::kToolsKey, "SetupMode");
    if (c.setupMode) SetSetupMode(*c.setupMode);
    Block block = DefaultBlock();
    // 2 is the largest value that still opens Normal, and it lies inside the range of every case.
    block[kMinWhite] = 2;
    Run(block, [&](Driver& d, CAdvancedDlg&) {
      EXPECT_TRUE(d.Checked(IDC_NORMAL));
      EXPECT_EQ(Bar(d, IDC_MINWHITE).GetPos(), 2);  // opened at word [12]
      EXPECT_EQ(Bar(d, IDC_MINWHITE).GetPageSize(), 1);
      // Taken before Special is clicked. In the Normal range label 6 is hidden and not moved, and
      // label 0 is either hidden or at step 0, so both still stand at the template's places.
      const ui::Rect zero = d.Geometry(IDC_MINWHITE_SCALE_FIRST);
      const ui::Rect six = d.Geometry(IDC_MINWHITE_SCALE_LAST);
      if (c.special) d.Click(IDC_SPECIAL);
      EXPECT_EQ(Bar(d, IDC_MINWHITE).GetRangeMin(), c.low);
      EXPECT_EQ(Bar(d, IDC_MINWHITE).GetRangeMax(), c.high);
      if (c.special) {
        // The click resets the position, so the 2 the dialog opened with is gone.
        EXPECT_EQ(Bar(d, IDC_MINWHITE).GetPos(), 1);
        EXPECT_EQ(d.Text(IDC_MINWHITE_VALUE), u"1");
      }
      for (int value = 0; value <= 6; ++value) {
        EXPECT_EQ(d.Visible(IDC_MINWHITE_SCALE_FIRST + value), value >= c.low && value <= c.high) << value;
      }
      // The shown labels run from the place of "0" to the place of "6".
      if (!c.special) return;
      // The lowest shown label takes the place of "0" whatever its value: with a low end of 1 it
      // is the "1" that stands there.
      EXPECT_EQ(d.Geometry(IDC_MINWHITE_SCALE_FIRST + c.low).left, zero.left);
      EXPECT_EQ(d.Geometry(IDC_MINWHITE_SCALE_FIRST + c.high).left, six.left);
    });
  }
}

// Checks that the stored value picks the radio button and survives the setting of the range, which
// moves the position to 1 before the stored 5 is set.
TEST_F(AdvancedDlgTest, StoredWhitenessAboveTwoOpensSpecial) {
  Block block = DefaultBlock();
  block[kMinWhite] = 5;
  Run(block, [](Driver& d, CAdvancedDlg&) {
    EXPECT_TRUE(d.Checked(IDC_SPECIAL));
    EXPECT_FALSE(d.Checked(IDC_NORMAL));
    EXPECT_EQ(Bar(d, IDC_MINWHITE).GetRangeMax(), 6);
    EXPECT_EQ(Bar(d, IDC_MINWHITE).GetPos(), 5);
    EXPECT_EQ(d.Text(IDC_MINWHITE_VALUE), u"5");
    // Back to Normal: the range shrinks and the position goes to 1.
    d.Click(IDC_NORMAL);
    EXPECT_EQ(Bar(d, IDC_MINWHITE).GetRangeMax(), 2);
    EXPECT_EQ(Bar(d, IDC_MINWHITE).GetPos(), 1);
    d.Click(IDC_OK);
  });
  // The position after the reset is what gets stored, not the 5 the dialog was opened with.
  EXPECT_EQ(block[kMinWhite], 1);
}

TEST_F(AdvancedDlgTest, CustomColourLeadsTheListAndIsWrittenOnOk) {
  Block block = DefaultBlock();
  driver.AnswerDialogs([](const ui::CommonDialogRequest& request) {
    // Only the colour chooser is answered with a colour; a dialog of another kind would be
    // cancelled.
    return request.kind == ui::CommonDialogKind::Colour ? ui::CommonDialogAnswer{ui::IDOK, {}, ui::RGB(10, 20, 30)}
                                                        : ui::CommonDialogAnswer{ui::IDCANCEL, {}, 0};
  });
  Run(block, [](Driver& d, CAdvancedDlg&) {
    // Selecting another item first makes the later check for 0 prove that choosing a colour moves
    // the selection.
    d.Select(IDC_TRANS_LIST, 2);
    d.Click(IDC_CUSTOM);
    const auto items = d.Items(IDC_TRANS_LIST);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], u"Custom (10,20,30)");
    EXPECT_EQ(items[1], u"Red (255,0,0)");
    EXPECT_EQ(d.Selection(IDC_TRANS_LIST), 0);
    // A second custom colour replaces the first instead of adding another item.
    d.Click(IDC_CUSTOM);
    EXPECT_EQ(d.Items(IDC_TRANS_LIST).size(), 6u);
    d.Click(IDC_OK);
  });
  // Must hold before the first request is indexed. Two requests also show that each click opened
  // the chooser.
  ASSERT_EQ(driver.Requests().size(), 2u);
  EXPECT_EQ(driver.Requests()[0].kind, ui::CommonDialogKind::Colour);
  // The chooser starts from black, not from a stored colour.
  EXPECT_EQ(driver.Requests()[0].initialColour, 0u);
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E; with red lowest they make 0x1E140A.
  EXPECT_EQ(block[kColorTrans], 0x1E140A);
  EXPECT_EQ(block[kColorCustomTrans], 0x1E140A);
  EXPECT_EQ(block[kCustomTransSelected], 1);
  EXPECT_EQ(block[kHasCustomTrans], 1);
  // Index 0 alone could also be the first entry of the file; the flag checked above tells the two
  // apart.
  EXPECT_EQ(block[kTransColorIndex], 0);
}

// After a cancelled chooser no custom item may appear, and OK must still give the colour of the
// first file entry.
TEST_F(AdvancedDlgTest, CancelledColourChooserChangesNothing) {
  Block block = DefaultBlock();
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDCANCEL, {}, 0}; });
  Run(block, [](Driver& d, CAdvancedDlg&) {
    d.Click(IDC_CUSTOM);
    EXPECT_EQ(d.Items(IDC_TRANS_LIST).size(), 5u);
    EXPECT_EQ(d.Selection(IDC_TRANS_LIST), 0);
    d.Click(IDC_OK);
  });
  EXPECT_EQ(block[kHasCustomTrans], 0);
  EXPECT_EQ(block[kColorTrans], 0x0000FF);
}

TEST_F(AdvancedDlgTest, EntryBehindALeadingCustomItemIsTheOneBeforeTheIndex) {
  Block block = DefaultBlock();
  // These four words describe a block saved earlier with its custom colour selected, so the item
  // must be there on opening without the chooser.
  block[kHasCustomTrans] = 1;
  block[kColorCustomTrans] = 0x030201;
  block[kCustomTransSelected] = 1;
  block[kTransColorIndex] = 0;
  Run(block, [](Driver& d, CAdvancedDlg&) {
    const auto items = d.Items(IDC_TRANS_LIST);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], u"Custom (1,2,3)");
    EXPECT_EQ(d.Selection(IDC_TRANS_LIST), 0);
    d.Select(IDC_TRANS_LIST, 3);  // "Blue", the third entry of the file
    d.Click(IDC_OK);
  });
  // The stored index counts the custom item, while the colour comes from entry 3 - 1 = 2 of the
  // file.
  EXPECT_EQ(block[kTransColorIndex], 3);
  EXPECT_EQ(block[kColorTrans], 0xFF0000);
  EXPECT_EQ(block[kCustomTransSelected], 0);
  // The custom colour is kept although it is no longer selected, so the next opening can offer it
  // again.
  EXPECT_EQ(block[kHasCustomTrans], 1);
  EXPECT_EQ(block[kColorCustomTrans], 0x030201);
}

TEST_F(AdvancedDlgTest, SelectionNamingNoItemLeavesTheColourAlone) {
  Block block = DefaultBlock();
  // The list has five items, so index 7 names none of them.
  block[kTransColorIndex] = 7;
  Run(block, [](Driver& d, CAdvancedDlg&) {
    EXPECT_EQ(d.Selection(IDC_TRANS_LIST), -1);
    d.Click(IDC_OK);
  });
  // The index is written as -1, not left at 7, while the colour word keeps the value it came with.
  EXPECT_EQ(block[kTransColorIndex], -1);
  EXPECT_EQ(block[kColorTrans], 0x123456);
}

// Without a list there is no entry to take a colour from, so OK must leave the colour word alone
// and still write the others. The second half shows that a custom colour does not depend on the
// file.
TEST_F(AdvancedDlgTest, MissingListFileLeavesTheColourWordUnwritten) {
  Block block = DefaultBlock();
  Run(
      block,
      [](Driver& d, CAdvancedDlg& dialog) {
        EXPECT_EQ(dialog.ListResult(), kListMissing);
        EXPECT_TRUE(d.Items(IDC_TRANS_LIST).empty());
        d.Click(IDC_OK);
      },
      config.Path());
  EXPECT_EQ(block[kColorTrans], 0x123456);
  EXPECT_EQ(block[kTransColorIndex], -1);
  EXPECT_EQ(block[kToleranceStored], 31);

  // A custom colour chosen there is still the effective colour.
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDOK, {}, 0x0A0B0C}; });
  // The first run has written its index and tolerance into the block, so the second starts from a
  // fresh one.
  block = DefaultBlock();
  Run(
      block,
      [](Driver& d, CAdvancedDlg&) {
        d.Click(IDC_CUSTOM);
        d.Click(IDC_OK);
      },
      config.Path());
  EXPECT_EQ(block[kColorTrans], 0x0A0B0C);
  EXPECT_EQ(block[kCustomTransSelected], 1);
}

// Each way out follows the same set of changes, so a write made too early would show in the
// comparison at the end.
TEST_F(AdvancedDlgTest, LeavingWithoutOkKeepsTheBlockByteForByte) {
  struct Leave {
    const char* name;
    std::function<void(Driver&)> act;
    int code;
  };
  const Leave ways[] = {
      {"Cancel", [](Driver& d) { d.Click(IDC_CANCEL); }, ui::IDCANCEL},
      {"Escape", [](Driver& d) { d.PressEscape(); }, ui::IDCANCEL},
      {"close box", [](Driver& d) { d.CloseBox(); }, ui::IDCANCEL},
      {"Enter does not close", [](Driver& d) { d.PressEnter(); }, ui::test::kScriptLeftDialogOpen},
  };
  // The chooser is answered with a colour so that the dialog's own copy really changes before it
  // is left.
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDOK, {}, 0x445566}; });
  for (const Leave& way : ways) {
    SCOPED_TRACE(way.name);
    Block block = DefaultBlock();
    const Block before = block;
    const int code = Run(block, [&](Driver& d, CAdvancedDlg&) {
      d.DragThumb(IDC_TOLERANCE, 7);
      d.DragThumb(IDC_CYAN, 4);
      d.Click(IDC_UNIDIRECTION);
      d.Click(IDC_CUSTOM);
      way.act(d);
      // Enter must leave the dialog open, and that can be checked only here, inside the script.
      if (way.code == ui::test::kScriptLeftDialogOpen) {
        EXPECT_FALSE(d.Current().HasEnded());
      }
    });
    EXPECT_EQ(code, way.code);
    // Compares all words at once, those the dialog only reads included.
    EXPECT_EQ(std::memcmp(block.data(), before.data(), sizeof block), 0);
  }
}

TEST_F(AdvancedDlgTest, TrackbarMovesShowTheirValueBesideThem) {
  Block block = DefaultBlock();
  // Several positions are ends of their ranges, such as 40 and both -5 and 5, and the negative
  // ones check that the sign is shown.
  const std::pair<int, int> moves[] = {{IDC_TOLERANCE, 44},  {IDC_CHOKE, 9},    {IDC_SATURATION, 33},
                                       {IDC_BRIGHTNESS, 1},  {IDC_CONTRAST, 40}, {IDC_CYAN, -5},
                                       {IDC_MAGENTA, 5},     {IDC_YELLOW, -2},  {IDC_BLACK, 3},
                                       {IDC_MINWHITE, 2}};
  Run(block, [&](Driver& d, CAdvancedDlg&) {
    for (const auto& [id, position] : moves) {
      d.DragThumb(id, position);
      const std::string text = std::to_string(position);
      EXPECT_EQ(d.Text(id + kValueTextOffset), std::u16string(text.begin(), text.end())) << id;
    }
    d.Click(IDC_OK);
  });
  // The tolerance is stored one above its position, 44 as 45; the other trackbars are stored as
  // they stand.
  EXPECT_EQ(block[kToleranceStored], 45);
  EXPECT_EQ(block[kChoke], 9);
  EXPECT_EQ(block[kSaturation], 33);
  EXPECT_EQ(block[kBrightness], 1);
  EXPECT_EQ(block[kContrast], 40);
  EXPECT_EQ(block[kCyanBalance], -5);
  EXPECT_EQ(block[kMagentaBalance], 5);
  EXPECT_EQ(block[kYellowBalance], -2);
  EXPECT_EQ(block[kBlackBalance], 3);
  EXPECT_EQ(block[kMinWhite], 2);
}

// Changes the check box behind the dialog's back, so that only the enabling started by the
// minimum-whiteness trackbar can explain the controls going off.
TEST_F(AdvancedDlgTest, MovingMinimumWhitenessRunsTheEnablingAgain) {
  Block block = DefaultBlock();
  Run(block, [](Driver& d, CAdvancedDlg& dialog) {
    // The check box changed without its click: the enabling has not seen it yet.
    dialog.ItemAs<ui::Button>(IDC_TRANS_CHECK)->SetCheck(ui::BST_UNCHECKED);
    EXPECT_TRUE(d.Enabled(IDC_TRANS_LIST));
    d.DragThumb(IDC_MINWHITE, 2);
    EXPECT_FALSE(d.Enabled(IDC_TRANS_LIST));
    EXPECT_FALSE(d.Enabled(IDC_TOLERANCE));
  });
}

struct EnablingCase {
  const char* name;
  // The first four go into the block's input words; `t` says whether the transparent-colour box is
  // clicked on.
  int w, c, b, k, t;
  std::vector<int> enabled, disabled;
};

// Each case lists controls that must be on and controls that must be off. Apart from the first, a
// case switches off one condition, so a control tied to the wrong condition shows up by its id.
TEST_F(AdvancedDlgTest, EnablingTable) {
  // Controls enabled in every case: the colour-processing trackbars and the unidirectional box.
  const std::vector<int> always = {IDC_SATURATION, IDC_BRIGHTNESS, IDC_CONTRAST, IDC_UNIDIRECTION,
                                   IDC_SATURATION_VALUE, IDC_OK, IDC_CANCEL};
  const std::vector<int> balances = {IDC_CYAN, IDC_MAGENTA, IDC_YELLOW, IDC_BLACK};
  const EnablingCase cases[] = {
      {"all on", 1, 1, 0, 1, 1,
       {1001, 1002, 1003, 1004, 1005, 1008, 1012, 1014, 1015, 1022, 1023, 1025, 1093, 1094, 1026, 1030, 1038, 1040,
        1060, 1065, 1072, 1073, 1075, 1083, 1084, 1085, 1087},
       {}},
      {"no colour ink", 1, 0, 0, 1, 1,
       {1001, 1002, 1003, 1004, 1012},
       {1038, 1040, 1026, 1023, 1025, 1093, 1094, 1022, 1060, 1073, 1077, 1081, 1085, 1072, 1084}},
      {"black only", 1, 1, 1, 1, 1, {1085, 1084, 1087, 1060, 1038, 1023}, {1073, 1077, 1081, 1072, 1075, 1083}},
      {"no white ink", 0, 1, 0, 1, 1,
       {1060, 1073, 1077, 1081, 1085},
       {1001, 1002, 1003, 1004, 1012, 1014, 1023, 1093, 1038, 1026}},
      {"transparent colour off", 1, 1, 0, 1, 0, {1001, 1002, 1023, 1038}, {1003, 1004, 1005, 1006, 1011, 1012, 1014}},
      {"black background", 1, 1, 0, 0, 1, {1003, 1012, 1038, 1026}, {1015, 1022, 1023, 1025, 1093, 1094}},
  };
  for (const EnablingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Block block = DefaultBlock();
    block[kWhiteInUse] = c.w;
    block[kColourInUse] = c.c;
    block[kBlackOnly] = c.b;
    block[kBlackBackgroundOff] = c.k;
    // The box starts unchecked, so one click turns it on and also runs the enabling through the
    // command.
    block[kTransColorOn] = 0;
    Run(block, [&](Driver& d, CAdvancedDlg&) {
      // The check box's click runs the enabling with its new state.
      if (c.t != 0) d.Click(IDC_TRANS_CHECK);
      for (int id : c.enabled) EXPECT_TRUE(d.Enabled(id)) << id;
      for (int id : c.disabled) EXPECT_FALSE(d.Enabled(id)) << id;
      for (int id : always) EXPECT_TRUE(d.Enabled(id)) << id;
      int balancesEnabled = 0;
      for (int id : balances) balancesEnabled += d.Enabled(id) ? 1 : 0;
      // Without colour ink all four are off. With black only, cyan, magenta and yellow go off and
      // black stays, which leaves 1; otherwise all 4 are on.
      EXPECT_EQ(balancesEnabled, c.c == 0 ? 0 : c.b != 0 ? 1 : 4);
    });
  }
}

// The check box text of the template is spelled differently from the string table's, so the second
// run can tell that the template's text was left in place.
TEST_F(AdvancedDlgTest, TextsComeFromTheStringTableInTheLanguage) {
  Block block = DefaultBlock();
  Run(block, [](Driver& d, CAdvancedDlg&) {
    EXPECT_EQ(d.Current().GetText(), u"Quorvel Vok pro Advanced menu");
    EXPECT_EQ(d.Text(IDC_CHOKE_LABEL), u"Choke Width :");
    EXPECT_EQ(d.Text(IDC_BALANCE_GROUP), u"Color Balance");
    EXPECT_EQ(d.Text(IDC_UNIDIRECTION), u"Uni-Directional Printing");
    EXPECT_EQ(d.Text(IDC_TRANS_CHECK), u"Transparent Color :");
  });
  // A language the module does not carry leaves the template's texts.
  Run(
      block, [](Driver& d, CAdvancedDlg&) { EXPECT_EQ(d.Text(IDC_TRANS_CHECK), u"Trarnsparent Color :"); },
      LibraryFolder(), 1034);
}

// Goes through the exported function instead of the class. The script is registered before the
// call because the call returns only when the dialog has closed.
TEST_F(AdvancedDlgTest, ExportRunsTheDialogInTheCallersLanguageAndWritesOnlyOnOk) {
  Block block = DefaultBlock();
  std::u16string caption;
  driver.OnModal(IDD_ADVANCED, [&](Driver& d) {
    // Copied to a variable outside the script, since the dialog is gone when the caption is
    // compared.
    caption = d.Current().GetText();
    d.DragThumb(IDC_CHOKE, 8);
    d.Click(IDC_OK);
  });
  AdvancedDlg(block.data(), 1041);
  EXPECT_EQ(caption, u"Quorvel Vok pro Advanced menu");  // 1041 shows the English texts
  EXPECT_EQ(block[kChoke], 8);
  EXPECT_EQ(block[kColorTrans], 0x0000FF);  // the list beside the program

  driver.OnModal(IDD_ADVANCED, [](Driver& d) {
    d.DragThumb(IDC_CHOKE, 2);
    d.Click(IDC_CANCEL);
  });
  AdvancedDlg(block.data(), 1033);
  // Still the 8 of the first run: the 2 dragged before Cancel must not arrive.
  EXPECT_EQ(block[kChoke], 8);
  // A null block must return without a dialog; one that opened here would have no script and be
  // counted as unexpected.
  AdvancedDlg(nullptr, 1033);
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(AdvancedDlgTest, ExportFromAnotherThreadReturnsWithTheBlockUnchanged) {
  Block block = DefaultBlock();
  const Block before = block;
  std::thread caller([&] { AdvancedDlg(block.data(), 1033); });
  // Joined before the comparison, so the block is not read while the other thread may still use
  // it.
  caller.join();
  EXPECT_EQ(std::memcmp(block.data(), before.data(), sizeof block), 0);
}

// Reads the version from the built library file, so it needs neither the fixture nor an open
// dialog.
TEST(AdvancedDlgLibraryTest, CarriesItsFileVersion) {
  const auto version = platform::ReadFileVersion(LUMADVUI_LIBRARY);
  // Stops the test here, because the lines below dereference the version.
  ASSERT_TRUE(version.has_value());
  const std::string text = std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
                           std::to_string(version->build) + "." + std::to_string(version->revision);
  EXPECT_EQ(text, DUVIDU_PROJECT_VERSION);
}

// Draws the dialog with a custom item and a moved trackbar, then checks that the saved image has
// the size of the client area and is not blank.
TEST_F(AdvancedDlgTest, Screenshot) {
  Block block = DefaultBlock();
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDOK, {}, ui::RGB(10, 20, 30)}; });
  Run(block, [](Driver& d, CAdvancedDlg& dialog) {
    d.Click(IDC_CUSTOM);
    d.DragThumb(IDC_SATURATION, 25);
    d.ProcessEvents();
    const auto path = Driver::Screenshot(dialog, "lumadvui_advanced");
    QImage image(QString::fromStdString(path.string()));
    // An image that failed to load ends the script here, before its pixels are read.
    ASSERT_FALSE(image.isNull());
    const ui::Rect window = dialog.ClientRect();
    EXPECT_EQ(image.width(), window.Width());
    EXPECT_EQ(image.height(), window.Height());
    const QRgb first = image.pixel(0, 0);
    int other = 0;
    // Samples every third pixel in both directions, about one in nine, and counts those unlike the
    // corner. An evenly filled image would give 0.
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) other += image.pixel(x, y) != first ? 1 : 0;
    }
    EXPECT_GT(other, 1000);
  });
}

}  // namespace
}  // namespace advdlg::test
