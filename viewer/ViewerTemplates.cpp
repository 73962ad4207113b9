// The viewer library's dialog templates: the About box (101) and the details dialog (104).
// Their texts are defaults only: the dialogs replace every caption and label from the string
// table when they open.
#include <array>
#include <span>

#include "ViewerIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using namespace viewer;

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr int kStatic = -1;

constexpr std::array kAboutControls = {
    ControlTemplate{kAboutBanner, ControlKind::Picture, 0, u"", 0, 0, 187, 24, kAboutBannerBitmap},
    ControlTemplate{kStatic, ControlKind::Icon, 0, u"", 12, 32, 20, 20, kProgramIcon},
    ControlTemplate{kAboutProgramName, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Vok pro File Viewer", 40, 32,
                    140, 10},
    ControlTemplate{kAboutVersion, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Version " DUVIDU_VIEWER_VERSION, 40,
                    48, 140, 32},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 70, 80, 50, 14},
};

constexpr ui::DialogTemplate kAbout{
    .id = kAboutTemplate,
    .cx = 187,
    .cy = 103,
    .caption = u"About Vok pro File Viewer",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr std::array kDetailControls = {
    ControlTemplate{kDetailList, ControlKind::ListView, WS_TABSTOP | WS_BORDER, u"", 8, 8, 208, 192},
    ControlTemplate{IDCANCEL, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Close", 8, 208, 62, 16},
};

constexpr ui::DialogTemplate kDetail{
    .id = kDetailTemplate,
    .cx = 224,
    .cy = 230,
    .caption = u"Details",
    .style = WS_SYSMENU | WS_THICKFRAME,
    .controls = kDetailControls,
};

constexpr std::array<const ui::DialogTemplate*, 2> kTemplates = {&kAbout, &kDetail};

}  // namespace

// The module's templates (the module's generated source declares this function).
std::span<const ui::DialogTemplate* const> LumviewcoreTemplates() { return kTemplates; }
