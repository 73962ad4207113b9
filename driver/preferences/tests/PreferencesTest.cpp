// The preferences host with the real plug-in, headless: the plug-in's page comes to the front,
// the banner on the core tab, Apply storing the record and the queue's PageSize, the device
// page with its version lines and stored value, and the program's refusal of an unknown printer.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTreeWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "PreferencesHost.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "ui/TreeView.h"
#include "ui/test/Driver.h"

namespace {

using preferences::PreferencesHost;
using ui::test::Driver;

// The tests pick platens by their place in this table, counted from 0: index 2 is "2x2" and index
// 3 is "10 x 12". The blanks in the last name are deliberate, as the Apply test expects them to
// vanish from the PageSize keyword. Reordering the rows breaks those indices.
constexpr const char* kPlatens =
    "Platens of the test\nNum:4\n200,14x16,1400,1600,0,0\n201,16x18,1600,1800,0,0\n202,2x2,200,200,0,0\n"
    "203,10 x 12,1000,1200,0,0\n";

// A test configuration with one local printer, and a driver directory of the test's own that
// holds the built plug-in and a platen table.
class PreferencesTest : public testing::Test {
 protected:
  // The directory, the plug-in link and the platen table are in place before the environment
  // variable names them, and all of it precedes the host, which each test creates in its own body.
  PreferencesTest() {
    config.WriteFile("printers.conf", "[Press]\ndriver = Quorvel Vok pro\nport = socket://192.0.2.10:9100\n");
    drivers = config.Path() / "drivers";
    std::filesystem::create_directories(drivers);
    std::filesystem::create_symlink(DUVIDU_PLUGIN_FILE, drivers / "libDuviduUi.so");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // table is complete on disk before a host can read it.
    std::ofstream(drivers / "Duvidu.zkpi") << kPlatens;
    ::setenv("DUVIDU_DRIVER_DIR", drivers.c_str(), 1);
  }
  // A destructor's body runs before its members are destroyed, so the variable is gone before
  // `config` ends and a later test in this process cannot inherit the path.
  ~PreferencesTest() override { ::unsetenv("DUVIDU_DRIVER_DIR"); }

  // Each call opens the printer through a new spooler object, so the tests read what was really
  // stored and not what the host still holds. A failed open is recorded as a test failure and
  // gives null.
  std::unique_ptr<platform::SpoolerPrinter> Open() {
    auto opened = platform::LocalSpooler().OpenPrinter("Press", platform::SpoolerAccess::Administer);
    EXPECT_TRUE(opened);
    return opened ? std::move(*opened.value) : nullptr;
  }

  // The search covers all descendants of the window's widget. A null `name` matches any object
  // name, so the call then gives the first widget of type T; the result is null when there is
  // none.
  template <class T>
  static T* Find(ui::Window& window, const char* name) {
    return window.Widget()->findChild<T*>(name);
  }

