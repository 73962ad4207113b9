// The maintenance program's dialog templates: the About box, the main page, and a blank page for
// each page of the sheet that a procedure of its own fills in.
#include <array>
#include <span>
#include <utility>

#include "maintenance/PageTable.h"
#include "maintenance/ResourceIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names
using namespace maintenance;

constexpr int kPageWidth = 330;
constexpr int kPageHeight = 212;

constexpr std::array kAboutControls = {
    ControlTemplate{kAboutPicture, ControlKind::Picture, 0, u"", 0, 0, 220, 28, kAboutBanner},
    ControlTemplate{-1, ControlKind::Icon, 0, u"", 10, 36, 20, 20, kProgramIcon},
    ControlTemplate{kAboutName, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 36, 170, 10},
    ControlTemplate{kAboutNotice, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 50, 170, 20},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 160, 74, 50, 14},
};

constexpr ui::DialogTemplate kAbout{
    .id = kAboutTemplate,
    .cx = 220,
    .cy = 94,
    .caption = u"About lumcare",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr int kMenuTop = 62;
constexpr int kMenuRow = 18;
constexpr int MenuY(int row) { return kMenuTop + row * kMenuRow; }

constexpr std::array kMainControls = {
    ControlTemplate{kConfirmLabel, ControlKind::Static, SS_LEFT, u"", 7, 4, 316, 10},
    ControlTemplate{kSelectPrinterLabel, ControlKind::Static, SS_LEFT, u"", 7, 18, 200, 10},
    ControlTemplate{kPrinterList, ControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_GROUP, u"",
                    7, 30, 220, 100},
    ControlTemplate{kSearchButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"", 233, 29, 60, 14},
    ControlTemplate{kModel221Radio, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP, u"", 233, 14, 44, 10},
    ControlTemplate{kModel211Radio, ControlKind::Button, BS_AUTORADIOBUTTON, u"", 280, 14, 44, 10},
    ControlTemplate{kMenuLabel, ControlKind::Static, SS_LEFT, u"", 7, 50, 316, 10},
    ControlTemplate{kHeadReplacementRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE | WS_GROUP | WS_TABSTOP,
                    u"", 7, MenuY(0), 118, 17},
    ControlTemplate{kFiringRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(1), 118, 17},
    ControlTemplate{kPlatenRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(2), 118, 17},
    ControlTemplate{kAlignmentRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(3), 118, 17},
    ControlTemplate{kIpAddressRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(4), 118, 17},
    ControlTemplate{kLogRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(5), 118, 17},
    ControlTemplate{kClockRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(6), 118, 17},
    ControlTemplate{kScheduleRadio, ControlKind::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, u"", 7, MenuY(7), 118, 17},
    ControlTemplate{kHeadReplacementText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(0), 195, 17},
    ControlTemplate{kFiringText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(1), 195, 17},
    ControlTemplate{kPlatenText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(2), 195, 17},
    ControlTemplate{kAlignmentText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(3), 195, 17},
    ControlTemplate{kIpAddressText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(4), 195, 17},
    ControlTemplate{kLogText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(5), 195, 17},
    ControlTemplate{kClockText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(6), 195, 17},
    ControlTemplate{kScheduleText, ControlKind::Static, SS_LEFT, u"", 128, MenuY(7), 195, 17},
};

constexpr ui::DialogTemplate kMainPage{
    .id = kMainPageTemplate,
    .cx = kPageWidth,
    .cy = kPageHeight,
    .caption = u"",
    .controls = kMainControls,
};

// The pages a later procedure fills: the size of a page, nothing on it yet.
template <size_t... I>
constexpr auto MakeBlankPages(std::index_sequence<I...>) {
  return std::array<ui::DialogTemplate, sizeof...(I)>{
      ui::DialogTemplate{.id = kProcedurePageTemplates[I], .cx = kPageWidth, .cy = kPageHeight, .caption = u"",
                         .fontFace = u"MS Shell Dlg", .fontPointSize = 9, .style = 0, .exStyle = 0, .controls = {}}...};
}
constexpr auto kBlankPages = MakeBlankPages(std::make_index_sequence<kProcedurePageTemplates.size()>());

template <size_t... I>
constexpr auto AllTemplates(std::index_sequence<I...>) {
  return std::array<const ui::DialogTemplate*, 2 + sizeof...(I)>{&kAbout, &kMainPage, &kBlankPages[I]...};
}
constexpr auto kTemplates = AllTemplates(std::make_index_sequence<kBlankPages.size()>());

}  // namespace

std::span<const ui::DialogTemplate* const> MaintenanceTemplates() { return kTemplates; }
