// The clock and circulation-schedule procedures walked through their widgets against the
// simulator on a test clock: the current time and its timer, the clock command and its refusal,
// typing and leaving schedule entries, every check of Next, cancelling the schedule, the first
// activation's load, and demonstration mode.
#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "ProcedureFixture.h"
#include "platform/ByteOrder.h"
#include "ui/Controls.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using ui::test::Driver;
using Bytes = std::vector<uint8_t>;

// The two constants must change together: 1797377700 - 946684800, the seconds from 1970 to 2000,
// is 850692900. ClockPayload builds the expected bytes from the second one.
constexpr int64_t kSeconds = 1797377700;     // 2026-12-15 23:35:00 UTC
constexpr uint32_t kSecondsSince2000 = 850692900;  // the same, counted from 2000-01-01 (UTC)

const std::u16string kPrinterRefusedTime =
    u"Set the date and time correctly with your PC and attempt the operation again.\n"
    u"If this fails; Please contact a representative of the Quorvel support network. (19)";

// The clock command's eight bytes: the seconds as a big-endian 32-bit number, then four zero
// bytes. 850692900 is 0x32B48B24, so the payload is 32 B4 8B 24 00 00 00 00.
Bytes ClockPayload() {
  Bytes bytes(8, 0);
  platform::StoreBe32(bytes.data(), kSecondsSince2000);
  return bytes;
}

class TimePages : public testing::ProcedureFixture {
 protected:
  void SetUp() override {
    ProcedureFixture::SetUp();
    // The seconds and the local time are set separately and do not agree: 23:35 UTC against 09:41.
    // A page that showed the time it sends, or sent the time it shows, would fail.
    clock_.SetUnixSeconds(kSeconds);
    clock_.SetLocal(9, 41);
  }

  // The entries and their radio buttons have consecutive control ids, so index i from 0 to 7 names
  // a pair. Renumbering the ids would break these two helpers.
  static int Entry(int i) { return kScheduleFirstEntry + i; }
  static int EntryRadio(int i) { return kScheduleFirstRadio + i; }
  // The schedule page reached from the main page with "set" chosen.
  void OpenSchedulePage(Driver& d) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on with the wrong
    // page showing.
    EnterFromMainPage(d, kScheduleRadio);
    ASSERT_EQ(ActiveTemplate(), kSchedule1Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kSchedule2Template);
  }
  // Types the text into the entry and leaves it with Tab.
  static void Enter(Driver& d, int i, std::u16string_view text) {
    // The entry is emptied first because it may hold a loaded time or one from an earlier row. Tab
    // then makes the page format what was typed, for example "400" to "04:00".
    d.Control(Entry(i)).SetText(u"");
    d.Type(Entry(i), text);
    d.PressTab();
  }
  static std::vector<std::u16string> Shown(Driver& d) {
    std::vector<std::u16string> shown;
    for (int i = 0; i < 8; ++i) shown.push_back(d.Text(Entry(i)));
    return shown;
  }
  // Gives the index of the first checked radio button, or -1 when none is checked.
  static int CheckedRadio(Driver& d) {
    for (int i = 0; i < 8; ++i) {
      if (d.Checked(EntryRadio(i))) return i;
    }
    return -1;
  }

  // Fixes the zone for the whole test, so the expected seconds do not depend on the zone of the
  // machine that runs it.
  testing::ScopedTimeZone utc_{"UTC0"};
  testing::TestClock clock_;
};

TEST_F(TimePages, TheClockPageShowsTheLocalTimeAtOnceAndAfterEachTick) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kClockRadio);
    ASSERT_EQ(ActiveTemplate(), kClockTemplate);
    EXPECT_EQ(d.Text(kClockNow), u"09:41");
    EXPECT_EQ(d.Text(kClockWarning),
              u"Confirm that the date and time of your PC is set for 2018 or later and continue.");
    // Changing the clock does not touch the page by itself. The old text has to stand at 999 ms
    // and the new one to appear at 1000 ms.
    clock_.SetLocal(9, 42);
    d.AdvanceTimers(999);
    d.ProcessEvents();
    EXPECT_EQ(d.Text(kClockNow), u"09:41");
    d.AdvanceTimers(1);
    d.ProcessEvents();
    EXPECT_EQ(d.Text(kClockNow), u"09:42");
  });
}

