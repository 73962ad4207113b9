#include "DialogState.h"

namespace zub5dialog {
std::array<ui::COLORREF, 16> StartCustomColours() {
  return {ui::RGB(0, 199, 0),    ui::RGB(255, 108, 0),   ui::RGB(255, 0, 30),    ui::RGB(235, 0, 118),
          ui::RGB(0, 174, 255),  ui::RGB(0, 108, 255),   ui::RGB(150, 0, 255),   ui::RGB(102, 0, 255),
          ui::RGB(62, 0, 109),   ui::RGB(154, 221, 255), ui::RGB(171, 196, 204), ui::RGB(0, 255, 96),
          ui::RGB(70, 154, 0),   ui::RGB(51, 115, 117),  ui::RGB(44, 255, 213),  ui::RGB(82, 126, 0)};
}

DialogState& ProcessDialogState() {
  // Lives as long as the library: the custom colours are still there at the next dialog.
  static DialogState state;
  return state;
}

}  // namespace zub5dialog
