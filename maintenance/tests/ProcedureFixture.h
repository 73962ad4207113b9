// What the walks through the procedures share: the sheet fixture, the wizard buttons pressed as
// the user does once the page's deferred buttons show, the procedures entered from the main page,
// waits driven by the event loop, a test clock and a known time zone.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

#include "SheetFixture.h"
#include "maintenance/ResourceIds.h"
#include "platform/Clock.h"
#include "ui/Messages.h"

namespace maintenance::testing {

// Sets TZ while it lives, so the local calendar is known.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) saved_ = current;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// A clock the test sets: local time, seconds since 1970 and sleeps that only count.
class TestClock {
 public:
  TestClock() {
    platform::SetClockForTesting({.nowLocal = [this] { return Local(); },
                                  .monotonicMilliseconds = {},
                                  .sleepFor = {},
                                  .unixSeconds = [this] { return seconds_.load(); }});
  }
  ~TestClock() {
    ReleaseSleeps();
    platform::ResetClockForTesting();
  }

  // Sleeps count instead of waiting (only where no printer is reached: demonstration mode).
  void CountSleeps() {
    platform::SetClockForTesting({.nowLocal = [this] { return Local(); },
                                  .monotonicMilliseconds = {},
                                  .sleepFor = [this](std::chrono::milliseconds) { ++sleeps_; },
                                  .unixSeconds = [this] { return seconds_.load(); }});
  }
  // Sleeps wait until ReleaseSleeps, so a worker that rests stays where it is meanwhile.
  void HoldSleeps() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = true;
    }
    platform::SetClockForTesting({.nowLocal = [this] { return Local(); },
                                  .monotonicMilliseconds = {},
                                  .sleepFor =
                                      [this](std::chrono::milliseconds) {
                                        std::unique_lock<std::mutex> lock(mutex_);
                                        released_.wait(lock, [this] { return !held_; });
                                        ++sleeps_;
                                      },
                                  .unixSeconds = [this] { return seconds_.load(); }});
  }
  void ReleaseSleeps() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  void SetLocal(int hour, int minute) {
    std::lock_guard<std::mutex> lock(mutex_);
    local_.year = 2026;
    local_.month = 12;
    local_.day = 15;
    local_.hour = hour;
    local_.minute = minute;
  }
  void SetUnixSeconds(int64_t seconds) { seconds_ = seconds; }
  int Sleeps() const { return sleeps_.load(); }

 private:
  platform::LocalTime Local() {
    std::lock_guard<std::mutex> lock(mutex_);
    return local_;
  }

  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  platform::LocalTime local_{2026, 12, 15, 9, 41, 0, 0, 2};
  std::atomic<int64_t> seconds_{1797377700};  // 2026-12-15 23:35 UTC
  std::atomic<int> sleeps_{0};
};

class ProcedureFixture : public SheetFixture {
 protected:
  // Generous bounds for waits on the event loop (each round waits at most 10 ms for events).
  static constexpr int kWaitRounds = 3000;

  static void ShowButtons(ui::test::Driver& d) {
    d.AdvanceTimers(50);
    d.ProcessEvents();
  }
  static void Next(ui::test::Driver& d) {
    ShowButtons(d);
    d.ClickSheetButton(ui::ID_WIZNEXT);
  }
  static void Back(ui::test::Driver& d) {
    ShowButtons(d);
    d.ClickSheetButton(ui::ID_WIZBACK);
  }
  int ActiveTemplate() const {
    return sheet_->GetActivePage() != nullptr ? sheet_->GetActivePage()->TemplateId() : -1;
  }
  // The main page's road into a procedure: the printer is listed first, the radio is clicked.
  void EnterFromMainPage(ui::test::Driver& d, int radio) {
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    d.Select(kPrinterList, 0);
    d.Click(radio);
    Next(d);
  }
  // The IP road as the main page opens it for a local printer: the method read, return page
  // 102, then the method page; here with the sheet's (network) printer.
  void EnterIpProcedure() {
    ASSERT_EQ(sheet_->FetchIpAddressMode(), 0);
    sheet_->SetReturnPage(kMainPageTemplate);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kIpMethodTemplate)));
  }
  // Commands of a code the printer received, in order.
  std::vector<printer_sim::SimCommand> ReceivedOf(uint16_t code) const {
    std::vector<printer_sim::SimCommand> commands;
    for (const auto& command : Received()) {
      if (command.code == code) commands.push_back(command);
    }
    return commands;
  }
  bool CancelEnabled() const {
    auto* cancel = sheet_->Widget()->findChild<QAbstractButton*>("IDCANCEL");
    return cancel != nullptr && cancel->isEnabled();
  }
};

// Pixels of pure red inside the control's rectangle of a picture of `page`.
inline int RedPixelsIn(const QImage& image, const ui::Rect& rect) {
  int red = 0;
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, image.height()); ++y) {
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, image.width()); ++x) {
      const QColor colour = image.pixelColor(x, y);
      red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60 ? 1 : 0;
    }
  }
  return red;
}

}  // namespace maintenance::testing
