// lumclear's dialog templates: the About box (100) and the main dialog (101). Their texts are
// defaults only: the dialogs set every caption and text from the string table when they open.
#include <array>
#include <span>

#include "ClearIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using namespace lumclear;
using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr std::array kAboutControls = {
    ControlTemplate{kBannerId, ControlKind::Picture, 0, u"", 0, 0, 220, 28, kBannerBitmapId},
    ControlTemplate{-1, ControlKind::Icon, 0, u"", 12, 36, 20, 20, kProgramIconId},
    ControlTemplate{kFirstTextId, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Quorvel Zub Transparency", 40, 38, 170, 10},
    ControlTemplate{kSecondTextId, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 52, 170, 20},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 85, 80, 50, 14},
};

constexpr ui::DialogTemplate kAbout{
    .id = kAboutDialogId,
    .cx = 220,
    .cy = 102,
    .caption = u"Quorvel Zub Transparency",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr std::array kMainControls = {
    ControlTemplate{kFirstTextId, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"Drop the image file.", 10, 18, 240, 10},
    ControlTemplate{kSecondTextId, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"", 10, 40, 240, 20},
};

constexpr ui::DialogTemplate kMain{
    .id = kMainDialogId,
    .cx = 260,
    .cy = 72,
    .caption = u"Quorvel Zub Transparency",
    .style = WS_SYSMENU | WS_MINIMIZEBOX,
    .exStyle = WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
    .controls = kMainControls,
};

constexpr std::array<const ui::DialogTemplate*, 2> kTemplates = {&kAbout, &kMain};

}  // namespace

std::span<const ui::DialogTemplate* const> ClearTemplates() { return kTemplates; }
