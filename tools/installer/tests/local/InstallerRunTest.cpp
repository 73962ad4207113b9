// Whole runs of the installer on the local spooler: a package folder, driver, filter and back-end
// folders of the test's own, printers.conf in a test configuration directory, every box recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "InstallerFixture.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Messages.h"

namespace lumsetup_test {
namespace {

// Gives each test its own configuration directory, folders and complete package, so a test body
// starts with a machine on which nothing is installed. Tests set up existing printers by writing
// printers.conf before they call Run.
class InstallerRun : public ::testing::Test {
 protected:
  InstallerRun() { world.WritePackage(); }

  Outcome Run(uint16_t language = 1033) { return RunInstaller(world.Setup(spooler, lumsetup::LocalSpoolerNames()), language); }

  // Printer name → its first port.
  std::map<std::string, std::string> Ports() {
    std::map<std::string, std::string> ports;
    auto printers = spooler.Printers();
    for (const auto& printer : *printers.value) ports[printer.name] = printer.ports.empty() ? "" : printer.ports[0];
    return ports;
  }

  // Members are made in this order and destroyed in reverse, so the configuration directory and
  // the folders exist before the spooler and outlast it.
  platform::TestConfigDirectory config;
  InstallerWorld world;
  platform::LocalSpooler spooler;
};

// Used in failure messages, to show which boxes an unexpected run brought up.
std::vector<std::string> Captions(const Outcome& outcome) {
  std::vector<std::string> captions;
  for (const auto& box : outcome.boxes) captions.push_back(Utf8(box.caption));
  return captions;
}

TEST_F(InstallerRun, FreshInstall) {
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(outcome.boxes.empty()) << ::testing::PrintToString(Captions(outcome));

  auto ppds = world.VokProPpds();
  ASSERT_EQ(ppds.size(), 1u);
  EXPECT_EQ(ppds[0].filename(), "Duvidu.ppd");
  std::string ppd = ReadText(ppds[0]);
  // The inner find gives the end of the first line and the outer one the end of the second, so the
  // first two lines are compared. With line ends at 17 and 31 that is substr(0, 32).
  EXPECT_EQ(ppd.substr(0, ppd.find('\n', ppd.find('\n') + 1) + 1), "*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n");
  EXPECT_EQ(ModeOf(world.drivers / "Duvidu.ppd"), 0644u);
  EXPECT_EQ(ModeOf(world.filters / "duvidu-raster-filter"), 0755u);
  EXPECT_EQ(ModeOf(world.backends / "duvidufport"), 0700u);
  EXPECT_EQ(ModeOf(world.backends / "duvidupark"), 0700u);
  // Compares contents, since the mode checks above would also pass for a wrong file.
  EXPECT_EQ(ReadText(world.backends / "duvidufport"), ReadText(world.package / "FPort" / "duvidufport"));

  auto printers = *spooler.Printers().value;
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers[0].name, "Quorvel Vok pro FileOutput");
  EXPECT_EQ(printers[0].ports, std::vector<std::string>{"DuviduFPort"});
  EXPECT_EQ(printers[0].driver, "Quorvel Vok pro");
  // Nothing but the installed files is left in the folders written to.
  EXPECT_EQ(std::distance(fs::directory_iterator(world.backends), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(world.filters), fs::directory_iterator()), 1);
}

TEST_F(InstallerRun, DriverDirectoryMadeWhenMissing) {
  // The world's constructor made this folder, so it is taken away first. If the run did not make
  // it again, the iteration in VokProPpds would throw.
  fs::remove_all(world.drivers);
  EXPECT_EQ(Run().exitCode, 0);
  EXPECT_EQ(world.VokProPpds().size(), 1u);
}

TEST_F(InstallerRun, SecondRunReplacesThePpdAndKeepsTheBackend) {
  ASSERT_EQ(Run().exitCode, 0);
  // An unmarked PPD of the same driver that someone else put there stays.
  std::ofstream(world.drivers / "other.ppd") << "*PPD-Adobe: \"4.3\"\n*% Other.ppd\n*NickName: \"Other\"\n";
  // Package and installed back end have the same version in the second run, so the file must keep
  // its time, whereas the PPD is written again with the same text.
  auto backendTime = fs::last_write_time(world.backends / "duvidufport");
  std::string before = ReadText(world.drivers / "Duvidu.ppd");

  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(outcome.boxes.empty()) << ::testing::PrintToString(Captions(outcome));
  // other.ppd has a different NickName and is not counted, so 1 means that the second run did not
  // add another copy of the driver.
  EXPECT_EQ(world.VokProPpds().size(), 1u);
  EXPECT_EQ(ReadText(world.drivers / "Duvidu.ppd"), before);
  EXPECT_TRUE(fs::exists(world.drivers / "other.ppd"));
  EXPECT_EQ(fs::last_write_time(world.backends / "duvidufport"), backendTime);
  // The whole map is compared, so a second file-output printer under any name would fail the test.
  EXPECT_EQ(Ports(), (std::map<std::string, std::string>{{"Quorvel Vok pro FileOutput", "DuviduFPort"}}));
}

// The installer knows its earlier copies by the marker on their second line, whatever the file
// name. Were the old copy kept, two files would carry the same NickName.
TEST_F(InstallerRun, OldMarkedCopiesAreRemoved) {
  std::ofstream(world.drivers / "Duvidu-old.ppd") << "*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n*NickName: \"Quorvel Vok pro\"\n";
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_FALSE(fs::exists(world.drivers / "Duvidu-old.ppd"));
  EXPECT_EQ(world.VokProPpds().size(), 1u);
}

// Three installs in a row, with the old back end, the new one and the old one again: the second
// replaces the file and the third must not take it back.
TEST_F(InstallerRun, NewerBackendReplacesTheInstalledOne) {
  world.WritePackage(LUMSETUP_TEST_BACKEND_OLD);
  ASSERT_EQ(Run().exitCode, 0);
  world.WritePackage(LUMSETUP_TEST_BACKEND_NEW);
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(ReadText(world.backends / "duvidufport"), ReadText(LUMSETUP_TEST_BACKEND_NEW));
  // An older package leaves the newer back end in place.
  world.WritePackage(LUMSETUP_TEST_BACKEND_OLD);
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(ReadText(world.backends / "duvidufport"), ReadText(LUMSETUP_TEST_BACKEND_NEW));
}

// The port in printers.conf is matched without regard to case: "duvidufport" counts as
// DuviduFPort. The driver decides who has to leave it: the other Quorvel model is parked on LPT1:,
// while another maker's printer stays and shares the port with the new one.
TEST_F(InstallerRun, OtherModelOnFileOutputPortStaysParked) {
  config.WriteFile("printers.conf",
                   "[Vok two]\ndriver = Quorvel Vok-2\nport = duvidufport\n"
                   "[Foreign]\ndriver = Other maker\nport = DuviduFPort\n");
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 0);
  auto ports = Ports();
  EXPECT_EQ(ports["Vok two"], "LPT1:");
  EXPECT_EQ(ports["Foreign"], "DuviduFPort");
  EXPECT_EQ(ports["Quorvel Vok pro FileOutput"], "DuviduFPort");
}

