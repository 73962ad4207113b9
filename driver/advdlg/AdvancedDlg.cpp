// The library's one export.
#include "lumadvui.h"

#include <atomic>

#include "CAdvancedDlg.h"
#include "LibraryFolder.h"
#include "ZubAdUiApp.h"
#include "ui/App.h"
#include "ui/TestHooks.h"

namespace {

// The dialog while it is open: one at a time in the process.
std::atomic<advdlg::CAdvancedDlg*> openDialog = nullptr;

// Holds the place of the open dialog for one call; gives it up however the call ends.
class OpenDialogClaim {
 public:
  explicit OpenDialogClaim(advdlg::CAdvancedDlg& dialog) {
    advdlg::CAdvancedDlg* none = nullptr;
    held_ = openDialog.compare_exchange_strong(none, &dialog);
  }
  ~OpenDialogClaim() {
    if (held_) openDialog = nullptr;
  }
  OpenDialogClaim(const OpenDialogClaim&) = delete;
  OpenDialogClaim& operator=(const OpenDialogClaim&) = delete;
  bool Held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void AdvancedDlg(int32_t* block, int32_t languageId) {
  try {
    if (block == nullptr || openDialog.load() != nullptr) return;
    advdlg::CZubAdUiApp& app = advdlg::TheApp();
    app.SetLanguage(languageId);
    // Windows are shown from the GUI thread only: elsewhere the block stays as it is.
    if (!ui::EnsureGui()) return;
    ui::InstallTestHooksFromEnvironment();
    advdlg::CAdvancedDlg dialog(block, app.Language(), advdlg::LibraryFolder());
    const OpenDialogClaim claim(dialog);
    if (!claim.Held()) return;
    // The dialog writes the block itself, and only when it ends with OK.
    dialog.DoModal();
  } catch (...) {
    // Nothing escapes the export.
  }
}