TEST_F(TimePages, TheClockIsSentAsSecondsARefusalShowsItsCodeAndSuccessReturnsToTheMainPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kClockRadio);
    // One result code is queued, so it refuses the first clock command only. The second Next finds
    // the queue empty and succeeds.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {19}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kClockTemplate);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), kPrinterRefusedTime);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(), u"Time has been set.\nReturn to Main screen.");
    // The refused command is logged too, which makes two 0x80 commands for the two presses of
    // Next.
    const auto sent = ReceivedOf(0x80);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back(), (SimCommand{0x80, ClockPayload()}));
    EnterFromMainPage(d, kClockRadio);
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(sheet_->GetReturnPage(), kClockTemplate);
  });
}

TEST_F(TimePages, EntriesAreFormattedAsTheyAreTypedAndLeft) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    // Four digits make a complete time and are formatted without leaving the entry. The three
    // digits typed next stay as they are until Tab.
    d.Type(Entry(0), u"1234");
    EXPECT_EQ(d.Text(Entry(0)), u"12:34") << "at the fourth digit";
    d.Type(Entry(1), u"800");
    EXPECT_EQ(d.Text(Entry(1)), u"800");
    d.PressTab();
    EXPECT_EQ(d.Text(Entry(1)), u"08:00");
    EXPECT_TRUE(d.HasFocus(Entry(2)));
    EXPECT_TRUE(Messages().empty());

    // The fourth digit also triggers the range check. 24:00 lies just past the last valid time,
    // 23:59, so the message appears and the entry is emptied while it still has the focus.
    d.Type(Entry(2), u"2400");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), u"Input a time range of 0:00 - 23:59.");
    EXPECT_EQ(d.Text(Entry(2)), u"");

    // A wrong character differs from a wrong range: the entry is emptied on leaving it, and the
    // message count stays at 1.
    d.Type(Entry(3), u"8:x");
    d.PressEnter();
    EXPECT_EQ(d.Text(Entry(3)), u"") << "a wrong character empties without a message";
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(d.HasFocus(Entry(4)));
    EXPECT_EQ(ActiveTemplate(), kSchedule2Template) << "Enter never reaches the wizard";

    d.Control(Entry(0)).SetFocus();
    d.PressShiftTab();
    EXPECT_TRUE(d.HasFocus(Entry(7))) << "Shift+Tab on the first entry goes to the last";
    d.Type(Entry(7), u"9:5");
    d.PressTab();
    EXPECT_EQ(d.Text(Entry(7)), u"09:05");
    EXPECT_TRUE(d.HasFocus(Entry(0))) << "Tab on the last entry goes to the first";

    // A button release anywhere in the page formats every entry.
    d.Type(Entry(5), u"7:3");
    // The focus is still in entry 5 here. The release on another control is what turns "7:3" into
    // "07:03".
    d.ReleaseMouse(kScheduleRules);
    EXPECT_EQ(d.Text(Entry(5)), u"07:03");
  });
}

TEST_F(TimePages, NextIsOfferedOnlyWhileAnEntryHoldsText) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    // Entries filled by the schedule load would keep Next offered, so the page is emptied before
    // the single character is typed and removed again.
    for (int i = 0; i < 8; ++i) d.Control(Entry(i)).SetText(u"");
    d.Type(Entry(0), u"1");
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    QTest::keyClick(d.Control(Entry(0)).Widget(), Qt::Key_Backspace);
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "B--");
  });
}

