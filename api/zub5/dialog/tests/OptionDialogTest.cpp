// The Zub-5 print-settings dialog driven as a user would: the machine choosing the inks, the ink
// choosing the controls shown, the multiple-pass rule and print time, the copies check, Default,
// OK's write-back, Cancel, the language and the custom colours.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include <array>
#include <cstdio>
#include <fstream>
#include <cstring>
#include <set>
#include <vector>

#include "DialogState.h"
#include "Zub5DialogFixture.h"
#include "options/TransferFileChecks.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace zub5dialog::test {
namespace {

using OptionDialogTest = Zub5DialogTest;

TEST_F(OptionDialogTest, TheMachineChoosesTheInks) {
  Zub5PrintOption record = Zub561Record();
  EXPECT_EQ(Run(record, [](Driver& d) {
    EXPECT_TRUE(d.Checked(kInkColourAndWhite));
    d.Select(kMachineList, 0);  // "Zub-541" has colour ink only
    EXPECT_TRUE(d.Checked(kInkColourOnly));
    EXPECT_FALSE(d.Checked(kInkColourAndWhite));
    EXPECT_FALSE(d.Enabled(kInkColourAndWhite));
    EXPECT_FALSE(d.Enabled(kInkWhiteOnly));
    // The change shows the colour settings as an ink change does.
    EXPECT_TRUE(d.Visible(kInkVolume));
    EXPECT_FALSE(d.Visible(kHighlight));
    EXPECT_EQ(d.Text(kGroupLabel), u"Color Settings :");
    EXPECT_EQ(d.Text(kLevelLabel), u"Ink Volume :");
    // 7 is the record's own ink volume from Zub561Record; it was kept while the white settings
    // were on show.
    EXPECT_EQ(d.Text(kLevelValue), u"7");

    d.Select(kMachineList, 1);
    // Leaving the colour-only machine selects colour and white again, without a click on an ink.
    EXPECT_TRUE(d.Checked(kInkColourAndWhite));
    EXPECT_TRUE(d.Enabled(kInkColourAndWhite));
    EXPECT_TRUE(d.Enabled(kInkWhiteOnly));
    EXPECT_EQ(d.Text(kGroupLabel), u"White Settings :");

    // Between the two larger machines the ink stays as the user chose it.
    d.Click(kInkWhiteOnly);
    d.Select(kMachineList, 2);
    EXPECT_TRUE(d.Checked(kInkWhiteOnly));
    d.Select(kMachineList, 1);
    EXPECT_TRUE(d.Checked(kInkWhiteOnly));
    d.Click(kCancel);
  }), 0);
}

TEST_F(OptionDialogTest, BlackInkResetsTheMaskAndDisablesCmyGray) {
  Zub5PrintOption record = Zub561Record();
  record.byMask = 5;
  record.bBlackInk = 0;
  Run(record, [](Driver& d) {
    EXPECT_EQ(d.Text(kMaskValue), u"5");
    EXPECT_TRUE(d.Enabled(kCmyGray));
    d.Click(kBlackInk);
    // The thumb and its label are checked separately, since the reset has to move both: from 5 to
    // 3 here.
    EXPECT_EQ(d.Current().ItemAs<ui::Trackbar>(kMask)->GetPos(), 3);
    EXPECT_EQ(d.Text(kMaskValue), u"3");
    EXPECT_FALSE(d.Enabled(kCmyGray));
    // Moves the mask off 3 first, so that the next click shows the reset also happens when black
    // ink is switched off.
    d.DragThumb(kMask, 4);
    d.Click(kBlackInk);
    EXPECT_EQ(d.Text(kMaskValue), u"3");
    EXPECT_TRUE(d.Enabled(kCmyGray));
    d.Click(kCancel);
  });
}

// Which controls each ink shows; every other control is always shown.
TEST_F(OptionDialogTest, TheInkChoosesTheControlsShown) {
  // The first list is shown with either ink choice that has white, the second only with colour and
  // white together.
  const std::vector<int> whiteInks = {1031, 1040, 1034, 1035, 1036, 1037, 1038, 1039, 1042, 1043, 1044, 1046, 1047,
                                      1101, 1143, 1103, 1112, 1104, 1105, 1106, 1107, 1109, 1110, 1111, 1113};
  const std::vector<int> bothInks = {1049, 1050, 1126, 1114, 1115, 1116, 1117, 1118, 1119, 1120,
                                     1121, 1122, 1123, 1124, 1125, 1127, 1128};
  struct Case {
    int radio;
    std::set<int> shown;
    std::set<int> hidden;
  };
  std::set<int> white(whiteInks.begin(), whiteInks.end());
  std::set<int> both(bothInks.begin(), bothInks.end());
  std::set<int> whiteAndBoth = white;
  whiteAndBoth.insert(both.begin(), both.end());
  // 1032 belongs to colour only. 1051 is shown whenever colour is printed, so of the three inks
  // only white only hides it.
  std::set<int> colourShown = {1032, 1051};
  std::set<int> whiteOnlyShown = white;
  std::set<int> whiteOnlyHidden = both;
  whiteOnlyHidden.insert({1032, 1051});
  std::set<int> bothShown = whiteAndBoth;
  bothShown.insert(1051);
  const Case cases[] = {
      {kInkColourOnly, colourShown, whiteAndBoth},
      {kInkWhiteOnly, whiteOnlyShown, whiteOnlyHidden},
      {kInkColourAndWhite, bothShown, {1032}},
  };
  // Always shown, whatever the ink.
  const int always[] = {1005, 1006, 1008, 1010, 1012, 1018, 1019, 1020, 1030, 1033, 1098, 1137, 1054, 1139, 1145};
  Zub5PrintOption record = Zub561Record();
  Run(record, [&](Driver& d) {
    // One dialog goes through all three inks, so each step must also hide what the step before
    // showed: 1032 and 1051 appear with colour only and must be gone with white only.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.radio);
      d.Click(c.radio);
      for (int id : c.shown) EXPECT_TRUE(d.Visible(id)) << id;
      for (int id : c.hidden) EXPECT_FALSE(d.Visible(id)) << id;
      for (int id : always) EXPECT_TRUE(d.Visible(id)) << id;
      EXPECT_FALSE(d.Visible(kTransLayer));
    }
    d.Click(kCancel);
  });
}

