// The firmware updater's dialog templates: the About box, the file page, the precautions page and
// the printer, update-list, finish and confirmation pages.
#include <array>
#include <span>

#include "firmware/ResourceIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names
using namespace firmware;

// The six wizard pages share this size. Full-width controls run from x 7 to 310 (7 + 303), which
// leaves 7 units free on both sides, so a control that is moved or widened has to stay inside 317
// by 143.
constexpr int kPageWidth = 317;
constexpr int kPageHeight = 143;
constexpr std::u16string_view kPageCaption = u"Vok pro Firmware Update";

// Control ids need to be unique only within one template: 1005 is the name here and another text
// on five of the pages. SS_NOPREFIX shows an "&" as it stands instead of underlining the next
// letter.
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
    .caption = u"About Vok pro Firmware Update",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr std::array kSelectFileControls = {
    ControlTemplate{kSelectFileText, ControlKind::Static, SS_LEFT, u"", 7, 10, 300, 10},
    ControlTemplate{kPathBox, ControlKind::Edit, WS_TABSTOP | WS_GROUP, u"", 7, 26, 240, 14},
    ControlTemplate{kBrowseButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"", 252, 25, 58, 16},
};

// The three points are indented by 8 units and stand 22 apart (70, 92, 114). Their order comes
// from these positions and not from the ids, since the second point is 1015 and the third 1013.
constexpr std::array kFirstControls = {
    ControlTemplate{kVersionText, ControlKind::Static, SS_LEFT, u"", 7, 6, 303, 10},
    ControlTemplate{kWarningText, ControlKind::Static, SS_LEFT, u"", 7, 20, 303, 30},
    ControlTemplate{kCheckPointsText, ControlKind::Static, SS_LEFT, u"", 7, 56, 303, 10},
    ControlTemplate{kFirstPointText, ControlKind::Static, SS_LEFT, u"", 15, 70, 295, 18},
    ControlTemplate{kSecondPointText, ControlKind::Static, SS_LEFT, u"", 15, 92, 295, 18},
    ControlTemplate{kThirdPointText, ControlKind::Static, SS_LEFT, u"", 15, 114, 295, 18},
};

// With CBS_SORT an entry's index is not the order in which it was added, so a selection has to be
// remembered by name. The list's height of 80 counts its opened part, as in Windows templates, so
// it may overlap the texts at y 50 and 76.
constexpr std::array kSelectPrinterControls = {
    ControlTemplate{kSelectPrinterText, ControlKind::Static, SS_LEFT, u"", 7, 10, 303, 10},
    ControlTemplate{kPrinterList, ControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_GROUP, u"",
                    15, 26, 200, 80},
    ControlTemplate{kReSearchButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"", 222, 25, 80, 16},
    ControlTemplate{kNotListedText, ControlKind::Static, SS_LEFT, u"", 7, 50, 303, 20},
    ControlTemplate{kPressNextText, ControlKind::Static, SS_LEFT, u"", 7, 76, 303, 10},
};

// Both columns start at y 16 with the same height, so that line n of the names stands beside line
// n of the versions. A name has 143 units before it reaches the versions at x 150.
constexpr std::array kOneTimeControls = {
    ControlTemplate{kClickNextText, ControlKind::Static, SS_LEFT, u"", 7, 4, 303, 10},
    ControlTemplate{kPartNamesColumn, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 7, 16, 303, 72},
    ControlTemplate{kPartVersionsColumn, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 150, 16, 160, 72},
    ControlTemplate{kTurnOffOnText, ControlKind::Static, SS_LEFT, u"", 7, 90, 303, 10},
    ControlTemplate{kNoteText, ControlKind::Static, SS_LEFT, u"", 7, 102, 303, 40},
};

// BS_AUTOCHECKBOX flips its own mark on a click, so a handler reads the state and must not toggle
// it again.
constexpr std::array kConfirmControls = {
    ControlTemplate{kUpdatingText, ControlKind::Static, SS_LEFT, u"", 7, 2, 303, 9},
    ControlTemplate{kDoNotPressText, ControlKind::Static, SS_LEFT, u"", 7, 12, 303, 12},
    ControlTemplate{kFinishedWhenText, ControlKind::Static, SS_LEFT, u"", 7, 25, 303, 82},
    ControlTemplate{kRestartedText, ControlKind::Static, SS_LEFT, u"", 7, 108, 303, 18},
    ControlTemplate{kConfirmBox, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"", 7, 128, 60, 12},
};

constexpr std::array kFinishControls = {
    ControlTemplate{kFinishText, ControlKind::Static, SS_LEFT, u"", 7, 10, 303, 120},
};

// The result holds only a span, so the controls must outlive it: the arrays at namespace scope do,
// a local array would not.
constexpr ui::DialogTemplate Page(int id, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = kPageWidth, .cy = kPageHeight, .caption = kPageCaption,
                            .fontFace = u"MS Shell Dlg", .fontPointSize = 9, .style = 0, .exStyle = 0,
                            .controls = controls};
}

constexpr ui::DialogTemplate kSelectFile = Page(kSelectFileTemplate, kSelectFileControls);
constexpr ui::DialogTemplate kFirst = Page(kFirstTemplate, kFirstControls);
constexpr ui::DialogTemplate kSelectPrinter = Page(kSelectPrinterTemplate, kSelectPrinterControls);
constexpr ui::DialogTemplate kOneTime = Page(kOneTimeTemplate, kOneTimeControls);
constexpr ui::DialogTemplate kFinish = Page(kFinishTemplate, kFinishControls);
constexpr ui::DialogTemplate kConfirm = Page(kConfirmTemplate, kConfirmControls);

// The size is written out: a further template needs a larger number here, and a number raised
// without its entry leaves a null pointer at the end.
constexpr std::array<const ui::DialogTemplate*, 7> kTemplates = {
    &kAbout, &kSelectFile, &kFirst, &kSelectPrinter, &kOneTime, &kFinish, &kConfirm,
};

}  // namespace

std::span<const ui::DialogTemplate* const> FirmwareTemplates() { return kTemplates; }
