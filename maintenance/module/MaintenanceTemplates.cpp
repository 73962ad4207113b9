// The maintenance program's dialog templates: the About box, the main page, the pages of the IP
// address, log, clock, circulation-schedule, platen-feeding and head-replacement procedures with the
// platen feeding's example dialogs, and a blank page for each page of the
// sheet that a procedure of its own fills in later.
#include <array>
#include <span>
#include <utility>

#include "FiringAlignmentTemplates.h"
#include "maintenance/PageTable.h"
#include "maintenance/ResourceIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names
using namespace maintenance;

// Assembles every dialog template of the module into one constant table of pointers, which
// MaintenanceTemplates hands out. Control arrays come first, then arrays of templates that view
// them, and last the code that works out which listed pages still lack a design and makes blank
// ones for them. All of it is computed at compile time and has static storage, which the views and
// pointers rely on. The order of definitions matters: HasProcedureTemplate must follow the arrays
// it searches, and the blank pages must follow HasProcedureTemplate.
constexpr int kPageWidth = 330;
constexpr int kPageHeight = 212;

// The banner is as wide as the box (220). SS_NOPREFIX makes an ampersand in the name or notice
// show as such instead of marking an access key.
constexpr std::array kAboutControls = {
    ControlTemplate{kAboutPicture, ControlKind::Picture, 0, u"", 0, 0, 220, 28, kAboutBanner},
    ControlTemplate{-1, ControlKind::Icon, 0, u"", 10, 36, 20, 20, kProgramIcon},
    ControlTemplate{kAboutName, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 36, 170, 10},
    ControlTemplate{kAboutNotice, ControlKind::Static, SS_LEFT | SS_NOPREFIX, u"", 40, 50, 170, 20},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"OK", 160, 74, 50, 14},
};

// The title is fixed in the template, while the name and notice controls start empty.
constexpr ui::DialogTemplate kAbout{
    .id = kAboutTemplate,
    .cx = 220,
    .cy = 94,
    .caption = u"About lumcare",
    .style = WS_SYSMENU,
    .controls = kAboutControls,
};

constexpr int kMenuTop = 62;
// Controls in the menu are 17 high, so a row of 18 leaves one unit between neighbours.
constexpr int kMenuRow = 18;
// The last row, MenuY(7), is 62 + 7 * 18 = 188 and ends at 205, inside the page height of 212. A
// ninth row would start at 206 and run over the edge.
constexpr int MenuY(int row) { return kMenuTop + row * kMenuRow; }

// WS_GROUP splits the radios into two independent choices, the pair of models and the eight menu
// entries. The menu's radios are listed in one run before their texts, so the group stays together
// and the arrow keys move through it in row order. CBS_SORT sorts the printer list, so an entry's
// index need not match the order in which printers were added.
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

// Sets the same fields as PageTemplate does, but stands outside the page arrays; AllTemplates adds
// it by name. HasProcedureTemplate therefore does not know its id.
constexpr ui::DialogTemplate kMainPage{
    .id = kMainPageTemplate,
    .cx = kPageWidth,
    .cy = kPageHeight,
    .caption = u"",
    .controls = kMainControls,
};

// Controls of a page: a step heading, a title and the page's own controls below.
constexpr ControlTemplate StaticText(int id, int x, int y, int cx, int cy) {
  // The caption is empty, so a label stays blank until the program sets its text by id.
  return ControlTemplate{id, ControlKind::Static, SS_LEFT, u"", x, y, cx, cy};
}
// `style` is added to the automatic radio style: WS_GROUP | WS_TABSTOP for the first radio of a
// group, 0 for those that follow it.
constexpr ControlTemplate RadioButton(int id, uint32_t style, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Button, BS_AUTORADIOBUTTON | style, u"", x, y, cx, cy};
}
// Keeps a view of the controls, not a copy, so the array must outlive the template; the
// namespace-scope constants here do. Fields not named, such as font and style, take the defaults
// of DialogTemplate.
constexpr ui::DialogTemplate PageTemplate(int id, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = kPageWidth, .cy = kPageHeight, .caption = u"", .controls = controls};
}