// A Vok pro printer on LPT1: may have been put there by its user, so it is moved only if the same
// run finds another Quorvel model on the file-output port. The first half has no such printer and
// the second half adds one.
TEST_F(InstallerRun, ParkedVokProMovesOnlyWhenAMakerPrinterUsedThePort) {
  const std::string parked = "[Parked]\ndriver = Quorvel Vok pro\nport = LPT1:\n";
  config.WriteFile("printers.conf", parked);
  ASSERT_EQ(Run().exitCode, 0);
  EXPECT_EQ(Ports()["Parked"], "LPT1:");

  // WriteFile replaces the file, so the printer that the first run added is gone and the second
  // run starts from these two entries.
  config.WriteFile("printers.conf", parked + "[Vok two]\ndriver = Quorvel Vok-2\nport = DuviduFPort\n");
  ASSERT_EQ(Run().exitCode, 0);
  auto ports = Ports();
  EXPECT_EQ(ports["Parked"], "DuviduFPort");
  EXPECT_EQ(ports["Vok two"], "LPT1:");
}

// A machine with the driver installed, an earlier marked PPD copy and a printer of another model
// on the file-output port: a re-install from a package that lacks a file must leave all of it as
// it was, since the package is checked before anything is removed, copied or parked.
class IncompletePackage : public InstallerRun {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running on a machine that was not set up.
    ASSERT_EQ(Run().exitCode, 0);
    std::ofstream(world.drivers / "Duvidu-old.ppd")
        << "*PPD-Adobe: \"4.3\"\n*% Duvidu.ppd\n*NickName: \"Quorvel Vok pro\"\n";
    // The present file is read and written back with the new entry, because WriteFile would
    // otherwise drop the printer just installed.
    config.WriteFile("printers.conf", ReadText(config.Path() / "printers.conf") +
                                          "[Vok two]\ndriver = Quorvel Vok-2\nport = DuviduFPort\n");
    // Taken last, once the old copy and the extra printer are in place; an earlier fingerprint
    // would differ from the later one in any case.
    before_ = MachineState();
  }

  // The configuration directory is included so that a printer moved to another port shows as a
  // change, as well as a file. The package folder is left out because RunWithout changes it
  // itself.
  std::string MachineState() const {
    return FolderState(world.drivers) + FolderState(world.filters) + FolderState(world.backends) +
           FolderState(config.Path());
  }

  // A run with `removed` taken from the package: its outcome, once the machine was found
  // unchanged and `named` (under the package folder) named on standard error.
  Outcome RunWithout(const fs::path& removed, const fs::path& named) {
    world.RemoveFromPackage(removed);
    ::testing::internal::CaptureStderr();
    Outcome outcome = Run();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The full path and the line end are part of the search, so a message that names just the
    // folder, or a longer path, does not pass.
    EXPECT_NE(errors.find("lumsetup: the package lacks " + (world.package / named).string() + "\n"), std::string::npos)
        << errors;
    EXPECT_EQ(MachineState(), before_);
    return outcome;
  }

  std::string before_;
};

