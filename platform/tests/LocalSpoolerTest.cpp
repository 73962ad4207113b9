// The local spooler over a printers.conf of the test's own configuration directory.
#include "platform/LocalSpooler.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../PrintersConf.h"
#include "HostilePaths.h"
#include "platform/InputFile.h"
#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"

namespace {

using platform::SpoolerError;
using Bytes = std::vector<uint8_t>;

// Every test gets a fixture object of its own, so config_ starts without a printers.conf. The
// helpers ask SystemSpooler() afresh on each call, which lets a test call Configure again and have
// its next Open or Ports answer from the new text.
class LocalSpoolerTest : public ::testing::Test {
 protected:
  void Configure(std::string_view text) { config_.WriteFile("printers.conf", text); }

  // A failed open is recorded without ending the test and comes back as null, so callers use
  // ASSERT_TRUE on the result before they dereference it. Moving out of the optional hands the
  // printer's ownership to the test.
  std::unique_ptr<platform::SpoolerPrinter> Open(std::string_view name) {
    auto opened = platform::SystemSpooler().OpenPrinter(name);
    EXPECT_TRUE(opened.value.has_value()) << name;
    return opened.value ? std::move(*opened.value) : nullptr;
  }

  SpoolerError OpenError(std::string_view name) {
    auto opened = platform::SystemSpooler().OpenPrinter(name);
    EXPECT_FALSE(opened.value.has_value()) << name;
    return opened.error;
  }

  // Reads in binary up to the end, so NUL and 0xFF bytes survive. A file that cannot be opened
  // reads as an empty string.
  std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  platform::TestConfigDirectory config_;
};

TEST_F(LocalSpoolerTest, OpensAPrinterByNameInAnyLetterCaseWithItsDriverPortsAndData) {
  Configure(
      "# press room\n"
      "[Press Room]\n"
      "driver = Quorvel Vok pro\n"
      "port = socket://192.0.2.10:9100\n"
      "data.Location = \"Hall 2 \"\n"
      "\n"
      "[Pool]\n"
      "port = /dev/usb/lp0\n"
      "port = /dev/usb/lp1\n");
  auto printer = Open("press room");
  ASSERT_TRUE(printer);
  EXPECT_EQ(printer->DriverName(), "Quorvel Vok pro");
  EXPECT_EQ(printer->PortName(), "socket://192.0.2.10:9100");
  // The quotes in the file keep the trailing space of the value. Unlike a printer name, a data key
  // must match in letter case, so "location" finds nothing.
  EXPECT_EQ(printer->PrinterData("Location"), "Hall 2 ");
  EXPECT_EQ(printer->PrinterData("location"), std::nullopt);

  auto pool = Open("Pool");
  ASSERT_TRUE(pool);
  // A pool reports its ports in file order, joined by a comma. The parser therefore refuses a port
  // name that itself holds one.
  EXPECT_EQ(pool->PortName(), "/dev/usb/lp0,/dev/usb/lp1");
  EXPECT_EQ(pool->DriverName(), std::nullopt);
}

TEST_F(LocalSpoolerTest, OpeningTellsUnknownDeniedAndBrokenConfigurationApart) {
  EXPECT_EQ(OpenError("Anything"), SpoolerError::UnknownPrinter) << "no printers.conf at all";

  Configure("[Locked]\nport = /dev/usb/lp0\ndeny = yes\n[Open]\nport = /dev/usb/lp1\ndeny = no\n");
  EXPECT_EQ(OpenError("Locked"), SpoolerError::AccessDenied);
  // One letter more than a configured name is another printer: the whole name has to match.
  EXPECT_EQ(OpenError("Lockedd"), SpoolerError::UnknownPrinter);
  EXPECT_TRUE(Open("Open"));

  // One misspelt key spoils the whole file: opening the printer gives Failed rather than
  // UnknownPrinter, and the port list is refused as well.
  Configure("[Open]\nprot = /dev/usb/lp1\n");
  EXPECT_EQ(OpenError("Open"), SpoolerError::Failed);
  EXPECT_FALSE(platform::SystemSpooler().Ports().value.has_value());
}

TEST_F(LocalSpoolerTest, APrintersConfThatIsNoRegularFileOrOverTheCapCannotBeRead) {
  test_support::ScratchFolder scratch;
  for (const auto& input : test_support::MakeHostileInputs(scratch.Path(), platform::kSettingFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    const platform::PrintersConfResult read = platform::ReadPrintersConf(input.path);
    // No file, or an empty one, is a spooler without printers.
    if (input.kind == "missing" || input.kind == "empty") {
      ASSERT_TRUE(read.conf.has_value());
      EXPECT_TRUE(read.conf->printers.empty());
    } else {
      EXPECT_FALSE(read.conf.has_value());
      EXPECT_EQ(read.error, "cannot read " + input.path.string());
    }
  }
}

TEST_F(LocalSpoolerTest, MalformedFilesAreRefusedWithTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"port = /dev/usb/lp0\n", "line 1: a setting before the first [printer name]"},
      {"[A]\n[a]\n", "line 2: printer \"a\" is configured twice"},
      {"[A\n", "line 1: a printer name ends with ]"},
      {"[ ]\n", "line 1: empty printer name"},
      {"[A]\nport\n", "line 2: expected key = value"},
      {"[A]\nport = a,b\n", "line 2: a port name holds no comma"},
      {"[A]\ndriver = x\nmonitor = TCPMON.DLL\n", "line 3: monitor belongs right after its port line"},
      {"[A]\ndeny = maybe\n", "line 2: deny takes yes, no or admin"},
      {"[A]\ndriver = x\ndriver = y\n", "line 3: a second driver"},
      {"[A]\ndata. = x\n", "line 2: unknown key \"data.\""},
      {"[A]\nport = LPT1:\nmonitor = X\n[B]\nport = LPT1:\n", "port \"LPT1:\" has two monitors"},
      {"[A\xff]\n", "the file is not UTF-8 text"},
  };
  for (const auto& c : cases) {
    auto parsed = platform::ParsePrintersConf(c.text);
    EXPECT_FALSE(parsed.conf.has_value()) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
  }
}

