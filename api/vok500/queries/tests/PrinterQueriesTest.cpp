// The Vok500 exports that control, list, query and adjust printers, against the simulated Vok500
// printer: each reaches the printer (what it received, or what the export wrote) and maps a
// failure to its own code. The adjustment payloads are written out from the exports' argument
// orders and the commands' wire layout.
#include <gtest/gtest.h>

#include <functional>

#include "Vok500Api.h"
#include "Vok500OnSimulator.h"
#include "access/ModelPrinters.h"
#include "platform/Registry.h"
#include "printerquery/PrinterQueries.h"
#include "toolsregistry/ToolsRegistry.h"

namespace vok500_query_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Sent = std::vector<std::pair<uint16_t, Bytes>>;

constexpr uint32_t kGuard = 0x5A17C3E5;
constexpr uint16_t kStartPrintCode = 0x89;
constexpr uint16_t kOpeningCode = 0x16;
constexpr uint16_t kIdentifiersCode = 0x6C;
constexpr int32_t kPrinterRefusal = 6;

class Vok500PrinterQueries : public Vok500OnSimulator {
 protected:
  // The commands after the opening command of each request job.
  Sent Received() const {
    Sent sent;
    for (const auto& received : simulator_.Snapshot().commandLog) {
      if (received.command.code != kOpeningCode) sent.emplace_back(received.command.code, received.command.data);
    }
    return sent;
  }
  bool NothingReceived() const {
    const auto state = simulator_.Snapshot();
    return state.commandLog.empty() && state.controlPackets == 0;
  }
  void Reset() {
    simulator_.SetFault(printer_sim::Fault::None);
    simulator_.Update([](printer_sim::PrinterState& s) {
      s.commandLog.clear();
      s.controlLog.clear();
      s.controlPackets = 0;
      s.resultCode = 0;
      s.presetReplies.clear();
    });
  }
  void SetGuardWord() {
    const auto key = toolsregistry::ToolsRegistryKeyOf(1024);
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(platform::Registry().SetValue(*key, "ServiceGuardWord",
                                              {platform::RegistryType::Dword, {0xE5, 0xC3, 0x17, 0x5A}}));
  }
};

struct AdjustmentCase {
  const char* label;
  std::function<int32_t(const char16_t*)> call;
  int32_t openCode;
  Sent sent;
};

const AdjustmentCase kAdjustments[] = {
    {"VRating", [](auto p) { return Vok500VRating(p, 1, 17); }, -5501, {{0x48, {0, 0, 0, 1, 0, 0, 0, 17}}}},
    {"ResetFiringWhite", [](auto p) { return Vok500ResetFiringAdjust(p, 1); }, -5503, {{0x2E, {1, 1, 1, 0, 0, 0, 0, 0}}}},
    {"FiringColour", [](auto p) { return Vok500FiringAdjust(p, 2, 5); }, -5505, {{0x2E, {1, 0, 0, 10, 0, 0, 0, 0}}}},
    {"ResetPlaten", [](auto p) { return Vok500ResetPlatenAdjust(p); }, -5507, {{0x6D, {1, 0, 0, 0, 0, 0, 0, 0}}}},
    {"Platen", [](auto p) { return Vok500PlatenAdjust(p, 7, 9); }, -5509, {{0x6D, {0, 9, 7, 0, 0, 0, 0, 0}}}},
    {"Platen2", [](auto p) { return Vok500PlatenAdjust2(p, 1, 2, 3, 0x104); }, -5511, {{0x72, {1, 2, 3, 4, 0, 0, 0, 0}}}},
    {"ResetWhiteColour", [](auto p) { return Vok500ResetWhiteColorAdjust(p); }, -5513,
     {{0x3F, {1, 1, 0, 0, 0, 0, 0, 0}}, {0x3F, {0, 1, 0, 0, 0, 0, 0, 0}}}},
    {"WhiteColour", [](auto p) { return Vok500WhiteColorAdjust(p, 3, 4); }, -5515,
     {{0x3F, {1, 0, 6, 8, 0, 0, 0, 0}}, {0x3F, {0, 0, 3, 4, 0, 0, 0, 0}}}},
};