// The whole folder is taken away, but the message names the back end inside it. This failure
// brings two boxes: first the failed step with code 2, for a file not found, then the closing
// message with the installer's own code -10.
TEST_F(IncompletePackage, WithoutTheFPortFolderNothingIsChanged) {
  Outcome outcome = RunWithout("FPort", fs::path("FPort") / "duvidufport");
  EXPECT_EQ(outcome.exitCode, 1);
  ASSERT_EQ(outcome.boxes.size(), 2u);
  EXPECT_EQ(Utf8(outcome.boxes[0].caption), "ERROR!   InstallPort:CopyFile1 = 2");
  EXPECT_EQ(outcome.boxes[0].icon, ui::MB_ICONINFORMATION);
  EXPECT_EQ(Utf8(outcome.boxes[1].caption), "lumsetupl - Error");
  EXPECT_EQ(Utf8(outcome.boxes[1].text),
            "Failed to install Vok pro Printer Driver.  (-10)  \n\nPlease install from the start once again.");
  EXPECT_EQ(outcome.boxes[1].icon, ui::MB_ICONERROR);
  EXPECT_EQ(outcome.boxes[1].buttons, ui::MB_OK);
}

class MissingDriverFile : public IncompletePackage, public ::testing::WithParamInterface<const char*> {};

// Runs once for each file listed below. Both lie at the top of the package, so the path removed is
// also the path named. Unlike a missing back end, this gives just the closing box.
TEST_P(MissingDriverFile, GivesCodeMinusFourAndChangesNothing) {
  Outcome outcome = RunWithout(GetParam(), GetParam());
  EXPECT_EQ(outcome.exitCode, 1);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(Utf8(outcome.boxes[0].text),
            "Failed to install Vok pro Printer Driver.  (-4)  \n\nPlease install from the start once again.");
}

INSTANTIATE_TEST_SUITE_P(Files, MissingDriverFile, ::testing::Values("Duvidu.ppd", "duvidu-raster-filter"));

// The other model on DuviduFPort is what makes the run move the Vok pro printer; without it Locked
// would stay on LPT1:. Opening Locked is then refused with code 5, the run ends with -11, and the
// file-output printer is not added.
TEST_F(InstallerRun, PrinterThatMayNotBeAdministered) {
  config.WriteFile("printers.conf",
                   "[Locked]\ndriver = Quorvel Vok pro\nport = LPT1:\ndeny = admin\n"
                   "[Vok two]\ndriver = Quorvel Vok-2\nport = DuviduFPort\n");
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 1);
  ASSERT_EQ(outcome.boxes.size(), 2u) << ::testing::PrintToString(Captions(outcome));
  EXPECT_EQ(Utf8(outcome.boxes[0].caption), "ERROR!   SetPrinterPort:OpenPrinter = 5");
  EXPECT_EQ(Utf8(outcome.boxes[0].text), "Access is denied.");
  EXPECT_NE(Utf8(outcome.boxes[1].text).find("  (-11)  \n\n"), std::string::npos);
  EXPECT_EQ(Ports().count("Quorvel Vok pro FileOutput"), 0u);
}

// The missing PPD is just a quick way to get an error box. Both runs can use the same package,
// since a failed one does not repair it.
TEST_F(InstallerRun, TextsOfTheChosenLanguageOnly) {
  world.RemoveFromPackage("Duvidu.ppd");
  Outcome japanese = Run(1041);
  ASSERT_EQ(japanese.boxes.size(), 1u);
  EXPECT_EQ(Utf8(japanese.boxes[0].caption), "lumsetupl - Error");
  // A language the installer has no table for shows no text of another language.
  Outcome spanishModern = Run(3082);
  ASSERT_EQ(spanishModern.boxes.size(), 1u);
  EXPECT_EQ(Utf8(spanishModern.boxes[0].caption), "");
  // The code in brackets and the blank line do not come from the language table, so they remain
  // when the sentences before and after them are empty.
  EXPECT_EQ(Utf8(spanishModern.boxes[0].text), "  (-4)  \n\n");
}

}  // namespace
}  // namespace lumsetup_test
