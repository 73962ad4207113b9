// Vok8GetStatus and Vok8GetNumber against the simulator's Vok8 model on its own address: the three
// texts as golden texts written here from the printer's state, the ink-version request by main
// firmware, and the failures in the order the query meets them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Vok8Api.h"
#include "ChildRun.h"
#include "FamilyStatusTexts.h"
#include "Vok8OnSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"

namespace vok8api_test {
namespace {

// Runs status and number queries against a simulated printer and checks the returned codes, the
// written files and the requests the printer logged. A test shapes the simulator's state with
// Update, queries, then reads the files back from a private folder. This fixture reaches the
// printer by its loopback address, where requests land in controlLog. The derived fixture attaches
// the same simulator as a USB device and queries by spooler name, where ink-version requests are
// counted in commandLog, and there the ink versions need a higher main firmware.
class Vok8Status : public ::testing::Test {
 protected:
  void SetUp() override {
    // MakePrivateFolder returns an empty path when mkdtemp fails; going on would put the output
    // files in the working directory.
    ASSERT_FALSE(folder_.empty());
    simulator_.Update(ArrangeFamilyStatus);
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }
  void TearDown() override {
    simulator_.Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  int32_t Query(const char* status, const char* settings, const char* information) {
    // Three kinds of name: null yields an unused empty text and a null argument below, "" yields a
    // pointer to an empty text, and "s.txt" yields its path in the folder.
    auto path = [&](const char* name) { return name ? Wide(name[0] ? (folder_ / name).string() : "") : u""; };
    // Named locals keep the texts alive while the call uses their c_str pointers.
    const std::u16string s = path(status), t = path(settings), i = path(information);
    return Vok8GetStatus(Wide(simulator_.Address().ToText()).c_str(), status ? s.c_str() : nullptr,
                         settings ? t.c_str() : nullptr, information ? i.c_str() : nullptr);
  }
  size_t InkRequests() const {
    // One copy of the log, so that begin and end belong to the same container.
    const auto log = simulator_.Snapshot().controlLog;
    return static_cast<size_t>(std::count(log.begin(), log.end(), 0x19));
  }

  UtcZone utc_;
  fs::path folder_ = MakePrivateFolder("vok8status");
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{
      {.address = platform::UniqueLoopbackAddress(), .model = printer_sim::PrinterModel::Vok8}};
};

// The trailing lines of the information text, in the fixed order K, Y, C, M, W, CS; InkLines(9,
// ...) starts with "ICStickVerK",9.
std::string InkLines(int k, int y, int c, int m, int w, int cs) {
  return "\"ICStickVerK\"," + std::to_string(k) + "\n\"ICStickVerY\"," + std::to_string(y) + "\n\"ICStickVerC\"," +
         std::to_string(c) + "\n\"ICStickVerM\"," + std::to_string(m) + "\n\"ICStickVerW\"," + std::to_string(w) +
         "\n\"ICStickVerCS\"," + std::to_string(cs) + "\n";
}

TEST_F(Vok8Status, TheThreeTextsOfThePrintersRecord) {
  ASSERT_EQ(Query("status.txt", "settings.txt", "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  EXPECT_EQ(ReadFile(folder_ / "settings.txt"), kSettingsText);
  // Main firmware 4.1: the ink versions were asked for by address.
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), kInformationText + InkLines(9, 8, 7, 6, 5, 4));
  EXPECT_EQ(InkRequests(), 1u);
  // The record request: 0x0D.
  EXPECT_EQ(simulator_.Snapshot().controlLog.front(), 0x0D);
}

TEST_F(Vok8Status, BelowMainFirmware4NoInkVersionsAreAskedFor) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {3, 0, 0}; });
  ASSERT_EQ(Query(nullptr, nullptr, "information.txt"), 0);
  const std::string text = ReadFile(folder_ / "information.txt");
  // Guards the subtraction below: a shorter text would wrap the unsigned offset and make substr
  // throw.
  ASSERT_GE(text.size(), InkLines(0, 0, 0, 0, 0, 0).size());
  // The lines are still written when no versions were requested, each with the value 0.
  EXPECT_EQ(text.substr(text.size() - InkLines(0, 0, 0, 0, 0, 0).size()), InkLines(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(InkRequests(), 0u);
}

TEST_F(Vok8Status, WithoutOutputsThePrinterIsStillAskedAndEmptyMeansStandardOutput) {
  EXPECT_EQ(Query(nullptr, nullptr, nullptr), 0);
  // No 0x19 follows the record request, although the first test sees one with the same arranged
  // state: without an information path the ink versions are not requested.
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{0x0D}));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Query("", nullptr, nullptr), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), kStatusText);
}

