// A driver package and the system folders the installer writes into, all under a temporary
// folder of the test's own; the driver directory is set as DUVIDU_DRIVER_DIR while it lives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Installer.h"
#include "ui/TestHooks.h"

namespace lumsetup_test {

namespace fs = std::filesystem;

class InstallerWorld {
 public:
  // Filters and back ends go to folders of the world unless given (the private cupsd's).
  explicit InstallerWorld(std::optional<fs::path> filterDir = std::nullopt,
                          std::optional<fs::path> backendDir = std::nullopt);
  ~InstallerWorld();
  InstallerWorld(const InstallerWorld&) = delete;
  InstallerWorld& operator=(const InstallerWorld&) = delete;

  // A complete package: the test PPD, a filter, and FPort/duvidufport copied from `backend`.
  void WritePackage(const fs::path& backend = LUMSETUP_TEST_BACKEND_NEW);
  void RemoveFromPackage(const fs::path& relative);

  lumsetup::InstallerSetup Setup(platform::Spooler& spooler, lumsetup::SpoolerNames names) const;

  // The files of the driver directory whose *NickName is "Quorvel Vok pro".
  std::vector<fs::path> VokProPpds() const;

  fs::path root, package, drivers, filters, backends;

 private:
  std::optional<std::string> previousDriverDir_;
};

// Runs the installer with every box recorded; the exit code and the boxes.
struct Outcome {
  int exitCode = -1;
  std::vector<ui::CommonDialogRequest> boxes;
};
Outcome RunInstaller(const lumsetup::InstallerSetup& setup, uint16_t language = 1033);

// The file's mode bits (permissions only).
unsigned ModeOf(const fs::path& path);

std::string ReadText(const fs::path& path);

// A fingerprint of a folder and everything in it (kind, mode, inode, content), for "nothing
// changed" checks: a file replaced by an equal copy differs too.
std::string FolderState(const fs::path& folder);

std::string Utf8(const std::u16string& text);

}  // namespace lumsetup_test
