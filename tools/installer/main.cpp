// lumsetup: installs the Vok pro driver package of the current folder on this machine's spooler.
// Run as root from the package folder; the one optional argument is the language of its texts.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CopyingDlg.h"
#include "Installer.h"
#include "InstallerBoxes.h"
#include "SharedIpcFolder.h"
#include "platform/CupsSpooler.h"
#include "platform/Directories.h"
#include "platform/TextConversion.h"
#include "ui/App.h"
#include "ui/ProgramStart.h"

namespace {

// Does its whole work in InitInstance, which returns false after success too; the result travels
// in exitCode_ and leaves through ExitInstance.
class CPminstApp : public ui::App {
 public:
  bool InitInstance() override {
    std::string argument;
    // A missing or unconvertible argument becomes "", for which LanguageFromArgument gives 1033.
    if (!Arguments().empty()) argument = platform::Utf16ToUtf8(Arguments()[0]).value_or("");
    language_ = lumsetup::LanguageFromArgument(argument.c_str());

    platform::Spooler& spooler = platform::SystemSpooler();
    lumsetup::InstallerSetup setup;
    setup.spooler = &spooler;
    // The names must fit the spooler in use: the same printer is "Quorvel_Vok_pro_FileOutput" on
    // CUPS and "Quorvel Vok pro FileOutput" on the local spooler.
    setup.names = dynamic_cast<platform::CupsSpooler*>(&spooler) ? lumsetup::CupsSpoolerNames()
                                                                 : lumsetup::LocalSpoolerNames();
    std::error_code error;
    setup.packageDirectory = std::filesystem::current_path(error);
    setup.driverDirectory = platform::DriverDirectory();
    setup.filterDirectory = lumsetup::CupsFilterDirectory();
    setup.backendDirectory = lumsetup::CupsBackendDirectory();
    // RunAndReport holds this thread until the installation ends, so waiting events are handled
    // through this callback in the meantime.
    setup.pumpMessages = [] { ui::ProcessWaitingEvents(); };

    lumsetup::CCopyingDlg progress(language_);
    lumsetup::Installer installer(setup);
    // Both callbacks refer to progress, so it is declared before the installer and destroyed after
    // it.
    installer.showProgress = [&progress] { progress.Open(); };
    installer.closeProgress = [&progress] { progress.Close(); };
    exitCode_ = lumsetup::RunAndReport(installer, language_);

    // The shared folder comes after a successful installation, and a failure here is told on
    // standard error but leaves the exit code 0.
    if (exitCode_ == 0) {
      if (lumsetup::EnsureSharedIpcFolder(platform::CommonAppDataDirectory())) {
        std::printf("Desktop users who run the messenger must belong to the group lp.\n");
      } else {
        std::fprintf(stderr, "lumsetup: cannot make the shared folder %s\n",
                     (platform::CommonAppDataDirectory() / "ipc").c_str());
      }
    }
    return false;
  }

  int ExitInstance() override { return exitCode_; }

 private:
  uint16_t language_ = 1033;
  int exitCode_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CPminstApp app;
  return ui::RunWindowedProgram(app, "lumsetup", argc, argv);
}