TEST_F(LocalSpoolerTest, PortsCarryTheirMonitorNamedOrDefaultedFromTheirKind) {
  Configure(
      "[A]\n"
      "port = usb://Quorvel/Vok?serial=7\n"
      "port = /dev/usb/lp3\n"
      "port = socket://press.example:9100\n"
      "port = SOCKET://10.1.2.3\n"
      "port = /var/spool/out.prn\n"
      "port = LPT1:\n"
      "port = 10.1.2.4\n"
      "monitor = TCPMON.DLL\n"
      "[B]\n"
      "port = /dev/usb/lp3\n"
      "port = IP_10.1.2.5\n"
      "monitor = Vendor Port Monitor\n");
  auto ports = platform::SystemSpooler().Ports();
  ASSERT_TRUE(ports.value);
  // The nine port lines give eight entries in order of first appearance, because /dev/usb/lp3 is
  // shared by both printers and listed once.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"usb://Quorvel/Vok?serial=7", "Dynamic Print Monitor"},
      {"/dev/usb/lp3", "Dynamic Print Monitor"},
      {"socket://press.example:9100", "TCPMON.DLL"},
      {"SOCKET://10.1.2.3", "TCPMON.DLL"},
      {"/var/spool/out.prn", "Local Port"},
      {"LPT1:", "Local Port"},
      {"10.1.2.4", "TCPMON.DLL"},
      {"IP_10.1.2.5", "Vendor Port Monitor"},
  };
  // Fatal on a mismatch, because the loop below indexes the result by the expected size.
  ASSERT_EQ(ports.value->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*ports.value)[i].name, expected[i].first);
    EXPECT_EQ((*ports.value)[i].monitor, expected[i].second);
  }
}

