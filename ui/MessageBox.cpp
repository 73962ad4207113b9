/*
 * Builds a Qt message box from the platform's type flags and returns the platform's button id. The
 * type word is split by masks into a button set, an icon and the system-modal bit. An installed
 * hook receives these parts as a request and its code is the answer, with no Qt box created;
 * otherwise the box runs modally and the clicked button is mapped back to its id. AppMessageBox
 * passes no owner, so the owner is looked up, and takes the caption from the application's title.
 */
#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "DialogText.h"
#include "ui/App.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"
#include "ui/Window.h"

namespace ui {
namespace {

// The owner: the given window, else the application's main window, else the active window.
Window* ResolveOwner(Window* owner) {
  // A window without a widget cannot be the parent of a Qt box, so it is passed over like a null
  // owner.
  if (owner != nullptr && owner->Widget() != nullptr) return owner;
  if (const App* app = App::Current(); app != nullptr && app->MainWindow() != nullptr &&
                                       app->MainWindow()->Widget() != nullptr) {
    return app->MainWindow();
  }
  return Window::FromWidget(QApplication::activeWindow());
}

QMessageBox::Icon IconOf(uint32_t type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    case MB_ICONQUESTION: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int MessageBox(Window* owner, std::u16string_view text, std::u16string_view caption, uint32_t type) {
  // Without a GUI no box can run; 0 is no button's id, so a caller can tell this from an answer.
  if (!EnsureGui()) return 0;
  Window* resolved = ResolveOwner(owner);
  if (const auto& hook = CommonDialogHook()) {
    CommonDialogRequest request;
    request.kind = CommonDialogKind::MessageBox;
    request.caption = caption;
    request.text = text;
    request.icon = type & MB_ICONMASK;
    request.buttons = type & MB_TYPEMASK;
    request.systemModal = (type & MB_SYSTEMMODAL) != 0;
    request.owner = resolved != nullptr ? resolved->Handle() : nullptr;
    return hook(request).code;
  }

  QMessageBox box(resolved != nullptr ? resolved->Widget() : nullptr);
  box.setIcon(IconOf(type));
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  // By default Qt guesses the format, and a message that contains tags could be shown as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  struct Choice {
    const char16_t* label;
    QMessageBox::ButtonRole role;
    int result;
  };
  std::vector<Choice> choices;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      choices = {{u"OK", QMessageBox::AcceptRole, IDOK}, {u"Cancel", QMessageBox::RejectRole, IDCANCEL}};
      break;
    case MB_YESNO:
      choices = {{u"&Yes", QMessageBox::YesRole, IDYES}, {u"&No", QMessageBox::NoRole, IDNO}};
      break;
    case MB_YESNOCANCEL:
      choices = {{u"&Yes", QMessageBox::YesRole, IDYES},
                 {u"&No", QMessageBox::NoRole, IDNO},
                 {u"Cancel", QMessageBox::RejectRole, IDCANCEL}};
      break;
    // MB_OK and any button set not listed above get a single OK button.
    default:
      choices = {{u"OK", QMessageBox::AcceptRole, IDOK}};
      break;
  }
  // For buttons added this way the value of exec() does not name the platform's id, so each button
  // is kept beside its result.
  std::vector<std::pair<QPushButton*, int>> buttons;
  for (const Choice& choice : choices) {
    buttons.emplace_back(box.addButton(QString::fromUtf16(choice.label), choice.role), choice.result);
  }
  if ((type & MB_SYSTEMMODAL) != 0) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  box.exec();
  for (const auto& [button, result] : buttons) {
    if (box.clickedButton() == button) return result;
  }
  // Closed without a button: the cancel answer where there is one, else OK.
  const uint32_t kind = type & MB_TYPEMASK;
  // A Yes/No box has no Cancel, so closing it counts as No.
  return kind == MB_OKCANCEL || kind == MB_YESNOCANCEL ? IDCANCEL : (kind == MB_YESNO ? IDNO : IDOK);
}

int AppMessageBox(std::u16string_view text, uint32_t type) {
  const App* app = App::Current();
  return MessageBox(nullptr, text, app != nullptr ? std::u16string_view(app->Title()) : std::u16string_view(),
                    type);
}

}  // namespace ui
