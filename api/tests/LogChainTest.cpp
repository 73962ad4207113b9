// A log read from the printer by DuviduGetLog and turned into CSV files by DuviduPickLog: the
// simulated printer holds a log made by the test-side builder, sent in several packets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "PrinterLogBuilder.h"
#include "TempDirectory.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using duviduapi_test::kKindError;
using duviduapi_test::kKindNotLogged;
using duviduapi_test::Payload;
using duviduapi_test::PrinterLogBuilder;

std::vector<std::string> CsvLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

TEST(LogChain, GetLogThenPickLogGivesTheLogsLines) {
  const char* previousTz = std::getenv("TZ");
  // The value is copied because a later setenv may overwrite the storage getenv points to.
  const std::optional<std::string> savedTz = previousTz ? std::optional<std::string>(previousTz) : std::nullopt;
  ::setenv("TZ", "UTC", 1);
  ::tzset();

  // The times are seconds that come out as clock times from 01/01/2000: 100 is 00:01:40 and 260 is
  // 00:04:20. The filler must give no line of its own, so four records and the heading make the
  // five lines expected below.
  PrinterLogBuilder builder;
  builder.Record(100, 0x0100)
      .Filler(3)
      .Record(160, 0x00001234, Payload(), kKindError)
      .Record(200, 0x0291)
      .Record(260, 0x0200, Payload(), kKindNotLogged);
  const std::vector<uint8_t>& log = builder.Bytes();
  // Three packets of the printer's log, cut anywhere.
  const size_t cut1 = 7, cut2 = log.size() / 2;
  // The packets are half-open ranges that meet at the cuts, so together they hold each byte once.
  // This needs a log of at least 14 bytes, or cut2 would fall before cut1. Only the last packet
  // carries true.
  printer_sim::PrinterSimulator simulator({.address = platform::UniqueLoopbackAddress()});
  simulator.Update([&](printer_sim::PrinterState& s) {
    s.printerLog = {{0, false, {log.begin(), log.begin() + cut1}},
                    {1, false, {log.begin() + cut1, log.begin() + cut2}},
                    {2, true, {log.begin() + cut2, log.end()}}};
  });
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;

  duviduapi_test::TempDirectory folder;
  const std::u16string printer = platform::Utf8ToUtf16Lossy(simulator.Address().ToText());
  const std::u16string saved = platform::Utf8ToUtf16Lossy((folder.Path() / "printer.log").string());
  const std::u16string events = platform::Utf8ToUtf16Lossy((folder.Path() / "events.csv").string());
  ASSERT_EQ(DuviduGetLog(printer.c_str(), saved.c_str()), 0);
  ASSERT_EQ(DuviduPickLog(saved.c_str(), nullptr, events.c_str(), nullptr, 0, 0), 0);

  const auto lines = CsvLines(folder.Path() / "events.csv");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "01/01/2000 00:01:40,Power ON,-");
  // The parameter 0x00001234 is written byte by byte, lowest first: 34 12 00 00.
  EXPECT_EQ(lines[2], "01/01/2000 00:02:40,Error,34120000");
  EXPECT_EQ(lines[3], "01/01/2000 00:03:20,Idle,Stop");
  EXPECT_EQ(lines[4], "01/01/2000 00:04:20,Power OFF,-");
  simulator.Stop();

  // A variable that was not set before is removed again, because an empty TZ is not the same as
  // none.
  if (savedTz) {
    ::setenv("TZ", savedTz->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace
