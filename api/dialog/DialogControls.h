// Steps on a print-settings dialog's controls by id that every library's dialog takes: check boxes
// and radios, enabling, trackbar positions, number boxes, and the dialog's texts of a library's
// string tables. A control the template lacks reads as off or 0 and is left alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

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

// Text `id` of the context's tables in `language`; empty when the language lacks it.
std::u16string ResourceText(uint32_t id, uint16_t language, const ResourceContext& context);

// Sets the dialog's caption from text `captionId` and each control's text from its text (pairs of
// control id and text id); a text the language lacks leaves the template's text in place.
void SetDialogTexts(ui::Dialog& dialog, uint32_t captionId, std::span<const std::pair<int, int>> controlTexts,
                    uint16_t language, const ResourceContext& context);

// Refuses the copies a user typed: text `messageId` in an error box, then the focus back on the
// copies edit with its text selected, so that the next digits replace it.
void RefuseCopies(ui::Dialog& dialog, int copiesId, uint32_t messageId, uint16_t language,
                  const ResourceContext& context);

}  // namespace optiondialog