TEST_F(TimePages, SixTimesOutOfOrderAreSentSortedWithTheClockFirstAndShownSorted) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    // The times are out of order and in several spellings: "0" stands for 00:00, "400" for 04:00,
    // and "8:00" already has its colon.
    const char16_t* typed[] = {u"2000", u"400", u"1600", u"0", u"1200", u"8:00"};
    for (int i = 0; i < 6; ++i) Enter(d, i, typed[i]);
    Enter(d, 6, u"");
    Enter(d, 7, u"");
    d.Click(EntryRadio(2));  // 16:00
    // Opening the page has already sent commands. Counting from here leaves exactly the two that
    // Next adds.
    const size_t before = Received().size();
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(),
              u"The scheduled time for white ink circulation has been set.\nReturn to Main screen.");
    const auto sent = Received();
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], (SimCommand{0x80, ClockPayload()})) << "the clock first";
    // Count 6, then hour-minute-type records in time order; type 2 marks the long circulation.
    const Bytes schedule = {6, 0, 0, 0, 1, 0, 0, 0, 1, 0, 4, 0, 1, 0, 8, 0, 1, 0, 12, 0, 2, 0, 16, 0, 1, 0, 20, 0};
    // The 28 bytes are a four-byte count and six four-byte records, in which the type comes first
    // and the hour and minute last: 2, 0, 16, 0 is the chosen 16:00.
    EXPECT_EQ(sent[before + 1], (SimCommand{0x82, schedule}));

    // The page is shown again to see what it kept. The radio button was clicked at entry 2, and
    // its time 16:00 is fifth after sorting, so the check mark must have moved to index 4.
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kSchedule2Template)));
    EXPECT_EQ(Shown(d), (std::vector<std::u16string>{u"00:00", u"04:00", u"08:00", u"12:00", u"16:00", u"20:00", u"",
                                                     u""}));
    EXPECT_EQ(CheckedRadio(d), 4);
  });
}

TEST_F(TimePages, EveryCheckOfNextShowsItsMessageAndSendsNothing) {
  // Each row breaks one rule and meets those tested before it. In the second row the times are one
  // hour apart, but the schedule runs round the clock, and from 05:00 to the next 00:00 it is 19
  // hours. In the last row the times are four hours apart, including 20:00 to 00:00, and radio 7
  // belongs to an empty entry.
  const struct {
    const char* name;
    std::vector<std::u16string> entries;
    int radio;
    std::u16string message;
  } rows[] = {
      {"five distinct and a repeat", {u"00:00", u"04:00", u"08:00", u"12:00", u"16:00", u"04:00"}, 0,
       u"Enter at least 6 start times."},
      {"an interval of 19 hours", {u"00:00", u"01:00", u"02:00", u"03:00", u"04:00", u"05:00"}, 0,
       u"White ink circulation interval is less than 1 hour or more than 6 hours in some part.\n"
       u"Enter setting that results in a circulation interval of between 1 and 6 hours."},
      {"no radio", {u"00:00", u"04:00", u"08:00", u"12:00", u"16:00", u"20:00"}, -1,
       u"Select the time to start the enhanced white ink circulation with the corresponding radio button."},
      {"the radio of an empty entry", {u"00:00", u"04:00", u"08:00", u"12:00", u"16:00", u"20:00"}, 7,
       u"No time has been set for the reserved item selected for the enhanced white ink circulation."},
  };
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    for (const auto& row : rows) {
      for (int i = 0; i < 8; ++i) Enter(d, i, i < static_cast<int>(row.entries.size()) ? row.entries[static_cast<size_t>(i)] : u"");
      // A click can only move the choice to another button of the group, so the "no radio" row
      // needs the check marks cleared directly.
      for (int i = 0; i < 8; ++i) d.Current().ItemAs<ui::Button>(EntryRadio(i))->SetCheck(ui::BST_UNCHECKED);
      if (row.radio >= 0) d.Click(EntryRadio(row.radio));
      const size_t before = Received().size();
      Next(d);
      EXPECT_EQ(ActiveTemplate(), kSchedule2Template) << row.name;
      ASSERT_FALSE(Messages().empty()) << row.name;
      EXPECT_EQ(Messages().back(), row.message) << row.name;
      EXPECT_EQ(Received().size(), before) << row.name;
    }
    // The repeat was dropped and the entries rewritten sorted.
    EXPECT_EQ(Shown(d).front(), u"00:00");
  });
}

