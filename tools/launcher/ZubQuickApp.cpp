#include "ZubQuickApp.h"

#include <memory>

#include "platform/Directories.h"
#include "tools/ViewerLibrary.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/StringTable.h"
#include "ui_modules/LauncherModule.h"

namespace {

constexpr uint32_t kMissingLibraryText = 102;
// The string table has one language, whatever language the user chose.
constexpr uint16_t kTableLanguage = 1033;

// The program's own library folder first, then the system's (where the Windows build looked in
// its SysWOW64 folder). Only absolute paths: never the search path or the current directory.
std::unique_ptr<tools::ViewerLibrary> LoadViewerLibrary() {
  for (const std::filesystem::path& folder : {platform::ProgramLibraryDirectory(), platform::SystemLibraryDirectory()}) {
    if (folder.empty()) continue;
    if (auto library = tools::ViewerLibrary::Load(folder / tools::kViewerLibraryFile)) return library;
  }
  return nullptr;
}

}  // namespace

CZubQuickApp::CZubQuickApp() { SetTitle(u"lumview"); }

bool CZubQuickApp::InitInstance() {
  tools::LumviewRequest request;  // mode 0, word 0, empty path
  const std::unique_ptr<tools::ViewerLibrary> library = LoadViewerLibrary();
  if (!library) {
    ui::AppMessageBox(ui::LoadString(LauncherModule(), kMissingLibraryText, kTableLanguage).value_or(u""), ui::MB_OK);
    return false;
  }
  // A library without the export ends the program silently.
  if (const tools::LumviewExport lumview = library->Export()) lumview(&request);
  return false;
}
