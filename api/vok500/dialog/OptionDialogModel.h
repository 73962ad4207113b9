// The Vok500 print-settings dialog without its windows: the state of every control of template
// 1001 (shown, enabled, checked, position and range, list entries, texts, place), set from a
// record and read back into one, and the rules that keep the controls consistent while the user
// edits. The ui binding (OptionDialogProc) mirrors this state in the dialog's windows; tests drive the
// model directly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Vok500Api.h"

namespace ui {
struct DialogTemplate;
}

namespace vok500dialog {

// The library's option rules the dialog uses. The dialog is a library of its own under the
// option code, so the code hands them in.
struct OptionRules {
  int32_t (*check)(const PrintOption& record);
  void (*normalize)(PrintOption& record);
  int32_t (*printTime)(const PrintOption& normalized);
  int32_t (*whiteness)(const PrintOption& normalized);
  PrintOption (*defaults)();
  // "SetupMode" of the tools key.
  uint32_t (*setupMode)();
};

struct ControlState {
  bool shown = true;
  bool enabled = true;
  bool checked = false;
  int position = 0;
  int low = 0, high = 0;
  // The text the dialog gave the control; empty and unset while it keeps its template text.
  std::optional<std::u16string> text;
  std::vector<std::u16string> items;
  int selection = -1;
  // Place in dialog units.
  int x = 0, y = 0;
};

// What a command asks of the dialog's window.
enum class CommandOutcome {
  kNone,
  kEndOk,          // the caller's record is to be read from the controls, then the dialog ends with 1
  kEndCancel,      // the dialog ends with 0
  kCopiesRefused,  // the number of prints is outside 1..999: message 1242, focus on the number
  kChooseColour,   // the colour chooser, starting at Colour()
};

class OptionDialogModel {
 public:
  // `texts` gives a string of the library's table in the dialog's language (empty when missing).
  OptionDialogModel(const ui::DialogTemplate& dialogTemplate, const OptionRules& rules,
                    std::function<std::u16string(int stringId)> texts);

  // Lists, ranges, the DTG-only bit, the controls from the record, and everything updated. The
  // record is the dialog's working copy: with the DTG-only bit its method becomes DTG, and the
  // print-method controls are hidden.
  void InitOptionDialog(const PrintOption& record);
  void SetOptionDialogControls(const PrintOption& record);
  // Writes the fields the dialog shows; the file, job and transfer-file names, bConvICC and the
  // reserved words stay as they are.
  void Read(PrintOption& record) const;
  // 0 updates everything; any other id what depends on that control.
  void UpdateOptionDialog(int item);

  // A command of a control (click: notification 0; list selection change: 1).
  CommandOutcome OnOptionDialogCommand(int id, int notification);
  // A trackbar moved by the user.
  void Scroll(int id);
  void SetColour(uint32_t colour);
  uint32_t Colour() const { return colour_; }

  // The user's edits as the windows report them, before Command or Scroll.
  void SetChecked(int id, bool checked);
  void SetPosition(int id, int position);
  void SetSelection(int id, int selection);
  // The number of prints; `valid` false when the field holds no number.
  void SetCopies(int copies, bool valid);

  // A user's action: a click of a button (radios check themselves, check boxes toggle), a list
  // entry picked, a thumb dragged. Disabled and hidden controls take no action.
  CommandOutcome Click(int id);
  void Select(int id, int index);
  void Drag(int id, int position);

  const ControlState& Control(int id) const;
  const std::map<int, ControlState>& Controls() const { return controls_; }
  uint8_t Method() const;
  uint8_t Ink() const;

  // The ids whose state changed since the last call, for the binding to show.
  std::set<int> TakeChanged();

 private:
  ControlState& Mutable(int id);
  bool Checked(int id) const { return Control(id).checked; }
  int Position(int id) const { return Control(id).position; }
  void Check(int id, bool checked);
  void CheckRadio(int first, int last, int checked);
  void SetPos(int id, int position);
  void SetRange(int id, int low, int high);
  void SetText(int id, std::u16string text);
  void Show(int id, bool shown);
  void Enable(int id, bool enabled);
  void EnableRange(int first, int last, bool enabled);
  void SetItems(int id, std::vector<std::u16string> items, int selection);
  void SetSel(int id, int selection);

  bool PlatenListIsDtf() const;
  void ArrangeLists(bool dtf);
  void SetMinWhiteRange(bool dtf);
  int WhiteEnhanceLimit() const;
  void ShowValueLabels();
  void ShowEstimates();
  bool UpdateOptionDialogValues(int item);
  void UpdateOptionDialogStates(int item);

  OptionRules rules_;
  std::function<std::u16string(int)> texts_;
  std::map<int, ControlState> controls_;
  std::set<int> changed_;
  uint32_t colour_ = 0;
  bool copiesValid_ = true;
  bool methodHidden_ = false;
  // The method the lists were last arranged for; none before the first update.
  std::optional<uint8_t> arrangedMethod_;
  // Where the template puts the minimum-whiteness scale labels "0" and "6".
  int minWhiteZeroX_ = 0, minWhiteSixX_ = 0;
};

// The list entries of a platen code and of an ink code (in the full DTG lists), and the codes of
// entries of either form.
int PlatenEntryOfCode(uint8_t code);
uint8_t PlatenCodeOfEntry(bool dtfList, int entry);
int InkEntryOfCode(uint8_t code);
uint8_t InkCodeOfEntry(int entry);

// Half the white enhancement, as the dialog shows it: "%.1f" for odd values, "%d" for even ones.
std::u16string HalfStepText(int value);

}  // namespace vok500dialog
