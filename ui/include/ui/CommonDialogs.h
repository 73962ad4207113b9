// The common dialogs the programs use, never the desktop's native ones (ui layer II): open and
// save-as with the class library's filter strings, the folder browser and the Documents folder,
// and the colour chooser. Each goes through the test hook of TestHooks.h when one is set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

class Window;

struct FileDialogOptions {
  bool open = true;                // false: Save As
  std::u16string filter;           // "Print files (*.zkp)|*.zkp|All files (*.*)|*.*||"
  std::u16string defaultExtension;  // without the dot
  std::u16string initialPath;
  bool confirmOverwrite = true;    // Save As asks before replacing a file
  Window* owner = nullptr;         // null: no owner
  int selectedFilter = 0;          // 1-based index of the filter selected at first; 0: the first
  bool centredOnTop = false;       // centred on the desktop, above every other window
};

// The chosen path, or nothing when cancelled. A name typed without an extension gets the default
// extension; Save As asks before replacing an existing file when confirmOverwrite is set.
std::optional<std::u16string> FileDialog(const FileDialogOptions& options);

// The same, telling a dialog that could not be shown at all (no display, or the test hook's
// answer -1) from one the user cancelled.
struct FileDialogOutcome {
  std::optional<std::u16string> path;
  bool failed = false;
};
FileDialogOutcome ShowFileDialog(const FileDialogOptions& options);

// The class library's filter string ("Text (*.a;*.b)|*.a;*.b|All files (*.*)|*.*||") as Qt's
// name filters ("Text (*.a *.b)", "All files (*)"): one per description and pattern pair.
std::vector<std::u16string> QtFileFilters(std::u16string_view filter);
// `path` with ".extension" appended when its file name has no extension of its own.
std::u16string WithDefaultExtension(std::u16string_view path, std::u16string_view extension);

// A folder of the file system; nothing when cancelled.
std::optional<std::u16string> BrowseForFolder(Window* owner, std::u16string_view title,
                                              std::u16string_view initialFolder);
std::u16string DocumentsFolder();

// The chosen colour, or nothing when cancelled. The 16 custom colours live as long as the
// process (the library that shows the chooser).
std::optional<COLORREF> ChooseColour(Window* owner, COLORREF initial, bool fullOpen = true);
std::array<COLORREF, 16>& CustomColours();
// The same with a table of 16 custom colours that the caller owns: shown, and updated when the
// user confirms.
std::optional<COLORREF> ChooseColour(Window* owner, COLORREF initial, std::array<COLORREF, 16>& customColours,
                                     bool fullOpen = true);

}  // namespace ui
