/*
 * Helpers that repaint or colour a window through its Qt widget, doing nothing when it has none,
 * look up the active window, and split this process's command line as Linux keeps it in /proc.
 */
#include "ui/WindowExtras.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <fstream>
#include <iterator>

#include "ui/Window.h"

namespace ui {

void InvalidateRect(Window& window, const Rect& rect) {
  QWidget* widget = window.Widget();
  if (widget == nullptr) return;
  widget->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

Window* ActiveWindow() { return Window::FromWidget(QApplication::activeWindow()); }

void SetFillColour(Window& control, COLORREF colour) {
  QWidget* widget = control.Widget();
  if (widget == nullptr) return;
  const QColor fill(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  QPalette palette = widget->palette();
  // Both tests are needed: a matching palette colour is not painted while autoFillBackground is
  // off.
  if (widget->autoFillBackground() && palette.color(QPalette::Window) == fill) return;
  palette.setColor(QPalette::Window, fill);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

std::vector<std::string> ProcessArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each argument ends in a NUL.
  std::vector<std::string> arguments;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\0', start);
    // Text without a closing NUL still counts as an argument; start then passes the size and the
    // loop ends.
    if (end == std::string::npos) end = all.size();
    arguments.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

}  // namespace ui