TEST_F(LocalSpoolerTest, HostAddressComesFromTheSocketUriOfAStandardTcpIpPort) {
  Configure(
      "[A]\n"
      "port = socket://press.example:9100/queue\n"
      "port = socket://[fe80::1]:9100\n"
      "port = socket://10.1.2.3\n"
      "port = socket://10.1.2.6:9100?waiteof=false\n"
      "port = socket://:9100\n"
      "port = socket://10.1.2.4:99999\n"
      "port = /var/spool/out.prn\n"
      "port = 10.1.2.4\n"
      "monitor = TCPMON.DLL\n");
  const struct {
    const char* port;
    std::optional<std::string> host;
    SpoolerError error;
  } cases[] = {
      {"socket://press.example:9100/queue", "press.example", {}},
      {"socket://[fe80::1]:9100", "fe80::1", {}},
      {"socket://10.1.2.3", "10.1.2.3", {}},
      {"socket://10.1.2.6:9100?waiteof=false", "10.1.2.6", {}},
      {"socket://:9100", std::nullopt, SpoolerError::Failed},
      {"socket://10.1.2.4:99999", std::nullopt, SpoolerError::Failed},
      {"/var/spool/out.prn", std::nullopt, SpoolerError::Failed},
      {"10.1.2.4", std::nullopt, SpoolerError::Failed},
      {"socket://unlisted.example", std::nullopt, SpoolerError::UnknownPrinter},
  };
  for (const auto& c : cases) {
    auto host = platform::SystemSpooler().PortHostAddress(c.port);
    EXPECT_EQ(host.value, c.host) << c.port;
    // The error counts only when no host is expected, so the {} in the other rows is not compared.
    if (!c.host) {
      EXPECT_EQ(host.error, c.error) << c.port;
    }
  }
}

TEST_F(LocalSpoolerTest, RawJobsAreAppendedToAFilePortAndLeaveTheQueueAtOnce) {
  auto out = config_.Path() / "out.prn";
  Configure("[File]\nport = " + out.string() + "\n");
  auto printer = Open("File");
  ASSERT_TRUE(printer);
  const Bytes first{'A', 0, 'B'};
  const Bytes second{0xFF, '\n'};
  auto job = printer->SubmitRawJob("first", first);
  ASSERT_TRUE(job);
  EXPECT_NE(*job, 0u);
  // The job is already gone when SubmitRawJob returns, so its id is valid but finds nothing to
  // look up, list or delete.
  EXPECT_EQ(printer->Job(*job), std::nullopt);
  EXPECT_TRUE(printer->Jobs().empty());
  EXPECT_FALSE(printer->DeleteJob(*job));
  auto next = printer->SubmitRawJob("second", second);
  ASSERT_TRUE(next);
  EXPECT_NE(*next, *job);
  // The explicit length of 5 is needed: built from the literal alone, the string would end at the
  // NUL after 'A'. Three bytes of the first job are followed by two of the second, with nothing
  // between them.
  EXPECT_EQ(ReadFile(out), std::string("A\0B\xFF\n", 5));
}

TEST_F(LocalSpoolerTest, RawJobsAreRefusedWhereNoPortTakesThem) {
  auto target = config_.Path() / "target.prn";
  auto link = config_.Path() / "link.prn";
  std::ofstream(target).put('x');
  std::filesystem::create_symlink(target, link);
  const auto silent = platform::UniqueLoopbackAddress().ToText();
  const std::string ports[] = {
      link.string(),                                   // a file port is never written through a link
      (config_.Path() / "missing" / "out.prn").string(),  // its folder does not exist
      "socket://" + silent + ":9100",                  // nobody listens
      "socket://printer.invalid:9100",                 // the name does not resolve
      "usb://Quorvel/Vok?serial=7",                    // no device path behind it
      "LPT1:",
  };
  // Opening succeeds for each of these ports; the refusal comes only when a job is submitted.
  for (const std::string& port : ports) {
    Configure("[P]\nport = " + port + "\n");
    auto printer = Open("P");
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->SubmitRawJob("job", Bytes{1, 2, 3}), std::nullopt) << port;
  }
  // The job sent to the link must not have reached the file behind it.
  EXPECT_EQ(ReadFile(target), "x");
}

