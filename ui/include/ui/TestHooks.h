// Seams for tests: answering message boxes and common dialogs, seeing each modal dialog once it
// runs, driving timers by hand and holding keys. The headless test driver sets them; programs
// never do.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace ui {

class Dialog;

enum class CommonDialogKind { MessageBox, FileOpen, FileSave, Folder, Colour, PropertySheet };

// What a box or common dialog would show.
struct CommonDialogRequest {
  CommonDialogKind kind = CommonDialogKind::MessageBox;
  std::u16string caption;
  std::u16string text;
  uint32_t icon = 0;     // MB_ICONERROR, MB_ICONWARNING, MB_ICONINFORMATION or 0
  uint32_t buttons = 0;  // MB_OK, MB_OKCANCEL, ...
  bool systemModal = false;
  HWND owner = nullptr;
  // File and folder dialogs, colour chooser (ui layer II).
  std::u16string filter, defaultExtension, initialPath;
  COLORREF initialColour = 0;
  std::vector<std::u16string> qtFilters{};    // the filter as the Qt dialog would list it
  bool confirmOverwrite = false;              // Save As
  int selectedFilter = 0;                     // 1-based; 0: the first
  bool centredOnTop = false;                  // centred on the desktop and topmost
  std::array<COLORREF, 16> customColours{};   // the colour chooser's table as shown
};

struct CommonDialogAnswer {
  int code = 0;          // the button or dialog result (-1: a file dialog that failed to show)
  std::u16string path;   // the chosen file or folder
  COLORREF colour = 0;   // the chosen colour
  // The custom colours as the user left them; nothing keeps the table as shown.
  std::optional<std::array<COLORREF, 16>> customColours = std::nullopt;
};

// While set, every box and common dialog goes to the hook instead of the screen.
void SetCommonDialogHookForTesting(std::function<CommonDialogAnswer(const CommonDialogRequest&)> hook);
const std::function<CommonDialogAnswer(const CommonDialogRequest&)>& CommonDialogHook();

// Called inside each modal dialog's loop once the dialog is shown.
void SetModalHookForTesting(std::function<void(Dialog&)> hook);

// Manual timers: no timer fires on its own; AdvanceTimersForTesting moves a virtual clock and
// fires every timer whose period has passed, once per elapsed period, in the order they fall due.
void SetManualTimersForTesting(bool manual);
void AdvanceTimersForTesting(unsigned milliseconds);

// Keys reported held by IsKeyDown (VK_CONTROL, VK_SHIFT) in place of the keyboard's state.
void SetKeysDownForTesting(std::optional<std::function<bool(unsigned)>> keys);

// For tests of a shared library that a test program loads with dlopen, whose copy of these hooks
// the program cannot reach: when DUVIDU_UI_TEST_CLICKS names control ids ("1004,1091"), each
// modal dialog clicks them in order once it is shown; the colour chooser then answers OK with
// DUVIDU_UI_TEST_COLOUR (0x00bbggrr) when that is set, and every other box or common dialog
// answers IDCANCEL. Hooks already set are kept. Without the variable nothing changes.
void InstallTestHooksFromEnvironment();

}  // namespace ui
