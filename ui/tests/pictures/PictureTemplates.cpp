// The picture test module's templates: an About box, a page whose picture is left out, a canvas.
#include <array>
#include <span>

#include "PictureIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// Defines three dialogs as constant data: an About box, a page with a single picture and an empty
// canvas. Each template refers to its control array, and PictureTemplates hands out a table of
// pointers to the templates. Nothing is copied, so the arrays and templates must keep static
// storage.
constexpr std::array kAboutControls = {
    ControlTemplate{kBanner, ControlKind::Picture, 0, u"", 0, 0, 187, 24, kViewerBanner},
    ControlTemplate{kProgramIcon, ControlKind::Icon, 0, u"", 12, 32, 20, 20, kProgramIconId},
    ControlTemplate{kAboutName, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 32, 140, 10},
    ControlTemplate{kAboutNotice, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 48, 140, 32},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 70, 80, 50, 14},
};

constexpr ui::DialogTemplate kAbout{
    .id = kAboutBoxId,
    .cx = 187,
    .cy = 103,
    .caption = u"About Picture test",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr std::array kLeftOutControls = {
    ControlTemplate{kLeftOutPicture, ControlKind::Picture, 0, u"", 7, 7, 120, 80, kLeftOutBitmap},
};

// The picture has a margin of 7 units on each side: 7 + 120 + 7 = 134 and 7 + 80 + 7 = 94.
constexpr ui::DialogTemplate kLeftOutPage{
    .id = kLeftOutPageId,
    .cx = 134,
    .cy = 94,
    .caption = u"Left-out picture",
    .style = WS_SYSMENU,
    .controls = kLeftOutControls,
};

constexpr ui::DialogTemplate kCanvas{
    .id = kCanvasId,
    .cx = 200,
    .cy = 150,
    .caption = u"Canvas",
    .style = WS_SYSMENU,
    .controls = {},
};

// The size is written out, so raise it with a new entry; a size larger than the list would leave
// null pointers at the end.
constexpr std::array<const ui::DialogTemplate*, 3> kTemplates = {&kAbout, &kLeftOutPage, &kCanvas};

}  // namespace

std::span<const ui::DialogTemplate* const> PictureTemplates() { return kTemplates; }