TEST_F(TimePages, AClockRefusedWith19ShowsItsMessageAndNoScheduleIsSent) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    const char16_t* typed[] = {u"0", u"400", u"800", u"1200", u"1600", u"2000", u"", u""};
    for (int i = 0; i < 8; ++i) Enter(d, i, typed[i]);
    d.Click(EntryRadio(0));
    // The code is queued after the page has loaded its schedule, so that the clock command of Next
    // takes it and not the load.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {19}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kSchedule2Template);
    EXPECT_EQ(Messages().back(), kPrinterRefusedTime);
    // The clock goes first and its refusal ends the procedure: one 0x80 is logged and no 0x82
    // follows.
    EXPECT_TRUE(ReceivedOf(0x82).empty());
    EXPECT_EQ(ReceivedOf(0x80).size(), 1u);
  });
}

TEST_F(TimePages, CancellingOnTheFirstPageSendsTheEmptyScheduleAndReturnsToTheMainPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kScheduleRadio);
    ASSERT_EQ(ActiveTemplate(), kSchedule1Template);
    EXPECT_TRUE(d.Checked(kScheduleSetRadio));
    d.Click(kScheduleCancelRadio);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(Messages().back(),
              u"The scheduled time for white ink circulation has been cancelled.\nReturn to Main screen.");
    // The empty schedule is not a count of 0 but one record of type 1 whose hour and minute are
    // both 0xFF.
    EXPECT_EQ(ReceivedOf(0x82).back(), (SimCommand{0x82, {1, 0, 0, 0, 1, 0, 0xFF, 0xFF}}));
    EXPECT_TRUE(ReceivedOf(0x83).empty()) << "nothing was read";
    EnterFromMainPage(d, kScheduleRadio);
    EXPECT_TRUE(d.Checked(kScheduleSetRadio)) << "each visit starts with \"set\"";
  });
}

TEST_F(TimePages, TheFirstActivationShowsTheScheduleThatTheFirstPageFetched) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    // The layout is the one that is sent: count 3, then type, zero, hour, minute. The record 2, 0,
    // 7, 45 has type 2, so 07:45 at index 1 gets the radio button.
    s.storedSettings[0x82] = {3, 0, 0, 0, 1, 0, 2, 15, 2, 0, 7, 45, 1, 0, 13, 0};
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenSchedulePage(d);
    EXPECT_EQ(ReceivedOf(0x83).size(), 1u);
    EXPECT_EQ(Shown(d), (std::vector<std::u16string>{u"02:15", u"07:45", u"13:00", u"", u"", u"", u"", u""}));
    EXPECT_EQ(CheckedRadio(d), 1);
    // This page has no time until its first tick, unlike the clock page, which shows it at once.
    EXPECT_EQ(d.Text(kScheduleNow), u"--:--");
    d.AdvanceTimers(1000);
    d.ProcessEvents();
    EXPECT_EQ(d.Text(kScheduleNow), u"09:41");

    // Later visits keep what the user left.
    Enter(d, 3, u"1900");
    // Going back and forward again must not load the stored schedule over the entry just typed,
    // which the printer has not been sent.
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kSchedule1Template);
    EXPECT_EQ(sheet_->GetReturnPage(), kSchedule2Template);
    Next(d);
    EXPECT_EQ(d.Text(Entry(3)), u"19:00");
  });
}

TEST_F(TimePages, DemonstrationWalksBothProceduresWithoutAPrinter) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kClockRadio);
    ASSERT_EQ(ActiveTemplate(), kClockTemplate);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    OpenSchedulePage(d);
    const char16_t* typed[] = {u"0", u"400", u"800", u"1200", u"1600", u"2000"};
    for (int i = 0; i < 6; ++i) Enter(d, i, typed[i]);
    d.Click(EntryRadio(5));
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EnterFromMainPage(d, kScheduleRadio);
    d.Click(kScheduleCancelRadio);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    // The three messages are the clock set, the schedule set and the schedule cancelled.
    EXPECT_EQ(Messages().size(), 3u);
  });
  // The log covers the whole run, so neither reading the schedule nor any of the three confirmed
  // steps reached the simulator.
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

}  // namespace
}  // namespace maintenance