// IP address: the method, the address, the host name, done.
constexpr std::array kIpMethodControls = {
    StaticText(kIpMethodStep, 7, 7, 60, 10),
    StaticText(kIpMethodTitle, 7, 22, 316, 10),
    RadioButton(kIpManualRadio, WS_GROUP | WS_TABSTOP, 20, 44, 160, 12),
    RadioButton(kIpAutomaticRadio, 0, 20, 62, 160, 12),
};
// Tab order follows the array: address, mask, gateway. The fields are 20 apart, each 2 units above
// its label's position so that the texts line up.
constexpr std::array kIpSettingsControls = {
    StaticText(kIpSettingsStep, 7, 7, 60, 10),
    StaticText(kIpSettingsTitle, 7, 22, 316, 10),
    StaticText(kIpSettingsText, 7, 36, 316, 18),
    StaticText(kIpSettingsAddressLabel, 20, 66, 90, 10),
    ControlTemplate{kIpAddressField, ControlKind::IpAddress, WS_TABSTOP | WS_GROUP, u"", 120, 64, 100, 13},
    StaticText(kIpMaskLabel, 20, 86, 90, 10),
    ControlTemplate{kIpMaskField, ControlKind::IpAddress, WS_TABSTOP, u"", 120, 84, 100, 13},
    StaticText(kIpGatewayLabel, 20, 106, 90, 10),
    ControlTemplate{kIpGatewayField, ControlKind::IpAddress, WS_TABSTOP, u"", 120, 104, 100, 13},
};
// The edit field is the only control here that takes the focus; the others are labels.
constexpr std::array kIpHostControls = {
    StaticText(kIpHostStep, 7, 7, 60, 10),
    StaticText(kIpHostTitle, 7, 22, 316, 10),
    StaticText(kIpHostText, 7, 36, 316, 18),
    StaticText(kIpHostLabel, 20, 66, 70, 10),
    ControlTemplate{kIpHostEdit, ControlKind::Edit, WS_TABSTOP | WS_GROUP, u"", 95, 64, 150, 13},
    StaticText(kIpHostNote, 7, 90, 316, 18),
};
constexpr std::array kIpDoneControls = {
    StaticText(kIpDoneStep, 7, 7, 60, 10),
    StaticText(kIpDoneTitle, 7, 22, 316, 10),
    StaticText(kIpDoneText, 7, 40, 316, 18),
};

// Log: the folder, then the transfer.
constexpr std::array kLogFolderControls = {
    StaticText(kLogFolderStep, 7, 7, 60, 10),
    StaticText(kLogFolderTitle, 7, 22, 316, 10),
    StaticText(kLogFolderText, 7, 36, 316, 40),
    ControlTemplate{kLogFolderEdit, ControlKind::Edit, WS_TABSTOP | WS_GROUP, u"", 7, 84, 250, 13},
    ControlTemplate{kLogBrowseButton, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"", 263, 83, 60, 14},
};
// The status text is 80 high, enough for several lines, and ends at 116, above the progress bar at
// 124.
constexpr std::array kLogTransferControls = {
    StaticText(kLogTransferStep, 7, 7, 60, 10),
    StaticText(kLogTransferTitle, 7, 22, 316, 10),
    StaticText(kLogStatus, 7, 36, 316, 80),
    ControlTemplate{kLogProgress, ControlKind::ProgressBar, 0, u"", 7, 124, 316, 12},
};

// The printer's clock.
constexpr std::array kClockControls = {
    StaticText(kClockStep, 7, 7, 60, 10),
    StaticText(kClockTitle, 7, 22, 316, 10),
    StaticText(kClockNowLabel, 20, 44, 80, 10),
    StaticText(kClockNow, 105, 44, 60, 10),
    StaticText(kClockSetText, 20, 62, 300, 10),
    StaticText(kClockWarning, 7, 150, 316, 40),
};

