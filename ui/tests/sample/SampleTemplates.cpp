// The sample module's dialog templates: one dialog with every control kind of the first half of
// the layer, and a small dialog that the first opens modally.
#include <array>
#include <span>

#include "SampleIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using namespace ui;  // the platform's style names

// Describes the sample module's dialogs, wizard pages and tree page as constant data that refers
// to other constant data: templates to control arrays, and the table returned by SampleTemplates
// to the templates. Order matters in this array, since on the platform a WS_GROUP control starts a
// group that lasts until the next one. The three radio buttons form one group, which begins at
// kFirstRadio and is closed by the WS_GROUP of kSortedCombo; a control put between them would join
// it.
constexpr std::array kSampleControls = {
    ControlTemplate{kNameLabel, ControlKind::Static, SS_LEFT, u"Name (template)", 7, 7, 60, 10},
    ControlTemplate{kCentredLabel, ControlKind::Static, SS_CENTER, u"Centred (template)", 70, 7, 90, 10},
    ControlTemplate{kNameEdit, ControlKind::Edit, WS_TABSTOP, u"", 7, 19, 100, 14},
    ControlTemplate{kDigitFreeEdit, ControlKind::Edit, WS_TABSTOP, u"", 112, 19, 80, 14},
    ControlTemplate{kNumberEdit, ControlKind::NumberEdit, WS_TABSTOP, u"", 197, 19, 50, 14},
    ControlTemplate{kEtchedLine, ControlKind::Static, SS_ETCHEDHORZ, u"", 7, 38, 286, 1},
    ControlTemplate{kOptionsGroup, ControlKind::Button, BS_GROUPBOX, u"Options (template)", 7, 43, 140, 72},
    ControlTemplate{kFeatureCheck, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Feature", 14, 55, 120, 10},
    ControlTemplate{kLongCheck, ControlKind::Button, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, u"Long", 14, 66, 130, 22},
    ControlTemplate{kFirstRadio, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"One", 14, 90, 40, 10},
    ControlTemplate{kSecondRadio, ControlKind::Button, BS_AUTORADIOBUTTON, u"Two", 56, 90, 40, 10},
    ControlTemplate{kThirdRadio, ControlKind::Button, BS_AUTORADIOBUTTON, u"Three", 98, 90, 40, 10},
    ControlTemplate{kSortedCombo, ControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_GROUP, u"", 154, 45, 139, 80},
    ControlTemplate{kList, ControlKind::ListBox, WS_TABSTOP, u"", 154, 62, 139, 53},
    ControlTemplate{kTrackbar, ControlKind::Trackbar, TBS_AUTOTICKS | TBS_BOTH | WS_TABSTOP, u"", 7, 120, 140, 24},
    ControlTemplate{kScrollBar, ControlKind::ScrollBar, SBS_HORZ, u"", 154, 124, 139, 10},
    ControlTemplate{kGreyFrame, ControlKind::Static, SS_GRAYFRAME, u"", 7, 148, 286, 16},
    ControlTemplate{kProgress, ControlKind::ProgressBar, 0, u"", 12, 151, 276, 10},
    ControlTemplate{kOpenNested, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Nested", 7, 172, 80, 14},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 186, 172, 50, 14},
    ControlTemplate{IDCANCEL, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 243, 172, 50, 14},
};

// The size follows from the controls and a margin of 7 units: Cancel ends at 243 + 50 = 293 and
// 172 + 14 = 186, which gives 300 by 193. Moving the bottom row means changing cy as well.
constexpr ui::DialogTemplate kSampleDialog{
    .id = kSampleDialogId,
    .cx = 300,
    .cy = 193,
    .caption = u"Sample (template)",
    .style = WS_SYSMENU | WS_MINIMIZEBOX,
    .exStyle = WS_EX_APPWINDOW,
    .controls = kSampleControls,
};

constexpr std::array kNestedControls = {
    ControlTemplate{kNestedText, ControlKind::Static, SS_LEFT, u"Nested dialog text", 7, 7, 120, 10},
    ControlTemplate{IDOK, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 40, 24, 50, 14},
};

// The same margin of 7 gives 7 + 120 + 7 = 134 and 24 + 14 + 7 = 45.
constexpr ui::DialogTemplate kNestedDialog{
    .id = kNestedDialogId,
    .cx = 134,
    .cy = 45,
    .caption = u"Nested (template)",
    .style = WS_SYSMENU,
    .controls = kNestedControls,
};

// Wizard pages: the caption becomes the sheet's title while the page is active.
constexpr std::array kWizardPageControls = {
    ControlTemplate{kWizardPageText, ControlKind::Static, SS_LEFT, u"Step of the sample wizard", 7, 7, 200, 10},
};
// Builds the template for a page index from 0, so 0 to 4 give ids 301 to 305. The pages share one
// control array and differ in id and caption. The caption is a view, so it must be a string
// literal or other text that lives as long as the template.
constexpr ui::DialogTemplate WizardPage(int index, std::u16string_view caption) {
  return {.id = kWizardPageFirst + index, .cx = 250, .cy = 120, .caption = caption, .controls = kWizardPageControls};
}
// Captions count from 1 and indices from 0. The number of pages has to match kWizardPageCount,
// because the wizard tests create a page for each id in that range.
constexpr ui::DialogTemplate kWizardPages[] = {
    WizardPage(0, u"Wizard page 1"), WizardPage(1, u"Wizard page 2"), WizardPage(2, u"Wizard page 3"),
    WizardPage(3, u"Wizard page 4"), WizardPage(4, u"Wizard page 5"),
};

// A page of a tabbed sheet with a tree view.
constexpr std::array kTreePageControls = {
    ControlTemplate{kTreePageTree, ControlKind::TreeView, WS_TABSTOP, u"", 7, 7, 236, 100},
};
// As large as a wizard page; the tree fills it up to a margin of 7 units at the left, top and
// right.
constexpr ui::DialogTemplate kTreePage{
    .id = kTreePageId, .cx = 250, .cy = 120, .caption = u"Tree page", .controls = kTreePageControls};

// A new template has to be listed here to be part of the module, and the size raised with it. Too
// small a size does not compile, but too large a one compiles and leaves null pointers that a loop
// over the templates would dereference.
constexpr std::array<const ui::DialogTemplate*, 8> kTemplates = {
    &kSampleDialog, &kNestedDialog, &kWizardPages[0], &kWizardPages[1],
    &kWizardPages[2], &kWizardPages[3], &kWizardPages[4], &kTreePage};

}  // namespace

// The span does not own the table; it stays valid because the table has static storage.
std::span<const ui::DialogTemplate* const> SampleTemplates() { return kTemplates; }
