// The preferences host on a queue of the private cupsd with the tests' printer description: what
// Apply stores (the platen as the queue's default PageSize, the settings as the stored device
// mode) is what the next lp job, which names no option, prints with. The job is read back from
// the simulator's raw-job port with the print-file reader.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractSlider>
#include <QComboBox>

#include <cups/cups.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PreferencesHost.h"
#include "PrivateCupsd.h"
#include "ZkpFile.h"
#include "platform/CupsSpooler.h"
#include "platform/PngWriter.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"
#include "ui/test/Driver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using preferences::PreferencesHost;

constexpr uint16_t kRawPort = 9100;

// Waits for what cupsd reaches on its own; the limit only ends a test that would otherwise hang.
bool Eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// Runs a program with the test's environment; its exit status and standard output.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args) {
  int out[2];
  if (::pipe(out) != 0) return {-1, ""};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  if (!started || ::waitpid(pid, &status, 0) != pid) return {-1, output};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

int JobState(int jobId) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  int state = 0;
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) state = ippGetInteger(a, 0);
  ippDelete(response);
  return state;
}

// A 2 × 2 inch grey picture at 300 pixels an inch.
fs::path WritePicture(const fs::path& folder) {
  const int side = 600;
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 3, 200);
  platform::PngPicture picture;
  picture.width = picture.height = side;
  picture.channels = 3;
  picture.top = pixels.data();
  picture.stride = side * 3;
  const fs::path file = folder / "garment.png";
  EXPECT_TRUE(platform::WritePng(file, picture));
  return file;
}

// A queue of the tests' printer description whose socket back end reaches the simulator. The
// test's driver directory links the filter tests' one (the printer description and the platen
// table with its "2x2" platen, as the private cupsd's filter reads them) and the built plug-in.
class PreferencesCups : public ::testing::Test {
 protected:
  void SetUp() override {
    auto problem = cupsd_test::UsePrivateCupsd();
    ASSERT_FALSE(problem) << *problem;
    if (auto setup = cupsd_test::FilterSetupProblem()) GTEST_SKIP() << *setup;
    folder_ = fs::temp_directory_path() / cupsd_test::UniqueQueueName("duvidu-preferences-test");
    fs::create_directories(folder_ / "drivers");
    for (const auto& entry : fs::directory_iterator(DUVIDU_FILTER_TEST_DRIVER_DIR)) {
      if (entry.path().filename() != "libDuviduUi.so") {
        fs::create_symlink(entry.path(), folder_ / "drivers" / entry.path().filename());
      }
    }
    fs::create_symlink(DUVIDU_PLUGIN_FILE, folder_ / "drivers/libDuviduUi.so");
    ::setenv("DUVIDU_DRIVER_DIR", (folder_ / "drivers").c_str(), 1);

    simulator_ = std::make_unique<printer_sim::PrinterSimulator>(
        printer_sim::PrinterSimulator::Options{.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawPort});
    std::string error;
    ASSERT_TRUE(simulator_->Start(error)) << error;
    queue_ = cupsd_test::UniqueQueueName("preferences");
    const std::string uri = "socket://" + simulator_->Address().ToText() + ":" + std::to_string(kRawPort);
    ASSERT_TRUE(spooler_.AddPrinter({queue_, uri, "Quorvel Vok pro"}));
  }

  void TearDown() override {
    ::unsetenv("DUVIDU_DRIVER_DIR");
    if (!queue_.empty()) cupsd_test::DeleteQueue(queue_, false);
    if (simulator_) simulator_->Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    const fs::path reports = cupsd_test::FilterSanitizerDirectory();
    for (const auto& entry : fs::directory_iterator(reports, ignored)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      ADD_FAILURE() << "sanitizer report " << entry.path() << ":\n" << text.str();
      fs::remove(entry.path(), ignored);
    }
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

  // Sends the picture with lp and no option; the job as the print-file reader parses it.
  std::unique_ptr<printfile::CZkpFile> PrintWithNoOption() {
    const auto [status, output] = RunProgram({"lp", "-d", queue_, WritePicture(folder_).string()});
    EXPECT_EQ(status, 0) << output;
    const size_t at = output.find(queue_ + "-");
    if (at == std::string::npos) return nullptr;
    const int job = std::atoi(output.c_str() + at + queue_.size() + 1);
    EXPECT_TRUE(Eventually([&] { return JobState(job) == IPP_JSTATE_COMPLETED; })) << "job state " << JobState(job);
    EXPECT_TRUE(Eventually([&] { return !simulator_->Snapshot().rawJobs.empty(); }));
    const auto jobs = simulator_->Snapshot().rawJobs;
    if (jobs.size() != 1) return nullptr;
    printfile::MemoryFile file(jobs[0].data(), jobs[0].size());
    auto reader = std::make_unique<printfile::CZkpFile>(u"");
    char16_t message[256] = {};
    uint32_t background = 0;
    EXPECT_GE(reader->ParseOpenedFile(file, message, 256, 0, &background, 0, 0), 0);
    return reader;
  }

  static void Drag(QWidget& page, const char* name, int position) {
    auto* slider = page.findChild<QAbstractSlider*>(name);
    ASSERT_NE(slider, nullptr) << name;
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
  }

  fs::path folder_;
  platform::CupsSpooler spooler_;
  std::unique_ptr<printer_sim::PrinterSimulator> simulator_;
  std::string queue_;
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