// The circulation schedule: set or cancel, then the eight times.
constexpr std::array kSchedule1Controls = {
    StaticText(kSchedule1Step, 7, 7, 60, 10),
    StaticText(kSchedule1Title, 7, 22, 316, 10),
    RadioButton(kScheduleSetRadio, WS_GROUP | WS_TABSTOP, 20, 40, 210, 12),
    RadioButton(kScheduleCancelRadio, 0, 20, 56, 210, 12),
    StaticText(kSchedule1Rules, 7, 80, 316, 60),
};

// Shared by the edit fields and their radios, so both columns move together when this changes.
constexpr int kEntryTop = 66;
// The fields are 12 high, which leaves 2 units between rows. The eighth starts at 66 + 7 * 14 =
// 164 and ends at 176.
constexpr int kEntryRow = 14;
// Ids run on from kScheduleFirstEntry, so field i is reached by adding i; the seven ids after the
// first must stay free for this. Field 0 carries WS_GROUP, which also ends the group of radios
// listed before it.
constexpr ControlTemplate Entry(int i) {
  return ControlTemplate{kScheduleFirstEntry + i, ControlKind::Edit, WS_TABSTOP | (i == 0 ? WS_GROUP : 0u), u"",
                         40, kEntryTop + i * kEntryRow, 40, 12};
}
// The radio is 10 high and starts one unit lower than its 12 high field, which centres it: row 0
// spans 67 to 77 beside a field from 66 to 78. It ends at 38, just left of the field at 40. Ids
// run on from kScheduleFirstRadio in the same way as those of the fields.
constexpr ControlTemplate EntryRadio(int i) {
  return RadioButton(kScheduleFirstRadio + i, i == 0 ? WS_GROUP | WS_TABSTOP : 0u, 10, kEntryTop + 1 + i * kEntryRow, 28, 10);
}
// All radios come before all fields on purpose. Listed in pairs, field 0 with its WS_GROUP would
// follow radio 0 at once and cut it off from the other seven, so two radios could be on together.
constexpr std::array kSchedule2Controls = {
    StaticText(kSchedule2Step, 7, 7, 60, 10),
    StaticText(kSchedule2Title, 7, 20, 316, 10),
    StaticText(kScheduleNowLabel, 7, 36, 70, 10),
    StaticText(kScheduleNow, 80, 36, 40, 10),
    StaticText(kScheduleEntriesLabel, 7, 52, 200, 10),
    EntryRadio(0), EntryRadio(1), EntryRadio(2), EntryRadio(3),
    EntryRadio(4), EntryRadio(5), EntryRadio(6), EntryRadio(7),
    Entry(0), Entry(1), Entry(2), Entry(3), Entry(4), Entry(5), Entry(6), Entry(7),
    StaticText(kScheduleRules, 100, 66, 223, 80),
    StaticText(kScheduleWarning, 100, 150, 223, 40),
};

