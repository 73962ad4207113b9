#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "MessageDlg.h"
#include "MessageText.h"
#include "Messenger.h"
#include "RemovableDrive.h"
#include "SaveName.h"
#include "platform/Directories.h"
#include "platform/OutputFile.h"
#include "platform/SharedFolder.h"
#include "platform/TextConversion.h"
#include "tools/ViewerLibrary.h"
#include "ui/CommonDialogs.h"

namespace messenger {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kSaveFilter[] =
    u"Vok pro-Roll Print File (*.zkxpr)|*.zkxpr|Vok pro Print File (*.zkxp)|*.zkxp|All Files|*.*||";

// The viewer's preview of the temporary file; its answer, 1 (save as an ordinary print file)
// after the message of a missing library, 0 when the library lacks the export.
int32_t AskViewer(const SaveRequest& request) {
  tools::LumviewRequest block;
  block.mode = 1;
  block.word = 1;
  const std::u16string path = platform::Utf8ToUtf16Lossy(request.temporaryFile);
  size_t units = std::min(path.size(), tools::kViewerPathUnits - 1);
  // A surrogate pair is kept whole or not at all.
  if (units > 0 && units < path.size() && path[units - 1] >= 0xD800 && path[units - 1] < 0xDC00) --units;
  std::copy_n(path.begin(), units, block.path);

  const fs::path folder = platform::ProgramLibraryDirectory();
  std::unique_ptr<tools::ViewerLibrary> library;
  if (!folder.empty()) library = tools::ViewerLibrary::Load(folder / tools::kViewerLibraryFile);
  if (!library) {
    ShowMessage(request.viewerMissingText);
    return 1;
  }
  const tools::LumviewExport lumview = library->Export();
  return lumview != nullptr ? lumview(&block) : 0;
}

bool LiesInWindowsDirectory(const fs::path& folder) {
  const std::string windows = platform::WindowsDirectory().string();
  const std::string path = folder.string();
  return path.size() >= windows.size() &&
         std::equal(windows.begin(), windows.end(), path.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The user's documents folder, when there is one.
std::optional<fs::path> KnownDocumentsFolder() {
  const std::string folder = platform::Utf16ToUtf8Lossy(ui::DocumentsFolder());
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return std::nullopt;
  return fs::path(folder);
}

void ChangeToDocumentsFolder() {
  if (const std::optional<fs::path> documents = KnownDocumentsFolder()) {
    std::error_code ignored;
    fs::current_path(*documents, ignored);
  }
}

// Copies the temporary file to `target`, replacing a file there only once the copy is whole: it
// is written beside the target and renamed over it, so a failed copy leaves the old file as it was.
// A target that is not a regular file (a device, FIFO, socket or folder) or is a symbolic link is
// never replaced. The saved file is an ordinary file of the user's (0666 less the umask).
bool CopyPrintFile(const std::string& source, const std::string& target) {
  const int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return false;
  const bool copied = platform::CopyToOutputFile(in, target);
  ::close(in);
  return copied;
}

}  // namespace

bool IsAcceptableSaveRequest(std::span<const char> area, uid_t owner) {
  const fs::path file = SplitSaveRequest(area).temporaryFile;
  fs::path spool;
  try {
    spool = platform::SharedSpoolDirectory();
  } catch (const std::system_error&) {
    return false;
  }
  const std::string name = file.filename().string();
  if (!file.is_absolute() || file.parent_path() != spool || name.empty() || name == "." || name == "..") return false;
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == owner;
}

int SavePrintFile(std::span<const char> area) {
  const SaveRequest request = SplitSaveRequest(area);
  const int32_t answer = AskViewer(request);
  if (ViewerAsksToSave(answer)) {
    const PrintFileKind kind = KindOfViewerResult(answer);
    std::error_code error;
    // Not a system folder to start the Save dialog in.
    if (const fs::path current = fs::current_path(error); !error && LiesInWindowsDirectory(current)) {
      ChangeToDocumentsFolder();
    }
    ui::FileDialogOptions options;
    options.open = false;
    options.filter = kSaveFilter;
    options.selectedFilter = kind == PrintFileKind::Roll ? 1 : 2;
    options.defaultExtension = u"zkxp";
    options.initialPath = platform::Utf8ToUtf16Lossy(DefaultSaveName(request.documentName, kind));
    options.confirmOverwrite = true;
    options.centredOnTop = true;
    for (ui::FileDialogOutcome outcome = ui::ShowFileDialog(options);; outcome = ui::ShowFileDialog(options)) {
      if (outcome.failed) {
        ShowMessage(request.dialogFailedText);
        break;
      }
      if (!outcome.path) break;
      const std::string target = SavePathOfChoice(platform::Utf16ToUtf8Lossy(*outcome.path), kind);
      if (CopyPrintFile(request.temporaryFile, target)) break;
      ShowMessage(request.copyFailedText);
      options.initialPath = platform::Utf8ToUtf16Lossy(target);
    }
  }
  if (::unlink(request.temporaryFile.c_str()) != 0) ShowMessage(request.deleteFailedText);
  // The removable medium is not held by this resident program.
  if (IsCurrentDirectoryOnRemovableDrive()) ChangeToDocumentsFolder();
  return 0;
}

}  // namespace messenger
