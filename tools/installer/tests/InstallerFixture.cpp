/*
 * Builds a throwaway package and target folders, runs the installer on them and reads back what it
 * left. A test fills the package with WritePackage, hands the result of Setup to RunInstaller,
 * then compares modes, texts or folder fingerprints. The constructor changes the process-wide
 * DUVIDU_DRIVER_DIR and the destructor restores it, so worlds that overlap must end in the reverse
 * order of their making.
 */
#include "InstallerFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "HostilePaths.h"
#include "platform/Directories.h"
#include "platform/TextConversion.h"
#include "ui/test/Driver.h"

namespace lumsetup_test {

InstallerWorld::InstallerWorld(std::optional<fs::path> filterDir, std::optional<fs::path> backendDir) {
  std::string pattern = (platform::TempDirectory() / "lumsetup-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable buffer, which then holds
  // the path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  root = pattern;
  package = root / "package";
  drivers = root / "drivers";
  filters = filterDir.value_or(root / "filter");
  backends = backendDir.value_or(root / "backend");
  for (const fs::path& dir : {package, drivers, filters, backends}) fs::create_directories(dir);
  // Copied before setenv, which may invalidate getenv's pointer; an unset variable leaves the
  // optional empty, so the destructor unsets it again.
  if (const char* value = std::getenv("DUVIDU_DRIVER_DIR")) previousDriverDir_ = value;
  ::setenv("DUVIDU_DRIVER_DIR", drivers.c_str(), 1);
}

InstallerWorld::~InstallerWorld() {
  if (previousDriverDir_) {
    ::setenv("DUVIDU_DRIVER_DIR", previousDriverDir_->c_str(), 1);
  } else {
    ::unsetenv("DUVIDU_DRIVER_DIR");
  }
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor. Filter and back-end
  // folders given from outside root are left to the test to clean.
  fs::remove_all(root, ignored);
}

void InstallerWorld::WritePackage(const fs::path& backend) {
  // Overwriting lets a test call this again to swap in a package with another back end.
  fs::copy_file(LUMSETUP_TEST_PPD, package / "Duvidu.ppd", fs::copy_options::overwrite_existing);
  std::ofstream(package / "duvidu-raster-filter") << "#!/bin/sh\ncat\n";
  fs::create_directories(package / "FPort");
  fs::copy_file(backend, package / "FPort" / "duvidufport", fs::copy_options::overwrite_existing);
}

void InstallerWorld::RemoveFromPackage(const fs::path& relative) {
  fs::remove_all(package / relative);
}

lumsetup::InstallerSetup InstallerWorld::Setup(platform::Spooler& spooler, lumsetup::SpoolerNames names) const {
  lumsetup::InstallerSetup setup;
  setup.spooler = &spooler;
  setup.names = std::move(names);
  setup.packageDirectory = package;
  setup.driverDirectory = drivers;
  setup.filterDirectory = filters;
  setup.backendDirectory = backends;
  return setup;
}

std::vector<fs::path> InstallerWorld::VokProPpds() const {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(drivers)) {
    if (ReadText(entry.path()).find("*NickName: \"Quorvel Vok pro\"") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

Outcome RunInstaller(const lumsetup::InstallerSetup& setup, uint16_t language) {
  ui::test::Driver driver;
  Outcome outcome;
  lumsetup::InstallerSetup withPump = setup;
  withPump.pumpMessages = [&driver] { driver.ProcessEvents(); };
  // The driver is declared before the installer because the installer's pump refers to it.
  lumsetup::Installer installer(withPump);
  outcome.exitCode = lumsetup::RunAndReport(installer, language);
  outcome.boxes = driver.Requests();
  return outcome;
}

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  // lstat gives a link's own mode instead of its target's. A path that cannot be read gives 0, and
  // a regular file of mode 0100755 gives 0755.
  if (::lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FolderState(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) entries.push_back(entry.path());
  // Directory iteration has no fixed order; unsorted, two equal states could give different texts.
  std::sort(entries.begin(), entries.end());
  std::string state = folder.string() + ": " + test_support::DescribePath(folder) + "\n";
  for (const fs::path& entry : entries) state += entry.string() + ": " + test_support::DescribePath(entry) + "\n";
  return state;
}

std::string Utf8(const std::u16string& text) { return platform::Utf16ToUtf8(text).value_or("?"); }

}  // namespace lumsetup_test
