/*
 * Shows the file, folder and colour choosers, or lets a CommonDialogHook answer in their place.
 * Each chooser offers its request to the hook first; without a hook it calls EnsureGui, gives up
 * if that fails, and runs Qt's own dialog until the user closes it. File filters are converted
 * before the two routes part, so a hook sees the same list Qt would get. Cancelling gives an empty
 * result, and the file dialog's outcome also carries a flag for a dialog that could not be shown.
 */
#include "ui/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QStandardPaths>

#include <algorithm>

#include "DialogText.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"
#include "ui/Window.h"

namespace ui {
namespace {

// Strips spaces but not tabs; a text of spaces only becomes empty. The result is a view into the
// caller's string, which has to outlive it.
std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

// Empty fields are kept: `a||b` split at the bar gives a, an empty field and b, and an empty text
// gives one empty field. The parts are views into `text`.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::u16string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

QWidget* OwnerWidget(Window* owner) { return owner != nullptr ? owner->Widget() : nullptr; }
HWND OwnerHandle(Window* owner) { return owner != nullptr ? owner->Handle() : nullptr; }

std::u16string_view WithoutLeadingDot(std::u16string_view extension) {
  if (!extension.empty() && extension.front() == u'.') extension.remove_prefix(1);
  return extension;
}

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }
// COLORREF has no alpha, so any transparency of the colour is dropped.
COLORREF FromQColor(const QColor& colour) {
  return RGB(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
             static_cast<uint8_t>(colour.blue()));
}

// Save As through the hook: the dialog comes back as long as the user declines to replace an
// existing file, as it does on screen.
FileDialogOutcome FileDialogThroughHook(const FileDialogOptions& options, const CommonDialogRequest& request) {
  for (;;) {
    const CommonDialogAnswer answer = CommonDialogHook()(request);
    // An answer of -1 gives the same outcome as a failed EnsureGui, apart from a plain cancel.
    if (answer.code == -1) return {std::nullopt, true};
    if (answer.code != IDOK || answer.path.empty()) return {};
    // The ending is added before the file is looked for, so the question is about the path that is
    // returned: the answer /tmp/a with the default `txt` asks about /tmp/a.txt.
    std::u16string path = WithDefaultExtension(answer.path, options.defaultExtension);
    if (options.open || !options.confirmOverwrite || !QFileInfo::exists(ToQString(path))) return {path};
    const std::u16string question = path + u" already exists.\nDo you want to replace it?";
    // Any reply but yes asks the hook again with the same request, so a hook must in the end give
    // another path or cancel.
    if (MessageBox(options.owner, question, u"Confirm Save As", MB_YESNO | MB_ICONWARNING) == IDYES) return {path};
  }
}

}  // namespace

// `Text (*.txt)|*.txt;*.log|All|*.*||` becomes `Text (*.txt *.log)` and `All (*)`. A pair without
// a usable pattern is left out, so positions in the result count only the pairs kept.
std::vector<std::u16string> QtFileFilters(std::u16string_view filter) {
  const std::vector<std::u16string_view> fields = Split(filter, u'|');
  std::vector<std::u16string> filters;
  // Description and pattern fields alternate; an empty description ends the list ("||").
  for (size_t i = 0; i + 1 < fields.size() && !fields[i].empty(); i += 2) {
    std::u16string_view name = Trimmed(fields[i]);
    // The description usually repeats its patterns in parentheses; Qt reads them from there, so
    // they are replaced by the pattern field in Qt's own spelling.
    if (!name.empty() && name.back() == u')') {
      // The last parenthesis is the one cut off, so `Log (old) (*.log)` keeps the name `Log
      // (old)`.
      if (const size_t open = name.rfind(u'('); open != std::u16string_view::npos) name = Trimmed(name.substr(0, open));
    }
    std::u16string patterns;
    for (std::u16string_view pattern : Split(fields[i + 1], u';')) {
      pattern = Trimmed(pattern);
      if (pattern.empty()) continue;
      if (!patterns.empty()) patterns += u' ';
      // "*.*" is every file on the platform the strings come from; Qt's "*" is.
      patterns += pattern == u"*.*" ? std::u16string_view(u"*") : pattern;
    }
    if (patterns.empty()) continue;
    std::u16string qtFilter(name);
    if (!qtFilter.empty()) qtFilter += u' ';
    filters.push_back(qtFilter + u'(' + patterns + u')');
  }
  return filters;
}

// Adds the ending only when the last path component has no dot at all. With `txt`, /a.b/note
// becomes /a.b/note.txt, while note.old and .profile stay as they are, and so does a path that
// ends in a slash.
std::u16string WithDefaultExtension(std::u16string_view path, std::u16string_view extension) {
  extension = WithoutLeadingDot(extension);
  const size_t slash = path.find_last_of(u'/');
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  std::u16string result(path);
  if (extension.empty() || name.empty() || name.find(u'.') != std::u16string_view::npos) return result;
  return result + u'.' + std::u16string(extension);
}

std::optional<std::u16string> FileDialog(const FileDialogOptions& options) { return ShowFileDialog(options).path; }

