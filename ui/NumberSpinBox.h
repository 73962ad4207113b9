// The spin box behind a number edit. Like an edit with an up-down buddy, it lets the user type
// any number, also one outside the range, so that reading the position can report the error.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

namespace ui {

class NumberSpinBox : public QSpinBox {
 public:
  explicit NumberSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 100);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The position changes when typing ends, not with every character.
    setKeyboardTracking(false);
  }

  using QSpinBox::lineEdit;

 protected:
  // Leaving the box keeps what was typed, also a number outside the range, as the platform's edit
  // does: the owner that reads the position when its button is clicked then sees the error.
  void focusOutEvent(QFocusEvent* event) override {
    QString typed = lineEdit()->text();
    int position = 0;
    if (validate(typed, position) == QValidator::Acceptable) {
      QSpinBox::focusOutEvent(event);
      return;
    }
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
  }

  QValidator::State validate(QString& input, int&) const override {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*$"));
    if (!number.match(input).hasMatch()) return QValidator::Invalid;
    bool parsed = false;
    const int value = input.toInt(&parsed);
    return parsed && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }
};

}  // namespace ui