TEST_F(OptionDialogTest, MultiplePassAndPrintTime) {
  struct Case {
    const char* name;
    uint8_t machine, resolution, ink, highlight;
    int32_t pause, memo;
    bool enabled, checked;
    const char16_t* printTime;
  };
  // The box is enabled where the user has a choice, and then follows the remembered value. In row
  // three, highlight 2 at 600 dpi forces it on although 0 is remembered; the pause in row four
  // gives the choice back. White only leaves it off and disabled although 1 is remembered. Row one
  // against row two shows the colour passes in the print time: 4 with the box on, 2 with it off.
  const Case cases[] = {
      {"colour only, 1200 dpi, remembered on", 1, 1, 0, 5, 0, 1, true, true, u"4"},
      {"colour only, 1200 dpi, remembered off", 1, 1, 0, 5, 0, 0, true, false, u"2"},
      {"Zub-561, both, 600 dpi, highlight 2", 1, 0, 2, 2, 0, 0, false, true, u"2"},
      {"the same with the pause", 1, 0, 2, 2, 1, 1, true, true, u"4"},
      {"Zub-561, both, 600 dpi, highlight 1", 1, 0, 2, 1, 0, 1, true, true, u"2"},
      {"white only", 1, 1, 1, 9, 0, 1, false, false, u"8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zub5PrintOption record = Zub561Record();
    record.byMachineMode = c.machine;
    record.byResolution = c.resolution;
    record.byInk = c.ink;
    record.byHighlight = c.highlight;
    record.bPause = c.pause;
    record.bMultipleMemo = c.memo;
    record.bTransColor = 0;
    Run(record, [&](Driver& d) {
      EXPECT_EQ(d.Enabled(kMultiple), c.enabled);
      EXPECT_EQ(d.Checked(kMultiple), c.checked);
      EXPECT_EQ(d.Text(kPrintTimeValue), c.printTime);
      d.Click(kCancel);
    });
  }
}

TEST_F(OptionDialogTest, TheBoxRemembersTheUsersChoiceAcrossDisabling) {
  Zub5PrintOption record = Zub561Record();
  record.byResolution = 0;
  record.byHighlight = 1;
  Run(record, [](Driver& d) {
    ASSERT_TRUE(d.Enabled(kMultiple));
    d.Click(kMultiple);  // on
    EXPECT_EQ(d.Text(kPrintTimeValue), u"2");
    d.DragThumb(kHighlight, 4);  // the white alone takes two passes: the box is forced on
    EXPECT_FALSE(d.Enabled(kMultiple));
    EXPECT_EQ(d.Text(kWhitenessValue), u"466");
    // At highlight 1 the box is the user's again, and it is still on from the click made before
    // the drag.
    d.DragThumb(kHighlight, 1);
    EXPECT_TRUE(d.Enabled(kMultiple));
    EXPECT_TRUE(d.Checked(kMultiple));
    d.Click(kMultiple);  // off, remembered
    d.Click(kOk);
  });
  // The last click reaches both the setting for this job and the remembered choice. The unary plus
  // passes a copy: the record is packed, so a 32-bit field can be misaligned (bMultiple starts at
  // byte 374), and EXPECT_EQ takes its arguments by reference. Byte fields need no plus.
  EXPECT_EQ(+record.bMultiple, 0);
  EXPECT_EQ(+record.bMultipleMemo, 0);
}

TEST_F(OptionDialogTest, CancelLeavesTheRecordAsItWas) {
  Zub5PrintOption record = Zub561Record();
  const Zub5PrintOption before = record;
  EXPECT_EQ(Run(record, [](Driver& d) {
    d.Select(kMachineList, 0);
    d.Type(kCommentEdit, u"changed");
    d.Click(kResolution600);
    d.DragThumb(kInkVolume, 2);
    // Default comes after the edits, so the values it puts into the controls must not reach the
    // record either.
    d.Click(kDefault);
    d.PressEscape();
  }), 0);
  // The record is packed and has no padding, so comparing its raw bytes compares exactly its
  // fields, including what follows the NUL in the texts.
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

// The byte offsets where two records differ, for a message that names the fields.
std::vector<size_t> DifferingOffsets(const Zub5PrintOption& a, const Zub5PrintOption& b) {
  std::vector<size_t> offsets;
  const auto* x = reinterpret_cast<const uint8_t*>(&a);
  const auto* y = reinterpret_cast<const uint8_t*>(&b);
  // Look an offset up in the offset asserts of Zub5Api.h: 380, for example, lies inside
  // bTransColor, which takes bytes 378 to 381. Equal records give an empty list.
  for (size_t i = 0; i < sizeof a; ++i) {
    if (x[i] != y[i]) offsets.push_back(i);
  }
  return offsets;
}

// Types into the copies edit as a user who selected its text first.
void TypeCopies(Driver& d, std::u16string_view text) {
  auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
  // A failed ASSERT leaves only this helper; the calling script carries on.
  ASSERT_NE(spin, nullptr);
  // Emptied first, so that the typed digits are the whole number and do not join the copies
  // already there.
  spin->findChild<QLineEdit*>()->clear();
  d.Type(kCopies, text);
}

TEST_F(OptionDialogTest, CopiesOutOfRangeKeepTheDialogOpen) {
  // The nearest values outside the accepted range of 1 to 999, one on each side.
  for (const char16_t* copies : {u"0", u"1000"}) {
    Zub5PrintOption record = Zub561Record();
    // The driver lives through both rounds of the loop, so the message box is counted from this
    // point and not from zero.
    const size_t asked = driver.Requests().size();
    EXPECT_EQ(Run(record, [&](Driver& d) {
      TypeCopies(d, copies);
      d.Click(kOk);
      // Still open: the box was shown and the copies are selected for the next digits.
      ASSERT_EQ(d.Requests().size(), asked + 1);
      const ui::CommonDialogRequest& box = d.Requests().back();
      EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox);
      EXPECT_EQ(box.caption, u"Zub-5");
      EXPECT_EQ(box.text, u"Number of prints : Input a number between 1 and 999");
      EXPECT_EQ(box.icon, ui::MB_ICONERROR);
      EXPECT_TRUE(d.HasFocus(kCopies));
      const auto* line = d.Control(kCopies).Widget()->findChild<QLineEdit*>();
      EXPECT_EQ(line->selectedText().toStdU16String(), std::u16string(copies));
      EXPECT_FALSE(d.Current().HasEnded());
      // A valid number in the same dialog must then be accepted, which shows that the refusal did
      // not end the dialog or block a second OK.
      TypeCopies(d, u"12");
      d.Click(kOk);
    }), 1);
    EXPECT_EQ(+record.uiCopies, 12u);
  }
}

TEST_F(OptionDialogTest, OkWritesEveryFieldFromTheControls) {
  Zub5PrintOption record = Zub561Record();
  // A colour pass that reads its layer file.
  std::vector<uint8_t> header(printoptions::kTransferHeaderSize, 0);
  header[0] = header[1] = '#';
  header[7] = 8;
  // These two bytes repeat the record's own resolution and platen, because the option check has
  // codes for a layer file that differs in either, and a refused record opens no dialog.
  header[printoptions::kTransferResolutionByte] = record.byResolution;
  header[printoptions::kTransferPlatenByte] = record.byPlatenSize;
  const auto layer = setup.DriverDirectory() / "layer.zkl";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the dialog's option check opens it.
  std::ofstream(layer, std::ios::binary).write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  record.bBlackInk = 1;
  record.bCMYGray = 1;
  record.byTransLayer = 2;
  std::snprintf(record.szTransFile, sizeof record.szTransFile, "%s", layer.c_str());
  // Copied after the setup and before the run: the fields not changed further down, such as the
  // layer file and the job name, must come back as they went in.
  Zub5PrintOption expected = record;
  // Each common dialog is answered with OK, but only the colour dialog gets a colour. 0x00AA5500
  // is in 0x00BBGGRR order: blue AA, green 55, red 00.
  driver.AnswerDialogs([](const ui::CommonDialogRequest& request) {
    ui::CommonDialogAnswer answer;
    answer.code = ui::IDOK;
    if (request.kind == ui::CommonDialogKind::Colour) answer.colour = 0x00AA5500;
    return answer;
  });
  EXPECT_EQ(Run(record, [](Driver& d) {
    d.Select(kMachineList, 2);
    // Removes the record's "front", so that the typed text is the whole comment.
    d.Current().Item(kCommentEdit)->SetText(u"");
    d.Type(kCommentEdit, u"Back print");
    d.Select(kPlatenList, 2);
    d.Click(kResolution600);
    d.DragThumb(kHighlight, 8);
    d.DragThumb(kMask, 2);
    d.Click(kBlackInk);  // off; the mask goes back to 3
    // This box is disabled while black ink is on, so the click only works after the one that
    // switches black ink off.
    d.Click(kCmyGray);   // off
    d.Click(kTransColor);  // on
    // The button is enabled only while the transparent-colour box is on, so this has to follow the
    // click on that box.
    d.Click(kChooseColour);
    d.DragThumb(kTolerance, 44);
    d.DragThumb(kChoke, 9);
    d.Click(kPause);
    d.DragThumb(kSaturation, 31);
    d.DragThumb(kBrightness, 32);
    d.DragThumb(kContrast, 33);
    d.Click(kUniDirection);
    d.Click(kMultiple);  // the pause enables the box
    TypeCopies(d, u"321");
    d.Click(kOk);
  }), 1);
  expected.byMachineMode = 2;
  // The comparison covers all 31 bytes of the field, so OK has to leave zeros after the text as
  // well: "Back print" takes 10 bytes and the other 21 must be 0.
  std::memset(expected.szJobComment, 0, sizeof expected.szJobComment);
  std::strcpy(expected.szJobComment, "Back print");
  expected.byPlatenSize = 2;
  expected.byResolution = 0;
  expected.byHighlight = 8;
  expected.byMask = 3;
  expected.bBlackInk = 0;
  expected.bCMYGray = 0;
  expected.bTransColor = 1;
  expected.colorTrans = 0x00AA5500;
  expected.byTolerance = 44;
  expected.byChoke = 9;
  expected.bPause = 1;
  expected.bySaturation = 31;
  expected.byBrightness = 32;
  expected.byContrast = 33;
  expected.bUniDirection = 1;
  expected.bMultiple = 1;
  expected.bMultipleMemo = 1;
  expected.uiCopies = 321;
  // Comparing against an empty list makes a failure print the offsets that differ.
  EXPECT_EQ(DifferingOffsets(record, expected), std::vector<size_t>{});

  // Colour only: no transparent colour, whatever its hidden box says; the colour ink volume; a
  // record without a layer stays without one.
  Zub5PrintOption colour = Zub561Record();
  colour.bTransColor = 1;
  EXPECT_EQ(Run(colour, [](Driver& d) {
    d.Click(kInkColourOnly);
    d.DragThumb(kInkVolume, 3);
    d.Click(kOk);
  }), 1);
  EXPECT_EQ(colour.byInk, 0);
  EXPECT_EQ(+colour.bTransColor, 0);
  EXPECT_EQ(colour.byInkVolume, 3);
  EXPECT_EQ(colour.byTransLayer, 0);
}

TEST_F(OptionDialogTest, ALongCommentIsCutAtAWholeCharacter) {
  Zub5PrintOption record = Zub561Record();
  Run(record, [](Driver& d) {
    // 30 characters of two bytes each: 60 bytes, more than the field holds.
    d.Current().Item(kCommentEdit)->SetText(std::u16string(30, u'é'));
    d.Click(kOk);
  });
  std::string fifteen;
  // One byte of the 31 is kept for the NUL, which leaves 30 bytes, or 15 characters of two bytes.
  // A cut at 31 would leave half of the sixteenth.
  for (int i = 0; i < 15; ++i) fifteen += "\xC3\xA9";
  EXPECT_EQ(std::string(record.szJobComment), fifteen);
}

TEST_F(OptionDialogTest, DefaultKeepsTheMachineAndTheLayer) {
  struct Case {
    uint8_t machine;
    uint8_t ink;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.machine);
    Zub5PrintOption record = Zub561Record();
    record.byMachineMode = c.machine;
    // The larger machine starts with white only, so the expected ink 2 has to come from Default.
    // Machine 0 has colour ink only, so its default ink is 0.
    record.byInk = c.machine == 0 ? 0 : 1;
    // Layer 1 writes a layer file and so needs none to exist beforehand, unlike layer 2, which
    // reads one.
    record.byTransLayer = 1;
    record.bMultipleMemo = 1;
    record.uiCopies = 40;
    EXPECT_EQ(Run(record, [](Driver& d) {
      d.Click(kDefault);
      d.Click(kOk);
    }), 1);
    EXPECT_EQ(record.byMachineMode, c.machine);
    EXPECT_EQ(record.byInk, c.ink);
    EXPECT_STREQ(record.szJobComment, "");
    EXPECT_EQ(record.byPlatenSize, 0);
    EXPECT_EQ(record.byResolution, 1);
    EXPECT_EQ(record.byInkVolume, 10);
    EXPECT_EQ(record.byHighlight, 5);
    EXPECT_EQ(record.byMask, 3);
    EXPECT_EQ(+record.bBlackInk, 1);
    EXPECT_EQ(+record.bCMYGray, 1);
    EXPECT_EQ(+record.bTransColor, 0);
    EXPECT_EQ(+record.colorTrans, 0xFFFFFFu);
    EXPECT_EQ(record.byTolerance, 30);
    EXPECT_EQ(record.byChoke, 2);
    EXPECT_EQ(+record.bPause, 0);
    EXPECT_EQ(record.bySaturation, 5);
    EXPECT_EQ(record.byBrightness, 0);
    EXPECT_EQ(record.byContrast, 5);
    EXPECT_EQ(+record.bUniDirection, 0);
    // Still the value set before the run: like the machine, the layer is not reset by Default,
    // while the remembered multiple-pass choice and the copies are.
    EXPECT_EQ(record.byTransLayer, 1);
    EXPECT_EQ(+record.bMultipleMemo, 0);
    EXPECT_EQ(+record.uiCopies, 1u);
  }
}

