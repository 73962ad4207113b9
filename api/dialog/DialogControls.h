// Reading and setting a print-settings dialog's controls by id, as every library's dialog does:
// check boxes and radios, enabling, trackbar positions, number boxes, and the dialog's texts of a
// library's string table. A control the template lacks reads as off or 0 and is left alone.
#pragma once

#include <cstdint>
#include <string>

#include "ResourceStrings.h"
#include "ui/Dialog.h"

namespace optiondialog {

bool IsChecked(const ui::Dialog& dialog, int id);
void SetChecked(ui::Dialog& dialog, int id, bool checked);
void EnableControl(ui::Dialog& dialog, int id, bool enabled);
int TrackbarPosition(const ui::Dialog& dialog, int id);
void SetTrackbarPosition(ui::Dialog& dialog, int id, int position);
// Shows the number in decimal as the control's text.
void ShowNumber(ui::Dialog& dialog, int id, int value);
// Text `id` of `language`; empty when the language lacks it.
std::u16string ResourceText(uint32_t id, uint16_t language, const ResourceContext& context);

}  // namespace optiondialog
