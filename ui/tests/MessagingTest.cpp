// Timers by id and messages posted from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "SampleDialog.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// Checks what reaches a window through its event loop: timer ticks and posted messages, both
// recorded by SampleDialog in the order they arrive. Most timer tests step a manual clock with
// AdvanceTimers, which makes exact counts possible; one runs on real time and waits instead. The
// message tests post from the GUI thread and from a worker, then to windows that no longer exist
// or never did.
TEST(Timers, SettingAnIdAgainReplacesItsTimerAndKillingStopsIt) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    ASSERT_TRUE(dialog.SetTimer(7, 100));
    // If the first timer survived, the tick at 100 would be recorded twice and the check for a
    // single 7 would fail.
    ASSERT_TRUE(dialog.SetTimer(7, 100));
    d.AdvanceTimers(99);
    EXPECT_TRUE(dialog.timers.empty());
    d.AdvanceTimers(1);
    EXPECT_EQ(dialog.timers, std::vector<uintptr_t>{7});
    // The clock goes from 100 to 350 in one step, and each period passed on the way must still
    // give its own tick.
    d.AdvanceTimers(250);  // due at 200 and 300
    EXPECT_EQ(dialog.timers.size(), 3u);
    EXPECT_TRUE(dialog.KillTimer(7));
    // The id is already gone, so a second kill reports false.
    EXPECT_FALSE(dialog.KillTimer(7));
    d.AdvanceTimers(1000);
    EXPECT_EQ(dialog.timers.size(), 3u);
    d.Click(ui::IDOK);
  });
}

TEST(Timers, ANewPeriodStartsFromTheMomentItIsSet) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    dialog.SetTimer(1, 100);
    dialog.SetTimer(2, 50);
    d.AdvanceTimers(60);
    dialog.SetTimer(2, 200);  // replaces the 50 ms timer: next at 260
    d.AdvanceTimers(200);     // to 260
    // Timer 2 fires at 50, timer 1 at 100 and 200, and the replaced timer 2 at 260, which is 60 +
    // 200. Had the old 50 ms period lived on, more 2s would stand between.
    EXPECT_EQ(dialog.timers, (std::vector<uintptr_t>{2, 1, 1, 2}));
    d.Click(ui::IDOK);
  });
  // Timers end with their window.
  EXPECT_FALSE(dialog.SetTimer(1, 100));
}

TEST(Timers, RealTimersFireOnTheirThread) {
  Driver driver;
  // On real time the number of ticks is not predictable, so the test waits for at least two.
  ui::SetManualTimersForTesting(false);
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    dialog.SetTimer(3, 5);
    ASSERT_TRUE(d.WaitFor([&] { return dialog.timers.size() >= 2; }));
    EXPECT_TRUE(dialog.KillTimer(3));
    // Counted after the kill, so any tick that still arrived would show as a difference.
    const size_t fired = dialog.timers.size();
    d.ProcessEvents();
    EXPECT_EQ(dialog.timers.size(), fired);
    EXPECT_EQ(dialog.timers.front(), 3u);
    d.Click(ui::IDOK);
  });
}

TEST(PostedMessages, ArriveInOrderOnTheGuiThreadFromAWorker) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    ASSERT_TRUE(dialog.PostMessage(ui::WM_APP + 10, 100));
    // The free function and the member must feed the same queue, so 100 and 101 come ahead of the
    // worker's numbers.
    ASSERT_TRUE(ui::PostMessage(dialog.Handle(), ui::WM_APP + 10, 101));
    const ui::HWND handle = dialog.Handle();
    std::thread worker([handle] {
      for (uintptr_t index = 1; index <= 10; ++index) ui::PostMessage(handle, ui::WM_APP + 10, index);
    });
    // The worker has posted everything before this thread returns to its loop, which makes the
    // order fixed: 2 messages from here, then 10.
    worker.join();
    EXPECT_TRUE(dialog.messages.empty());  // nothing runs before the loop takes it
    ASSERT_TRUE(d.WaitFor([&] { return dialog.messages.size() == 12; }));
    std::vector<uintptr_t> order;
    for (const auto& [message, wParam] : dialog.messages) {
      EXPECT_EQ(message, ui::WM_APP + 10);
      order.push_back(wParam);
    }
    EXPECT_EQ(order, (std::vector<uintptr_t>{100, 101, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (const auto& thread : dialog.messageThreads) EXPECT_EQ(thread, std::this_thread::get_id());
    d.Click(ui::IDOK);
  });
}

TEST(PostedMessages, ToAWindowThatIsGoneAreRefused) {
  Driver driver;
  SampleDialog dialog;
  ui::HWND handle = nullptr;
  driver.Run(dialog, [&](Driver&) {
    handle = dialog.Handle();
    ASSERT_TRUE(dialog.PostMessage(ui::WM_APP + 1));
    // Ends the dialog straight after the post, so the message may still be queued when the window
    // goes.
    dialog.EndDialog(ui::IDOK);
  });
  // Whatever was still queued for the window went with it.
  const size_t taken = dialog.messages.size();
  driver.ProcessEvents();
  EXPECT_EQ(dialog.messages.size(), taken);
  EXPECT_FALSE(ui::PostMessage(handle, ui::WM_APP + 1));
  EXPECT_FALSE(dialog.PostMessage(ui::WM_APP + 1));
  // A made-up handle that never belonged to a window must be refused as well.
  EXPECT_FALSE(ui::PostMessage(reinterpret_cast<ui::HWND>(uintptr_t{0xDEAD0}), ui::WM_APP + 1));
}

}  // namespace
