#include "ui/Window.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "DialogText.h"
#include "ManualTimers.h"
#include "ui/DialogFont.h"

namespace ui {
namespace {

// Handles given out and the windows they name. Posting from other threads looks a handle up and
// posts under this lock, and a window leaves the table under it before its receiver goes, so a
// message is never posted to a receiver that is being destroyed.
std::mutex handlesMutex;
std::unordered_map<HWND, Window*>& Handles() {
  static auto* handles = new std::unordered_map<HWND, Window*>;
  return *handles;
}
uintptr_t nextHandle = 0x10000;

const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessageEvent : public QEvent {
 public:
  PostedMessageEvent(uint32_t message, uintptr_t wParam, intptr_t lParam)
      : QEvent(kPostedMessageEvent), message(message), wParam(wParam), lParam(lParam) {}
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};

}  // namespace

// Takes the window's posted messages and owns its timers, on the thread of its widget.
class WindowReceiver : public QObject {
 public:
  explicit WindowReceiver(Window& window) : window_(window) {}
  ~WindowReceiver() override { ManualTimers::Instance().RemoveAll(&window_); }

  bool event(QEvent* event) override {
    if (event->type() == kPostedMessageEvent) {
      const auto* posted = static_cast<PostedMessageEvent*>(event);
      window_.OnMessage(posted->message, posted->wParam, posted->lParam);
      return true;
    }
    return QObject::event(event);
  }

  void SetTimer(uintptr_t id, unsigned milliseconds) {
    if (ManualTimers::Instance().Enabled()) {
      ManualTimers::Instance().Set(&window_, id, milliseconds);
      return;
    }
    QTimer*& timer = timers_[id];
    if (timer == nullptr) {
      timer = new QTimer(this);
      QObject::connect(timer, &QTimer::timeout, this, [this, id] { window_.OnTimer(id); });
    }
    timer->start(static_cast<int>(std::min<unsigned>(milliseconds, INT32_MAX)));
  }

  bool KillTimer(uintptr_t id) {
    if (ManualTimers::Instance().Kill(&window_, id)) return true;
    auto found = timers_.find(id);
    if (found == timers_.end()) return false;
    delete found->second;
    timers_.erase(found);
    return true;
  }

 private:
  Window& window_;
  std::map<uintptr_t, QTimer*> timers_;
};

Window::Window() = default;

Window::~Window() { Detach(); }

void Window::Attach(QWidget* widget, int controlId) {
  Detach();
  widget_ = widget;
  controlId_ = controlId;
  receiver_ = new WindowReceiver(*this);
  widget->setProperty("duvidu.window", QVariant::fromValue(static_cast<void*>(this)));
  {
    std::lock_guard lock(handlesMutex);
    handle_ = reinterpret_cast<HWND>(nextHandle);
    nextHandle += 4;
    Handles()[handle_] = this;
  }
  OnAttached();
}

void Window::Detach() {
  if (widget_ == nullptr) return;
  {
    std::lock_guard lock(handlesMutex);
    Handles().erase(handle_);
    handle_ = nullptr;
  }
  delete receiver_;  // drops messages still queued for it
  receiver_ = nullptr;
  widget_->setProperty("duvidu.window", QVariant());
  widget_ = nullptr;
}

Window* Window::FromWidget(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  return static_cast<Window*>(widget->property("duvidu.window").value<void*>());
}

Window* WindowFromHandle(HWND handle) {
  std::lock_guard lock(handlesMutex);
  auto found = Handles().find(handle);
  return found == Handles().end() ? nullptr : found->second;
}

bool PostMessage(HWND handle, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard lock(handlesMutex);
  auto found = Handles().find(handle);
  if (found == Handles().end()) return false;
  QCoreApplication::postEvent(found->second->receiver_, new PostedMessageEvent(message, wParam, lParam));
  return true;
}

bool Window::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return ui::PostMessage(Handle(), message, wParam, lParam);
}

void Window::OnTimer(uintptr_t) {}

intptr_t Window::OnMessage(uint32_t, uintptr_t, intptr_t) { return 0; }

