/*
 * Binds the option model to the real dialog windows, so that the model holds the rules and this
 * code only moves state between the two. An event first copies the windows' current state into the
 * model, then lets the model react, and finally writes the controls the model marked as changed
 * back to their windows. A command also yields an outcome, which ends the dialog, shows a message
 * or opens the colour chooser. The model exists only once the dialog has been initialised, and the
 * event handlers rely on that. The caller's record is read at the start and written only when the
 * outcome is OK.
 */
#include "OptionDialogProc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "DialogIds.h"
#include "DialogTexts.h"
#include "NumberEditText.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "ui_modules/Vok500ApiModule.h"

namespace vok500dialog {
namespace {

// Control texts set at start: control id, string id. A text the language lacks leaves the
// template's text.
constexpr std::pair<int, int> kControlTexts[] = {
    {1002, 1202}, {1003, 1203}, {1004, 1204}, {1179, 1241}, {1007, 1207}, {1073, 1254}, {1074, 1255},
    {1075, 1256}, {1076, 1257}, {1009, 1208}, {1070, 1243}, {1071, 1244}, {1072, 1245}, {1077, 1258},
    {1078, 1259}, {1079, 1260}, {1080, 1261}, {1013, 1212}, {1014, 1273}, {1015, 1213}, {1016, 1214},
    {1095, 1216}, {1018, 1218}, {1097, 1222}, {1087, 1215}, {1088, 1217}, {1040, 1219}, {1048, 1220},
    {1050, 1221}, {1182, 1252}, {1139, 1249}, {1054, 1250}, {1138, 1231}, {1052, 1251}, {1053, 1223},
    {1102, 1226}, {1104, 1227}, {1105, 1228}, {1124, 1230}, {1060, 1284}, {1121, 1229}, {1093, 1246},
    {1094, 1247}, {1145, 1232}, {1148, 1233}, {1151, 1234}, {1165, 1235}, {1168, 1236}, {1171, 1237},
    {1174, 1238}, {1275, 1278}, {1177, 1239}, {1178, 1240}, {1262, 1272},
};

// Compares count first, then entry by entry in order, so the same texts in another order count as
// different and cause a refill.
bool SameItems(const ui::ComboBox& list, const std::vector<std::u16string>& items) {
  if (list.GetCount() != static_cast<int>(items.size())) return false;
  for (int index = 0; index < list.GetCount(); ++index) {
    if (list.GetLBText(index) != items[static_cast<size_t>(index)]) return false;
  }
  return true;
}

}  // namespace

OptionDialogProc::OptionDialogProc(DialogState& state, const OptionRules& rules, ui::Window* owner)
    : Dialog(Vok500ApiModule(), kTemplateId, owner), state_(state), rules_(rules) {}

// The language comes first because both the fixed texts and the model's text lookup depend on it.
// InitOptionDialog then fills the model from the record, and ShowChanges carries the result to the
// windows.
bool OptionDialogProc::OnInitDialog() {
  state_.language = optiondialog::ReadSetupLanguage(Vok500ResourceContext());
  SetTexts();
  const uint16_t language = state_.language;
  // The language is captured by value, so the lookup does not depend on the dialog state later on.
  // A nonzero result from the loader counts as failure and gives an empty string, which the model
  // takes as a missing text.
  model_.emplace(*Template(), rules_, [language](int stringId) {
    std::array<char16_t, 600> text{};
    if (optiondialog::LoadResourceString(static_cast<uint32_t>(stringId), text.data(),
                                         static_cast<int>(text.size()), language,
                                         Vok500ResourceContext()) != 0) {
      return std::u16string();
    }
    return std::u16string(text.data());
  });
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetRange(1, 999);
  model_->InitOptionDialog(*state_.record);
  ShowChanges();
  return true;
}

void OptionDialogProc::SetTexts() {
  const optiondialog::ResourceContext& context = Vok500ResourceContext();
  optiondialog::SetResourceWindowText(Handle(), kStringCaption, state_.language, context);
  for (const auto& [controlId, stringId] : kControlTexts) {
    if (Window* control = Item(controlId)) {
      optiondialog::SetResourceWindowText(control->Handle(), static_cast<uint32_t>(stringId), state_.language,
                                          context);
    }
  }
}

// Reads every control the model knows, not just the one that sent the event, so the rules work on
// a complete picture. The window's type decides what is read; controls of other types, such as
// plain labels, are passed over. Any number field is taken as the number of prints.
void OptionDialogProc::ReadWindows() {
  for (const auto& [id, state] : model_->Controls()) {
    if (const auto* button = ItemAs<ui::Button>(id)) {
      model_->SetChecked(id, button->GetCheck() == ui::BST_CHECKED);
    } else if (const auto* trackbar = ItemAs<ui::Trackbar>(id)) {
      model_->SetPosition(id, trackbar->GetPos());
    } else if (const auto* list = ItemAs<ui::ComboBox>(id)) {
      model_->SetSelection(id, list->GetCurSel());
    } else if (const auto* number = ItemAs<ui::NumberEdit>(id)) {
      bool error = false;
      const int copies = number->GetPos(&error);
      model_->SetCopies(copies, !error);
    }
  }
}

// TakeChanged hands over the changed ids and starts a new set, so each change is shown once. Ids
// without a window in the dialog are skipped.
void OptionDialogProc::ShowChanges() {
  for (const int id : model_->TakeChanged()) {
    Window* control = Item(id);
    if (control == nullptr) continue;
    const ControlState& state = model_->Control(id);
    control->Show(state.shown);
    control->Enable(state.enabled);
    if (auto* button = ItemAs<ui::Button>(id)) {
      button->SetCheck(state.checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    } else if (auto* trackbar = ItemAs<ui::Trackbar>(id)) {
      // The range must go first, because a trackbar clamps its position to the range in force.
      // Going from 0..5 to 0..10 with position 8, the reverse order would leave the thumb at 5.
      trackbar->SetRange(state.low, state.high, true);
      trackbar->SetPos(state.position);
    } else if (auto* list = ItemAs<ui::ComboBox>(id)) {
      // The list is refilled only when its entries differ. Emptying it also drops the selection,
      // so the selection is set afterwards in either case; -1 selects nothing.
      if (!SameItems(*list, state.items)) {
        list->ResetContent();
        for (const std::u16string& item : state.items) list->AddString(item);
      }
      list->SetCurSel(state.selection);
    } else if (auto* number = ItemAs<ui::NumberEdit>(id)) {
      number->SetPos(state.position);
    }
    if (state.text) control->SetText(*state.text);
    // Only the scale labels in this id range are ever moved. The model keeps places in dialog
    // units, which MapDialogRect turns into pixels; the rectangle has no size because only its
    // corner is used.
    if (id >= kMinWhiteTickFirst && id <= kMinWhiteTickLast) {
      const ui::Rect place = MapDialogRect({state.x, state.y, state.x, state.y});
      control->MoveTo(place.left, place.top);
    }
    // The swatch gets its colour while it is painted, in OnCtlColorStatic, so a new colour shows
    // only after a repaint.
    if (id == kSwatch) control->Invalidate();
  }
}

void OptionDialogProc::Carry(CommandOutcome outcome) {
  switch (outcome) {
    case CommandOutcome::kEndOk:
      // The record is filled before the dialog ends, so the caller finds it complete when it gets
      // 1. The cancel branch leaves the record untouched.
      model_->Read(*state_.record);
      EndDialog(1);
      return;
    case CommandOutcome::kEndCancel:
      EndDialog(0);
      return;
    case CommandOutcome::kCopiesRefused:
      optiondialog::ShowResourceMessage(Handle(), kStringCopiesRange, ui::MB_OK, state_.language,
                                        Vok500ResourceContext());
      // The dialog stays open, and selecting the whole number lets the next keystroke replace it.
      if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) {
        copies->SetFocus();
        optiondialog::SelectWholeText(*copies);
      }
      return;
    case CommandOutcome::kChooseColour:
      // Leaving the chooser without a choice gives no value, and the model keeps its colour.
      if (const auto chosen = ui::ChooseColour(this, model_->Colour(), state_.customColours, true)) {
        model_->SetColour(*chosen);
      }
      return;
    case CommandOutcome::kNone:
      return;
  }
}

void OptionDialogProc::OnCommand(int id, int code) {
  ReadWindows();
  Carry(model_->OnOptionDialogCommand(id, code));
  // After an outcome that ended the dialog, the windows are no longer updated.
  if (!HasEnded()) ShowChanges();
}

// Enter and the plain OK command run the OK button's check; Escape and the close box cancel.
void OptionDialogProc::OnOK() { OnCommand(ui::IDOK, ui::BN_CLICKED); }
void OptionDialogProc::OnCancel() { OnCommand(ui::IDCANCEL, ui::BN_CLICKED); }

void OptionDialogProc::OnHScroll(int, int, ui::Window* bar) {
  // A scroll message that comes from no control has no id to hand to the model.
  if (bar == nullptr) return;
  ReadWindows();
  // Only the id is passed, since ReadWindows has already stored the new thumb position.
  model_->Scroll(bar->GetDlgCtrlID());
  ShowChanges();
}

bool OptionDialogProc::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  // Returning false leaves the control its usual colours, which also applies to a disabled swatch.
  // The model is tested because a paint request can arrive before OnInitDialog has created it.
  if (control.GetDlgCtrlID() != kSwatch || !control.IsEnabled() || !model_) return false;
  colours.background = model_->Colour();
  return true;
}

}  // namespace vok500dialog
