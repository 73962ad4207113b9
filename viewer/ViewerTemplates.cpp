// The viewer library's dialog templates: the About box (101), the main dialog (102), the
// details dialog (104) and the printer selection (103).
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

// The id for a control that needs none of its own, here the About box's icon. Being shared, it
// cannot be used to look up one particular control.
constexpr int kStatic = -1;

// The fields are id, kind, style, text, x, y, width, height and, for pictures and icons, the
// resource to show. The version text is joined to the literal before it by the compiler, so
// DUVIDU_VIEWER_VERSION must be a string literal. The version field is 32 units high from 48,
// which leaves room for several lines and ends exactly where the OK button starts at 80.
constexpr std::array kAboutControls = {
    ControlTemplate{kAboutBanner, ControlKind::Picture, 0, u"", 0, 0, 187, 24, kAboutBannerBitmap},
    ControlTemplate{kStatic, ControlKind::Icon, 0, u"", 12, 32, 20, 20, kProgramIcon},
    ControlTemplate{kAboutProgramName, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Vok pro File Viewer", 40, 32,
                    140, 10},
    ControlTemplate{kAboutVersion, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Version " DUVIDU_VIEWER_VERSION, 40,
                    48, 140, 32},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 70, 80, 50, 14},
};

// The width of 187 equals that of the banner picture, which starts at 0 and so spans the whole
// box; change the two together.
constexpr ui::DialogTemplate kAbout{
    .id = kAboutTemplate,
    .cx = 187,
    .cy = 103,
    .caption = u"About Vok pro File Viewer",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

// The list leaves a margin of 8 on both sides: 8 + 208 = 216 in a dialog 224 wide. The Close
// button uses IDCANCEL, so it ends the dialog the same way as a cancel.
constexpr std::array kDetailControls = {
    ControlTemplate{kDetailList, ControlKind::ListView, WS_TABSTOP | WS_BORDER, u"", 8, 8, 208, 192},
    ControlTemplate{IDCANCEL, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Close", 8, 208, 62, 16},
};

// WS_THICKFRAME lets the user resize this dialog, so the positions above hold only for its opening
// size.
constexpr ui::DialogTemplate kDetail{
    .id = kDetailTemplate,
    .cx = 224,
    .cy = 230,
    .caption = u"Details",
    .style = WS_SYSMENU | WS_THICKFRAME,
    .controls = kDetailControls,
};

// The main dialog: the job information in a column on the left (its rows are placed again when a
// file loads), the preview area right of the hidden anchor line, the layer block below it.
constexpr uint32_t kLabel = SS_LEFT | SS_NOPREFIX;
// SS_NOPREFIX matters most for values: without it, an ampersand in a job name or comment would
// vanish and underline the next character.
constexpr uint32_t kValue = SS_LEFT | SS_NOPREFIX;

// A label covers 8 to 128 across, which stops 2 units short of the value column at 130.
constexpr ControlTemplate Label(int id, int y) { return {id, ControlKind::Static, kLabel, u"", 8, y, 120, 8}; }
// A value is 12 units high where its label is 8. With rows 12 apart, the value at 80 ends at 92,
// just where the next row begins.
constexpr ControlTemplate Value(int id, int y) { return {id, ControlKind::Static, kValue, u"", 130, y, 90, 12}; }
// A separator is a static control with an etched top edge, hence the height of 1; it carries no
// text.
constexpr ControlTemplate Line(int id, int y) {
  return {id, ControlKind::Static, SS_ETCHEDHORZ, u"", 5, y, 200, 1};
}

// Several rows share a position on purpose of layout only at run time: 92, 104, 116, 128 and 140
// each hold two or three pairs, for instance print time, unused and multi-pass at 128. Whoever
// shows these rows has to hide or move the others. The order of entries counts too: WS_GROUP on
// the C button opens the radio group, and M, Y and K must follow it directly so that choosing one
// clears the rest. The height of 100 for the layer list includes its dropped-down part.
constexpr std::array kMainControls = {
    ControlTemplate{kViewAnchor, ControlKind::Static, SS_ETCHEDHORZ, u"", 5, 22, 200, 1},
    Label(kJobNameLabel, 8), Value(kJobNameValue, 8),
    Label(kDateLabel, 26), Value(kDateValue, 26),
    Label(kCommentLabel, 34), Value(kCommentValue, 34),
    Line(kSeparator1, 42),
    Label(kPlatenLabel, 46), Value(kPlatenValue, 46),
    Label(kMethodLabel, 64), Value(kMethodValue, 64),
    Line(kSeparator2, 56),
    Label(kInkLabel, 80), Value(kInkValue, 80),
    Label(kWhiteVersionLabel, 92), Value(kWhiteVersionValue, 92),
    Label(kHighlightLabel, 104), Value(kHighlightValue, 104),
    Label(kMaskLabel, 116), Value(kMaskValue, 116),
    Label(kPrintTimeLabel, 128), Value(kPrintTimeValue, 128),
    Label(kWhitenessLabel, 140), Value(kWhitenessValue, 140),
    Label(kInkVolumeLabel, 92), Value(kInkVolumeValue, 92),
    Label(kDoublePrintingLabel, 104), Value(kDoublePrintingValue, 104),
    Label(kBackgroundBlackLabel, 116), Value(kBackgroundBlackValue, 116),
    Label(kUnusedLabel, 128), Value(kUnusedValue, 128),
    Label(kMultiPassLabel, 128), Value(kMultiPassValue, 128),
    Label(kQualityLabel, 140), Value(kQualityValue, 140),
    ControlTemplate{kDetailsButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Details...", 8, 148, 54, 16},
    Line(kSeparator3, 168),
    Label(kColorInkLabel, 172), Value(kColorInkValue, 172),
    Label(kWhiteInkLabel, 182), Value(kWhiteInkValue, 182),
    Label(kPrintLabel, 192), Value(kPrintValue, 192),
    Line(kSeparator4, 201),
    ControlTemplate{kSendButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Send to Printer", 8, 208, 120, 16},
    ControlTemplate{kBrowseButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Browse...", 8, 228, 54, 16},
    ControlTemplate{IDCANCEL, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Close", 70, 228, 53, 16},
    ControlTemplate{kRadioC, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP, u"C", 400, 240, 14, 10},
    ControlTemplate{kRadioM, ControlKind::Button, BS_AUTORADIOBUTTON, u"M", 414, 240, 14, 10},
    ControlTemplate{kRadioY, ControlKind::Button, BS_AUTORADIOBUTTON, u"Y", 400, 250, 14, 10},
    ControlTemplate{kRadioK, ControlKind::Button, BS_AUTORADIOBUTTON, u"K", 414, 250, 14, 10},
    ControlTemplate{kHorizontalBar, ControlKind::ScrollBar, SBS_HORZ, u"", 230, 160, 150, 10},
    ControlTemplate{kVerticalBar, ControlKind::ScrollBar, SBS_VERT, u"", 390, 22, 10, 130},
    ControlTemplate{kRulerTop, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"", 210, 22, 15, 8},
    ControlTemplate{kRulerMiddle, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"0", 210, 80, 15, 8},
    ControlTemplate{kRulerBottom, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"", 210, 140, 15, 8},
    ControlTemplate{kRulerRight, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"", 370, 10, 15, 8},
    ControlTemplate{kRulerCentre, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"0", 300, 10, 15, 8},
    ControlTemplate{kRulerLeft, ControlKind::Static, SS_CENTER | SS_NOPREFIX, u"", 230, 10, 15, 8},
    ControlTemplate{kZoomSlider, ControlKind::Trackbar, TBS_AUTOTICKS | TBS_BOTH | TBS_FIXEDLENGTH | WS_TABSTOP, u"",
                    250, 172, 104, 21},
    ControlTemplate{kZoomMinLabel, ControlKind::Static, SS_RIGHT | SS_NOPREFIX, u"", 232, 178, 15, 8},
    ControlTemplate{kZoomMaxLabel, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 356, 178, 15, 8},
    ControlTemplate{kLayerLabel, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Present Layer", 200, 198, 64, 8},
    ControlTemplate{kLayerList, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 264, 196, 60, 100},
    ControlTemplate{kWhiteDataCheck, ControlKind::Button, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, u"White Data",
                    328, 193, 70, 19},
    ControlTemplate{kBackgroundLabel, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"Background Color", 200, 219, 64,
                    8},
    ControlTemplate{kBackgroundSwatch, ControlKind::Static, SS_GRAYFRAME, u"", 264, 216, 60, 14},
    ControlTemplate{kChangeButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Change...", 328, 216, 48, 14},
};

// WS_EX_ACCEPTFILES lets files be dropped on the window, and WS_EX_APPWINDOW gives it a taskbar
// button even when it has an owner. The size leaves room for the lowest and rightmost controls,
// the radio buttons, which end at 428 across and 260 down.
constexpr ui::DialogTemplate kMain{
    .id = kMainTemplate,
    .cx = 434,
    .cy = 263,
    .caption = u"Quorvel Vok pro File Viewer",
    .style = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME,
    .exStyle = WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
    .controls = kMainControls,
};

// The printer selection: the matching printers in a list, OK takes the selected one.
constexpr std::array kPrinterControls = {
    ControlTemplate{kPrinterList, ControlKind::ListBox, WS_BORDER | WS_TABSTOP, u"", 7, 7, 219, 69},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 96, 88, 50, 14},
};

// There is no Cancel button, so the system menu's close command is the visible way out.
// SelectPrinter treats every result other than IDOK as cancelled.
constexpr ui::DialogTemplate kPrinter{
    .id = kPrinterTemplate,
    .cx = 233,
    .cy = 111,
    .caption = u"Select Printer",
    .style = WS_SYSMENU,
    .controls = kPrinterControls,
};

// Each template carries its own id, so the order here need not follow the numbers. The count must
// match the entries: with a larger count the array would end in null pointers, and with a smaller
// one it would not compile. The array stores addresses and is handed out as a span, so it and the
// templates must keep static storage.
constexpr std::array<const ui::DialogTemplate*, 4> kTemplates = {&kAbout, &kMain, &kDetail, &kPrinter};

}  // namespace

// The module's templates (the module's generated source declares this function).
std::span<const ui::DialogTemplate* const> LumviewcoreTemplates() { return kTemplates; }
