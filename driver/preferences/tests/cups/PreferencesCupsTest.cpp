// The preferences host on a queue of the private cupsd with the tests' printer description: what
// Apply stores (the platen as the queue's default PageSize, the settings as the stored device
// mode) is what the next lp job, which names no option, prints with. The job is read back from
// the simulator's raw-job port with the print-file reader.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QComboBox>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FilterQueueTest.h"
#include "PreferencesHost.h"
#include "ui/test/Driver.h"

namespace {

namespace fs = std::filesystem;
using preferences::PreferencesHost;

// A 2 × 2 inch grey picture at 300 pixels an inch.
fs::path WritePicture(const fs::path& folder) {
  return cupsd_test::WritePicture(folder, [](int, int, uint8_t* p) { p[0] = p[1] = p[2] = 200; });
}

// A queue of the tests' printer description whose socket back end reaches the simulator. The
// test's driver directory links the filter tests' one (the printer description and the platen
// table with its "2x2" platen, as the private cupsd's filter reads them) and the built plug-in.
class PreferencesCups : public cupsd_test::FilterQueueTest {
 protected:
  void SetUp() override {
    PrepareFolder("duvidu-preferences-test");
    if (HasFatalFailure() || IsSkipped()) return;
    fs::create_directories(folder_ / "drivers");
    for (const auto& entry : fs::directory_iterator(DUVIDU_FILTER_TEST_DRIVER_DIR)) {
      if (entry.path().filename() != "libDuviduUi.so") {
        fs::create_symlink(entry.path(), folder_ / "drivers" / entry.path().filename());
      }
    }
    fs::create_symlink(DUVIDU_PLUGIN_FILE, folder_ / "drivers/libDuviduUi.so");
    ::setenv("DUVIDU_DRIVER_DIR", (folder_ / "drivers").c_str(), 1);
    AddQueue("preferences");
  }

  void TearDown() override {
    ::unsetenv("DUVIDU_DRIVER_DIR");
    FilterQueueTest::TearDown();
  }

  // Opens the preferences of the queue, brings the settings page in front, lets `change` work
  // its widgets and presses OK.
  void EditPreferences(const std::function<void(QWidget& page)>& change) {
    ui::test::Driver driver;
    PreferencesHost host(queue_, PreferencesHost::Mode::Document);
    std::string error;
    ASSERT_TRUE(host.Prepare(error)) << error;
    const int code = driver.RunSheet(host.Sheet(), [&](ui::test::Driver& d) {
      ASSERT_TRUE(d.WaitFor([&] { return host.Sheet().GetActiveIndex() == 1; }, 3000));
      QWidget* page = host.Sheet().GetActivePage()->Widget();
      ASSERT_NE(page, nullptr);
      change(*page);
      host.Sheet().GetActivePage()->SetModified();
      d.ClickSheetButton(ui::IDOK);
    });
    EXPECT_EQ(code, ui::IDOK);
  }

  // Sends the picture with lp and no option; the job as the print-file reader parses it, when it
  // is the only job the printer received.
  std::unique_ptr<printfile::CZkpFile> PrintWithNoOption() {
    const int job = Lp(WritePicture(folder_), {});
    if (job == 0) return nullptr;
    cupsd_test::ReadJob read = PrintedJob(job, 0);
    if (simulator_->Snapshot().rawJobs.size() != 1) return nullptr;
    return std::move(read.reader);
  }

  static void Drag(QWidget& page, const char* name, int position) {
    auto* slider = page.findChild<QAbstractSlider*>(name);
    ASSERT_NE(slider, nullptr) << name;
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
  }
};

TEST_F(PreferencesCups, ThePlatenAndASettingChosenThereReachTheNextJob) {
  EditPreferences([](QWidget& page) {
    auto* platens = page.findChild<QComboBox*>("id1006");
    ASSERT_NE(platens, nullptr);
    const int small = platens->findText("2x2");
    ASSERT_GE(small, 0) << "the tests' platen table has a 2x2 platen";
    platens->setCurrentIndex(small);
    emit platens->activated(small);
    Drag(page, "id1050", 4);  // the mask, 3 by default
  });
  auto printer = spooler_.OpenPrinter(queue_);
  ASSERT_TRUE(printer);
  EXPECT_EQ((*printer.value)->DefaultJobOption("PageSize"), "P2x2");

  const auto job = PrintWithNoOption();
  ASSERT_TRUE(job);
  EXPECT_STREQ(job->platenName, "2x2");
  EXPECT_EQ(job->mask, 4);
}

TEST_F(PreferencesCups, TheHighlightChosenThereReachesTheNextJob) {
  EditPreferences([](QWidget& page) {
    auto* platens = page.findChild<QComboBox*>("id1006");
    ASSERT_NE(platens, nullptr);
    const int small = platens->findText("2x2");  // keeps the job small
    ASSERT_GE(small, 0);
    platens->setCurrentIndex(small);
    emit platens->activated(small);
    Drag(page, "id1035", 9);  // 5 by default
  });
  const auto job = PrintWithNoOption();
  ASSERT_TRUE(job);
  EXPECT_EQ(job->highlight, 9) << "record 45, byte 15";
}

}  // namespace
