/*
 * Answers questions about the screen, colours and held keys by asking Qt, and returns plain values
 * with a fixed fallback where Qt has no answer. ScreenScale follows ScreenDpi, where a positive
 * value in the atomic fixedDpi comes before the real screen. IsKeyDown asks the test function
 * first, then the modifiers that a ScopedMessageModifiers has set for this thread, then the live
 * keyboard.
 */
#include "ui/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <atomic>
#include <optional>

#include "KeyState.h"

#include "ui/App.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"

namespace ui {
namespace {

std::atomic<int> fixedDpi{0};

// The modifiers of the key message being pre-translated on this thread, if one is.
thread_local std::optional<Qt::KeyboardModifiers> messageModifiers;

std::optional<std::function<bool(unsigned)>>& KeysForTesting() {
  static std::optional<std::function<bool(unsigned)>> keys;
  return keys;
}

COLORREF FromQColor(const QColor& colour) {
  return RGB(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
             static_cast<uint8_t>(colour.blue()));
}

}  // namespace

Rect DesktopRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->geometry();
  // The right and bottom edges are exclusive. QRect::right() is left + width - 1, so a screen 1920
  // wide at 0 would give 1919 there instead of 1920.
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

int ScreenDpi() {
  // Zero or a negative value means no override. The check comes before the thread test, so an
  // override also holds away from the GUI thread.
  if (const int dpi = fixedDpi.load(); dpi > 0) return dpi;
  if (!IsGuiThread()) return 96;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Adding 0.5 rounds to the nearest whole number: 119.6 becomes 120, where the cast alone would
  // give 119.
  return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 96;
}

double ScreenScale() { return ScreenDpi() / 96.0; }

void SetScreenDpiForTesting(int dpi) { fixedDpi.store(dpi); }

int SystemMetric(int index) {
  if (!EnsureGui()) return 0;
  const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
      return extent;
    default:
      return 0;
  }
}

COLORREF SystemColour(int index) {
  if (!EnsureGui()) return 0;
  const QPalette palette = QApplication::palette();
  switch (index) {
    case COLOR_BTNFACE: return FromQColor(palette.color(QPalette::Active, QPalette::Button));
    case COLOR_BTNSHADOW: return FromQColor(palette.color(QPalette::Active, QPalette::Dark));
    case COLOR_HIGHLIGHT: return FromQColor(palette.color(QPalette::Active, QPalette::Highlight));
    case COLOR_WINDOW: return FromQColor(palette.color(QPalette::Active, QPalette::Base));
    case COLOR_WINDOWTEXT: return FromQColor(palette.color(QPalette::Active, QPalette::WindowText));
    case COLOR_INACTIVECAPTIONTEXT: return FromQColor(palette.color(QPalette::Inactive, QPalette::WindowText));
    default: return 0;
  }
}

bool IsKeyDown(unsigned virtualKey) {
  if (const auto& keys = KeysForTesting(); keys.has_value()) return (*keys)(virtualKey);
  if (!IsGuiThread()) return false;
  const Qt::KeyboardModifiers held = messageModifiers.value_or(QGuiApplication::queryKeyboardModifiers());
  if (virtualKey == VK_CONTROL) return held.testFlag(Qt::ControlModifier);
  if (virtualKey == VK_SHIFT) return held.testFlag(Qt::ShiftModifier);
  return false;
}

// Scopes can nest, so the outer value is kept for the destructor. hadOuter_ is needed because
// outer_ is NoModifier both when no scope was active and when the outer message had no modifiers.
ScopedMessageModifiers::ScopedMessageModifiers(Qt::KeyboardModifiers modifiers)
    : hadOuter_(messageModifiers.has_value()), outer_(messageModifiers.value_or(Qt::NoModifier)) {
  messageModifiers = modifiers;
}

ScopedMessageModifiers::~ScopedMessageModifiers() {
  if (hadOuter_) {
    messageModifiers = outer_;
  } else {
    messageModifiers.reset();
  }
}

void SetKeysDownForTesting(std::optional<std::function<bool(unsigned)>> keys) {
  KeysForTesting() = std::move(keys);
}

// Qt keeps override cursors on a stack, so shown_ makes the destructor pop only what this object
// pushed.
WaitCursor::WaitCursor() : shown_(IsGuiThread()) {
  if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace ui