FileDialogOutcome ShowFileDialog(const FileDialogOptions& options) {
  const std::vector<std::u16string> filters = QtFileFilters(options.filter);
  if (CommonDialogHook()) {
    CommonDialogRequest request;
    request.kind = options.open ? CommonDialogKind::FileOpen : CommonDialogKind::FileSave;
    request.owner = OwnerHandle(options.owner);
    request.filter = options.filter;
    request.qtFilters = filters;
    request.defaultExtension = options.defaultExtension;
    request.initialPath = options.initialPath;
    request.confirmOverwrite = !options.open && options.confirmOverwrite;
    request.selectedFilter = options.selectedFilter;
    request.centredOnTop = options.centredOnTop;
    return FileDialogThroughHook(options, request);
  }
  if (!EnsureGui()) return {std::nullopt, true};

  QFileDialog dialog(OwnerWidget(options.owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(options.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(options.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's option is the negative of ours: replacing a file is confirmed only when saving with
  // confirmOverwrite set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, options.open || !options.confirmOverwrite);
  QStringList nameFilters;
  for (const std::u16string& filter : filters) nameFilters << ToQString(filter);
  if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
  // selectedFilter counts from 1, so 2 picks nameFilters[1]; 0 or a number past the end leaves the
  // choice to Qt.
  if (options.selectedFilter >= 1 && options.selectedFilter <= nameFilters.size()) {
    dialog.selectNameFilter(nameFilters[options.selectedFilter - 1]);
  }
  if (options.centredOnTop) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Placed once shown, when the frame's size is known.
    QTimer::singleShot(0, &dialog, [&dialog] {
      // This runs from the event loop inside exec(). The dialog is also the timer's context, so Qt
      // drops the call if the dialog goes first and the captured reference is not used after that.
      if (const QScreen* screen = dialog.screen(); screen != nullptr) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        // move() places the frame's corner, so the title bar counts in the centring: a frame 800
        // wide on a screen 1920 wide starting at 0 lands at 560.
        dialog.move(frame.topLeft());
      }
      dialog.raise();
      dialog.activateWindow();
    });
  }
  // On this route Qt adds the ending itself, in place of WithDefaultExtension.
  dialog.setDefaultSuffix(ToQString(WithoutLeadingDot(options.defaultExtension)));
  if (!options.initialPath.empty()) {
    const QString initial = ToQString(options.initialPath);
    // A folder only sets where the dialog starts; any other path is taken as a file and
    // preselected, even if it does not exist yet.
    if (QFileInfo(initial).isDir()) {
      dialog.setDirectory(initial);
    } else {
      dialog.selectFile(initial);
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {FromQString(dialog.selectedFiles().constFirst())};
}

// Returns nothing on cancel, on an empty answer and when EnsureGui fails; the caller cannot tell
// these apart.
std::optional<std::u16string> BrowseForFolder(Window* owner, std::u16string_view title,
                                              std::u16string_view initialFolder) {
  if (CommonDialogHook()) {
    CommonDialogRequest request;
    request.kind = CommonDialogKind::Folder;
    request.owner = OwnerHandle(owner);
    request.caption = title;
    request.initialPath = initialFolder;
    const CommonDialogAnswer answer = CommonDialogHook()(request);
    if (answer.code != IDOK || answer.path.empty()) return std::nullopt;
    return answer.path;
  }
  if (!EnsureGui()) return std::nullopt;

  QFileDialog dialog(OwnerWidget(owner), ToQString(title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!initialFolder.empty()) dialog.setDirectory(ToQString(initialFolder));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(dialog.selectedFiles().constFirst());
}

std::u16string DocumentsFolder() {
  return FromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// One table for the whole process, used when a caller brings none. It starts as all zeros, which
// is black, and the reference lets changes last until the program ends.
std::array<COLORREF, 16>& CustomColours() {
  static std::array<COLORREF, 16> colours{};
  return colours;
}

std::optional<COLORREF> ChooseColour(Window* owner, COLORREF initial, bool fullOpen) {
  return ChooseColour(owner, initial, CustomColours(), fullOpen);
}

std::optional<COLORREF> ChooseColour(Window* owner, COLORREF initial, std::array<COLORREF, 16>& customColours,
                                     bool /*fullOpen: Qt's chooser always shows its custom part*/) {
  if (CommonDialogHook()) {
    CommonDialogRequest request;
    request.kind = CommonDialogKind::Colour;
    request.owner = OwnerHandle(owner);
    request.initialColour = initial;
    request.customColours = customColours;
    const CommonDialogAnswer answer = CommonDialogHook()(request);
    if (answer.code != IDOK) return std::nullopt;
    // A hook may leave the table out, which keeps the caller's colours; so does any answer but
    // IDOK.
    if (answer.customColours) customColours = *answer.customColours;
    return answer.colour;
  }
  if (!EnsureGui()) return std::nullopt;

  // Qt keeps one table of custom colours for the process; it shows the caller's table and gives
  // the user's changes back to it.
  const int shared = std::min<int>(QColorDialog::customCount(), static_cast<int>(customColours.size()));
  // `shared` is the smaller of the two table sizes, so neither is read or written past its end.
  for (int i = 0; i < shared; ++i) QColorDialog::setCustomColor(i, ToQColor(customColours[static_cast<size_t>(i)]));
  QColorDialog dialog(ToQColor(initial), OwnerWidget(owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Copied back only after the user accepts, so cancelling leaves the caller's table untouched
  // even though Qt's own may have changed.
  for (int i = 0; i < shared; ++i) customColours[static_cast<size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  return FromQColor(dialog.selectedColor());
}

}  // namespace ui
