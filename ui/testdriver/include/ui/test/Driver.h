// Drives dialogs of the ui layer without a display (QT_QPA_PLATFORM=offscreen), for tests only:
// runs a dialog modally with a script that runs inside its modal loop, answers nested modal
// dialogs per template id, and answers message boxes and common dialogs through one hook that
// records what each would have shown. Steps act as a user would (clicks, key presses, thumb
// drags), so filters, notifications and handlers run as they do on screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/PropertySheet.h"
#include "ui/TestHooks.h"
#include "ui/Types.h"

namespace ui::test {

// The end code DoModal gives when a script returned with its dialog still open.
inline constexpr int kScriptLeftDialogOpen = -1000;

class Driver {
 public:
  // Sets QT_QPA_PLATFORM=offscreen, starts the GUI, fixes the screen at 96 dpi and
  // makes timers manual. The destructor removes the hooks.
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs `dialog` modally; `script` runs once it is shown. Returns DoModal's result.
  int Run(Dialog& dialog, const std::function<void(Driver&)>& script);
  // Runs a property sheet modally; `script` runs once it is shown. While no dialog runs over it,
  // Current() is the sheet's active page. Returns DoModal's result.
  int RunSheet(PropertySheet& sheet, const std::function<void(Driver&)>& script);
  // Clicks the sheet's ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH or IDCANCEL button, or a tabbed
  // sheet's IDOK or ID_APPLY_NOW.
  void ClickSheetButton(int id);
  // Back, Next, Finish of the running sheet: the letter when shown and enabled, else "-".
  std::string SheetButtons() const;
  // The script for a modal dialog of `templateId` opened while another runs (or over a running
  // sheet), or opened by the code under test itself (a library's export) outside Run. A dialog
  // without a script is cancelled and recorded in UnexpectedDialogs().
  void OnModal(int templateId, std::function<void(Driver&)> script);
  const std::vector<int>& UnexpectedDialogs() const { return unexpected_; }

  // Message boxes and common dialogs: every request is recorded; `answer` decides the result
  // (by default the first button: IDOK).
  void AnswerDialogs(std::function<CommonDialogAnswer(const CommonDialogRequest&)> answer);
  const std::vector<CommonDialogRequest>& Requests() const { return requests_; }

  // The innermost running dialog and its controls.
  Dialog& Current() const;
  Window& Control(int id) const;  // fails the test when the id has no window
  bool Exists(int id) const;

  // User actions on controls of the current dialog.
  void Click(int id);
  void Select(int id, int index);  // combo or list box, as the user picks an item
  void Type(int id, std::u16string_view text);
  void PressEnter();
  void PressEscape();
  void PressTab();
  void PressShiftTab();
  void CloseBox();
  void ReleaseMouse(int id, bool right = false);
  void Scroll(int id, int code);          // SB_LINEDOWN, SB_PAGEUP, ... on a trackbar or scroll bar
  void DragThumb(int id, int position);  // drags the thumb there and lets go

  // What the controls show.
  std::u16string Text(int id) const;
  bool Enabled(int id) const;
  bool Visible(int id) const;
  bool Checked(int id) const;
  std::vector<std::u16string> Items(int id) const;
  int Selection(int id) const;
  Rect Geometry(int id) const;  // in the dialog's client coordinates
  bool HasFocus(int id) const;

  // Processes events until `condition` holds or `maxRounds` rounds of event processing (each
  // waiting at most 10 ms for events) passed.
  bool WaitFor(const std::function<bool()>& condition, int maxRounds = 1000);
  void ProcessEvents();
  void AdvanceTimers(unsigned milliseconds);

  // Writes a PNG of the window into $DUVIDU_SCREENSHOT_DIR (default build/screenshots under the
  // working folder) and returns its path.
  static std::filesystem::path Screenshot(Window& window, const std::string& name);

 private:
  void RunScript(Dialog& dialog);
  void SendKey(int key, bool shift = false);

  std::function<void(Driver&)> topScript_;
  std::map<int, std::function<void(Driver&)>> nested_;
  std::vector<Dialog*> running_;
  PropertySheet* sheet_ = nullptr;
  std::vector<int> unexpected_;
  std::vector<CommonDialogRequest> requests_;
  std::function<CommonDialogAnswer(const CommonDialogRequest&)> answer_;
};

}  // namespace ui::test