bool Window::SetTimer(uintptr_t id, unsigned milliseconds) {
  if (receiver_ == nullptr) return false;
  static_cast<WindowReceiver*>(receiver_)->SetTimer(id, milliseconds);
  return true;
}

bool Window::KillTimer(uintptr_t id) {
  if (receiver_ == nullptr) return false;
  return static_cast<WindowReceiver*>(receiver_)->KillTimer(id);
}

void Window::Show(bool visible) {
  if (widget_ != nullptr) widget_->setVisible(visible);
}

bool Window::IsVisible() const { return widget_ != nullptr && !widget_->isHidden(); }

void Window::Enable(bool enabled) {
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

bool Window::IsEnabled() const { return widget_ != nullptr && widget_->isEnabled(); }

void Window::SetFocus() {
  if (widget_ != nullptr) widget_->setFocus(Qt::OtherFocusReason);
}

Rect Window::WindowRect() const {
  if (widget_ == nullptr) return {};
  const QRect frame = widget_->isWindow() ? widget_->frameGeometry() : widget_->geometry();
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

Rect Window::ClientRect() const {
  if (widget_ == nullptr) return {};
  // A list's client area lies inside its frame and beside its scroll bars.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) {
    // The platform's list shows or hides its scroll bars as soon as its items or its size change;
    // Qt lays the items out and shows the bars later, so both are brought forward here.
    if (auto* view = qobject_cast<QAbstractItemView*>(area)) view->doItemsLayout();
    QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    const QScrollBar* across = area->horizontalScrollBar();
    const int bar = across != nullptr && across->isVisible() ? across->height() : 0;
    return {0, 0, area->viewport()->width(), std::max(area->contentsRect().height() - bar, 0)};
  }
  return {0, 0, widget_->width(), widget_->height()};
}

void Window::MoveTo(int x, int y) {
  if (widget_ != nullptr) widget_->move(x, y);
}

void Window::Move(const Rect& rect) {
  if (widget_ == nullptr) return;
  if (!widget_->isWindow()) {
    widget_->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    return;
  }
  // A window's rectangle includes its frame, as WindowRect gives it. The frame is known once the
  // platform window exists, so it is made first (a dialog is moved before it is first shown).
  (void)widget_->winId();
  const QRect frame = widget_->frameGeometry();
  const QRect inner = widget_->geometry();
  const int left = inner.left() - frame.left(), top = inner.top() - frame.top();
  const int right = frame.right() - inner.right(), bottom = frame.bottom() - inner.bottom();
  widget_->setGeometry(rect.left + left, rect.top + top, std::max(rect.Width() - left - right, 0),
                       std::max(rect.Height() - top - bottom, 0));
}

void Window::SetRedraw(bool redraw) {
  if (widget_ != nullptr) widget_->setUpdatesEnabled(redraw);
}

void Window::Invalidate(bool erase) {
  if (widget_ == nullptr) return;
  // Qt always paints the background of a widget that is not opaque; "without erasing" keeps
  // what an opaque widget drew last.
  widget_->setAttribute(Qt::WA_OpaquePaintEvent, !erase);
  widget_->update();
}

Font Window::GetFont() const {
  if (widget_ == nullptr) return {};
  return FromQFont(widget_->font());
}

void Window::SetFont(const Font& font, bool redraw) {
  if (widget_ == nullptr) return;
  widget_->setFont(ToQFont(font));
  if (redraw) widget_->update();
}

void Window::SetTopmost(bool topmost) {
  if (widget_ == nullptr) return;
  const bool visible = widget_->isVisible();
  widget_->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (visible) widget_->show();  // changing flags hides a top-level window
}

void Window::CenterOnDesktop() {
  if (widget_ == nullptr) return;
  const QScreen* screen = widget_->screen() != nullptr ? widget_->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = widget_->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  widget_->move(frame.topLeft());
}

void Window::BringToForeground() {
  if (widget_ == nullptr) return;
  widget_->raise();
  widget_->activateWindow();
}

void Window::RemoveMinimizeBox() {
  if (widget_ == nullptr) return;
  const bool visible = widget_->isVisible();
  widget_->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  if (visible) widget_->show();
}

}  // namespace ui
