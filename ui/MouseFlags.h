// The key and button states of a mouse message (MK_LBUTTON, MK_SHIFT, ...) from a Qt event.
#pragma once

#include <QMouseEvent>

#include "ui/Messages.h"

namespace ui {

inline unsigned MouseKeyFlags(const QMouseEvent& event) {
  unsigned flags = 0;
  const Qt::MouseButtons buttons = event.buttons();
  if (buttons.testFlag(Qt::LeftButton)) flags |= MK_LBUTTON;
  if (buttons.testFlag(Qt::RightButton)) flags |= MK_RBUTTON;
  if (buttons.testFlag(Qt::MiddleButton)) flags |= MK_MBUTTON;
  if (event.modifiers().testFlag(Qt::ShiftModifier)) flags |= MK_SHIFT;
  if (event.modifiers().testFlag(Qt::ControlModifier)) flags |= MK_CONTROL;
  return flags;
}

}  // namespace ui
