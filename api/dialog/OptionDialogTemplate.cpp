// Dialog 1001 of the API library, the print-settings dialog, made of the controls of
// OptionDialogControls.h.
#include <array>
#include <span>

#include "OptionDialogControls.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

constexpr ui::DialogTemplate kPrintSettingsDialog{
    .id = 1001,
    .cx = optiondialog::kOptionDialogWidth,
    .cy = optiondialog::kOptionDialogHeight,
    .caption = u"Print Settings",
    .style = ui::WS_SYSMENU,
    .controls = optiondialog::kOptionDialogControls,
};

constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kPrintSettingsDialog};

}  // namespace

std::span<const ui::DialogTemplate* const> DuviduApiTemplates() { return kTemplates; }