std::vector<std::string> enumerated;
int32_t CollectName(const char16_t* name) {
  enumerated.push_back(platform::Utf16ToUtf8Lossy(name));
  return 1;
}

TEST_F(Vok500PrinterQueries, EachExportReachesThePrinterAndMapsAFailure) {
  struct Row {
    std::string label;
    std::function<int32_t()> call;
    std::function<void()> expectReached;
    std::function<void()> breakIt;
    int32_t failure;
  };
  const auto address = AddressName();
  const auto out = OutputPath("out.txt");
  bool nullCallback = false;
  std::u16string logPath = out;
  std::vector<Row> rows = {
      {"ControlPrinter index", [&] { return Vok500ControlPrinter(address.c_str(), 2, 0, 0); },
       [&] { EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{3})); },
       [&] { simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode); }, -2403},
      // Without the guard word a guard takes the control port, where 10 is no command.
      {"ControlPrinter guard unset", [&] { return Vok500ControlPrinter(address.c_str(), 1, 0, kGuard); },
       [&] { EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{2})); }, [] {}, 0},
      {"ControlPrinter guard unset, command 10",
       [&] { return Vok500ControlPrinter(address.c_str(), 10, 0, kGuard) == -2400 ? 0 : -1; },
       [&] { EXPECT_TRUE(NothingReceived()); }, [] {}, 0},
      // A local printer without its driver's check value is not listed, nor a printer of another model.
      {"EnumPrinters",
       [&] {
         enumerated.clear();
         return Vok500EnumPrinters(nullCallback ? nullptr : CollectName);
       },
       [&] { EXPECT_EQ(enumerated, (std::vector<std::string>{"press.invalid", "file.invalid"})); },
       [&] { nullCallback = true; }, -1300 + printeraccess::kEnumerationCallbackThrew},
      {"GetLog",
       [&] {
         simulator_.Update([](printer_sim::PrinterState& s) { s.printerLog = {{0, true, {'L', 'O', 'G', 0, 0xFF}}}; });
         return Vok500GetLog(u"press.invalid", logPath.c_str());
       },
       [&] { EXPECT_EQ(ReadFile(folder_ / "out.txt"), std::string("LOG\0\xFF", 5)); },
       [&] { logPath = MissingFolderPath(); }, -2502},
      {"GetNumber",
       [&] {
         simulator_.Update([](printer_sim::PrinterState& s) { s.serialNumber = "V500SIM"; });
         return Vok500GetNumber(address.c_str(), nullptr, out.c_str(), nullptr);
       },
       [&] { EXPECT_EQ(ReadFile(folder_ / "out.txt"), "V500SIM"); },
       [&] { simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 2; }); }, -3202},
  };
  for (const AdjustmentCase& c : kAdjustments) {
    rows.push_back({c.label, [&c] { return c.call(u"press.invalid"); }, [&] { EXPECT_EQ(Received(), c.sent); },
                    [&] { simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = kPrinterRefusal; }); },
                    c.openCode - 1});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    Reset();
    EXPECT_EQ(row.call(), 0);
    row.expectReached();
    row.breakIt();
    EXPECT_EQ(row.call(), row.failure);
  }
}

// Behind the Vok500 tools key's guard word, command 10 starts printing through the library and
// prints the printer's answer.
TEST_F(Vok500PrinterQueries, TheGuardedStartPrint) {
  SetGuardWord();
  ::testing::internal::CaptureStdout();
  const int32_t result = Vok500ControlPrinter(u"press.invalid", 10, 0, kGuard);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "00000001");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(simulator_.Snapshot().printsStarted, 1u);
  EXPECT_EQ(Vok500ControlPrinter(u"press.invalid", 3, 0, kGuard), -2900);
  EXPECT_EQ(Vok500ControlPrinter(u"nothing.invalid", 10, 0, kGuard), -2901);
  // The Vok pro key's guard word is not this library's.
  EXPECT_EQ(printerquery::ReadServiceGuardWord(toolsregistry::kVokProModelBit), std::nullopt);
  // Another guard word forwards the command.
  EXPECT_EQ(Vok500ControlPrinter(AddressName().c_str(), 0, 0, kGuard + 1), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{1}));
}

