#include "DialogWidget.h"
#include "KeyState.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "DialogText.h"
#include "MouseFlags.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/Painter.h"

namespace ui {
namespace {

uintptr_t VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Delete: return 0x2E;
    default: break;
  }
  // Letters and digits have the virtual keys of their upper-case characters.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return static_cast<uintptr_t>(key);
  return 0;
}

uint32_t ButtonUpMessage(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return WM_LBUTTONUP;
    case Qt::RightButton: return WM_RBUTTONUP;
    case Qt::MiddleButton: return WM_MBUTTONUP;
    default: return 0;
  }
}

// The window of the control a widget belongs to (an inner line edit belongs to its spin box).
HWND TargetHandle(QObject* watched, Dialog& dialog) {
  for (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr; widget = widget->parentWidget()) {
    if (Window* window = Window::FromWidget(widget)) return window->Handle();
  }
  return dialog.Handle();
}

Point ToPoint(const QPoint& point) { return {point.x(), point.y()}; }

// The first local file of a drag, or an empty text.
QString FirstLocalFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// The local files of a drop in order, each name at most 4095 bytes long in UTF-8.
std::vector<std::u16string> LocalFiles(const QMimeData* data) {
  std::vector<std::u16string> files;
  if (data == nullptr) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString file = url.toLocalFile();
    if (file.isEmpty() || file.toUtf8().size() > 4095) continue;
    files.push_back(FromQString(file));
  }
  return files;
}

}  // namespace

DialogWidget::DialogWidget(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  // The platform reports mouse moves over a window whether or not a button is held.
  setMouseTracking(true);
}

void DialogWidget::AppendSystemMenuItem(unsigned command, std::u16string text) {
  if (systemMenu_.empty()) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this, [this] { ShowSystemMenu(QPoint(0, 0)); });
  }
  systemMenu_.emplace_back(command, std::move(text));
}

void DialogWidget::ShowSystemMenu(const QPoint& at) {
  if (systemMenu_.empty()) return;
  auto* menu = new QMenu(this);
  menu->setObjectName("systemMenu");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const auto& [command, text] : systemMenu_) {
    if (command == 0) {
      // The separator before the first item would stand alone at the top of this menu.
      if (!menu->isEmpty()) menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(ToQString(text));
    const unsigned chosen = command;
    connect(action, &QAction::triggered, this, [this, chosen] { dialog_.OnSysCommand(chosen); });
  }
  menu->popup(mapToGlobal(at));
}

void DialogWidget::Finish(int code) {
  finishing_ = true;
  done(code);
}

void DialogWidget::reject() { dialog_.OnCommand(IDCANCEL, BN_CLICKED); }

void DialogWidget::accept() { dialog_.OnCommand(IDOK, BN_CLICKED); }

bool DialogWidget::PreTranslate(QObject* receiver, QEvent* event) {
  MSG message;
  if (event->type() == QEvent::KeyPress) {
    message.message = WM_KEYDOWN;
    message.wParam = VirtualKey(*static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    message.message = ButtonUpMessage(mouse->button());
    if (message.message == 0) return false;
    const QPoint at = mouse->position().toPoint();
    message.lParam = static_cast<intptr_t>((at.y() & 0xFFFF) << 16 | (at.x() & 0xFFFF));
  } else {
    return false;
  }
  message.hwnd = TargetHandle(receiver, dialog_);
  if (event->type() != QEvent::KeyPress) return dialog_.PreTranslateMessage(message);
  // Shift+Tab arrives as Backtab, which Qt may report without the Shift modifier.
  const auto* key = static_cast<QKeyEvent*>(event);
  Qt::KeyboardModifiers modifiers = key->modifiers();
  if (key->key() == Qt::Key_Backtab) modifiers |= Qt::ShiftModifier;
  ScopedMessageModifiers held(modifiers);
  return dialog_.PreTranslateMessage(message);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  // Alt+Space that no shortcut took (the window was not active) still opens the system menu.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier && !systemMenu_.empty()) {
    ShowSystemMenu(QPoint(0, 0));
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (qobject_cast<QPlainTextEdit*>(focusWidget()) != nullptr) break;
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr && button->isEnabled()) {
        button->click();
      } else {
        dialog_.OnCommand(defaultButton_ != 0 ? defaultButton_ : IDOK, BN_CLICKED);
      }
      event->accept();
      return;
    }
    case Qt::Key_Escape:
      dialog_.OnCommand(IDCANCEL, BN_CLICKED);
      event->accept();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  if (finishing_) {
    event->accept();
    return;
  }
  event->ignore();
  dialog_.OnSysCommand(SC_CLOSE);
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ReportSize();
}

// Minimizing and restoring change no size here, but the dialog hears of them as a size change,
// as the platform reports them.
void DialogWidget::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  if ((before & Qt::WindowMinimized) != (windowState() & Qt::WindowMinimized)) ReportSize();
}

void DialogWidget::ReportSize() {
  // A minimized window has no client area.
  if (isMinimized()) {
    dialog_.OnSize(SIZE_MINIMIZED, 0, 0);
    return;
  }
  dialog_.OnSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, width(), height());
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) dialog_.OnLButtonDown(MouseKeyFlags(*event), ToPoint(event->position().toPoint()));
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* event) {
  QDialog::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) dialog_.OnLButtonUp(MouseKeyFlags(*event), ToPoint(event->position().toPoint()));
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  // Moves that a control passed on are the control's; TrackMouseOverChildren reports those.
  // While the dialog has the mouse captured every move is its own, wherever it is.
  if (QWidget::mouseGrabber() != this && childAt(at) != nullptr) return;
  dialog_.OnMouseMove(MouseKeyFlags(*event), ToPoint(at));
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (systemMenu_.empty()) {
    QDialog::contextMenuEvent(event);
    return;
  }
  ShowSystemMenu(event->pos());
  event->accept();
}

void DialogWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!FirstLocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DialogWidget::dropEvent(QDropEvent* event) {
  const std::vector<std::u16string> files = LocalFiles(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  dialog_.OnDropFileList(files);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  Painter painter(*this);
  dialog_.OnPaint(painter);
}

}  // namespace ui
