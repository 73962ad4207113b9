// The local spooler's administration, typed printer data, RAW documents and job queries, over a
// printers.conf of the test's own configuration directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

using platform::JobState;
using platform::PrinterDataValue;
using platform::SpoolerAccess;
using platform::SpoolerError;
using Bytes = std::vector<uint8_t>;

// Without the variable the path is relative to the working directory. The null check matters
// because a path cannot be built from a null pointer.
std::filesystem::path TestDrivers() {
  const char* source = std::getenv("DUVIDU_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "testing/cupsd/ppd";
}

// Runs `body` in a child process; true when it exited with 0.
template <class Body>
pid_t Spawn(Body body) {
  // The parent gets the child's id back at once and must pass it to Succeeded. The child works on
  // a copy of the test's memory and leaves through _exit, which runs no destructors or exit
  // handlers, so cleaning up stays with the parent.
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body() ? 0 : 1);
  return pid;
}

// Waits for the child and reaps it, so call it once per id. The check for a positive id comes
// first because waitpid with -1, the result of a failed fork, would wait for any child. A child
// ended by a signal counts as failed.
bool Succeeded(pid_t pid) {
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives each test its own configuration directory and a spooler reading the printers.conf inside
// it. Tests write the file with Configure, act through spooler_ or Open, and check the outcome
// through a second open or the raw text.
class LocalSpoolerAdmin : public ::testing::Test {
 protected:
  // The members are constructed before SetUp runs, so the spooler has to look up the driver folder
  // later than its construction. Forked children inherit the variable.
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", TestDrivers().c_str(), 1); }
  void TearDown() override { ::unsetenv("DUVIDU_DRIVER_DIR"); }

  void Configure(std::string_view text) { config_.WriteFile("printers.conf", text); }
  // Binary mode keeps the bytes as they are, so two results can be compared for an unchanged file.
  // A file that cannot be opened gives an empty string.
  std::string ConfigText() {
    std::ifstream in(config_.Path() / "printers.conf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Turns a refusal into a null pointer and drops its reason; tests that check the error call
  // OpenPrinter themselves.
  std::unique_ptr<platform::SpoolerPrinter> Open(std::string_view name,
                                                 SpoolerAccess access = SpoolerAccess::Use) {
    auto opened = spooler_.OpenPrinter(name, access);
    return opened ? std::move(*opened.value) : nullptr;
  }

  // Must stay declared before spooler_, whose initialiser uses this directory's path.
  platform::TestConfigDirectory config_;
  platform::LocalSpooler spooler_{config_.Path() / "printers.conf"};
};

TEST_F(LocalSpoolerAdmin, DataLinesHoldTextOrTypedValues) {
  // A typed value is written as t, the type number, a dash and base64. "AA==" is one zero byte,
  // "AAAAAA==" is four, and nothing after the dash is an empty value of type 3. "abc" is not a
  // multiple of four characters, so the whole of "t1-abc" stays text. The quotes keep the trailing
  // space of "Hall 2 ".
  Configure(
      "[Vok]\n"
      "data.QvPuxCheck = t3-AA==\n"
      "data.Empty = t3-\n"
      "data.Size = t4-AAAAAA==\n"
      "data.Location = \"Hall 2 \"\n"
      "data.Odd = t1-abc\n");
  auto printer = Open("Vok");
  ASSERT_TRUE(printer);
  const struct {
    const char* name;
    PrinterDataValue value;
  } cases[] = {
      {"QvPuxCheck", {3, {0}}},
      {"Empty", {3, {}}},
      {"Size", {4, {0, 0, 0, 0}}},
      {"Location", {1, {'H', 'a', 'l', 'l', ' ', '2', ' '}}},
      {"Odd", {1, {'t', '1', '-', 'a', 'b', 'c'}}},  // not base64: a text
  };
  for (const auto& c : cases) {
    auto read = printer->GetPrinterData(c.name);
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(*read.value, c.value) << c.name;
  }
  EXPECT_EQ(printer->PrinterData("Location"), "Hall 2 ");
  EXPECT_EQ(printer->PrinterData("QvPuxCheck"), std::nullopt);  // not a text value
  auto missing = printer->GetPrinterData("Missing");
  EXPECT_EQ(missing.code, platform::kErrorFileNotFound);
}

TEST_F(LocalSpoolerAdmin, DenyRefusesAllOpensOrOnlyAdministration) {
  Configure("[All]\ndeny = yes\n[Admin]\ndeny = admin\n[Open]\n");
  const struct {
    const char* name;
    SpoolerAccess access;
    std::optional<SpoolerError> error;
  } cases[] = {
      {"All", SpoolerAccess::Use, SpoolerError::AccessDenied},
      {"All", SpoolerAccess::Administer, SpoolerError::AccessDenied},
      {"Admin", SpoolerAccess::Use, std::nullopt},
      {"Admin", SpoolerAccess::Administer, SpoolerError::AccessDenied},
      {"Open", SpoolerAccess::Administer, std::nullopt},
      {"None", SpoolerAccess::Use, SpoolerError::UnknownPrinter},
  };
  for (const auto& c : cases) {
    auto opened = spooler_.OpenPrinter(c.name, c.access);
    // A successful open is mapped to nullopt, so one comparison covers both the granted and the
    // refused cases.
    EXPECT_EQ(opened ? std::nullopt : std::optional(opened.error), c.error) << c.name;
    if (!opened) {
      EXPECT_EQ(opened.code, c.error == SpoolerError::AccessDenied ? 5u : 1801u) << c.name;
    }
  }
}

TEST_F(LocalSpoolerAdmin, WrittenDataReadsBackInAnotherProcessAndKeepsTheRestOfTheFile) {
  Configure(
      "# the press room\n[Press]\nport = /dev/usb/lp0\ndata.QvPuxCheck = t3-AQ==\n\n[Other]\ndata.QvPuxCheck "
      "= x\n");
  // 2512 bytes need 3352 characters in base64, so this also covers a very long value.
  const PrinterDataValue devMode{3, Bytes(2512, 0x5A)};
  // The child opens "press" although the section is [Press]: printer names match regardless of
  // case.
  pid_t writer = Spawn([&] {
    auto printer = Open("press", SpoolerAccess::Administer);
    return printer && printer->SetPrinterData("DuviduDevMode", devMode) &&
           printer->SetPrinterData("QvPuxCheck", PrinterDataValue{3, {0}});
  });
  // Waiting here orders the two processes; without it the parent could read the file before the
  // child has written.
  ASSERT_TRUE(Succeeded(writer));
  auto printer = Open("Press");
  ASSERT_TRUE(printer);
  EXPECT_EQ(*printer->GetPrinterData("DuviduDevMode").value, devMode);
  EXPECT_EQ(*printer->GetPrinterData("QvPuxCheck").value, (PrinterDataValue{3, {0}}));
  // The same key in the next section must keep its own value.
  EXPECT_EQ(Open("Other")->PrinterData("QvPuxCheck"), "x");
  const std::string text = ConfigText();
  EXPECT_TRUE(text.starts_with("# the press room\n[Press]\n")) << text;
  // The old value is gone, so the line was replaced and not joined by a second one.
  EXPECT_EQ(text.find("t3-AQ=="), std::string::npos) << text;

  // Writing needs administration access and a well-formed name.
  EXPECT_EQ(printer->SetPrinterData("Key", {1, {}}).error, SpoolerError::AccessDenied);
  auto admin = Open("Press", SpoolerAccess::Administer);
  // The name with a line break would otherwise put a port line of its own into the section.
  for (const char* bad : {"", "a.b", "a\nport = x", "a b"}) {
    EXPECT_EQ(admin->SetPrinterData(bad, {1, {}}).code, platform::kErrorInvalidParameter) << bad;
  }
  EXPECT_EQ(ConfigText(), text);
}

TEST_F(LocalSpoolerAdmin, AddsPrintersWithInstalledDriversOnly) {
  Configure("[Existing]\nport = LPT1:\n");
  auto drivers = spooler_.Drivers();
  ASSERT_TRUE(drivers);
  // Order counts in this comparison, and two names differing only in case are separate drivers.
  EXPECT_EQ(*drivers.value, (std::vector<std::string>{"Quorvel Vok-2", "Quorvel VOK Pro", "Quorvel Vok pro",
                                                      "Quorvel Zub-5"}));

  EXPECT_TRUE(spooler_.AddPrinter({"Vok File", "/tmp/vok.prn", "Quorvel Vok pro"}));
  EXPECT_TRUE(spooler_.AddPrinter({" padded name ", "LPT1:", ""}).code == platform::kErrorInvalidParameter);
  // Differs from [Existing] only in case and still counts as taken.
  EXPECT_EQ(spooler_.AddPrinter({"existing", "LPT2:", ""}).code, platform::kErrorPrinterAlreadyExists);
  // The start of an installed driver's name is not enough; the whole name has to match.
  EXPECT_EQ(spooler_.AddPrinter({"New", "LPT2:", "Quorvel Vok"}).code, platform::kErrorUnknownPrinterDriver);
  // Line breaks in a name or port would start a new section or add a setting such as deny, so both
  // are refused.
  EXPECT_EQ(spooler_.AddPrinter({"Line\n[Injected]", "LPT2:", ""}).code, platform::kErrorInvalidParameter);
  EXPECT_EQ(spooler_.AddPrinter({"New", "LPT2:\ndeny = yes", ""}).code, platform::kErrorInvalidParameter);

  auto printers = spooler_.Printers();
  ASSERT_TRUE(printers);
  // Of all the calls above only the first added a section, and it follows the existing one.
  ASSERT_EQ(printers.value->size(), 2u);
  const auto& added = (*printers.value)[1];
  EXPECT_EQ(added.name, "Vok File");
  EXPECT_EQ(added.ports, std::vector<std::string>{"/tmp/vok.prn"});
  EXPECT_EQ(added.driver, "Quorvel Vok pro");
}

TEST_F(LocalSpoolerAdmin, TwoProcessesAddingAtOnceBothFindTheirPrinters) {
  // The pipe is a starting gate: each child blocks until it has read one byte.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  auto adder = [&](const std::string& prefix) {
    return Spawn([&, prefix] {
      char go = 0;
      if (::read(ready[0], &go, 1) != 1) return false;
      for (int i = 0; i < 15; ++i) {
        // Each call adds to the same shared file. If the two processes did not take turns, one
        // could overwrite the other's addition, and a printer would be missing in the check below.
        if (!spooler_.AddPrinter({prefix + std::to_string(i), "LPT1:", ""})) return false;
      }
      return true;
    });
  };
  pid_t first = adder("First ");
  pid_t second = adder("Second ");
  // One byte per child. They stay buffered in the pipe, so a child that reaches its read late
  // still finds one.
  ASSERT_EQ(::write(ready[1], "gg", 2), 2);  // both start together
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(Succeeded(first));
  EXPECT_TRUE(Succeeded(second));
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(Open("First " + std::to_string(i))) << i;
    EXPECT_TRUE(Open("Second " + std::to_string(i))) << i;
  }
  EXPECT_TRUE(std::filesystem::exists(config_.Path() / "printers.conf.lock"));
}

TEST_F(LocalSpoolerAdmin, MovingAPrinterToAnotherPortReplacesItsPorts) {
  // The two port lines are separated by another setting, so replacing only the first or only
  // adjoining ones would leave a port behind.
  Configure(
      "[Pool]\nport = socket://192.0.2.1\nmonitor = Other Monitor\nport = /dev/usb/lp1\ndriver = "
      "D\n[Next]\nport = LPT1:\n");
  EXPECT_EQ(Open("Pool")->SetPort("LPT1:").error, SpoolerError::AccessDenied);
  auto admin = Open("Pool", SpoolerAccess::Administer);
  ASSERT_TRUE(admin->SetPort("DuviduFPort"));
  EXPECT_EQ(admin->PortName(), "DuviduFPort");
  // A fresh open reads the file again, which shows that the change was stored and that the driver
  // and the next section were left alone.
  auto reopened = Open("Pool");
  EXPECT_EQ(reopened->PortName(), "DuviduFPort");
  EXPECT_EQ(reopened->DriverName(), "D");
  EXPECT_EQ(Open("Next")->PortName(), "LPT1:");
  // The section vanishes while the printer is open. SetPort then has to report an unknown printer
  // and not bring the section back.
  Configure("[Gone]\n");
  auto gone = Open("Gone", SpoolerAccess::Administer);
  Configure("");
  EXPECT_EQ(gone->SetPort("LPT1:").error, SpoolerError::UnknownPrinter);
}

TEST_F(LocalSpoolerAdmin, DocumentsAreDeliveredWhenTheyEndAndAbortedOnesNever) {
  // The second printer's port lies in a folder that is not created, so its delivery must fail.
  auto out = config_.Path() / "out.prn";
  Configure("[File]\nport = " + out.string() +
            "\n[Nowhere]\nport = " + (config_.Path() / "no" / "x").string() + "\n");
  auto printer = Open("File");
  const uint32_t delivered = printer->StartDocument("doc");
  ASSERT_NE(delivered, 0u);
  // An open printer takes one document at a time; 0 is the refusal, which is why a real job number
  // is never 0 here.
  EXPECT_EQ(printer->StartDocument("second at once"), 0u);
  EXPECT_TRUE(printer->StartPage());
  EXPECT_EQ(printer->Write(Bytes{'a', 'b'}), 2u);
  EXPECT_EQ(printer->Write(Bytes{'c'}), 1u);
  EXPECT_FALSE(std::filesystem::exists(out));  // spooled, not yet delivered
  EXPECT_TRUE(printer->EndPage());
  EXPECT_TRUE(printer->EndDocument());

  const uint32_t aborted = printer->StartDocument("doc");
  ASSERT_EQ(printer->Write(Bytes{'x', 'y'}), 2u);
  // Aborting closes the document, so ending it fails and a further write takes 0 bytes.
  printer->AbortDocument();
  EXPECT_FALSE(printer->EndDocument());
  EXPECT_FALSE(printer->Write(Bytes{'z'}));

  auto nowhere = Open("Nowhere");
  const uint32_t failed = nowhere->StartDocument("doc");
  // Writing only fills the spool and succeeds; the unusable port shows when the document ends.
  EXPECT_EQ(nowhere->Write(Bytes{'q'}), 1u);
  EXPECT_FALSE(nowhere->EndDocument());

  std::ifstream in(out, std::ios::binary);
  // Just the first document: the aborted "xy" was neither appended nor put in its place.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");
  EXPECT_EQ(printer->QueryJob(delivered).state, JobState::Delivered);
  EXPECT_EQ(printer->QueryJob(aborted).state, JobState::NotDelivered);
  // This job was started through the other printer, yet its state can be asked for here.
  EXPECT_EQ(printer->QueryJob(failed).state, JobState::NotDelivered);
  EXPECT_EQ(printer->QueryJob(failed + 1000).state, JobState::NoSuchJob);
  // A finished job is no longer listed and cannot be deleted, though QueryJob still knows how it
  // ended.
  EXPECT_EQ(printer->Job(delivered), std::nullopt);
  EXPECT_TRUE(printer->Jobs().empty());
  EXPECT_FALSE(printer->DeleteJob(delivered));
}

}  // namespace
