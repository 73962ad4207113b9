// The messenger's one dialog: an icon, the message and OK.
#include <array>
#include <span>

#include "MessengerIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// The static's text is only a placeholder: CMessageDlg puts its own text there by IDC_MESSAGE_TEXT
// before the dialog is used. OK is centred, as 95 + 50 / 2 is half the dialog's width of 240.
constexpr std::array kMessageControls = {
    ControlTemplate{-1, ControlKind::Icon, 0, u"", 10, 10, 21, 20, IDI_MESSAGE},
    ControlTemplate{IDC_MESSAGE_TEXT, ControlKind::Static, SS_LEFT, u"Missing ZubQuick Dll module.", 40, 10, 190, 40},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 95, 56, 50, 14},
};

constexpr ui::DialogTemplate kMessageDialog{
    .id = IDD_MESSAGE,
    .cx = 240,
    .cy = 77,
    .caption = u"Quorvel Zub Printer",
    .style = WS_SYSMENU,
    .controls = kMessageControls,
};

constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kMessageDialog};

}  // namespace

// The span refers to arrays of static lifetime, so callers may keep it.
std::span<const ui::DialogTemplate* const> MessengerTemplates() { return kTemplates; }
