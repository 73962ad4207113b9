#include "ViewerExport.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PUXQuickDlg.h"
#include "ViewerApp.h"
#include "ViewerTexts.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "platform/TextConversion.h"
#include "ui/App.h"
#include "ui/CommonDialogs.h"
#include "ui/TestHooks.h"
#include "ui/Window.h"
#include "ui/WindowExtras.h"

namespace viewer {
namespace {

constexpr char16_t kTransferFilter[] = u"Vok pro Trans File (*.zktr)|*.zktr|All Files (*.*)|*.*|";
// "File Error": the copy of a transfer file failed.
constexpr uint32_t kStrFileError = 573;

std::optional<std::filesystem::path> FileSystemPath(const std::u16string& path) {
  const std::optional<std::string> utf8 = platform::Utf16ToUtf8(path);
  if (!utf8) return std::nullopt;
  return std::filesystem::path(*utf8);
}

// Gives up the application's main window however the run ends.
class MainWindowClaim {
 public:
  MainWindowClaim(ClumviewdlgApp& app, ui::Window& window) : app_(app) { app_.SetMainWindow(&window); }
  ~MainWindowClaim() { app_.SetMainWindow(nullptr); }
  MainWindowClaim(const MainWindowClaim&) = delete;
  MainWindowClaim& operator=(const MainWindowClaim&) = delete;

 private:
  ClumviewdlgApp& app_;
};

}  // namespace

std::u16string RequestPath(const ViewerRequest& request) {
  std::u16string path;
  for (char16_t unit : request.path) {
    if (unit == u'\0') break;
    path.push_back(unit);
  }
  return path;
}

int OfferTransferFileSave(ClumviewdlgApp& app, const std::u16string& path) {
  if (path.empty()) return 0;
  const std::optional<std::filesystem::path> source = FileSystemPath(path);
  if (!source) return 0;
  // Only a regular file is offered for saving: a FIFO or a device is refused without waiting.
  std::array<char, 4> head{};
  size_t count = 0;
  {
    const platform::InputFile in(*source);
    if (!in.IsOpen()) return 0;
    count = in.ReadAt(0, head.data(), head.size());
  }
  if (count == 0) return 0;
  if (count == 4 && head == std::array<char, 4>{}) return 1;

  ui::FileDialogOptions options;
  options.open = false;
  options.filter = kTransferFilter;
  options.defaultExtension = u"zktr";
  options.confirmOverwrite = true;
  options.owner = ui::ActiveWindow();
  const std::optional<std::u16string> chosen = ui::FileDialog(options);
  if (!chosen) return 0;
  const std::optional<std::filesystem::path> target = FileSystemPath(*chosen);
  // Written beside the chosen name and renamed over it once whole; a device, FIFO, socket, folder
  // or symbolic link at the name is never replaced.
  errno = 0;
  const platform::InputFile in(*source);
  if (!target || !in.IsOpen() || !platform::CopyToOutputFile(in.Descriptor(), *target)) {
    // The user chose a name: a copy that did not happen is said, never passed over.
    ShowViewerError(app.MainWindow(), kStrFileError, errno);
  }
  return 0;
}

int64_t RunViewer(ClumviewdlgApp& app, const ViewerRequest& request) {
  app.SetLanguage(ReadViewerLanguage());
  // The library runs inside its caller: the arguments are the calling process's.
  std::vector<std::string> arguments = ui::ProcessArguments();
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  app.SetCommandLine(static_cast<int>(argv.size()), argv.data());
  const int32_t mode = request.mode;
  if (mode != kViewingMode && mode != kSavingMode) return -1;
  CPUXQuickDlg dialog(nullptr);
  const MainWindowClaim claim(app, dialog);
  const std::u16string path = mode == kSavingMode ? RequestPath(request) : std::u16string();
  if (mode == kSavingMode && OfferTransferFileSave(app, path) != 1) return -1;
  dialog.SetMode(mode);
  if (mode == kSavingMode) dialog.SetSavePath(path);
  const int32_t code = dialog.DoModal();
  return static_cast<int64_t>(code);
}

}  // namespace viewer

extern "C" __attribute__((visibility("default"))) int64_t lumview(ViewerRequest* request) {
  try {
    if (request == nullptr) return -1;
    // Tests of the loaded library answer its dialogs through the environment; nothing otherwise.
    if (ui::EnsureGui()) ui::InstallTestHooksFromEnvironment();
    return viewer::RunViewer(viewer::TheViewerApp(), *request);
  } catch (...) {
    // Nothing escapes the export.
    return -1;
  }
}
