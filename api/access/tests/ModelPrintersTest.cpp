// The enumeration of family printers over the local spooler of a test configuration directory.
#include "access/ModelPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ModelPrinterTable.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

using Listed = std::vector<std::pair<std::string, printeraccess::ModelMask>>;

// Encodes three bytes at a time as a 24-bit group cut into four 6-bit indexes, and fills a short
// last group with "=". One byte {0} gives "AA==", {1} gives "AQ==", five zero bytes give
// "AAAAAAA=", and no bytes give an empty text.
std::string Base64(const std::vector<uint8_t>& bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= bytes[i + 2];
    text += alphabet[(group >> 18) & 63];
    text += alphabet[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? alphabet[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
  }
  return text;
}

class ModelPrinters : public ::testing::Test {
 protected:
  // Only down_ is named as silent, so the "net-down" rows get no answer while up_ stays reachable.
  // The setting outlives the fixture object, which is why TearDown has to reset it.
  void SetUp() override {
    up_ = platform::UniqueLoopbackAddress();
    down_ = platform::UniqueLoopbackAddress();
    platform::SetReachabilityForTesting({{down_}, true, true});
  }
  void TearDown() override { platform::ResetReachabilityForTesting(); }

  // Turns each row into a section of the printer list, in table order; the tests compare the
  // listed order with the table's. A port kind other than the four known ones would write a
  // section without a port line.
  void WriteTable(const std::vector<access_test::TablePrinter>& printers) {
    std::string text;
    for (const auto& p : printers) {
      text += "[" + p.name + "]\ndriver = " + p.driver + "\n";
      if (p.portKind == "usb") text += "port = /dev/usb/lp0\n";
      if (p.portKind == "file") text += "port = FILE:\n";
      if (p.portKind == "net-up") text += "port = socket://" + up_.ToText() + ":9100\n";
      if (p.portKind == "net-down") text += "port = socket://" + down_.ToText() + ":9100\n";
      // This tests whether the value is present, not whether it has bytes: an empty check still
      // writes "t3-" with nothing behind it, while nullopt writes no line at all. Those are two
      // separate rows of the table.
      if (p.check) text += "data.QvPuxCheck = t3-" + Base64(*p.check) + "\n";
      if (p.deniedAdministration) text += "deny = admin\n";
    }
    config_.WriteFile("printers.conf", text);
  }

  // Runs the enumeration, recording each call; the callback answers `answer`.
  int32_t Enumerate(printeraccess::ModelMask accepted, Listed& listed, int32_t answer = 1) {
    // The entry is recorded before the answer is returned, so a call that answers 0 is counted
    // too. The name is converted to a string of its own, as the view is not kept past the call.
    // Entries are appended and `listed` is never cleared.
    return printeraccess::ForEachModelPrinter(accepted, [&](printeraccess::ModelMask mask, std::u16string_view name) {
      listed.emplace_back(platform::Utf16ToUtf8Lossy(name), mask);
      return answer;
    });
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address up_;
  platform::Ipv4Address down_;
};

TEST_F(ModelPrinters, ListsReadyPrintersInOrderWithTheirFullMask) {
  const auto table = access_test::EnumerationTable();
  WriteTable(table);
  Listed expected;
  for (const auto& p : table) {
    if (p.listedAs != 0) expected.emplace_back(p.name, p.listedAs);
  }
  Listed listed;
  // 0xE0000004 is model bit 4 with the three top bits, which admit all three port classes. The
  // "Vok-8" row has model bit 8 and is left out although its check is ready. 0x20000004 below
  // keeps just the network class.
  EXPECT_EQ(Enumerate(0xE0000004, listed), 0);
  EXPECT_EQ(listed, expected);

  // Only the network class asked for: the callback still sees the printer's full mask.
  Listed network;
  EXPECT_EQ(Enumerate(0x20000004, network), 0);
  EXPECT_EQ(network, (Listed{{"Net answering", 4 | printeraccess::kNetworkPort}}));
}

// The two port tests on their own, as other printer lists use them: each printer of the table
// passes exactly when the enumeration lists it on that port kind.
TEST_F(ModelPrinters, PortTestsAgreeWithTheEnumeration) {
  const auto table = access_test::EnumerationTable();
  WriteTable(table);
  for (const auto& p : table) {
    const auto name = platform::Utf8ToUtf16Lossy(p.name);
    // The Vok-8 row is skipped because its listedAs of 0 comes from the model filter, so it says
    // nothing about the port check.
    if (p.portKind == "usb" && p.driver == "Quorvel Vok pro") {
      EXPECT_EQ(printeraccess::PassesLocalPortCheck(name), p.listedAs != 0) << p.name;
    }
    if (p.portKind.starts_with("net")) {
      EXPECT_EQ(printeraccess::AnswersEcho(name), p.listedAs != 0) << p.name;
    }
  }
  // Unknown and empty names must come back as false. The ".invalid" domain is reserved, so that
  // name never resolves to a real host.
  EXPECT_FALSE(printeraccess::PassesLocalPortCheck(u"Nobody"));
  EXPECT_FALSE(printeraccess::PassesLocalPortCheck(u""));
  EXPECT_FALSE(printeraccess::AnswersEcho(u"nothing.invalid"));
}

TEST_F(ModelPrinters, StopsOnTheCallbacksZeroAndOnItsException) {
  WriteTable(access_test::EnumerationTable());
  Listed listed;
  // The first row has no check value and reaches no callback. "Usb ready" is the first call, is
  // recorded and answers 0, so exactly one entry remains.
  EXPECT_EQ(Enumerate(0xE0000004, listed, 0), printeraccess::kEnumerationStopped);
  EXPECT_EQ(listed.size(), 1u);

  // The exception must not leave the enumeration; it is turned into a result code of its own.
  EXPECT_EQ(printeraccess::ForEachModelPrinter(0xE0000004,
                                        [](printeraccess::ModelMask, std::u16string_view) -> int32_t {
                                          // The body has no return statement, so the lambda needs
                                          // its written return type; otherwise it would be deduced
                                          // as void.
                                          throw std::runtime_error("caller failed");
                                        }),
            printeraccess::kEnumerationCallbackThrew);
}

TEST_F(ModelPrinters, NoFamilyPrinterNoCall) {
  // A FILE: port needs no check value and no reachable host, so the driver name alone keeps this
  // printer out.
  config_.WriteFile("printers.conf", "[Office]\ndriver = Another maker's driver\nport = FILE:\n");
  Listed listed;
  EXPECT_EQ(Enumerate(0xE0000004, listed), 0);
  EXPECT_TRUE(listed.empty());
  // A mask without a class bit or without a model bit accepts nothing.
  WriteTable(access_test::EnumerationTable());
  // A printer must match in both parts of the mask: 0x00000004 names a model but no class,
  // 0xE0000000 all classes but no model. The same `listed` serves all runs, so the last check
  // covers them together.
  EXPECT_EQ(Enumerate(0x00000004, listed), 0);
  EXPECT_EQ(Enumerate(0xE0000000, listed), 0);
  EXPECT_TRUE(listed.empty());
}

TEST_F(ModelPrinters, InvalidPrinterListFails) {
  // A key before the first section makes the whole list invalid. That must be told apart from a
  // list without family printers, which gives 0.
  config_.WriteFile("printers.conf", "driver = before any printer\n");
  Listed listed;
  EXPECT_EQ(Enumerate(0xE0000004, listed), printeraccess::kEnumerationListFailed);
  EXPECT_TRUE(listed.empty());
}

}  // namespace
