// Whole runs of the installer on the private cupsd: the back ends and the filter go into the
// server's own program folder, the PPD into a driver directory of the test, and the queues are
// cupsd's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "InstallerFixture.h"
#include "PrivateCupsd.h"
#include "platform/CupsSpooler.h"

namespace lumsetup_test {
namespace {

// CUPS queue names cannot hold spaces, hence the underscores.
const std::string kFileOutputQueue = "Quorvel_Vok_pro_FileOutput";

// The server's program folder lies outside the world's temporary folder, so installed files and
// queues are cleared here both before and after a test. Otherwise what one test installed would be
// there for the next, and a fresh install would not be fresh.
class InstallerOnCups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto reason = cupsd_test::UsePrivateCupsd()) GTEST_SKIP() << *reason;
    // cupsd runs back ends kept 0700 only when it runs as root, as the installer does.
    if (!cupsd_test::RunningAsRoot()) GTEST_SKIP() << "the installer runs as root";
    // The world is made here and not as a plain member because its folders come from the server
    // chosen above. A skip returns before this line and leaves it empty, which is why TearDown
    // asks for it first.
    world.emplace(ServerBin() / "filter", ServerBin() / "backend");
    world->WritePackage();
    RemoveInstalledFiles();
    cupsd_test::DeleteQueue(kFileOutputQueue, false);
  }

  void TearDown() override {
    for (const std::string& queue : queues) cupsd_test::DeleteQueue(queue, false);
    if (world) {
      cupsd_test::DeleteQueue(kFileOutputQueue, false);
      RemoveInstalledFiles();
    }
  }

  static fs::path ServerBin() { return cupsd_test::ServerBinDirectory(); }

  void RemoveInstalledFiles() {
    std::error_code ignored;
    // Files that were not installed are passed over: the error code takes the failure, so this
    // also works before the first run.
    for (const char* file : {"backend/duvidufport", "backend/duvidupark", "filter/duvidu-raster-filter"}) {
      fs::remove(ServerBin() / file, ignored);
    }
  }

  Outcome Run() { return RunInstaller(world->Setup(spooler, lumsetup::CupsSpoolerNames())); }

  // A queue of the test with a driver of the driver directory; a driver other than the test
  // PPD's is made from it with that NickName.
  std::string AddQueue(const std::string& prefix, const std::string& port, const std::string& driver) {
    // The test PPD itself reaches the driver directory through an installer run, so a test calls
    // Run before it adds queues with that driver. Other drivers get a file named after the prefix;
    // reusing a prefix overwrites that file.
    if (driver != "Quorvel Vok pro") {
      std::string ppd = ReadText(LUMSETUP_TEST_PPD);
      const std::string nick = "*NickName: \"Quorvel Vok pro\"";
      ppd.replace(ppd.find(nick), nick.size(), "*NickName: \"" + driver + "\"");
      std::ofstream(world->drivers / (prefix + ".ppd")) << ppd;
    }
    std::string name = cupsd_test::UniqueQueueName(prefix);
    auto added = spooler.AddPrinter({name, port, driver});
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(added) << name << " " << added.code;
    queues.push_back(name);
    return name;
  }

  std::map<std::string, std::string> Ports() {
    std::map<std::string, std::string> ports;
    auto printers = spooler.Printers();
    // A printer without a port is listed with "", so it differs from one that is missing only when
    // the map is searched, not when it is indexed.
    for (const auto& printer : *printers.value) ports[printer.name] = printer.ports.empty() ? "" : printer.ports[0];
    return ports;
  }

  std::optional<InstallerWorld> world;
  platform::CupsSpooler spooler;
  std::vector<std::string> queues;
};

