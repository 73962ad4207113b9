// Print jobs whose output fails: a temporary stream that cannot grow (a child process with a small
// file-size limit), a printer that cannot be reached when the job is closed, and a spooler that
// refuses the document.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "DuviduApi.h"
#include "PrintJobSupport.h"
#include "frame/JobProfile.h"
#include "job/ApiJob.h"
#include "platform/LocalSpooler.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"

namespace {

using duviduapi_test::Bytes;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;

PrintOption SmallOption(const std::string& file) {
  PrintOption record = printoptions::DefaultPrintOption();
  record.byPlatenSize = kSmallPlaten;
  duviduapi_test::SetText(record.szFileName, file);
  return record;
}

class PrintJobFailures : public ::testing::Test {
 protected:
  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
};

TEST_F(PrintJobFailures, ATemporaryStreamThatCannotBeWrittenFailsItsCall) {
  // Streams 1-3 hold the page's raster for a file-output printer, the job file only its header
  // until the close: a file-size limit stops the temporary stream first.
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Vok FileOutput]\ndriver = Quorvel Vok pro\nport = FILE:\n");
  const PrintOption record = SmallOption((folder_.Path() / "job.prn").string());
  int results[2] = {1, 1};
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    int found[2] = {0, 0};
    ApiJobHandle* job = nullptr;
    if (DuviduOpenPrinter(&job, u"Vok FileOutput", record) == 0) {
      for (int32_t first = 0; first < 4000 && found[0] == 0; first += 200) {
        Bytes band = duviduapi_test::Picture(kSmallWidth, 200, first);
        found[0] = DuviduProcessImage(job, {kSmallWidth, 200}, band.data(), first);
      }
      found[1] = DuviduClosePrinter(job);
    }
    (void)!write(pipeEnds[1], found, sizeof found);
    _exit(0);
  }
  close(pipeEnds[1]);
  ASSERT_EQ(read(pipeEnds[0], results, sizeof results), static_cast<ssize_t>(sizeof results));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The call in which the write failed reports it; the library's own record code does not hide it.
  const int reported = results[0] != 0 ? results[0] : results[1];
  EXPECT_EQ(reported, -496) << results[0] << " " << results[1];
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("QVA")) << entry.path();
  }
}

TEST_F(PrintJobFailures, CloseReportsAnUnreachablePrinter) {
  struct Case {
    const char* name;
    bool silent;
    int32_t expected;
  };
  const Case cases[] = {{"no echo", true, -1504}, {"port refused", false, -1506}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
    if (c.silent) platform::SetReachabilityForTesting({{address}, true, true});
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(DuviduOpenPrinter(&job, duviduapi_test::U16(address.ToText()).c_str(), SmallOption("")), 0);
    Bytes band = duviduapi_test::Picture(kSmallWidth, 50, 0);
    EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 50}, band.data(), 0), 0);
    EXPECT_EQ(DuviduClosePrinter(job), c.expected);
    platform::ResetReachabilityForTesting();
  }
}

// The local spooler with documents refused.
class RefusingSpooler : public platform::LocalSpooler {
 public:
  using LocalSpooler::OpenPrinter;
  platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>> OpenPrinter(std::string_view name,
                                                                                 platform::SpoolerAccess access) override {
    auto opened = LocalSpooler::OpenPrinter(name, access);
    if (!opened) return opened;
    return platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>>::Of(
        std::make_unique<Refusing>(std::move(*opened.value)));
  }

 private:
  struct Refusing : platform::SpoolerPrinter {
    explicit Refusing(std::unique_ptr<platform::SpoolerPrinter> inner) : inner(std::move(inner)) {}
    std::optional<std::string> PortName() override { return inner->PortName(); }
    std::optional<std::string> DriverName() override { return inner->DriverName(); }
    platform::SpoolerResult<platform::PrinterDataValue> GetPrinterData(std::string_view n) override {
      return inner->GetPrinterData(n);
    }
    platform::SpoolerStatus SetPrinterData(std::string_view n, const platform::PrinterDataValue& v) override {
      return inner->SetPrinterData(n, v);
    }
    platform::SpoolerStatus SetPort(std::string_view p) override { return inner->SetPort(p); }
    uint32_t StartDocument(std::string_view) override { return 0; }
    bool StartPage() override { return inner->StartPage(); }
    std::optional<size_t> Write(std::span<const uint8_t> b) override { return inner->Write(b); }
    bool EndPage() override { return inner->EndPage(); }
    bool EndDocument() override { return inner->EndDocument(); }
    void AbortDocument() override { inner->AbortDocument(); }
    std::vector<platform::SpoolerJob> Jobs() override { return inner->Jobs(); }
    platform::JobQuery QueryJob(uint32_t id) override { return inner->QueryJob(id); }
    bool DeleteJob(uint32_t id) override { return inner->DeleteJob(id); }
    std::unique_ptr<platform::SpoolerPrinter> inner;
  };
};

TEST_F(PrintJobFailures, ARefusedDocumentGivesNoHandleAndDeliversNothing) {
  platform::TestConfigDirectory config;
  const auto port = folder_.Path() / "port.out";
  config.WriteFile("printers.conf", "[Press]\ndriver = Quorvel Vok pro\nport = " + port.string() + "\n");
  RefusingSpooler spooler;
  ApiJobHandle* job = nullptr;
  const PrintOption record = SmallOption("");
  EXPECT_EQ(apijob::OpenPrinterImpl(duviduapi::VokProJobProfile(), &job, u"Press", &record, spooler), -1405);
  EXPECT_EQ(job, nullptr);
  EXPECT_FALSE(std::filesystem::exists(port));
}

}  // namespace