// Platen feeding: the pre-check, the pages of instructions with their picture on the right, the
// pattern-number and belt-pitch lists, and the print-example dialogs.
constexpr ControlTemplate PushButton(int id, int x, int y, int cx, int cy) {
  // Has no WS_GROUP, so a button placed after radios does not start a new group.
  return ControlTemplate{id, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"", x, y, cx, cy};
}
// The height of 150 is that of the opened list; the closed field takes only one line.
constexpr ControlTemplate DropList(int id, int x, int y, int cx) {
  return ControlTemplate{id, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", x, y, cx, 150};
}
// Every instruction page uses the same id, so code can set the image without knowing which page it
// is on. No bitmap is named here. The picture spans 200 to 323, right of the texts that end at
// 195.
constexpr ControlTemplate PagePicture() {
  return ControlTemplate{kImpactPicture, ControlKind::Picture, SS_BITMAP, u"", 200, 36, 123, 100};
}
// `index` must differ within one dialog, as it makes the id; the bitmap may repeat. Unlike
// PagePicture, the image is fixed in the template.
constexpr ControlTemplate ExamPicture(int index, int x, int y, int bitmap) {
  return ControlTemplate{kExamFirstPicture + index, ControlKind::Picture, SS_BITMAP, u"", x, y, 120, 72, bitmap};
}
// For fixed captions that no code changes: the id is -1, so such a label cannot be looked up.
constexpr ControlTemplate Label(std::u16string_view text, int x, int y, int cx) {
  return ControlTemplate{-1, ControlKind::Static, SS_LEFT, text, x, y, cx, 10};
}

// The box is 20 high with BS_MULTILINE, so a long caption can wrap instead of being cut off.
constexpr std::array kPreCheckControls = {
    StaticText(kPreCheckStep, 7, 7, 60, 10),
    StaticText(kPreCheckTitle, 7, 22, 316, 10),
    StaticText(kPreCheckText, 7, 38, 316, 64),
    ControlTemplate{kPreCheckBox, ControlKind::Button, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP | WS_GROUP, u"",
                    20, 110, 296, 20},
};
// The last text may use the full width of 316 because it starts at 178, below the picture's lower
// edge at 136.
constexpr std::array kImpact1Controls = {
    StaticText(kImpact1Step, 7, 7, 60, 10),     StaticText(kImpact1Title, 7, 22, 316, 10),
    StaticText(kImpact1Text, 7, 36, 188, 64),   StaticText(kImpact1Click, 7, 104, 188, 18),
    StaticText(kImpact1Note, 7, 126, 188, 48),  StaticText(kImpact1AutoErase, 7, 178, 316, 18),
    PagePicture(),
};
constexpr std::array kImpact2Controls = {
    StaticText(kImpact1Step, 7, 7, 60, 10),   StaticText(kImpact2Title, 7, 22, 316, 10),
    StaticText(kImpact2Text, 7, 36, 188, 64), StaticText(kImpact2Click, 7, 106, 188, 12),
    PagePicture(),
};
// Same layout as kImpact7Controls and kImpact10Controls; a change to one position should be made
// in all of them to keep the pages alike.
constexpr std::array kImpact4Controls = {
    StaticText(kImpact4Step, 7, 7, 60, 10),   StaticText(kImpact4Title, 7, 22, 316, 10),
    StaticText(kImpact4Text, 7, 36, 188, 64), StaticText(kImpact4Click, 7, 106, 188, 12),
    PagePicture(),
};
// The positions match those of kImpact1Controls, so the two pages with a note and an erase line
// look the same.
constexpr std::array kImpact6Controls = {
    StaticText(kImpact6Step, 7, 7, 60, 10),     StaticText(kImpact6Title, 7, 22, 316, 10),
    StaticText(kImpact6Text, 7, 36, 188, 64),   StaticText(kImpact6Click, 7, 104, 188, 18),
    StaticText(kImpact6Note, 7, 126, 188, 48),  StaticText(kImpact6AutoErase, 7, 178, 316, 18),
    PagePicture(),
};
constexpr std::array kImpact7Controls = {
    StaticText(kImpact7Step, 7, 7, 60, 10),   StaticText(kImpact7Title, 7, 22, 316, 10),
    StaticText(kImpact7Text, 7, 36, 188, 64), StaticText(kImpact7Click, 7, 106, 188, 12),
    PagePicture(),
};
// Laid out like kImpact6Controls, but without the line at the bottom.
constexpr std::array kImpact9Controls = {
    StaticText(kImpact9Step, 7, 7, 60, 10),   StaticText(kImpact9Title, 7, 22, 316, 10),
    StaticText(kImpact9Text, 7, 36, 188, 64), StaticText(kImpact9Click, 7, 104, 188, 18),
    StaticText(kImpact9Note, 7, 126, 188, 48), PagePicture(),
};
constexpr std::array kImpact10Controls = {
    StaticText(kImpact10Step, 7, 7, 60, 10),   StaticText(kImpact10Title, 7, 22, 316, 10),
    StaticText(kImpact10Text, 7, 36, 188, 64), StaticText(kImpact10Click, 7, 106, 188, 12),
    PagePicture(),
};
// FWD and RVS are written out here rather than made by Label, because these two labels have ids of
// their own.
constexpr std::array kImpact3Controls = {
    StaticText(kImpact3Step, 7, 7, 60, 10),
    StaticText(kImpact3Title, 7, 22, 316, 10),
    StaticText(kImpact3Text, 7, 36, 316, 18),
    ControlTemplate{kImpact3FwdLabel, ControlKind::Static, SS_LEFT, u"FWD", 30, 66, 30, 10},
    DropList(kImpact3Fwd, 62, 64, 50),
    ControlTemplate{kImpact3RvsLabel, ControlKind::Static, SS_LEFT, u"RVS", 30, 86, 30, 10},
    DropList(kImpact3Rvs, 62, 84, 50),
    PushButton(kImpactExampleButton, 190, 64, 120, 14),
    StaticText(kImpact3Click, 7, 116, 316, 10),
};
// kImpact5Click (from 20, 76) and kImpactReadjustButton (from 20, 74) occupy the same place. Shown
// together they would overlap, so code that drives this page must keep one of them hidden.
constexpr std::array kImpact5Controls = {
    StaticText(kImpact5Step, 7, 7, 60, 10),
    StaticText(kImpact5Title, 7, 22, 316, 10),
    StaticText(kImpact5Question, 7, 36, 316, 12),
    RadioButton(kImpactYesRadio, WS_GROUP | WS_TABSTOP, 20, 54, 32, 12),
    RadioButton(kImpactNoRadio, 0, 70, 54, 32, 12),
    PushButton(kImpactExampleButton, 190, 53, 120, 14),
    StaticText(kImpact5Click, 20, 76, 296, 10),
    PushButton(kImpactReadjustButton, 20, 74, 80, 14),
    StaticText(kImpact5Hint, 7, 94, 316, 20),
    StaticText(kImpact5Restart, 7, 132, 316, 10),
    PushButton(kImpactReturnButton, 20, 148, 100, 14),
};
// The labels take four consecutive ids from kPitch1Label, while each list has a named id.
// Inserting another id among the label's three successors would make two controls share one.
constexpr std::array kImpact8Controls = {
    StaticText(kImpact8Step, 7, 7, 60, 10),
    StaticText(kImpact8Title, 7, 22, 316, 10),
    StaticText(kImpact8Text, 7, 36, 316, 18),
    StaticText(kPitch1Label, 30, 64, 22, 10),     DropList(kPitch1List, 55, 62, 50),
    StaticText(kPitch1Label + 1, 30, 82, 22, 10), DropList(kPitch2List, 55, 80, 50),
    StaticText(kPitch1Label + 2, 30, 100, 22, 10), DropList(kPitch3List, 55, 98, 50),
    StaticText(kPitch1Label + 3, 30, 118, 22, 10), DropList(kPitch4List, 55, 116, 50),
    PushButton(kImpactExampleButton, 190, 62, 120, 14),
};
// The second set of four lists, at the same positions as in kImpact8Controls; its label ids run on
// from kPitch5Label.
constexpr std::array kImpact11Controls = {
    StaticText(kImpact11Step, 7, 7, 60, 10),
    StaticText(kImpact11Title, 7, 22, 316, 10),
    StaticText(kImpact11Text, 7, 36, 316, 18),
    StaticText(kPitch5Label, 30, 64, 22, 10),     DropList(kPitch5List, 55, 62, 50),
    StaticText(kPitch5Label + 1, 30, 82, 22, 10), DropList(kPitch6List, 55, 80, 50),
    StaticText(kPitch5Label + 2, 30, 100, 22, 10), DropList(kPitch7List, 55, 98, 50),
    StaticText(kPitch5Label + 3, 30, 118, 22, 10), DropList(kPitch8List, 55, 116, 50),
    PushButton(kImpactExampleButton, 190, 62, 120, 14),
};

// The caption is fixed in the template, unlike that of PushButton. IDOK with the default style
// lets Enter close the box.
constexpr ControlTemplate CloseButton(int x, int y) {
  return ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, u"Close", x, y, 50, 14};
}
// Two pictures of 120 fit side by side: 38 to 158 and 195 to 315, which leaves 7 units to the
// right edge at 322. The button at 136 is centred, since 136 + 50 + 136 = 322.
constexpr std::array kExam1Controls = {
    StaticText(kExam1Text, 7, 7, 300, 10),
    Label(u"FWD:", 7, 24, 30),  ExamPicture(0, 38, 24, kExampleFwdBitmap),
    Label(u"RVS:", 164, 24, 30), ExamPicture(1, 195, 24, kExampleRvsBitmap),
    CloseButton(136, 104),
};
// Pictures 0 and 1 show the good print, 2 and 3 the bad one. The lower pair ends at 137 + 72 =
// 209, just above the button at 216.
constexpr std::array kExam2Controls = {
    StaticText(kExam2Good, 7, 7, 150, 10),
    StaticText(kExam2GoodText, 7, 19, 308, 10),
    Label(u"FWD:", 7, 32, 30),   ExamPicture(0, 38, 32, kGoodFwdBitmap),
    Label(u"RVS:", 164, 32, 30), ExamPicture(1, 195, 32, kGoodRvsBitmap),
    StaticText(kExam2Bad, 7, 112, 150, 10),
    StaticText(kExam2BadText, 7, 124, 308, 10),
    Label(u"FWD:", 7, 137, 30),   ExamPicture(2, 38, 137, kBadFwdBitmap),
    Label(u"RVS:", 164, 137, 30), ExamPicture(3, 195, 137, kBadRvsBitmap),
    CloseButton(136, 216),
};
// Shows the forward example of kExam1Controls alone. The button is centred under the picture: 133
// + 25 and 98 + 60 are both 158.
constexpr std::array kExam3Controls = {
    StaticText(kExam3Text, 7, 7, 300, 10),
    ExamPicture(0, 98, 24, kExampleFwdBitmap),
    CloseButton(133, 104),
};
// Differs from kExam3Controls only in its text id and in showing the reverse example.
constexpr std::array kExam4Controls = {
    StaticText(kExam4Text, 7, 7, 300, 10),
    ExamPicture(0, 98, 24, kExampleRvsBitmap),
    CloseButton(133, 104),
};
// The width is fixed at 322 because the control positions above are worked out for it. Only the
// height varies: 124 for one row of pictures, 236 for two, each leaving 6 units under the button.
constexpr ui::DialogTemplate ExamTemplate(int id, int cy, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = 322, .cy = cy, .caption = u"Print example", .style = WS_SYSMENU,
                            .controls = controls};
}
// Kept apart from the page arrays, so HasProcedureTemplate does not search these dialogs; they
// reach the final table through a pack of their own.
constexpr std::array kExamTemplates = {
    ExamTemplate(kImpactExam1Template, 124, kExam1Controls),
    ExamTemplate(kImpactExam2Template, 236, kExam2Controls),
    ExamTemplate(kImpactExam3Template, 124, kExam3Controls),
    ExamTemplate(kImpactExam4Template, 124, kExam4Controls),
};