TEST_F(OptionDialogTest, TheFourthPlatenOnlyWhereTheDriverOffersFour) {
  struct Case {
    const char* table;
    uint32_t platenMode;
    std::vector<std::u16string> items;
  };
  // The count is the table's number, less one unless bit 0 of the platen mode is set. 4 with mode
  // 1 stays 4 and offers "16x18"; 4 with mode 0 becomes 3. 5 with mode 1 stays 5, which is not
  // four, so three names are listed.
  const Case cases[] = {
      {"Num: 4\n", 1, {u"14x16", u"10x12", u"7x8", u"16x18"}},
      {"Num: 4\n", 0, {u"14x16", u"10x12", u"7x8"}},
      {"Num: 5\n", 1, {u"14x16", u"10x12", u"7x8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table + std::to_string(c.platenMode));
    setup.WritePlatenTable(c.table);
    setup.SetPlatenMode(c.platenMode);
    Zub5PrintOption record = Zub561Record();
    Run(record, [&](Driver& d) {
      EXPECT_EQ(d.Items(kPlatenList), c.items);
      d.Click(kCancel);
    });
  }
}

TEST_F(OptionDialogTest, TheLanguageOfSetupLangId) {
  struct Case {
    uint32_t value;
    uint16_t language;
  };
  // 2052 and 4 both lead to 4, and 1031 stays as it is. 10 becomes 3082, whose low ten bits are 10
  // (3 x 1024 + 10). 1049 and 1042 both end up as 1033.
  const Case cases[] = {{2052, 4}, {4, 4}, {1049, 1033}, {1031, 1031}, {10, 3082}, {1042, 1033}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetToolsDword("SetupLangID", c.value);
    Zub5PrintOption record = Zub561Record();
    Run(record, [](Driver& d) {
      // Every language's table has the texts, so the caption is the table's, not the template's.
      EXPECT_EQ(d.Current().GetText(), u"Print Settings");
      d.Click(kCancel);
    });
    // The language is kept in the process-wide state, so it can be read after the dialog has
    // closed, and each case has to replace the one before.
    EXPECT_EQ(ProcessDialogState().language, c.language);
  }
}

TEST_F(OptionDialogTest, CustomColoursOutliveTheDialog) {
  std::vector<std::array<ui::COLORREF, 16>> shown;
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    ui::CommonDialogAnswer answer;
    answer.code = ui::IDOK;
    if (request.kind == ui::CommonDialogKind::Colour) {
      shown.push_back(request.customColours);
      answer.colour = 0x000000FF;
      // Changes one entry in a copy of the palette and hands it back, as a user defining a custom
      // colour would; the second run must be shown this change.
      auto changed = request.customColours;
      changed[0] = 0x00010203;
      answer.customColours = changed;
    }
    return answer;
  });
  Zub5PrintOption record = Zub561Record();
  record.bTransColor = 1;
  // Two separate dialogs are opened, so only state kept outside the dialog can carry the palette
  // from the first to the second.
  for (int run = 0; run < 2; ++run) {
    Run(record, [](Driver& d) {
      EXPECT_TRUE(d.Enabled(kChooseColour));
      d.Click(kChooseColour);
      d.Click(kOk);
    });
  }
  // Exactly one colour dialog per run, checked before shown is indexed.
  ASSERT_EQ(shown.size(), 2u);
  auto start = StartCustomColours();
  EXPECT_EQ(start[0], ui::RGB(0, 199, 0));
  EXPECT_EQ(start[15], ui::RGB(82, 126, 0));
  // The first run sees the starting palette untouched. The second must see the same palette with
  // entry 0 alone replaced.
  EXPECT_EQ(shown[0], start);
  start[0] = 0x00010203;
  EXPECT_EQ(shown[1], start);
  EXPECT_EQ(+record.colorTrans, 0x000000FFu);
}

TEST_F(OptionDialogTest, TheTransparentColourBoxEnablesItsControls) {
  Zub5PrintOption record = Zub561Record();
  record.bTransColor = 0;
  Run(record, [](Driver& d) {
    // 1105 and 1111 are also in the white-ink list of the visibility test, so with this ink they
    // stay on screen and only their enabled state changes.
    for (int id : {kSwatch, kChooseColour, kTolerance, kToleranceValue, 1105, 1111}) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Click(kTransColor);
    for (int id : {kSwatch, kChooseColour, kTolerance, kToleranceValue, 1105, 1111}) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Click(kCancel);
  });
}

}  // namespace
}  // namespace zub5dialog::test
