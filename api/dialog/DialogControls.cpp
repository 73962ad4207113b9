/*
 * Looks controls up by id and acts on one only when the dialog has it with the wanted type, so the
 * same steps serve templates with different controls. The text steps draw on the string tables of
 * the context the caller passes in, so nothing here is tied to one library.
 */
#include "DialogControls.h"

#include <array>

#include "NumberEditText.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace optiondialog {

bool IsChecked(const ui::Dialog& dialog, int id) {
  const auto* button = dialog.ItemAs<ui::Button>(id);
  return button != nullptr && button->GetCheck() == ui::BST_CHECKED;
}

void SetChecked(ui::Dialog& dialog, int id, bool checked) {
  if (auto* button = dialog.ItemAs<ui::Button>(id)) button->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

void EnableControl(ui::Dialog& dialog, int id, bool enabled) {
  if (ui::Window* control = dialog.Item(id)) control->Enable(enabled);
}

// A result of 0 can be a real position or a missing trackbar; the caller cannot tell them apart.
int TrackbarPosition(const ui::Dialog& dialog, int id) {
  const auto* trackbar = dialog.ItemAs<ui::Trackbar>(id);
  return trackbar != nullptr ? trackbar->GetPos() : 0;
}

void SetTrackbarPosition(ui::Dialog& dialog, int id, int position) {
  if (auto* trackbar = dialog.ItemAs<ui::Trackbar>(id)) trackbar->SetPos(position);
}

void ShowNumber(ui::Dialog& dialog, int id, int value) {
  if (ui::Window* control = dialog.Item(id)) {
    // Digits and the minus sign are ASCII, so widening them one by one gives correct UTF-16.
    const std::string text = std::to_string(value);
    control->SetText(std::u16string(text.begin(), text.end()));
  }
}

std::u16string ResourceText(uint32_t id, uint16_t language, const ResourceContext& context) {
  // The texts of the dialogs are short.
  std::array<char16_t, 600> text{};
  // LoadResourceString returns 0 for success, so any other result becomes the empty text.
  if (LoadResourceString(id, text.data(), static_cast<int>(text.size()), language, context) != 0) return {};
  return std::u16string(text.data());
}

void SetDialogTexts(ui::Dialog& dialog, uint32_t captionId, std::span<const std::pair<int, int>> controlTexts,
                    uint16_t language, const ResourceContext& context) {
  SetResourceWindowText(dialog.Handle(), captionId, language, context);
  // Each pair stands alone: a control the template lacks is passed over and the rest still get
  // their texts.
  for (const auto& [controlId, textId] : controlTexts) {
    if (ui::Window* control = dialog.Item(controlId)) {
      SetResourceWindowText(control->Handle(), static_cast<uint32_t>(textId), language, context);
    }
  }
}

void RefuseCopies(ui::Dialog& dialog, int copiesId, uint32_t messageId, uint16_t language,
                  const ResourceContext& context) {
  // The box comes before the focus change, as showing it would take the focus away from the edit
  // again.
  ShowResourceMessage(dialog.Handle(), messageId, ui::MB_OK | ui::MB_ICONERROR, language, context);
  if (auto* copies = dialog.ItemAs<ui::NumberEdit>(copiesId)) {
    copies->SetFocus();
    SelectWholeText(*copies);
  }
}

}  // namespace optiondialog