// A file name that fills its 128 bytes without a NUL stops at its row, before the job id.
TEST_F(Vok8Status, ACurrentFileWithoutNulStopsAtItsRow) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.currentJobName = std::string(140, 'A'); });
  ASSERT_EQ(Query("status.txt", nullptr, nullptr), 0);
  const std::string text = ReadFile(folder_ / "status.txt");
  EXPECT_NE(text.find("\"Current File\",\"" + std::string(128, 'A') + "\"\n\"Current JobID\",00000042\n"),
            std::string::npos);
}

TEST_F(Vok8Status, FailuresInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* status;
    const char* information;
    int32_t expected;
  };
  // Each row breaks one thing. A failed read gives -2703, a status file that cannot be written
  // -2704, an information file -2706.
  const Case cases[] = {
      {"wrong reply code", [&] { simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode); }, "s.txt", nullptr,
       -2703},
      {"overstated length", [&] { simulator_.SetFault(printer_sim::Fault::OverstatedFrameLength); }, "s.txt",
       nullptr, -2703},
      {"refused record",
       [&] {
         simulator_.Update([](printer_sim::PrinterState& s) {
           // Replaces the reply to the record request: 720 zero bytes with byte 3 set to 1, which
           // the query rejects without any transport fault.
           s.controlPayloads[0x0D] = std::vector<uint8_t>(720, 0);
           s.controlPayloads[0x0D][3] = 1;
         });
       },
       "s.txt", nullptr, -2703},
      {"ink versions of another length",
       [&] { simulator_.Update([](printer_sim::PrinterState& s) { s.inkVersions.push_back(0); s.inkVersions.push_back(0); }); },
       nullptr, "i.txt", -2703},
      {"status file in a missing folder", [] {}, "missing/s.txt", "i.txt", -2704},
      {"information file in a missing folder", [] {}, nullptr, "missing/i.txt", -2706},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one simulator, so the fault, payloads and ink versions left by the previous
    // case are undone before arrange runs.
    simulator_.SetFault(printer_sim::Fault::None);
    simulator_.Update([](printer_sim::PrinterState& s) {
      s.controlPayloads.clear();
      // Twelve bytes; those at odd offsets are 9, 8, 7, 6, 5, 4, the numbers InkLines expects
      // elsewhere. The case that appends two bytes makes it 14.
      s.inkVersions = {0, 9, 1, 8, 2, 7, 3, 6, 4, 5, 7, 4};
    });
    c.arrange();
    EXPECT_EQ(Query(c.status, nullptr, c.information), c.expected);
    // Nothing is written when the read fails, nor after a text that fails.
    EXPECT_FALSE(fs::exists(folder_ / "s.txt"));
    // The case with the missing status folder passes a good information path, so this file's
    // absence shows that the query stopped at the status text.
    EXPECT_FALSE(fs::exists(folder_ / "i.txt"));
  }
  // Comes last because no later case could get an answer; TearDown then calls Stop a second time.
  simulator_.Stop();
  EXPECT_EQ(Query("s.txt", nullptr, nullptr), -2701);
}

// The ink versions cannot be appended: a child process whose files may grow just past the
// information text.
TEST_F(Vok8Status, InkVersionsThatCannotBeAppendedGive2707) {
  const std::string information = (folder_ / "information.txt").string();
  // The limit applies to a whole process and its hard value is lowered too, hence the child. Eight
  // spare bytes cannot hold even the first ink line, whose quoted name and comma take 14.
  const auto run = test_support::RunCaller(
      VOK8API_DLOPEN_CALLER, VOK8API_SHARED_LIBRARY,
      {"file-size-limit", std::to_string(kInformationText.size() + 8), "get-status", simulator_.Address().ToText(),
       "-", "-", information},
      std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard/");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8GetStatus"), "-2707");
  // Only the prefix is compared, since a few bytes of the ink lines may follow it.
  EXPECT_EQ(ReadFile(information).substr(0, kInformationText.size()), kInformationText);
}

TEST_F(Vok8Status, GetNumberWritesTheIdentifiers) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.digits18Code = "123456789012345678";
    s.serialNumber = "SER0042";
  });
  const std::u16string printer = Wide(simulator_.Address().ToText());
  const std::u16string code = Wide((folder_ / "code.txt").string());
  const std::u16string serial = Wide((folder_ / "serial.txt").string());
  const std::u16string mac = Wide((folder_ / "mac.txt").string());
  const std::u16string missing = Wide((folder_ / "missing" / "x.txt").string());
  ASSERT_EQ(Vok8GetNumber(printer.c_str(), code.c_str(), serial.c_str(), mac.c_str()), 0);
  EXPECT_EQ(ReadFile(folder_ / "code.txt"), "123456789012345678");
  EXPECT_EQ(ReadFile(folder_ / "serial.txt"), "SER0042");
  // The test sets no MAC address, so it checks only that something was written.
  EXPECT_FALSE(ReadFile(folder_ / "mac.txt").empty());
  // One output per call, so each code names the file that failed: -3203 code, -3204 serial, -3205
  // MAC.
  EXPECT_EQ(Vok8GetNumber(printer.c_str(), missing.c_str(), nullptr, nullptr), -3203);
  EXPECT_EQ(Vok8GetNumber(printer.c_str(), nullptr, missing.c_str(), nullptr), -3204);
  EXPECT_EQ(Vok8GetNumber(printer.c_str(), nullptr, nullptr, missing.c_str()), -3205);
  EXPECT_EQ(Vok8GetNumber(u"unknown.invalid", code.c_str(), nullptr, nullptr), -3201);
}