  // Members are built in this order and destroyed in reverse, so the driver outlives the
  // configuration, and `config` exists when the constructor's body writes to it.
  Driver driver;
  platform::TestConfigDirectory config;
  std::filesystem::path drivers;
};

TEST_F(PreferencesTest, ThePluginPageComesToTheFrontAndTheCoreTabShowsTheBanner) {
  PreferencesHost host("Press", PreferencesHost::Mode::Document);
  std::string error;
  ASSERT_TRUE(host.Prepare(error)) << error;
  ui::PropertySheet& sheet = host.Sheet();
  // The script runs while the sheet is open. A failed ASSERT inside it leaves only the lambda, so
  // the check of the end code after RunSheet still takes place.
  const int code = driver.RunSheet(sheet, [&](Driver& d) {
    auto* tabs = Find<QTabBar>(sheet, "tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Options");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Main Setting");
    // The script does not switch the tab itself: page 1 has to come forward on its own, some time
    // after the sheet opens, hence the wait with a limit.
    EXPECT_TRUE(d.WaitFor([&] { return sheet.GetActiveIndex() == 1; }, 3000))
        << "the plug-in's page in front after its short wait";
    EXPECT_EQ(host.DevMode().privateData.dwPageState, 0x2u) << "the switch completed and the sheet repainted";

    // Qt reports a widget as visible only when its ancestors are shown as well, so the core page
    // must be in front before the visibility checks below mean anything.
    ASSERT_TRUE(sheet.SetActivePage(0));
    ui::Window& core = *sheet.GetActivePage();
    // The tree is looked up by type alone. It has to exist still, but hidden, which separates a
    // tree that gave way from one that was never made.
    auto* tree = Find<QTreeWidget>(core, nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->isVisible()) << "the tree gives way to the banner";
    for (const char* name : {"banner213", "banner210", "banner211", "banner212", "banner103"}) {
      auto* label = Find<QLabel>(core, name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_TRUE(label->isVisible()) << name;
    }
    EXPECT_EQ(Find<QLabel>(core, "banner213")->text().toStdString(), "Quorvel Vok pro");
    EXPECT_EQ(Find<QLabel>(core, "banner211")->text().toStdString(),
              "Printer driver for the Quorvel Vok pro garment printers.");
    EXPECT_EQ(Find<QLabel>(core, "banner212")->text().toStdString(),
              "The print settings are on the \"Main Setting\" tab.");
    EXPECT_TRUE(Find<QLabel>(core, "banner210")->text().startsWith("Version "));
    auto* picture = Find<QLabel>(core, "banner103");
    EXPECT_EQ(picture->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(picture->pixmap().size(), QSize(559, 121));
    // Pending layout and paint events are handled first, so the picture shows the page just
    // activated.
    d.ProcessEvents();
    const auto shot = Driver::Screenshot(sheet, "preferences-banner");
    QImage image(QString::fromStdString(shot.string()));
    EXPECT_EQ(image.size(), sheet.Widget()->size());
    std::set<QRgb> colours;
    // Every fourth pixel in both directions is enough to tell a drawn page from an empty one, at a
    // sixteenth of the reads.
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 10u) << "not of one colour";
  });
  // The script presses neither OK nor Cancel, so this code is the expected end.
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
}

TEST_F(PreferencesTest, ApplyStoresTheRecordAndTheQueuePageSize) {
  {
    // The seed is saved before the host exists, so the 1 that Prepare reads back can be traced to
    // the printer data.
    driver::StoredDevMode old;
    old.privateData.iPlatenForm = 1;
    ASSERT_TRUE(driver::SaveStoredDevMode(*Open(), old));
  }
  PreferencesHost host("Press", PreferencesHost::Mode::Document);
  std::string error;
  ASSERT_TRUE(host.Prepare(error)) << error;
  EXPECT_EQ(host.DevMode().privateData.iPlatenForm, 1) << "read back from the printer data";
  const int code = driver.RunSheet(host.Sheet(), [&](Driver& d) {
    ASSERT_TRUE(d.WaitFor([&] { return host.Sheet().GetActiveIndex() == 1; }, 3000));
    // The settings page's platen list and mask track bar (widgets named by control id).
    QWidget* page = host.Sheet().GetActivePage()->Widget();
    auto* platens = page->findChild<QComboBox*>("id1006");
    auto* mask = page->findChild<QAbstractSlider*>("id1050");
    ASSERT_NE(platens, nullptr);
    ASSERT_NE(mask, nullptr);
    // Qt emits `activated` only when a user picks an entry, not from setCurrentIndex, so the
    // signal is sent by hand to reach whatever listens to it.
    const auto choosePlaten = [&](int index) {
      platens->setCurrentIndex(index);
      emit platens->activated(index);
    };
    host.DevMode().privateData.iResolution = 2;
    choosePlaten(2);
    mask->setValue(4);
    host.Sheet().GetActivePage()->SetModified();
    d.ClickSheetButton(ui::ID_APPLY_NOW);
    // The queue is read through a separate handle while the sheet is still open, which shows that
    // Apply itself stores and does not leave it to the closing of the sheet.
    EXPECT_EQ(Open()->DefaultJobOption("PageSize"), "P2x2") << "the printer description's keyword of the platen";
    choosePlaten(3);
    host.Sheet().GetActivePage()->SetModified();
    d.ClickSheetButton(ui::ID_APPLY_NOW);
    EXPECT_EQ(Open()->DefaultJobOption("PageSize"), "P10x12") << "without the blanks of the name";
    // Going back to index 2 makes the final state differ from both the seed (1) and the previous
    // Apply (3), so the checks after the script show that the last Apply won.
    choosePlaten(2);
    host.Sheet().GetActivePage()->SetModified();
    d.ClickSheetButton(ui::ID_APPLY_NOW);
  });
  EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
  // The settings page's Apply sets the resolution to 1200 x 600.
  const driver::StoredDevModeHead& head = host.DevMode().head;
  // The host's live record is checked first and the stored one after it, so a failure tells
  // whether the settling or the storing went wrong.
  EXPECT_EQ(head.dmPrintQuality, 1200);
  EXPECT_EQ(head.dmYResolution, 600);

  auto printer = Open();
  const driver::StoredDevMode stored = driver::LoadStoredDevMode(*printer);
  EXPECT_EQ(stored.head.dmPrintQuality, 1200);
  EXPECT_EQ(stored.head.dmYResolution, 600);
  EXPECT_EQ(stored.head.iFormIndex, 2) << "the form item takes iPlatenForm";
  EXPECT_EQ(stored.head.iColorManagement, 2);
  EXPECT_EQ(stored.privateData.iMask, 4);
  // Both fields must be zero in the stored record while the live one keeps its pCommonUiParam, so
  // the clearing has to be done on a copy: the sheet goes on after Apply.
  EXPECT_EQ(stored.privateData.pDriverUi, 0u);
  EXPECT_EQ(stored.privateData.pCommonUiParam, 0u);
  EXPECT_NE(host.DevMode().privateData.pCommonUiParam, 0u) << "only the stored copy is cleared";
  EXPECT_EQ(printer->DefaultJobOption("PageSize"), "P2x2") << "the printer description's keyword of the platen";
}

// Two rounds with a stored number and the selection it must be read as: 42 stays 42, while 150 is
// not accepted and reads as 0. OK then writes the selection back, so the 150 in the printer data
// is replaced by 0.
TEST_F(PreferencesTest, TheDevicePageListsTheVersionsAndKeepsItsValue) {
  for (const auto& [stored, read] : {std::pair<uint32_t, int32_t>{150, 0}, {42, 42}}) {
    platform::PrinterDataValue value{4, std::vector<uint8_t>(4)};
    std::memcpy(value.bytes.data(), &stored, 4);
    ASSERT_TRUE(Open()->SetPrinterData("OEMUI_VALUE", value));
    PreferencesHost host("Press", PreferencesHost::Mode::Device);
    std::string error;
    ASSERT_TRUE(host.Prepare(error)) << error;
    // The six items match what the tree shows below: one heading and its five version lines.
    ASSERT_EQ(host.PluginItems().size(), 6u);
    EXPECT_EQ(host.PluginItems()[0].Sel, read) << stored;
    const int code = driver.RunSheet(host.Sheet(), [&](Driver& d) {
      ui::Window& page = *host.Sheet().GetActivePage();
      auto* tree = page.Widget()->findChild<QTreeWidget*>();
      ASSERT_NE(tree, nullptr);
      ASSERT_EQ(tree->topLevelItemCount(), 1);
      EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Version of Driver DLLs");
      ASSERT_EQ(tree->topLevelItem(0)->childCount(), 5);
      EXPECT_TRUE(tree->topLevelItem(0)->child(0)->text(0).startsWith("libDuviduUi.so: Version "));
      EXPECT_EQ(tree->topLevelItem(0)->child(4)->text(0).toStdString(), "") << "the language monitor is absent";
      if (stored == 42) {
        d.ProcessEvents();
        const auto shot = Driver::Screenshot(host.Sheet(), "preferences-device");
        EXPECT_EQ(QImage(QString::fromStdString(shot.string())).size(), host.Sheet().Widget()->size());
      }
      // OK closes the sheet as well as storing, so RunSheet returns IDOK here, unlike in the tests
      // whose scripts leave the sheet open.
      d.ClickSheetButton(ui::IDOK);
    });
    EXPECT_EQ(code, ui::IDOK);
    const auto after = Open()->GetPrinterData("OEMUI_VALUE");
    ASSERT_TRUE(after);
    uint32_t number = 0;
    std::memcpy(&number, after.value->bytes.data(), 4);
    EXPECT_EQ(number, static_cast<uint32_t>(read)) << "stored back from the first item";
  }
}

// The refusal is checked twice: in this process through Prepare's error text, then in the real
// program through its exit code and standard error.
TEST_F(PreferencesTest, AnUnknownPrinterEndsTheProgramWithAMessage) {
  PreferencesHost host("Nowhere", PreferencesHost::Mode::Document);
  std::string error;
  EXPECT_FALSE(host.Prepare(error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;

  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must never return into the test runner. If the program cannot be started, _exit ends
  // the child without running the parent's exit handlers, and 127 fails the check for 1 below.
  if (child == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::close(pipeFds[0]);
    ::execl(PREFERENCES_PROGRAM, PREFERENCES_PROGRAM, "Nowhere", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // The parent's own write end had to be closed first: while it stays open, read would never
  // report the end of the data and the loop would hang.
  std::string message;
  char buffer[256];
  ssize_t got = 0;
  while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) message.append(buffer, static_cast<size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  // The wait comes after the pipe is drained, so a child with much to say cannot block on a full
  // pipe while the parent waits for it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The program returns 1 when Prepare fails and 2 for wrong usage, so this value shows that the
  // name was accepted as an argument and the opening failed.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(message.find("cannot open the printer \"Nowhere\""), std::string::npos) << message;
}

}  // namespace
