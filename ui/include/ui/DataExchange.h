// Data exchange between a dialog's members and its controls, run by Dialog::UpdateData from the
// dialog's DoDataExchange.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class Dialog;

class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), save_(saveAndValidate) {}
  Dialog& GetDialog() const { return dialog_; }
  // True when the controls are read into the members.
  bool Saving() const { return save_; }
  // Marks the exchange failed (a validation refused a value); UpdateData then returns false.
  void Fail() { failed_ = true; }
  bool Failed() const { return failed_; }

 private:
  Dialog& dialog_;
  bool save_;
  bool failed_ = false;
};

void DDX_Text(DataExchange& exchange, int id, std::u16string& value);
void DDX_Text(DataExchange& exchange, int id, int& value);  // a number; a non-number fails
void DDX_Check(DataExchange& exchange, int id, int& value);
// The index of the checked button of the radio group that begins with `id`; -1 for none.
void DDX_Radio(DataExchange& exchange, int id, int& value);
void DDX_CBIndex(DataExchange& exchange, int id, int& value);
void DDX_Slider(DataExchange& exchange, int id, int& value);
// The four octets of an IP-address control, the first in the high byte (ui layer II).
void DDX_IPAddress(DataExchange& exchange, int id, uint32_t& value);
// Limits the edit `id` to `maximum` characters when loading; refuses a longer text when saving.
void DDV_MaxChars(DataExchange& exchange, int id, const std::u16string& value, int maximum);

}  // namespace ui
