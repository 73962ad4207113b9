// The host's pages: the core driver's options page (document and device), and the frame a
// plug-in's page is made in.
#include <array>
#include <span>

#include "PreferencesIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace preferences;

// The device page reuses elements 1 to 3 of this array by position, so a control inserted or moved
// here changes that page too. Vertically the tree ends at 20 + 300 = 320, the line sits at 326 and
// the note ends at 342, within the 365 of the page.
constexpr std::array kOptionsControls = {
    ControlTemplate{kOptionsLabel, ControlKind::Static, ui::SS_LEFT, u"Options of the document:", 7, 7, 292, 10},
    ControlTemplate{kOptionsTree, ControlKind::TreeView, ui::WS_TABSTOP, u"", 7, 20, 292, 300},
    ControlTemplate{kOptionsLine, ControlKind::Static, ui::SS_ETCHEDHORZ, u"", 7, 326, 292, 1},
    ControlTemplate{kOptionsNote, ControlKind::Static, ui::SS_LEFT, u"The settings are kept with the printer.", 7, 332, 292, 10},
};

// Only the label's text differs; the control ids are the same on both pages, so a lookup by id
// works on either one.
constexpr std::array kDeviceControls = {
    ControlTemplate{kOptionsLabel, ControlKind::Static, ui::SS_LEFT, u"Options of the printer:", 7, 7, 292, 10},
    kOptionsControls[1], kOptionsControls[2], kOptionsControls[3],
};

constexpr ui::DialogTemplate kCoreOptions{
    .id = kCoreOptionsPage, .cx = 306, .cy = 365, .caption = u"Options", .controls = kOptionsControls};
constexpr ui::DialogTemplate kDeviceSettings{
    .id = kDeviceSettingsPage, .cx = 306, .cy = 365, .caption = u"Device Settings", .controls = kDeviceControls};
constexpr ui::DialogTemplate kPluginFrame{.id = kPluginPageFrame, .cx = 306, .cy = 365, .caption = u"", .controls = {}};

// The entries point to constants of static storage, so the span handed out below stays valid for
// the whole run.
constexpr const ui::DialogTemplate* kTemplates[] = {&kCoreOptions, &kDeviceSettings, &kPluginFrame};

}  // namespace

std::span<const ui::DialogTemplate* const> PreferencesTemplates() { return kTemplates; }