// Head replacement: the replaced head, its serial number and V-rating, the two lists.
constexpr std::array kVRating1Controls = {
    StaticText(kVRating1Step, 7, 7, 60, 10),
    StaticText(kVRating1Title, 7, 22, 316, 10),
    StaticText(kVRating1Text, 7, 38, 316, 10),
    RadioButton(kVRatingColourRadio, WS_GROUP | WS_TABSTOP, 20, 56, 64, 12),
    RadioButton(kVRatingWhiteRadio, 0, 20, 74, 64, 12),
    StaticText(kVRatingColourState, 100, 58, 80, 10),
    StaticText(kVRatingWhiteState, 100, 76, 80, 10),
};
// The serial number and the V-rating list are the only controls that take the focus, in that
// order.
constexpr std::array kVRating2Controls = {
    StaticText(kVRating2Step, 7, 7, 60, 10),
    StaticText(kVRating2Title, 7, 22, 316, 10),
    StaticText(kVRating2Text, 7, 36, 316, 42),
    StaticText(kHeadLabel, 20, 88, 80, 10),
    StaticText(kHeadName, 105, 88, 120, 10),
    StaticText(kSerialLabel, 20, 106, 80, 10),
    ControlTemplate{kSerialEdit, ControlKind::Edit, WS_TABSTOP | WS_GROUP, u"", 105, 104, 80, 13},
    StaticText(kVRatingLabel, 20, 124, 80, 10),
    DropList(kVRatingList, 105, 122, 50),
};
// Each row holds a label, a list and a note; the note starts at 165, 10 units after the list ends.
constexpr std::array kNewVRating1Controls = {
    StaticText(kNewVRatingStep, 7, 7, 60, 10),
    StaticText(kNewVRatingColourLabel, 20, 40, 80, 10),
    DropList(kNewVRatingColourList, 105, 38, 50),
    StaticText(kNewVRatingColourNote, 165, 40, 100, 10),
    StaticText(kNewVRatingWhiteLabel, 20, 60, 80, 10),
    DropList(kNewVRatingWhiteList, 105, 58, 50),
    StaticText(kNewVRatingWhiteNote, 165, 60, 100, 10),
};

