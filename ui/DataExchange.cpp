/*
 * Moves values between a dialog's controls and variables: from control to variable when the
 * exchange is saving, otherwise the other way. A control that is not found, or an input that is
 * refused, marks the exchange as failed, which Dialog::UpdateData returns as false. A dialog makes
 * these calls in its DoDataExchange, so one list of calls serves both directions.
 */
#include "ui/DataExchange.h"

#include <charconv>
#include <string>

#include "platform/TextConversion.h"
#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/DialogTemplate.h"
#include "ui/IpAddressCtrl.h"
#include "ui/Messages.h"

namespace ui {
namespace {

// A failed exchange leaves the focus on the control whose value was refused.
void FailAt(DataExchange& exchange, Window* control) {
  if (control != nullptr) control->SetFocus();
  exchange.Fail();
}

bool IsRadio(const ControlTemplate& control) {
  // The button types are numbers within the mask, not separate flags, so testing for a single bit
  // would also match other types.
  const uint32_t type = control.style & BS_TYPEMASK;
  return control.kind == ControlKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The ids of the radio group that begins with `id`: radio buttons up to the next WS_GROUP.
std::vector<int> RadioGroup(const Dialog& dialog, int id) {
  // Follows the template's order: with radio buttons 10, 11 and 12 followed by 13 with WS_GROUP,
  // the group of 10 is 10, 11, 12. The result is empty without a template or when `id` is no radio
  // button.
  std::vector<int> ids;
  const DialogTemplate* dialogTemplate = dialog.Template();
  if (dialogTemplate == nullptr) return ids;
  bool inside = false;
  for (const ControlTemplate& control : dialogTemplate->controls) {
    if (!inside) {
      inside = control.id == id && IsRadio(control);
      if (inside) ids.push_back(control.id);
      continue;
    }
    if (!IsRadio(control) || (control.style & WS_GROUP)) break;
    ids.push_back(control.id);
  }
  return ids;
}

}  // namespace

void DDX_Text(DataExchange& exchange, int id, std::u16string& value) {
  Window* control = exchange.GetDialog().Item(id);
  if (control == nullptr) return FailAt(exchange, nullptr);
  if (exchange.Saving()) {
    value = control->GetText();
  } else {
    control->SetText(value);
  }
}

void DDX_Text(DataExchange& exchange, int id, int& value) {
  Window* control = exchange.GetDialog().Item(id);
  if (control == nullptr) return FailAt(exchange, nullptr);
  if (!exchange.Saving()) {
    const std::string text = std::to_string(value);
    control->SetText(std::u16string(text.begin(), text.end()));
    return;
  }
  std::string text = platform::Utf16ToUtf8Lossy(control->GetText());
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  int parsed = 0;
  // from_chars skips no blanks, hence the trimming above, and it must consume the whole text: " 42
  // " gives 42, while "42x" or an overflowing number fails and leaves `value` unchanged.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return FailAt(exchange, control);
  value = parsed;
}

void DDX_Check(DataExchange& exchange, int id, int& value) {
  auto* button = exchange.GetDialog().ItemAs<Button>(id);
  if (button == nullptr) return FailAt(exchange, nullptr);
  if (exchange.Saving()) {
    value = button->GetCheck();
  } else {
    button->SetCheck(value);
  }
}

void DDX_Radio(DataExchange& exchange, int id, int& value) {
  // The value is a position within the group, not an id. -1 stands for none checked, and loading
  // it clears the whole group.
  const std::vector<int> group = RadioGroup(exchange.GetDialog(), id);
  if (group.empty()) return FailAt(exchange, nullptr);
  if (exchange.Saving()) value = -1;
  for (size_t index = 0; index < group.size(); ++index) {
    auto* button = exchange.GetDialog().ItemAs<Button>(group[index]);
    if (button == nullptr) continue;
    if (exchange.Saving()) {
      if (button->GetCheck() == BST_CHECKED) value = static_cast<int>(index);
    } else {
      button->SetCheck(static_cast<int>(index) == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_CBIndex(DataExchange& exchange, int id, int& value) {
  auto* combo = exchange.GetDialog().ItemAs<ComboBox>(id);
  if (combo == nullptr) return FailAt(exchange, nullptr);
  if (exchange.Saving()) {
    value = combo->GetCurSel();
  } else {
    // A value outside the list, such as the one saved for no selection, clears the selection.
    combo->SetCurSel(value);
  }
}

void DDX_Slider(DataExchange& exchange, int id, int& value) {
  auto* trackbar = exchange.GetDialog().ItemAs<Trackbar>(id);
  if (trackbar == nullptr) return FailAt(exchange, nullptr);
  if (exchange.Saving()) {
    value = trackbar->GetPos();
  } else {
    // The slider limits the position to its range, so the range must be set before loading.
    trackbar->SetPos(value);
  }
}

void DDX_IPAddress(DataExchange& exchange, int id, uint32_t& value) {
  auto* control = exchange.GetDialog().ItemAs<IpAddressCtrl>(id);
  if (control == nullptr) return FailAt(exchange, nullptr);
  if (exchange.Saving()) {
    control->GetAddress(value);
  } else {
    control->SetAddress(value);
  }
}

void DDV_MaxChars(DataExchange& exchange, int id, const std::u16string& value, int maximum) {
  auto* edit = exchange.GetDialog().ItemAs<Edit>(id);
  if (!exchange.Saving()) {
    if (edit != nullptr) edit->SetLimitText(maximum);
    return;
  }
  // Checks the variable, not the control, so the DDX_Text that fills it must run first. The size
  // counts UTF-16 units, so a surrogate pair counts as two.
  if (static_cast<int>(value.size()) > maximum) FailAt(exchange, edit);
}

}  // namespace ui
