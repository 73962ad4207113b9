// The installer's one dialog: the progress window shown while the installation runs.
#include <array>
#include <span>

#include "InstallerIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The icon spans 10 to 30 across and the text 40 to 160, which leaves a margin of 10 inside the
// dialog's width of 170.
constexpr std::array kCopyingControls = {
    ControlTemplate{lumsetup::kCopyingIconId, ControlKind::Icon, 0, u"", 10, 10, 20, 20, lumsetup::kProgramIconId},
    ControlTemplate{lumsetup::kCopyingTextId, ControlKind::Static, ui::SS_LEFT, u"Copying...", 40, 16, 120, 10},
};

constexpr ui::DialogTemplate kCopyingDialog{
    .id = lumsetup::kCopyingDialogId,
    .cx = 170,
    .cy = 40,
    .caption = u"Quorvel Vok pro",
    .controls = kCopyingControls,
};

// Static storage keeps the span from InstallerTemplates valid after the call; the count in the
// type must grow with each template added.
constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kCopyingDialog};

}  // namespace

std::span<const ui::DialogTemplate* const> InstallerTemplates() { return kTemplates; }
