#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "../../tests/support/SimulatedPrinter.h"
#include "commands/Bidi.h"
#include "status/Schedules.h"

namespace ZubBidi {
namespace {

using ::ZubBidi::testing::ErrorOf;
namespace chr = std::chrono;

class BidiOnSimulator : public testing::SimulatedPrinter {
 protected:
  Bidi bidi_{*printer_};
};

TEST_F(BidiOnSimulator, NetworkSettingsRoundTrip) {
  bidi_.UpdateHostname("press-7");
  // The whole 32-byte field, padding included; only the C interface cuts it at the NUL.
  EXPECT_EQ(bidi_.FetchHostname(), std::string("press-7") + std::string(25, '\0'));

  bidi_.UpdateIpAddressConfiguration(1);
  EXPECT_EQ(bidi_.FetchIpAddressConfiguration(), 1u);
  bidi_.UpdateIpAddressConfiguration(0);
  EXPECT_EQ(bidi_.FetchIpAddressConfiguration(), 0u);
}

TEST_F(BidiOnSimulator, TimetablesRoundTrip) {
  bidi_.UpdateHumidifyExtension(3);
  EXPECT_EQ(bidi_.FetchHumidifyExtension(), 3);

  CirculationScheduleList circulation{};
  circulation.count = 2;
  circulation.entries[0] = {6, 30, kCirculationNormal};
  circulation.entries[1] = {22, 5, kCirculationLong};
  bidi_.UpdateCirculationSchedule(circulation);
  EXPECT_EQ(bidi_.FetchCirculationSchedule(), R"({"06:30":"normal","22:05":"long"})");

  HumidifyScheduleList humidify{};
  humidify.count = 1;
  humidify.entries[0] = {2, 8, 0, 17, 45};
  bidi_.UpdateHumidifySchedule(humidify);
  // The printer reports every weekday; only Tuesday carries a period.
  EXPECT_EQ(bidi_.FetchHumidifySchedule(),
            R"({"0":",","1":",","2":"08:00,17:45","3":",","4":",","5":",","6":","})");
}

TEST_F(BidiOnSimulator, ClockRoundTripsInUtc) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("TZ", "UTC", 1);
  tzset();
  bidi_.UpdateLocalTime(1719810000);  // 2024-07-01 05:00:00 UTC
  const std::string fetched = bidi_.FetchLocalTime();
  if (savedZone) {
    setenv("TZ", savedZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(fetched, R"({"utc_offset":0,"utc_time":"Mon Jul  1 05:00:00 2024\n"})");
}

TEST_F(BidiOnSimulator, PolyesterExpirationRoundTrips) {
  const chr::system_clock::time_point expiration = chr::sys_days{chr::year{2030} / 1 / 2} + chr::hours{3};
  const chr::system_clock::time_point now = chr::sys_days{chr::year{2026} / 12 / 16};
  bidi_.UpdatePolyesterPrintingExpirationTime(expiration, now);
  const nlohmann::json fetched = nlohmann::json::parse(bidi_.FetchPolyesterPrintingExpirationTime());
  EXPECT_EQ(fetched.at("expiration_time"), "2030-01-02T03:00:00Z");
  EXPECT_EQ(fetched.at("printer_time"), "2026-12-16T00:00:00Z");
}

TEST_F(BidiOnSimulator, EepromBlockRoundTrips) {
  const std::vector<EepromBlockInfo> blocks = bidi_.ListEepromBlocks();
  ASSERT_FALSE(blocks.empty());
  const int32_t id = blocks.front().block_id;
  const uint8_t bytes[] = {9, 8, 7, 6, 5};
  bidi_.StoreEepromBlockData({.block_id = id, .attribute = 4, .data = bytes, .size = sizeof bytes});
  const EepromBlockDataReply loaded = bidi_.LoadEepromBlockData(id);
  EXPECT_EQ(loaded.block_id, id);
  EXPECT_EQ(loaded.data, std::vector<uint8_t>(std::begin(bytes), std::end(bytes)));
}

// An adjustment member, the request code the simulator records its payload under, and the
// payload: the members differ only in how they place their arguments.
struct AdjustmentCase {
  const char* name;
  std::function<void(const Bidi&)> run;
  uint16_t requestCode;
  std::vector<uint8_t> payload;
};

class BidiAdjustment : public BidiOnSimulator, public ::testing::WithParamInterface<AdjustmentCase> {};

TEST_P(BidiAdjustment, SendsArgumentsInTheRecordsOrder) {
  const AdjustmentCase& c = GetParam();
  c.run(bidi_);
  const printer_sim::PrinterState state = simulator_.Snapshot();
  ASSERT_TRUE(state.storedSettings.contains(c.requestCode));
  EXPECT_EQ(state.storedSettings.at(c.requestCode), c.payload);
}

INSTANTIATE_TEST_SUITE_P(
    Members, BidiAdjustment,
    ::testing::Values(
        AdjustmentCase{"ColorFiring",
                       [](const Bidi& b) { b.UpdateColorFiringAdjustment(1, 2, 3, 4, 5); },
                       0x2E,
                       {1, 0, 0, 5, 3, 2, 4, 0}},
        AdjustmentCase{"WhiteFiring",
                       [](const Bidi& b) { b.UpdateWhiteFiringAdjustment(1, 2, 3, 4, 5); },
                       0x2E,
                       {1, 1, 0, 2, 5, 4, 3, 0}},
        AdjustmentCase{"ResetWhiteFiring",
                       [](const Bidi& b) { b.ResetWhiteFiringAdjustment(1); },
                       0x2E,
                       {1, 1, 1, 0, 0, 0, 0, 0}},
        AdjustmentCase{"ColorFiringWithIndex",
                       [](const Bidi& b) { b.UpdateColorFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 0, 2, 0, 6, 4, 3, 5}},
        AdjustmentCase{"WhiteFiringWithIndex",
                       [](const Bidi& b) { b.UpdateWhiteFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 1, 2, 0, 3, 6, 5, 4}},
        AdjustmentCase{"SpecialFiringWithIndex",
                       [](const Bidi& b) { b.UpdateSpecialFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 2, 2, 0, 3, 6, 5, 4}},
        AdjustmentCase{"ResetSpecialHeadsAlignment",
                       [](const Bidi& b) { b.ResetSpecialHeadsAlignment(1); },
                       0x9D,
                       {1, 2, 1, 0, 0, 0, 0, 0}},
        AdjustmentCase{"WhiteHeadsAlignment",
                       [](const Bidi& b) { b.UpdateWhiteHeadsAlignment(1, 7); },
                       0x9D,
                       {1, 1, 0, 7, 0, 0, 0, 0}},
        AdjustmentCase{"CarriageRoundTrip",
                       [](const Bidi& b) { b.UpdateCarriageRoundTripMisalignmentCorrection(3, 4); },
                       0x6D,
                       {0, 3, 4, 0, 0, 0, 0, 0}},
        AdjustmentCase{"ResetVRatingAdjustment",
                       [](const Bidi& b) { b.ResetVRatingAdjustment(2); },
                       0x74,
                       {2, 1, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Members of every kind (action, setting fetch, document, raw record, value) raise the printer's
// result code.
struct RefusalCase {
  const char* name;
  std::function<void(const Bidi&)> run;
};

class BidiRefusal : public BidiOnSimulator, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BidiRefusal, PrinterResultCodeIsRaisedWithoutDetail) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 3; });
  const std::optional<Error> error = ErrorOf([&] { GetParam().run(bidi_); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 3);
  EXPECT_EQ(error->detail(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, BidiRefusal,
    ::testing::Values(RefusalCase{"Adjustment", [](const Bidi& b) { b.UpdateColorHeadsAlignment(0, 1); }},
                      RefusalCase{"Hostname", [](const Bidi& b) { b.FetchHostname(); }},
                      RefusalCase{"IpAddressConfiguration",
                                  [](const Bidi& b) { b.FetchIpAddressConfiguration(); }},
                      RefusalCase{"HumidifyExtension", [](const Bidi& b) { b.FetchHumidifyExtension(); }},
                      RefusalCase{"RealtimeStatus", [](const Bidi& b) { b.FetchRealtimeStatus(); }},
                      RefusalCase{"RealtimeStatusRaw", [](const Bidi& b) { b.FetchRealtimeStatusRaw(); }},
                      RefusalCase{"InkVersions", [](const Bidi& b) { b.FetchInkVersions(); }},
                      RefusalCase{"SerialNumber", [](const Bidi& b) { b.FetchSerialNumber(); }},
                      RefusalCase{"StartPrint",
                                  [](const Bidi& b) {
                                    const uint8_t job[] = {1};
                                    b.StartPrint(job, sizeof job);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BidiOnSimulator, DocumentsCarryThePrintersValues) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.inkVersions = {1, 2, 0xFF}; });
  EXPECT_EQ(bidi_.FetchInkVersions(), "[1,2,255]");
  EXPECT_EQ(bidi_.FetchSerialNumber(), "SIM0000001");
  EXPECT_EQ(nlohmann::json::parse(bidi_.FetchStatus()).at("serial_number"), "SIM0000001");
  // The raw record keeps its result byte; the parsed one is a document.
  EXPECT_EQ(bidi_.FetchRealtimeStatusRaw().at(0), 0);
  EXPECT_TRUE(nlohmann::json::parse(bidi_.FetchRealtimeStatus()).is_object());
  const uint8_t job[] = {1, 2, 3};
  EXPECT_EQ(bidi_.StartPrint(job, sizeof job), 1);  // the simulator counts the prints it started
}

// Each document fetch finds its reply among the printer's and writes a JSON object.
TEST_F(BidiOnSimulator, DocumentFetchesGiveObjects) {
  for (const auto& fetch :
       {&Bidi::FetchPrinterStatus, &Bidi::FetchFirmwareVersion, &Bidi::FetchIdentifiers,
        &Bidi::FetchInkCartridgeStatus, &Bidi::FetchRealtimeStatusEx, &Bidi::FetchLiveStatus}) {
    EXPECT_TRUE(nlohmann::json::parse((bidi_.*fetch)()).is_object());
  }
  EXPECT_EQ(nlohmann::json::parse(bidi_.FetchIdentifiers()).at("serial_number"), "SIM0000001");
}

TEST_F(BidiOnSimulator, ShortStatusRecordIsUnexpectedReply) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x87] = {0, 0, 0, 0, 1, 2}; });
  EXPECT_EQ(bidi_.FetchRealtimeStatusRaw(), (std::vector<uint8_t>{0, 0, 0, 0, 1, 2}));
  const std::optional<Error> error = ErrorOf([&] { bidi_.FetchRealtimeStatus(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kUnexpectedReply);
}

}  // namespace
}  // namespace ZubBidi