// An entry here is what makes a page count as designed. A control array without one compiles, but
// its page stays blank if kProcedurePageTemplates lists the id.
constexpr std::array kPlatenAndHeadTemplates = {
    PageTemplate(kImpactPreCheckTemplate, kPreCheckControls), PageTemplate(kImpact1Template, kImpact1Controls),
    PageTemplate(kImpact2Template, kImpact2Controls),         PageTemplate(kImpact3Template, kImpact3Controls),
    PageTemplate(kImpact4Template, kImpact4Controls),         PageTemplate(kImpact5Template, kImpact5Controls),
    PageTemplate(kImpact6Template, kImpact6Controls),         PageTemplate(kImpact7Template, kImpact7Controls),
    PageTemplate(kImpact8Template, kImpact8Controls),         PageTemplate(kImpact9Template, kImpact9Controls),
    PageTemplate(kImpact10Template, kImpact10Controls),       PageTemplate(kImpact11Template, kImpact11Controls),
    PageTemplate(kVRating1Template, kVRating1Controls),       PageTemplate(kVRating2Template, kVRating2Controls),
    PageTemplate(kNewVRating1Template, kNewVRating1Controls),
};

// The pages built from the control arrays near the top. Their order is only the order in the final
// table; HasProcedureTemplate compares ids and does not depend on it.
constexpr std::array kProcedureTemplates = {
    PageTemplate(kIpMethodTemplate, kIpMethodControls),       PageTemplate(kIpSettingsTemplate, kIpSettingsControls),
    PageTemplate(kIpHostTemplate, kIpHostControls),           PageTemplate(kIpDoneTemplate, kIpDoneControls),
    PageTemplate(kLogFolderTemplate, kLogFolderControls),     PageTemplate(kLogTransferTemplate, kLogTransferControls),
    PageTemplate(kClockTemplate, kClockControls),             PageTemplate(kSchedule1Template, kSchedule1Controls),
    PageTemplate(kSchedule2Template, kSchedule2Controls),
};

