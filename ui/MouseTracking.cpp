// Mouse moves over a dialog's controls reaching the dialog, mouse moves of one control reaching a
// watcher, and mouse capture.
#include "ui/MouseTracking.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "MouseFlags.h"
#include "ui/Dialog.h"
#include "ui/Painter.h"

namespace ui {
namespace {

Point ToPoint(const QPoint& point) { return {point.x(), point.y()}; }

// Sees every mouse move of the application, as a thread's mouse hook does, and posts those over
// the dialog's controls to the dialog in its client coordinates. Moves over the dialog itself
// reach it directly.
class ChildMoveHook : public QObject {
 public:
  ChildMoveHook(Dialog& dialog, QWidget& dialogWidget) : QObject(&dialogWidget), dialog_(dialog), dialogWidget_(dialogWidget) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == &dialogWidget_ || !dialogWidget_.isAncestorOf(widget)) return false;
    const auto* move = static_cast<QMouseEvent*>(event);
    const unsigned flags = MouseKeyFlags(*move);
    const Point point = ToPoint(widget->mapTo(&dialogWidget_, move->position().toPoint()));
    Dialog* dialog = &dialog_;
    QMetaObject::invokeMethod(&dialogWidget_, [dialog, flags, point] { dialog->OnMouseMove(flags, point); },
                              Qt::QueuedConnection);
    return false;
  }

 private:
  Dialog& dialog_;
  QWidget& dialogWidget_;
};

// The control's own mouse moves, including those over the widgets it is made of, before the
// control handles them.
class ControlMoveWatcher : public QObject {
 public:
  ControlMoveWatcher(QWidget& control, std::function<void(unsigned, Point)> onMove)
      : QObject(&control), control_(control), onMove_(std::move(onMove)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
    const auto* move = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    onMove_(MouseKeyFlags(*move), ToPoint(widget->mapTo(&control_, move->position().toPoint())));
    return false;
  }

 private:
  QWidget& control_;
  std::function<void(unsigned, Point)> onMove_;
};

}  // namespace

void TrackMouseOverChildren(Dialog& dialog) {
  QWidget* widget = dialog.Widget();
  if (widget == nullptr) return;
  // Without buttons held, Qt reports moves only to widgets that track the mouse.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->setMouseTracking(true);
  new ChildMoveHook(dialog, *widget);
}

void WatchMouseMoves(Window& control, std::function<void(unsigned flags, Point point)> onMove) {
  QWidget* widget = control.Widget();
  if (widget == nullptr || !onMove) return;
  auto* watcher = new ControlMoveWatcher(*widget, std::move(onMove));
  widget->setMouseTracking(true);
  widget->installEventFilter(watcher);
  for (QWidget* part : widget->findChildren<QWidget*>()) {
    // A dropped-down list is a window of its own, not part of the control.
    if (part->isWindow()) continue;
    part->setMouseTracking(true);
    part->installEventFilter(watcher);
  }
}

void SetCapture(Window& window) {
  if (QWidget* widget = window.Widget()) widget->grabMouse();
}

void ReleaseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

}  // namespace ui