TEST_F(InstallerOnCups, FreshInstallThenSecondRun) {
  Outcome first = Run();
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_TRUE(first.boxes.empty()) << Utf8(first.boxes.empty() ? u"" : first.boxes[0].caption);
  EXPECT_EQ(world->VokProPpds().size(), 1u);
  EXPECT_EQ(ModeOf(ServerBin() / "filter" / "duvidu-raster-filter"), 0755u);
  EXPECT_EQ(ModeOf(ServerBin() / "backend" / "duvidufport"), 0700u);
  // The package holds no duvidupark, yet the run installs one: it is the back end of the port
  // where printers are parked.
  EXPECT_EQ(ModeOf(ServerBin() / "backend" / "duvidupark"), 0700u);
  {
    auto printer = spooler.OpenPrinter(kFileOutputQueue);
    ASSERT_TRUE(printer);
    EXPECT_EQ((*printer.value)->PortName(), "duvidufport:/");
    EXPECT_EQ((*printer.value)->DriverName(), "Quorvel Vok pro");
  }

  // Both runs use the same package, so the back end's version is equal and not newer. An unchanged
  // time shows that the file was not written a second time.
  auto backendTime = fs::last_write_time(ServerBin() / "backend" / "duvidufport");
  Outcome second = Run();
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_TRUE(second.boxes.empty());
  EXPECT_EQ(world->VokProPpds().size(), 1u);
  EXPECT_EQ(fs::last_write_time(ServerBin() / "backend" / "duvidufport"), backendTime);
  EXPECT_EQ(Ports()[kFileOutputQueue], "duvidufport:/");
}

// The first run provides the driver and the file-output queue. The second finds another model on
// duvidufport:/ and parks it on duvidupark:/, while the Vok pro queue that was parked moves the
// other way.
TEST_F(InstallerOnCups, PrintersAroundTheFileOutputPort) {
  ASSERT_EQ(Run().exitCode, 0);
  const std::string other = AddQueue("vok2", "duvidufport:/", "Quorvel Vok-2");
  const std::string parked = AddQueue("parked", "duvidupark:/", "Quorvel Vok pro");
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 0);
  auto ports = Ports();
  EXPECT_EQ(ports[other], "duvidupark:/");
  EXPECT_EQ(ports[parked], "duvidufport:/");
  EXPECT_EQ(ports[kFileOutputQueue], "duvidufport:/");
}

TEST_F(InstallerOnCups, PrinterThatMayNotBeAdministered) {
  ASSERT_EQ(Run().exitCode, 0);
  AddQueue("vok2", "duvidufport:/", "Quorvel Vok-2");
  const std::string locked = AddQueue("locked", "duvidupark:/", "Quorvel Vok pro");
  // Locked after AddQueue has made the queue, so that the refusal first meets the installer when
  // it tries to move this queue to the file-output port.
  ASSERT_TRUE(cupsd_test::SetOperationPolicy(locked, "deny-all"));
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 1);
  ASSERT_EQ(outcome.boxes.size(), 2u);
  EXPECT_EQ(Utf8(outcome.boxes[0].caption), "ERROR!   SetPrinterPort:OpenPrinter = 5");
  EXPECT_EQ(Utf8(outcome.boxes[0].text), "Access is denied.");
  EXPECT_NE(Utf8(outcome.boxes[1].text).find("  (-11)  \n\n"), std::string::npos);
  // Opened again before TearDown deletes the queue.
  cupsd_test::SetOperationPolicy(locked, "open");
}

TEST_F(InstallerOnCups, MissingFilterLeavesNoDriver) {
  world->RemoveFromPackage("duvidu-raster-filter");
  Outcome outcome = Run();
  EXPECT_EQ(outcome.exitCode, 1);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_NE(Utf8(outcome.boxes[0].text).find("  (-4)  \n\n"), std::string::npos);
  // SetUp deleted any earlier queue, so finding none here shows that the run stopped before it
  // made the printer.
  EXPECT_FALSE(spooler.OpenPrinter(kFileOutputQueue));
}

}  // namespace
}  // namespace lumsetup_test
