// Window texts, read and written the way each kind of control keeps its text.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "DialogText.h"
#include "ui/Window.h"

namespace ui {

// Turns text with mnemonics into what a label shows: a single & goes and the character after it
// stays, && becomes one &, and a lone & at the end is dropped. "&Save && exit" gives "Save &
// exit".
QString WithoutMnemonics(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype index = 0; index < text.size(); ++index) {
    if (text[index] == u'&') {
      if (index + 1 < text.size() && text[index + 1] == u'&') shown += u'&';
      // Steps onto the character after the &, so the second & of a pair is consumed here and
      // cannot start another mnemonic.
      ++index;
      if (index < text.size() && text[index] != u'&') shown += text[index];
      continue;
    }
    shown += text[index];
  }
  return shown;
}

void Window::SetText(std::u16string_view text) {
  QWidget* widget = Widget();
  if (widget == nullptr) return;
  const QString value = ToQString(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // Stripping loses the ampersands, so the text as given is kept in a property for GetText to
    // return.
    label->setProperty("duvidu.text", value);
    label->setText(label->property("duvidu.noprefix").toBool() ? value : WithoutMnemonics(value));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(value);
  } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    spin->findChild<QLineEdit*>()->setText(value);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->setText(value);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    plain->setPlainText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // A combo box that is not editable ignores the text: its selection stays as it was, and
    // GetText goes on returning the current item.
    if (combo->isEditable()) combo->setEditText(value);
  } else {
    widget->setWindowTitle(value);
  }
}

std::u16string Window::GetText() const {
  QWidget* widget = Widget();
  if (widget == nullptr) return {};
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQString(label->property("duvidu.text").toString());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQString(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromQString(group->title());
  // Reads the inner edit rather than the value, so the characters in the field come back even
  // where they form no valid number.
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) return FromQString(spin->findChild<QLineEdit*>()->text());
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return FromQString(line->text());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return FromQString(plain->toPlainText());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return FromQString(combo->currentText());
  return FromQString(widget->windowTitle());
}

}  // namespace ui