// Sets an environment variable while it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // Copies the old value, because setenv may invalidate the pointer from getenv. The optional
    // keeps an unset variable apart from an empty one.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time when destroyed.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not copied: the name must outlive the object, as the string literals used here do.
  const char* name_;
  std::optional<std::string> previous_;
};

// The same printer as a simulated USB device of the local spooler: the query takes the
// communication library's way.
class Vok8StatusByName : public Vok8Status {
 protected:
  void SetUp() override {
    Vok8Status::SetUp();
    std::string error;
    ASSERT_TRUE(device_.Plug(error)) << error;
    // The port is the plugged device's node, so the name usb8.invalid leads to the same simulator.
    config_.WriteFile("printers.conf", "[usb8.invalid]\ndriver = Quorvel Vok-8\nport = " + device_.NodePath().string() + "\n");
  }
  void TearDown() override {
    // Unplugged before the base stops the simulator and deletes the folder that holds the device's
    // root.
    device_.Unplug();
    Vok8Status::TearDown();
  }
  int32_t QueryByName(const char* status, const char* settings, const char* information) {
    // Unlike Query, "" has no special meaning here: it would give the folder itself, not standard
    // output.
    auto path = [&](const char* name) { return name ? Wide((folder_ / name).string()) : u""; };
    const std::u16string s = path(status), t = path(settings), i = path(information);
    return Vok8GetStatus(u"usb8.invalid", status ? s.c_str() : nullptr, settings ? t.c_str() : nullptr,
                         information ? i.c_str() : nullptr);
  }
  size_t InkRequestsByName() const {
    const auto log = simulator_.Snapshot().commandLog;
    return static_cast<size_t>(
        std::count_if(log.begin(), log.end(), [](const auto& received) { return received.command.code == 0xA8; }));
  }

  // Member order matters: the base has already made folder_, and these variables are set before
  // device_ is constructed and restored after it is destroyed.
  ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (folder_ / "sys").string()};
  ScopedVariable dev_{"DUVIDU_DEV_ROOT", (folder_ / "dev").string()};
  ScopedVariable runtime_{"XDG_RUNTIME_DIR", folder_.string()};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = folder_}};
};

TEST_F(Vok8StatusByName, TheWholeRecordAndTheInkVersionsFromMainFirmware5) {
  ASSERT_EQ(QueryByName("status.txt", nullptr, "information.txt"), 0);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), kStatusText);
  // Main firmware 4.1: through the library the ink versions wait for 5.0.
  EXPECT_EQ(ReadFile(folder_ / "information.txt"), kInformationText + InkLines(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(InkRequestsByName(), 0u);
  simulator_.Update([](printer_sim::PrinterState& s) { s.status.versions[0] = {5, 0, 0}; });
  ASSERT_EQ(QueryByName(nullptr, nullptr, "information.txt"), 0);
  // The log spans both queries; it held 0 after the first, so this one request belongs to the
  // second.
  EXPECT_EQ(InkRequestsByName(), 1u);
  const std::string text = ReadFile(folder_ / "information.txt");
  EXPECT_EQ(text.substr(text.size() - InkLines(9, 8, 7, 6, 5, 4).size()), InkLines(9, 8, 7, 6, 5, 4));
}

// A record cut short at 428 bytes keeps its length: the status text stops after its first line;
// without it the settings and information texts, whose lines end by byte 428, are written.
TEST_F(Vok8StatusByName, ARecordCutShortEndsTheTextsItCannotFill) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    std::vector<uint8_t> shortRecord(428, 0);
    shortRecord[7] = 0x05;
    s.presetReplies[0x87] = shortRecord;
  });
  // The status text fails first and ends the call, so settings.txt is never created, while the
  // line already written to status.txt stays.
  EXPECT_EQ(QueryByName("status.txt", "settings.txt", "information.txt"), -2704);
  EXPECT_EQ(ReadFile(folder_ / "status.txt"), "\"Printer Status\",00000005\n");
  EXPECT_FALSE(fs::exists(folder_ / "settings.txt"));
  // The same short record succeeds once the status text is left out.
  EXPECT_EQ(QueryByName(nullptr, "settings.txt", "information.txt"), 0);
  EXPECT_TRUE(fs::exists(folder_ / "settings.txt"));
  const std::string information = ReadFile(folder_ / "information.txt");
  EXPECT_NE(information.find("\"White/Color Alignment (Last Date)\""), std::string::npos);
}

}  // namespace
}  // namespace vok8api_test
