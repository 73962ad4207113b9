// One dialog with the controls of the second half of the layer: coloured statics, an owner-drawn
// combo box, a report list and an IP-address control. It accepts dropped files.
#include <array>
#include <span>

#include "ControlsIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr std::array kControls = {
    ControlTemplate{kRedText, ControlKind::Static, SS_LEFT, u"Do not turn the printer off.", 7, 7, 150, 10},
    ControlTemplate{kSwatch, ControlKind::Static, SS_LEFT, u"", 165, 5, 30, 14},
    ControlTemplate{kPlainText, ControlKind::Static, SS_LEFT, u"Plain text", 205, 7, 80, 10},
    ControlTemplate{kColourCombo, ControlKind::ComboBox,
                    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP, u"", 7, 24, 120, 80},
    ControlTemplate{kAddress, ControlKind::IpAddress, WS_TABSTOP, u"", 135, 24, 100, 13},
    ControlTemplate{kHoverEdit, ControlKind::Edit, WS_TABSTOP, u"", 240, 24, 53, 13},
    ControlTemplate{kDetailsList, ControlKind::ListView, WS_TABSTOP, u"", 7, 44, 286, 100},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 186, 152, 50, 14},
    ControlTemplate{IDCANCEL, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 243, 152, 50, 14},
};

constexpr ui::DialogTemplate kControlsDialog{
    .id = kControlsDialogId,
    .cx = 300,
    .cy = 173,
    .caption = u"Controls (template)",
    .style = WS_SYSMENU,
    .exStyle = WS_EX_ACCEPTFILES,
    .controls = kControls,
};

constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kControlsDialog};

}  // namespace

std::span<const ui::DialogTemplate* const> ControlsTemplates() { return kTemplates; }