TEST_F(LocalSpoolerTest, APooledPrinterPrintsToTheFirstPortThatOpens) {
  auto out = config_.Path() / "second.prn";
  // The first port cannot be opened because its folder does not exist, so the whole job goes to
  // the second.
  Configure("[Pool]\nport = " + (config_.Path() / "missing" / "first.prn").string() + "\nport = " + out.string() + "\n");
  auto printer = Open("Pool");
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->SubmitRawJob("job", Bytes{'o', 'k'}));
  EXPECT_EQ(ReadFile(out), "ok");
}

TEST_F(LocalSpoolerTest, RawJobToADevicePathIsWrittenToTheDevice) {
  // A pseudo-terminal plays the printer device: the spooler writes to the slave path and the test
  // reads the bytes from the master. O_NOCTTY keeps it from becoming the controlling terminal.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  // Without raw mode the terminal layer could turn '\n' into "\r\n", and the four bytes of the job
  // would arrive as five.
  termios raw{};
  ASSERT_EQ(::tcgetattr(master, &raw), 0);
  ::cfmakeraw(&raw);
  ASSERT_EQ(::tcsetattr(master, TCSANOW, &raw), 0);
  std::string device = ::ptsname(master);
  Configure("[Usb]\nport = " + device + "\n");
  auto printer = Open("Usb");
  ASSERT_TRUE(printer);
  const Bytes job{0x1B, '\n', 0x00, 0x7F};
  EXPECT_TRUE(printer->SubmitRawJob("job", job));
  Bytes received(job.size());
  size_t done = 0;
  // A read may return only part of the job. The loop stops at exactly the job's size, since a
  // further read would have nothing left to return.
  while (done < received.size()) {
    ssize_t n = ::read(master, received.data() + done, received.size() - done);
    ASSERT_GT(n, 0);
    done += static_cast<size_t>(n);
  }
  EXPECT_EQ(received, job);
  ::close(master);
}

TEST_F(LocalSpoolerTest, RawJobToASocketPortArrivesWholeBeforeTheSubmitReturns) {
  auto address = platform::UniqueLoopbackAddress();
  auto listening = platform::TcpListener::Listen(address, 9100);
  ASSERT_TRUE(listening.listener) << listening.error;
  Bytes received;
  // The receiver runs beside the submit, because a job this large needs a reader while it is being
  // sent. The ten-second limits end the thread if nobody connects or the data stops, so the join
  // below returns.
  std::thread printerSide([&] {
    auto accepted = listening.listener->Accept(std::chrono::seconds(10));
    if (!accepted.connection) return;
    uint8_t buffer[1000];
    while (true) {
      auto r = accepted.connection->Receive(buffer, std::chrono::seconds(10));
      // Any other outcome ends the collection, be it a closed connection or a time-out; what has
      // arrived by then is compared with the job.
      if (r.outcome != platform::ReceiveOutcome::Received) break;
      received.insert(received.end(), buffer, buffer + r.count);
    }
  });
  Bytes job(300000);
  // The byte pattern runs 7, 38, 69 and so on modulo 256, so neighbouring bytes differ and a lost
  // or swapped piece shows up in the comparison.
  for (size_t i = 0; i < job.size(); ++i) job[i] = static_cast<uint8_t>(i * 31 + 7);
  // The URI names no port, so the connection reaches the listener only if 9100 is the default.
  Configure("[Net]\nport = socket://" + address.ToText() + "\n");
  auto printer = Open("Net");
  ASSERT_TRUE(printer);
  bool submitted = printer->SubmitRawJob("job", job).has_value();
  // The join comes before the comparison because the thread is still appending to received until
  // it ends.
  printerSide.join();
  EXPECT_TRUE(submitted);
  EXPECT_EQ(received, job);
}

}  // namespace
