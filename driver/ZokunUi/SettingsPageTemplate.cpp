// Dialog template 101, the settings page "Main Setting" (306 x 365 dialog units).
#include <span>

#include "ZokunUiIds.h"
#include "ui/DialogTemplate.h"

namespace {

constexpr ui::DialogTemplate kSettingsPage{
    .id = zokunui::kSettingsPageTemplate, .cx = 306, .cy = 365, .caption = u"Main Setting", .controls = {}};
constexpr const ui::DialogTemplate* kTemplates[] = {&kSettingsPage};

}  // namespace

std::span<const ui::DialogTemplate* const> ZokunUiTemplates() { return kTemplates; }