// The library asks a printer for its device identifier before each request; a printer opened by
// its address has no driver to fall back on.
TEST_F(Vok500PrinterQueries, APrinterByAddressNeedsItsDeviceIdentifier) {
  agent_.Stop();
  const auto out = OutputPath("serial.txt");
  EXPECT_EQ(Vok500GetNumber(AddressName().c_str(), nullptr, out.c_str(), nullptr), -3202);
  EXPECT_TRUE(Received().empty());
  // A spooler printer's driver names the model instead.
  EXPECT_EQ(Vok500GetNumber(u"press.invalid", nullptr, out.c_str(), nullptr), 0);
  EXPECT_EQ(Received().size(), 1u);
  EXPECT_EQ(Received().front().first, kIdentifiersCode);
}

TEST_F(Vok500PrinterQueries, OptionalEquipment) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 0xA5; });
  EXPECT_EQ(Vok500GetOptionalEquipment(u"press.invalid"), 0xA5);
  EXPECT_EQ(Vok500GetOptionalEquipment(u"usbsim.invalid"), 0xA5);
  Reset();
  // Not a Vok500 printer of the spooler: refused before any connection.
  EXPECT_EQ(Vok500GetOptionalEquipment(u"other.invalid"), -2);
  EXPECT_EQ(Vok500GetOptionalEquipment(AddressName().c_str()), -2);
  EXPECT_EQ(Vok500GetOptionalEquipment(nullptr), -2);
  EXPECT_EQ(Vok500GetOptionalEquipment(u"file.invalid"), -1);
  EXPECT_TRUE(NothingReceived());
  // The Vok pro library's query does not take a Vok500 printer.
  EXPECT_EQ(printerquery::GetOptionalEquipmentImpl(u"press.invalid"), -2);

  const std::string longName(292, 'p');
  config_.WriteFile("printers.conf", "[" + longName + ".invalid]\ndriver = Quorvel Vok500\nport = socket://" +
                                         simulator_.Address().ToText() + ":9100\n");
  EXPECT_EQ(Vok500GetOptionalEquipment(Wide(longName + ".invalid").c_str()), -3801);
}

TEST_F(Vok500PrinterQueries, OptionalEquipmentRefusedStatus) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 4; });
  EXPECT_EQ(Vok500GetOptionalEquipment(u"press.invalid"), -3802);
}

// How each form reads the member of a status text.
TEST(OptionalEquipmentMember, TheLenientAndTheIntegerForm) {
  using printerquery::EquipmentValueForm;
  const struct {
    const char* text;
    int32_t lenient;
    int32_t integerOnly;
  } cases[] = {
      {R"({"optional_equipment":1})", 1, 1},
      {R"({"optional_equipment":257})", 1, 1},
      {R"({"optional_equipment":-1})", 255, 255},
      {R"({"optional_equipment":true})", 1, -3802},
      {R"({"optional_equipment":false})", 0, -3802},
      {R"({"optional_equipment":3.7})", 3, -3802},
      {R"({"optional_equipment":-1.5})", 255, -3802},
      {R"({"optional_equipment":1e300})", 0, -3802},
      {R"({"optional_equipment":"1"})", -3802, -3802},
      {R"({"optional_equipment":null})", -3802, -3802},
      {R"({"other":1})", -3802, -3802},
      {"[1]", -3802, -3802},
      {"not json", -3802, -3802},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printerquery::OptionalEquipmentOfStatusText(c.text, EquipmentValueForm::Lenient), c.lenient) << c.text;
    EXPECT_EQ(printerquery::OptionalEquipmentOfStatusText(c.text, EquipmentValueForm::IntegerOnly), c.integerOnly)
        << c.text;
  }
}

}  // namespace
}  // namespace vok500_query_test
