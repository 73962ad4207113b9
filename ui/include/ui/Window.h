// A window of the dialog layer: a dialog or one of its controls, reached by handle or control id,
// with the operations the programs use on any window (text, visibility, geometry, fonts, timers,
// posted messages). A Window is bound to a Qt widget while that widget exists.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Font.h"
#include "ui/Types.h"

class QWidget;
class QObject;

namespace ui {

class Painter;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The handle of the bound widget; null while no widget is bound.
  HWND Handle() const { return handle_; }
  QWidget* Widget() const { return widget_; }
  // The control id the window was made with (0 for a dialog).
  int GetDlgCtrlID() const { return controlId_; }

  // Texts: '&' marks the mnemonic of a button or label and "&&" is a literal '&'.
  virtual void SetText(std::u16string_view text);
  virtual std::u16string GetText() const;

  void Show(bool visible);
  bool IsVisible() const;
  void Enable(bool enabled);
  bool IsEnabled() const;
  void SetFocus();

  // The window rectangle in the client coordinates of its parent (for a dialog: of the desktop).
  Rect WindowRect() const;
  // Moves the top-left corner, keeping the size.
  void MoveTo(int x, int y);
  // The rectangle as WindowRect gives it: for a top-level window, the frame included.
  void Move(const Rect& rect);
  Rect ClientRect() const;

  // Drawing control: SetRedraw(false) freezes drawing until SetRedraw(true).
  void SetRedraw(bool redraw);
  void Invalidate(bool erase = true);

  // The font of the window, with its height in logical units (negative: character height).
  Font GetFont() const;
  void SetFont(const Font& font, bool redraw = true);

  void SetUserData(intptr_t data) { userData_ = data; }
  intptr_t GetUserData() const { return userData_; }

  // Window placement of top-level windows.
  void SetTopmost(bool topmost);
  void CenterOnDesktop();
  void BringToForeground();
  void RemoveMinimizeBox();

  // Timers by id: setting an id again replaces its timer; OnTimer runs on the window's thread.
  bool SetTimer(uintptr_t id, unsigned milliseconds);
  bool KillTimer(uintptr_t id);

  // Queues a message for OnMessage on the window's thread, in posting order. Safe from any
  // thread; false when the window has no widget.
  bool PostMessage(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

  // Handlers.
  virtual void OnTimer(uintptr_t id);
  virtual intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

  // For the layer: binds the window to a widget (giving it a fresh handle) or releases it.
  void Attach(QWidget* widget, int controlId);
  void Detach();
  // The window bound to this widget, or null.
  static Window* FromWidget(const QWidget* widget);

 protected:
  virtual void OnAttached() {}

 private:
  friend bool PostMessage(HWND handle, uint32_t message, uintptr_t wParam, intptr_t lParam);
  QWidget* widget_ = nullptr;
  QObject* receiver_ = nullptr;  // lives on the widget's thread; takes posted messages and timers
  HWND handle_ = nullptr;
  int controlId_ = 0;
  intptr_t userData_ = 0;
};

// The window of a handle this layer gave out in this process and that still exists; null for any
// other value.
Window* WindowFromHandle(HWND handle);

// Posts to the window of `handle` (safe from any thread); false when no such window exists.
bool PostMessage(HWND handle, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

}  // namespace ui