// True when one of the three page arrays holds a template with this id. It has to be constexpr,
// because its answers fix the size of the blank-page array. A new array of pages needs a loop here
// too, or its pages would get a second, blank template under the same id.
constexpr bool HasProcedureTemplate(int id) {
  for (const ui::DialogTemplate& page : kProcedureTemplates) {
    if (page.id == id) return true;
  }
  // This table also contains the four example boxes of those procedures; they are compared like
  // the pages.
  for (const ui::DialogTemplate& page : firing_alignment_templates::kTemplates) {
    if (page.id == id) return true;
  }
  for (const ui::DialogTemplate& page : kPlatenAndHeadTemplates) {
    if (page.id == id) return true;
  }
  return false;
}

// The pages a later procedure fills: the size of a page, nothing on it yet.
constexpr size_t kBlankCount = [] {
  // Counting is a pass of its own because the size of an array must be known before the array can
  // be filled.
  size_t count = 0;
  for (int id : kProcedurePageTemplates) count += HasProcedureTemplate(id) ? 0 : 1;
  return count;
}();
constexpr auto kBlankIds = [] {
  // Starts with kBlankCount zeros, and the loop below overwrites all of them, since it applies the
  // same test to the same list as the count did. If the two tests differed, ids of 0 would remain
  // or the write would leave the array, which stops the build.
  std::array<int, kBlankCount> ids{};
  size_t next = 0;
  for (int id : kProcedurePageTemplates) {
    // Ids keep the order of kProcedurePageTemplates; `next` moves on only when one is stored.
    if (!HasProcedureTemplate(id)) ids[next++] = id;
  }
  return ids;
}();
template <size_t... I>
constexpr auto MakeBlankPages(std::index_sequence<I...>) {
  // Font and style are spelled out here, while PageTemplate leaves them to the defaults. The size
  // is that of a finished page, so the sheet can show it like the others.
  return std::array<ui::DialogTemplate, sizeof...(I)>{
      ui::DialogTemplate{.id = kBlankIds[I], .cx = kPageWidth, .cy = kPageHeight, .caption = u"",
                         .fontFace = u"MS Shell Dlg", .fontPointSize = 9, .style = 0, .exStyle = 0, .controls = {}}...};
}
// Has to be a named constant and not a temporary, because AllTemplates takes the address of each
// element.
constexpr auto kBlankPages = MakeBlankPages(std::make_index_sequence<kBlankCount>());

