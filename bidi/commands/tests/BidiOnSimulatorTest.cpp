/*
 * Runs members of Bidi against the simulated printer and checks three kinds of outcome: settings
 * written and read back, errors raised as Error, and documents built from the printer's state. The
 * fixture supplies bidi_ and simulator_; a test changes the printer through simulator_.Update
 * before it calls bidi_, and reads what arrived through simulator_.Snapshot afterwards. Two
 * parameterized suites run one body over a table of named cases: one makes the printer answer with
 * result code 3, the other passes arguments out of range and checks that the printer counted no
 * request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "BidiOnSimulator.h"
#include "status/Schedules.h"

namespace ZubBidi {
namespace {

using ::ZubBidi::testing::BidiOnSimulator;
using ::ZubBidi::testing::ErrorOf;
namespace chr = std::chrono;

TEST_F(BidiOnSimulator, NetworkSettingsRoundTrip) {
  // The name has 7 characters, so the reading is those 7 and 25 NULs, 32 in all. A bare literal
  // would not compare equal, because std::string compares lengths too.
  bidi_.UpdateHostname("press-7");
  // The whole 32-byte field, padding included; only the C interface cuts it at the NUL.
  EXPECT_EQ(bidi_.FetchHostname(), std::string("press-7") + std::string(25, '\0'));

  // Both values are written so that the check cannot pass on the printer's initial setting:
  // whichever of 0 and 1 it started with, one of the writes has to change it.
  bidi_.UpdateIpAddressConfiguration(1);
  EXPECT_EQ(bidi_.FetchIpAddressConfiguration(), 1u);
  bidi_.UpdateIpAddressConfiguration(0);
  EXPECT_EQ(bidi_.FetchIpAddressConfiguration(), 0u);
}

TEST_F(BidiOnSimulator, TimetablesRoundTrip) {
  bidi_.UpdateHumidifyExtension(3);
  EXPECT_EQ(bidi_.FetchHumidifyExtension(), 3);

  CirculationScheduleList circulation{};
  // The count has to match the entries filled in below. Each comes back as an "hour:minute" key
  // padded to two digits, so {22, 5} reads "22:05".
  circulation.count = 2;
  circulation.entries[0] = {6, 30, kCirculationNormal};
  circulation.entries[1] = {22, 5, kCirculationLong};
  bidi_.UpdateCirculationSchedule(circulation);
  EXPECT_EQ(bidi_.FetchCirculationSchedule(), R"({"06:30":"normal","22:05":"long"})");

  HumidifyScheduleList humidify{};
  humidify.count = 1;
  // Weekday, start hour and minute, end hour and minute: key "2" with "08:00,17:45" in the
  // document.
  humidify.entries[0] = {2, 8, 0, 17, 45};
  bidi_.UpdateHumidifySchedule(humidify);
  // The printer reports every weekday; only Tuesday carries a period.
  EXPECT_EQ(bidi_.FetchHumidifySchedule(),
            R"({"0":",","1":",","2":"08:00,17:45","3":",","4":",","5":",","6":","})");
}

TEST_F(BidiOnSimulator, ClockRoundTripsInUtc) {
  const char* saved = std::getenv("TZ");
  // Copied into a string because a later setenv may invalidate the pointer getenv returned. An
  // empty optional records that TZ was not set at all, which differs from TZ set to an empty
  // string.
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("TZ", "UTC", 1);
  // Changing the environment is not enough by itself; tzset makes the C library read TZ again.
  tzset();
  // The clock is sent as the wall clock of the process's zone, while the document prints the
  // printer's clock as if it were UTC. The two agree only at offset zero: under Asia/Tokyo the
  // same call would read back as 14:00:00.
  bidi_.UpdateLocalTime(1719810000);  // 2024-07-01 05:00:00 UTC
  const std::string fetched = bidi_.FetchLocalTime();
  if (savedZone) {
    setenv("TZ", savedZone->c_str(), 1);
  } else {
    // TZ was absent at the start, so it is removed again instead of being left at UTC.
    unsetenv("TZ");
  }
  tzset();
  // In the raw string the \n is a backslash and an n, the JSON escape of the newline that ends the
  // asctime form.
  EXPECT_EQ(fetched, R"({"utc_offset":0,"utc_time":"Mon Jul  1 05:00:00 2024\n"})");
}

TEST_F(BidiOnSimulator, PolyesterExpirationRoundTrips) {
  const chr::system_clock::time_point expiration = chr::sys_days{chr::year{2030} / 1 / 2} + chr::hours{3};
  // The printer's time is passed in and not taken from the host's clock, so the expected
  // printer_time is a fixed text.
  const chr::system_clock::time_point now = chr::sys_days{chr::year{2026} / 12 / 16};
  bidi_.UpdatePolyesterPrintingExpirationTime(expiration, now);
  const nlohmann::json fetched = nlohmann::json::parse(bidi_.FetchPolyesterPrintingExpirationTime());
  EXPECT_EQ(fetched.at("expiration_time"), "2030-01-02T03:00:00Z");
  EXPECT_EQ(fetched.at("printer_time"), "2026-12-16T00:00:00Z");
}

TEST_F(BidiOnSimulator, EepromBlockRoundTrips) {
  const std::vector<EepromBlockInfo> blocks = bidi_.ListEepromBlocks();
  ASSERT_FALSE(blocks.empty());
  // The id comes from the printer's own list, so the test does not depend on which blocks the
  // simulator holds. The assertion above has to stop the test on an empty list, since front() on
  // an empty vector is undefined.
  const int32_t id = blocks.front().block_id;
  const uint8_t bytes[] = {9, 8, 7, 6, 5};
  // The entry only points at bytes, which must stay alive for the call. Five bytes are expected
  // back whatever size the block had before.
  bidi_.StoreEepromBlockData({.block_id = id, .attribute = 4, .data = bytes, .size = sizeof bytes});
  const EepromBlockDataReply loaded = bidi_.LoadEepromBlockData(id);
  EXPECT_EQ(loaded.block_id, id);
  EXPECT_EQ(loaded.data, std::vector<uint8_t>(std::begin(bytes), std::end(bytes)));
}

// Members of every kind (setting, action, firmware update, log, setting fetch, document, raw
// record, value) raise the printer's result code. The parts log carries a result code of its own.
struct RefusalCase {
  const char* name;
  // Any value the member returns is dropped; only the error it raises counts.
  std::function<void(const Bidi&)> run;
  // Used by the cases that give just a name and a call. A case whose reply carries its own result
  // code passes a third value, which replaces this function entirely.
  std::function<void(printer_sim::PrinterState&)> refuse = [](printer_sim::PrinterState& s) {
    s.resultCode = 3;
  };
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BidiRefusal : public BidiOnSimulator, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BidiRefusal, PrinterResultCodeIsRaisedWithoutDetail) {
  // Has to come before the call, because the result code goes into the printer's answer.
  simulator_.Update(GetParam().refuse);
  // Empty when the call raised nothing, so the assertion below guards the dereferences that
  // follow.
  const std::optional<Error> error = ErrorOf([&] { GetParam().run(bidi_); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 3);
  EXPECT_EQ(error->detail(), nullptr);
}

// Fits the callback parameter of the log members. The cases look only at the error, so the bytes
// handed over do not matter.
bool IgnoreLog(const uint8_t*, size_t) { return true; }

// Kept at namespace scope because the entry below stores a pointer to it and the case lambdas run
// later, in the tests. The entry's length must stay equal to the 4 bytes here.
const uint8_t kFirmwareBytes[] = {1, 2, 3, 4};
const FirmwareUpdateEntry kFirmwarePart{.part_id = 1, .length = 4, .data = kFirmwareBytes};

// The lambda at the end turns the case name into the suffix of the test name, so names must be
// unique within the table and hold only characters GoogleTest accepts there, such as letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Members, BidiRefusal,
    ::testing::Values(
        RefusalCase{"Adjustment", [](const Bidi& b) { b.UpdateColorHeadsAlignment(0, 1); }},
        RefusalCase{"VRatingWithIndex", [](const Bidi& b) { b.UpdateVRatingWithIndex(0, 0, 1); }},
        RefusalCase{"Ipv4Address", [](const Bidi& b) { b.UpdateIpv4Address({}); }},
        RefusalCase{"PushButton", [](const Bidi& b) { b.EmulatePressingPushButton(1); }},
        RefusalCase{"MaintenanceModeCheck", [](const Bidi& b) { b.IsMaintenanceModeAcceptable(); }},
        RefusalCase{"FirmwareUpdate", [](const Bidi& b) { b.UpdateFirmware(&kFirmwarePart, 1); }},
        RefusalCase{"PartsLog", [](const Bidi& b) { b.FetchPartsLog({}, 16, IgnoreLog); },
                    [](printer_sim::PrinterState& s) { s.partsLog.resultCode = 3; }},
        RefusalCase{"PartsLogForVok8", [](const Bidi& b) { b.FetchPartsLogForVok8({}, 16, IgnoreLog); },
                    [](printer_sim::PrinterState& s) {
                      // The state's general resultCode stays untouched here, so the error can come
                      // only from the log's own result. This case also sets the log's reply code,
                      // which the PartsLog case leaves at its default.
                      s.partsLog.replyCode = 0x70;
                      s.partsLog.resultCode = 3;
                    }},
        RefusalCase{"Hostname", [](const Bidi& b) { b.FetchHostname(); }},
        RefusalCase{"IpAddressConfiguration", [](const Bidi& b) { b.FetchIpAddressConfiguration(); }},
        RefusalCase{"HumidifyExtension", [](const Bidi& b) { b.FetchHumidifyExtension(); }},
        RefusalCase{"RealtimeStatus", [](const Bidi& b) { b.FetchRealtimeStatus(); }},
        RefusalCase{"RealtimeStatusRaw", [](const Bidi& b) { b.FetchRealtimeStatusRaw(); }},
        RefusalCase{"LiveStatus", [](const Bidi& b) { b.FetchLiveStatus(); }},
        RefusalCase{"FirmwareVersionForVok8", [](const Bidi& b) { b.FetchFirmwareVersionForVok8(); }},
        RefusalCase{"InkVersions", [](const Bidi& b) { b.FetchInkVersions(); }},
        RefusalCase{"InkVersionsRaw", [](const Bidi& b) { b.FetchInkVersionsRaw(); }},
        RefusalCase{"SerialNumber", [](const Bidi& b) { b.FetchSerialNumber(); }},
        RefusalCase{"StartPrint",
                    [](const Bidi& b) {
                      const uint8_t job[] = {1};
                      b.StartPrint(job, sizeof job);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Arguments outside a record's range are refused before anything reaches the printer. The first
// selecting value of the with-index records may be 0 to 2, the second 0 or 1.
struct ArgumentCase {
  const char* name;
  std::function<void(const Bidi&)> run;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class BidiArgumentCheck : public BidiOnSimulator, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(BidiArgumentCheck, RefusedWithoutARequest) {
  // The printer's state is not changed in this suite, so no refusal has been arranged on its side.
  const std::optional<Error> error = ErrorOf([&] { GetParam().run(bidi_); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kInvalidArgument);
  // The error code alone would not show where the refusal happened; a request count of zero shows
  // that nothing was sent.
  EXPECT_EQ(simulator_.Snapshot().requestJobs, 0u);
}

// Differs from kFirmwarePart only in reserved, so the non-zero reserved field is what the refusal
// comes down to.
const FirmwareUpdateEntry kReservedSet{.part_id = 1, .reserved = 1, .length = 4, .data = kFirmwareBytes};

// Each case puts a single argument out of range and keeps the others at plain values such as 0,
// which ties the refusal to that argument. The serial number cases use 9 characters.
INSTANTIATE_TEST_SUITE_P(
    Members, BidiArgumentCheck,
    ::testing::Values(
        ArgumentCase{"VRatingType", [](const Bidi& b) { b.UpdateVRating(2, 0); }},
        ArgumentCase{"VRate", [](const Bidi& b) { b.UpdateVRating(0, 18); }},
        ArgumentCase{"VRatingWithIndexFirst", [](const Bidi& b) { b.UpdateVRatingWithIndex(3, 0, 0); }},
        ArgumentCase{"VRatingWithIndexSecond", [](const Bidi& b) { b.UpdateVRatingWithIndex(0, 2, 0); }},
        ArgumentCase{"VRatingWithIndexRate", [](const Bidi& b) { b.UpdateVRatingWithIndex(0, 0, 18); }},
        ArgumentCase{"VRatingForVok500Rate",
                     [](const Bidi& b) { b.UpdateVRatingWithIndexForVok500(0, 0, 51); }},
        ArgumentCase{"SerialNumberType", [](const Bidi& b) { b.UpdatePrintHeadSerialNumber(2, "A"); }},
        ArgumentCase{"SerialNumberLength",
                     [](const Bidi& b) { b.UpdatePrintHeadSerialNumber(0, "123456789"); }},
        ArgumentCase{"SerialNumberWithIndexFirst",
                     [](const Bidi& b) { b.UpdatePrintHeadSerialNumberWithIndex(3, 0, "A"); }},
        ArgumentCase{"SerialNumberWithIndexSecond",
                     [](const Bidi& b) { b.UpdatePrintHeadSerialNumberWithIndex(0, 2, "A"); }},
        ArgumentCase{"SerialNumberWithIndexLength",
                     [](const Bidi& b) { b.UpdatePrintHeadSerialNumberWithIndex(0, 0, "123456789"); }},
        ArgumentCase{"WhiteColorResolution", [](const Bidi& b) { b.UpdateWhiteColorAlignment(2, 0, 0); }},
        ArgumentCase{"WhiteSpecialResolution", [](const Bidi& b) { b.ResetWhiteSpecialAlignment(2); }},
        ArgumentCase{"HeadsAlignmentResolution", [](const Bidi& b) { b.UpdateSpecialHeadsAlignment(2, 0); }},
        ArgumentCase{"FirmwarePart", [](const Bidi& b) { b.UpdateFirmware(&kReservedSet, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BidiOnSimulator, DocumentsCarryThePrintersValues) {
  // 0xFF shows that the versions are written as unsigned bytes: 255 and not -1.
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
  // The braced list deduces one element type, so every member listed must have the same signature;
  // one with another signature would not compile here.
  for (const auto& fetch :
       {&Bidi::FetchPrinterStatus, &Bidi::FetchFirmwareVersion, &Bidi::FetchIdentifiers,
        &Bidi::FetchInkCartridgeStatus, &Bidi::FetchRealtimeStatusEx, &Bidi::FetchLiveStatus}) {
    EXPECT_TRUE(nlohmann::json::parse((bidi_.*fetch)()).is_object());
  }
  EXPECT_EQ(nlohmann::json::parse(bidi_.FetchIdentifiers()).at("serial_number"), "SIM0000001");
}

TEST_F(BidiOnSimulator, ShortStatusRecordIsUnexpectedReply) {
  // Presets the answer to command 0x87, the realtime status. The leading zero is a successful
  // result byte, so the error below comes from the record's length and not from a refusal.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x87] = {0, 0, 0, 0, 1, 2}; });
  // The raw fetch hands over the six bytes as they came; only the parsing fetch insists on a full
  // record.
  EXPECT_EQ(bidi_.FetchRealtimeStatusRaw(), (std::vector<uint8_t>{0, 0, 0, 0, 1, 2}));
  const std::optional<Error> error = ErrorOf([&] { bidi_.FetchRealtimeStatus(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kUnexpectedReply);
}

}  // namespace
}  // namespace ZubBidi
