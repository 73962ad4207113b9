// The preferences host on a queue of the private cupsd with the shipped printer description: OK
// with the "2x2" platen and a changed setting makes the next lp job, which names no option,
// print on that platen with that setting.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cups/cups.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PreferencesHost.h"
#include "PrivateCupsd.h"
#include "ZkpFile.h"
#include "driver/PlatenTable.h"
#include "platform/CupsSpooler.h"
#include "platform/PngWriter.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"
#include "ui/test/Driver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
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

// Runs lp with the test's environment; its exit status and standard output.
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

// A 2 × 2 inch picture at 300 pixels an inch.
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

TEST(PreferencesCups, OkWithAPlatenAndASettingMakesTheNextJobCarryBoth) {
  auto problem = cupsd_test::UsePrivateCupsd();
  ASSERT_FALSE(problem) << *problem;
  auto setup = cupsd_test::FilterSetupProblem();
  ASSERT_FALSE(setup) << *setup;
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_FILTER_TEST_DRIVER_DIR, 1);
  const fs::path folder = fs::temp_directory_path() / cupsd_test::UniqueQueueName("duvidu-preferences-test");
  fs::create_directories(folder);

  printer_sim::PrinterSimulator simulator({.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  platform::CupsSpooler spooler;
  const std::string queue = cupsd_test::UniqueQueueName("preferences");
  const std::string uri = "socket://" + simulator.Address().ToText() + ":" + std::to_string(kRawPort);
  ASSERT_TRUE(spooler.AddPrinter({queue, uri, "Quorvel Vok pro"}));

  driver::PlatenTable platens;
  ASSERT_EQ(driver::ReadPlatenTable(fs::path(DUVIDU_FILTER_TEST_DRIVER_DIR) / driver::kPlatenTableFileName, platens), 0);
  int32_t small = -1;
  for (size_t i = 0; i < platens.entries.size(); ++i) {
    if (std::strcmp(platens.entries[i].name, "2x2") == 0) small = platens.identifiers[i] - 200;
  }
  ASSERT_GE(small, 0) << "the tests' description has a 2x2 platen";

  {
    ui::test::Driver driver;
    PreferencesHost host(queue, PreferencesHost::Mode::Document);
    ASSERT_TRUE(host.Prepare(error)) << error;
    const int code = driver.RunSheet(host.Sheet(), [&](ui::test::Driver& d) {
      ASSERT_TRUE(d.WaitFor([&] { return host.Sheet().GetActiveIndex() == 1; }, 3000));
      host.DevMode().privateData.iPlatenForm = small;
      host.DevMode().privateData.iSaturation = 17;
      d.ClickSheetButton(ui::IDOK);
    });
    ASSERT_EQ(code, ui::IDOK);
  }
  auto printer = spooler.OpenPrinter(queue);
  ASSERT_TRUE(printer);
  EXPECT_EQ((*printer.value)->DefaultJobOption("PageSize"), "P2x2");

  const auto [status, output] = RunProgram({"lp", "-d", queue, WritePicture(folder).string()});
  ASSERT_EQ(status, 0) << output;
  const size_t at = output.find(queue + "-");
  ASSERT_NE(at, std::string::npos) << output;
  const int job = std::atoi(output.c_str() + at + queue.size() + 1);
  EXPECT_TRUE(Eventually([&] { return JobState(job) == IPP_JSTATE_COMPLETED; })) << JobState(job);
  EXPECT_TRUE(Eventually([&] { return !simulator.Snapshot().rawJobs.empty(); }));
  const auto jobs = simulator.Snapshot().rawJobs;
  ASSERT_EQ(jobs.size(), 1u);
  printfile::MemoryFile file(jobs[0].data(), jobs[0].size());
  printfile::CZkpFile reader(u"");
  char16_t message[256] = {};
  uint32_t background = 0;
  ASSERT_GE(reader.ParseOpenedFile(file, message, 256, 0, &background, 0, 0), 0);
  EXPECT_STREQ(reader.platenName, "2x2");
  EXPECT_EQ(reader.saturation, 17);

  cupsd_test::DeleteQueue(queue, false);
  simulator.Stop();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
