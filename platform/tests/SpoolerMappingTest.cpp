// What the spooler back ends read out of the texts and codes they are given: device URIs, CUPS
// job states and status codes, and printer-data values stored as text.
#include <gtest/gtest.h>

#include <map>

#include "../CupsMapping.h"
#include "../PrinterDataText.h"
#include "../SpoolerPorts.h"

namespace {

using platform::JobState;

TEST(SpoolerMapping, DeviceUriGivesPortKindAndHost) {
  // A host is expected for socket URIs alone: the ipp and lpd ones name a host too, but are
  // classed Other and give none. Letter case and UTF-8 bytes are kept as written. The literals are
  // split after \xBC because the hex escape would otherwise swallow the "c" that follows.
  const struct {
    const char* uri;
    platform::PortKind kind;
    std::optional<std::string> host;
  } cases[] = {
      {"socket://192.0.2.10:9100", platform::PortKind::StandardTcpIp, "192.0.2.10"},
      {"socket://Press-1.Example", platform::PortKind::StandardTcpIp, "Press-1.Example"},
      {"socket://dr\xC3\xBC" "cker.example:9100", platform::PortKind::StandardTcpIp, "dr\xC3\xBC" "cker.example"},
      {"usb://Quorvel/Vok%20pro?serial=7", platform::PortKind::Usb, std::nullopt},
      {"/dev/usb/lp0", platform::PortKind::Usb, std::nullopt},
      {"ipp://192.0.2.10/ipp/print", platform::PortKind::Other, std::nullopt},
      {"lpd://192.0.2.10/queue", platform::PortKind::Other, std::nullopt},
      {"file:/tmp/out.prn", platform::PortKind::Other, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ClassifyPort(c.uri), c.kind) << c.uri;
    auto target = platform::ParseSocketPort(c.uri);
    EXPECT_EQ(target ? std::optional(target->host) : std::nullopt, c.host) << c.uri;
  }
}

TEST(SpoolerMapping, IppJobStateGivesStatusBitsOrEndState) {
  // The states are IPP's: 3 pending, 4 held, 5 processing, 6 stopped, 7 canceled, 8 aborted, 9
  // completed. The incoming flag divides state 3 into a job still being spooled, 0x0008, and one
  // that just waits, 0. Stopped gives 0x0012, the printing bit 0x0010 together with 0x0002. An
  // unknown state such as 42 becomes QueryFailed.
  const struct {
    int state;
    bool incoming;
    JobState expected;
    uint32_t status;
  } cases[] = {
      {3, true, JobState::Queued, 0x0008},  {3, false, JobState::Queued, 0},
      {4, false, JobState::Queued, 0x0001}, {5, false, JobState::Queued, 0x0010},
      {6, false, JobState::Queued, 0x0012}, {9, false, JobState::Delivered, 0},
      {7, false, JobState::NotDelivered, 0}, {8, false, JobState::NotDelivered, 0},
      {42, false, JobState::QueryFailed, 0},
  };
  // The mask is 0x1000 + 0x0800 + 0x0080 + 0x0010 + 0x0008, so it contains the spooling and
  // printing bits but not 0x0001, which a held job has.
  constexpr uint32_t kBusyMask = 0x1898;
  for (const auto& c : cases) {
    auto query = platform::JobQueryFromIpp(c.state, c.incoming);
    EXPECT_EQ(query.state, c.expected) << c.state;
    EXPECT_EQ(query.status, c.status) << c.state;
  }
  // Only a job being spooled or printed makes the port busy; waiting and held jobs do not.
  EXPECT_NE(platform::JobQueryFromIpp(5, false).status & kBusyMask, 0u);
  EXPECT_EQ(platform::JobQueryFromIpp(4, false).status & kBusyMask, 0u);
  EXPECT_EQ(platform::JobQueryFromIpp(3, false).status & kBusyMask, 0u);
}

TEST(SpoolerMapping, IppStatusGivesErrorClass) {
  using platform::SpoolerError;
  // The not-found status and the three permission statuses are translated to 1801 and 5; the other
  // errors keep their IPP number as the code. Status 0 means success in IPP, so a failure reported
  // with it gets 0x0500 and its code does not read as "no error".
  const struct {
    int status;
    SpoolerError error;
    uint32_t code;
  } cases[] = {
      {0x0406, SpoolerError::UnknownPrinter, 1801}, {0x0401, SpoolerError::AccessDenied, 5},
      {0x0402, SpoolerError::AccessDenied, 5},      {0x0403, SpoolerError::AccessDenied, 5},
      {0x0400, SpoolerError::Failed, 0x0400},       {0x0503, SpoolerError::Failed, 0x0503},
      {0x0000, SpoolerError::Failed, 0x0500},
  };
  for (const auto& c : cases) {
    auto failure = platform::FailureFromIppStatus(c.status);
    EXPECT_EQ(failure.error, c.error) << c.status;
    EXPECT_EQ(failure.code, c.code) << c.status;
  }
}

TEST(SpoolerMapping, PrinterDataTextRoundTrips) {
  // The text is "t", the type number, "-" and the bytes in base64. One zero byte gives "AA==",
  // while no bytes at all give an empty tail, which is still a value and must come back as one.
  const struct {
    platform::PrinterDataValue value;
    const char* text;
  } cases[] = {
      {{3, {}}, "t3-"},
      {{3, {0}}, "t3-AA=="},
      {{1, {'1', '2', '3', '4'}}, "t1-MTIzNA=="},
      {{1, {'a', ',', 'b'}}, "t1-YSxi"},
      {{4, {0, 0, 0, 0}}, "t4-AAAAAA=="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::EncodePrinterDataText(c.value), c.text);
    EXPECT_EQ(platform::DecodePrinterDataText(c.text), c.value) << c.text;
  }
  // Wrong padding, a missing type or ordinary text such as "Hall 2" gives nullopt, which stays
  // distinct from the empty value "t3-".
  for (const char* bad : {"", "t", "t3", "3-AA==", "tx-AA==", "t3-AA=", "t3-A===", "t3-AA!=", "Hall 2"}) {
    EXPECT_EQ(platform::DecodePrinterDataText(bad), std::nullopt) << bad;
  }
}

TEST(SpoolerMapping, LongPrinterDataSplitsIntoPiecesAndReadsBackWhole) {
  std::map<std::string, std::string> options;
  // Stands in for the queue's options: a name that is not in the map reads as absent.
  auto lookup = [&](const std::string& name) -> std::optional<std::string> {
    auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional(it->second);
  };
  platform::PrinterDataValue devMode{3, std::vector<uint8_t>(2512)};
  // 7 is odd, so the pattern runs through all 256 byte values before it repeats.
  for (size_t i = 0; i < devMode.bytes.size(); ++i) devMode.bytes[i] = static_cast<uint8_t>(i * 7);
  auto written = platform::PrinterDataOptions("DuviduDevMode", devMode);
  // 2512 bytes make 838 groups of base64, 3352 characters. The first entry holds no data but the
  // piece count, "n2"; piece 1 takes 1900 characters and piece 2 the other 1452. The value's name
  // is put into lower case for the option.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0].first, "duvidu-data-duvidudevmode");
  EXPECT_EQ(written[0].second, "t3-n2");
  EXPECT_EQ(written[1].first, "duvidu-data-duvidudevmode.1");
  EXPECT_EQ(written[1].second.size(), 1900u);
  EXPECT_EQ(written[2].second.size(), 3352u - 1900u);
  for (auto& [name, text] : written) options[name] = text;
  auto [read, value] = platform::ReadPrinterDataOptions("DuviduDevMode", lookup);
  EXPECT_EQ(read, platform::PrinterDataRead::Found);
  EXPECT_EQ(value, devMode);

  // "n123" is also the base64 of three bytes: without a first piece it is read as such.
  options.clear();
  options["duvidu-data-check"] = "t3-n123";
  auto [shortRead, shortValue] = platform::ReadPrinterDataOptions("Check", lookup);
  EXPECT_EQ(shortRead, platform::PrinterDataRead::Found);
  EXPECT_EQ(shortValue.bytes.size(), 3u);

  options.clear();
  EXPECT_EQ(platform::ReadPrinterDataOptions("Check", lookup).first, platform::PrinterDataRead::NoValue);
  // The head promises two pieces and one is there. That has to read as Corrupt, not as a shortened
  // value and not as NoValue.
  options["duvidu-data-check"] = "t3-n2";
  options["duvidu-data-check.1"] = "AAAA";
  EXPECT_EQ(platform::ReadPrinterDataOptions("Check", lookup).first, platform::PrinterDataRead::Corrupt);
}

TEST(SpoolerMapping, QueueAndValueNames) {
  for (const char* good : {"Press", "Vok_pro-2", "a"}) EXPECT_TRUE(platform::IsValidCupsQueueName(good)) << good;
  for (const char* bad : {"", "Press room", "a/b", "a#b", "tab\t"}) EXPECT_FALSE(platform::IsValidCupsQueueName(bad)) << bad;
  for (const char* good : {"QvPuxCheck", "Duvidu_Dev-Mode2"}) EXPECT_TRUE(platform::IsValidPrinterDataName(good)) << good;
  // A dot sets off the piece number in option names, so a value called "a.1" would collide with
  // the first piece of a long value "a".
  for (const char* bad : {"", "a.1", "a b", "a=b", "\xC3\xBC"}) EXPECT_FALSE(platform::IsValidPrinterDataName(bad)) << bad;
}

}  // namespace