template <size_t... I, size_t... J, size_t... K, size_t... L, size_t... M>
constexpr auto AllTemplates(std::index_sequence<I...>, std::index_sequence<J...>, std::index_sequence<K...>,
                            std::index_sequence<L...>, std::index_sequence<M...>) {
  // The 2 stands for kAbout and kMainPage. With 9 procedure, 16 firing and alignment, 15 platen
  // and head and 4 example templates the table has 46 entries plus the blank pages. The size must
  // match the list below: too small does not compile, too large leaves null pointers at the end.
  return std::array<const ui::DialogTemplate*,
                    2 + sizeof...(I) + sizeof...(J) + sizeof...(K) + sizeof...(L) + sizeof...(M)>{
      &kAbout, &kMainPage, &kProcedureTemplates[J]..., &firing_alignment_templates::kTemplates[K]...,
      &kBlankPages[I]..., &kPlatenAndHeadTemplates[L]..., &kExamTemplates[M]...};
}
// Each size must come from the array its pack indexes. Two sizes swapped would either index past
// an array, which fails to compile, or silently leave templates out. A further array needs a new
// pack, its share of the size, its expansion and an argument here.
constexpr auto kTemplates = AllTemplates(std::make_index_sequence<kBlankPages.size()>(),
                                         std::make_index_sequence<kProcedureTemplates.size()>(),
                                         std::make_index_sequence<firing_alignment_templates::kTemplates.size()>(),
                                         std::make_index_sequence<kPlatenAndHeadTemplates.size()>(),
                                         std::make_index_sequence<kExamTemplates.size()>());

}  // namespace

// Stands outside the unnamed namespace so that other source files can link to it. The span views a
// compile-time constant, so it stays valid for the whole run and can be used even while other
// globals are being initialised. Here kTemplates is the table of pointers above, not the one of
// the same name in firing_alignment_templates.
std::span<const ui::DialogTemplate* const> MaintenanceTemplates() { return kTemplates; }
