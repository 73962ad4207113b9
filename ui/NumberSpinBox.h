// The spin box behind a number edit. Like an edit with an up-down buddy, it lets the user type
// any number, also one outside the range, so that reading the position can report the error.
#pragma once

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
  QValidator::State validate(QString& input, int&) const override {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*$"));
    if (!number.match(input).hasMatch()) return QValidator::Invalid;
    bool parsed = false;
    const int value = input.toInt(&parsed);
    return parsed && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }
};

}  // namespace ui
