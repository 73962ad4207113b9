// Dialog templates as data: what a resource script says of a dialog (size in dialog units, font,
// styles, caption) and of each control (id, kind, style, text, geometry). Modules hold them as
// constant tables written in C++. Nothing here needs Qt.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

enum class ControlKind : uint8_t {
  Static,       // text (SS_LEFT, SS_CENTER, SS_RIGHT), SS_ETCHEDHORZ line, SS_GRAYFRAME frame
  Button,       // BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_(AUTO)CHECKBOX, BS_(AUTO)RADIOBUTTON, BS_GROUPBOX
  Edit,         // ES_MULTILINE, ES_READONLY, ES_NUMBER, ES_PASSWORD
  NumberEdit,   // an edit with its up-down control, as one window
  ComboBox,     // CBS_DROPDOWN, CBS_DROPDOWNLIST, CBS_SORT
  ListBox,      // LBS_SORT
  Trackbar,     // TBS_HORZ / TBS_VERT, TBS_AUTOTICKS, TBS_BOTH, TBS_NOTICKS, TBS_FIXEDLENGTH
  ScrollBar,    // SBS_HORZ / SBS_VERT
  ProgressBar,
  ListView,     // report view (ui layer II)
  Picture,      // a bitmap, `resource` names it (ui layer II)
  IpAddress,    // four octets (ui layer II)
  Icon,         // a static icon at the large size, `resource` names the icon
  TreeView,     // items in levels (ui::TreeView)
};

struct ControlTemplate {
  int id = -1;
  ControlKind kind = ControlKind::Static;
  uint32_t style = 0;  // the control's own style bits and WS_GROUP, WS_TABSTOP, WS_DISABLED
  std::u16string_view text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int resource = 0;                  // bitmap id of a picture, icon id of an icon
};

struct DialogTemplate {
  int id = 0;
  int cx = 0, cy = 0;  // client size in dialog units
  std::u16string_view caption;
  std::u16string_view fontFace = u"MS Shell Dlg";
  int fontPointSize = 9;
  uint32_t style = 0;    // WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_THICKFRAME
  uint32_t exStyle = 0;  // WS_EX_APPWINDOW, WS_EX_ACCEPTFILES
  std::span<const ControlTemplate> controls;
};

}  // namespace ui
