/*
 * Reaches past the number edit to its Qt spin box and selects all in the line edit inside; if
 * either is absent, nothing happens.
 */
#include "NumberEditText.h"

#include <QLineEdit>
#include <QSpinBox>

namespace optiondialog {

void SelectWholeText(ui::NumberEdit& edit) {
  if (auto* spin = qobject_cast<QSpinBox*>(edit.Widget())) {
    if (auto* line = spin->findChild<QLineEdit*>()) line->selectAll();
  }
}

}  // namespace optiondialog
