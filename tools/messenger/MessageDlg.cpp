#include "MessageDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "MessengerIds.h"
#include "platform/TextConversion.h"
#include "ui_modules/MessengerModule.h"

CMessageDlg::CMessageDlg(std::u16string_view text, ui::Window* owner)
    : ui::Dialog(MessengerModule(), IDD_MESSAGE, owner), text_(text) {}

bool CMessageDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  if (ui::Window* text = Item(IDC_MESSAGE_TEXT)) text->SetText(text_);
  messenger::PlaceOnTopOfDesktop(*this);
  return false;  // the focus is set
}

namespace messenger {

void PlaceOnTopOfDesktop(ui::Window& window) {
  window.SetTopmost(true);
  const QScreen* screen = window.Widget() != nullptr && window.Widget()->screen() != nullptr
                              ? window.Widget()->screen()
                              : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect desktop = screen->geometry();
    const ui::Rect frame = window.WindowRect();
    // Right and bottom edges as the platform gives them: one past the last pixel. The window's
    // own edges are taken as if it stood at the desktop's origin, where a new dialog starts on
    // the platform the rule was made for; here it may already stand elsewhere, and the rule is
    // meant to centre it.
    const int desktopRight = desktop.x() + desktop.width(), desktopBottom = desktop.y() + desktop.height();
    window.MoveTo(desktopRight / 2 - frame.Width() / 2, desktopBottom / 2 - frame.Height() / 2);
  }
  window.BringToForeground();
  window.SetFocus();
}

void ShowMessage(std::string_view text) {
  // Owned by the window in the foreground, when this process has one.
  CMessageDlg dialog(platform::Utf8ToUtf16Lossy(text), ui::Window::FromWidget(QApplication::activeWindow()));
  dialog.DoModal();
}

}  // namespace messenger
