/*
 * Runs one dialog whose handlers append their arguments to public members, so that a test can
 * compare afterwards what arrived and in what order. Opening the dialog replaces the template's
 * texts through SetControlText, in the language given to the constructor. OnOK and OnCommand
 * record first and then pass on to ui::Dialog, unless okDoesNothing or the nested-dialog button
 * stops them there.
 */
#include "SampleDialog.h"

#include <array>

#include "ui/DataExchange.h"
#include "ui/Messages.h"
#include "ui/StringTable.h"
#include "ui_modules/SampleModule.h"

int SetControlText(ui::Window* window, uint32_t id, uint16_t language) {
  if (window == nullptr) return -101;
  std::array<char16_t, 1024> buffer{};
  const int result = ui::LoadString(SampleModule(), id, language, buffer);
  if (result == 0) window->SetText(buffer.data());
  return result;
}

SampleDialog::SampleDialog(uint16_t language, ui::Window* owner)
    : ui::Dialog(SampleModule(), kSampleDialogId, owner), language_(language) {}

bool SampleDialog::OnInitDialog() {
  SetControlText(this, 100, language_);
  // A control's id is also its string id, so a control added here needs a string under the same
  // number to change its text.
  for (int id : {kNameLabel, kCentredLabel, kOptionsGroup, kFeatureCheck, kLongCheck, kFirstRadio,
                 kSecondRadio, kThirdRadio, kOpenNested}) {
    SetControlText(Item(id), static_cast<uint32_t>(id), language_);
  }
  return true;
}

void SampleDialog::OnOK() {
  ++okCalls;
  if (!okDoesNothing) ui::Dialog::OnOK();
}

bool SampleDialog::PreTranslateMessage(ui::MSG& message) {
  preTranslated.push_back(message);
  return swallowEscape && message.message == ui::WM_KEYDOWN && message.wParam == ui::VK_ESCAPE;
}

void SampleDialog::OnCommand(int id, int code) {
  commands.emplace_back(id, code);
  // The nested dialog runs to its end inside this handler, so nestedResult is set only once it
  // closes, and the base class does not see this click.
  if (id == kOpenNested && code == ui::BN_CLICKED) {
    ui::Dialog nested(SampleModule(), kNestedDialogId, this);
    nestedResult = nested.DoModal();
    return;
  }
  ui::Dialog::OnCommand(id, code);
}

void SampleDialog::OnHScroll(int code, int position, ui::Window* bar) {
  scrolls.emplace_back(bar != nullptr ? bar->GetDlgCtrlID() : 0, code, position, false);
}

void SampleDialog::OnVScroll(int code, int position, ui::Window* bar) {
  scrolls.emplace_back(bar != nullptr ? bar->GetDlgCtrlID() : 0, code, position, true);
}

void SampleDialog::DoDataExchange(ui::DataExchange& exchange) {
  ui::DDX_Text(exchange, kNameEdit, name);
  // The length check comes after the transfer of the same field, so on saving it judges the text
  // just read.
  ui::DDV_MaxChars(exchange, kNameEdit, name, 5);
  ui::DDX_Check(exchange, kFeatureCheck, feature);
  ui::DDX_Radio(exchange, kFirstRadio, radio);
  ui::DDX_CBIndex(exchange, kSortedCombo, comboIndex);
  ui::DDX_Slider(exchange, kTrackbar, slider);
}

void SampleDialog::OnTimer(uintptr_t id) { timers.push_back(id); }

intptr_t SampleDialog::OnMessage(uint32_t message, uintptr_t wParam, intptr_t) {
  messages.emplace_back(message, wParam);
  messageThreads.push_back(std::this_thread::get_id());
  return 0;
}

void SampleDialog::OnSize(int, int cx, int cy) { sizes.emplace_back(cx, cy); }

void SampleDialog::OnPaint(ui::Painter&) { ++paints; }

// One destruction leaves the count at 1, or at 101 if the name edit was already gone, so one
// number tells both.
void SampleDialog::OnDestroy() {
  ++destroys;
  // The controls still exist while the dialog is being destroyed.
  if (Item(kNameEdit) == nullptr) destroys += 100;
}
