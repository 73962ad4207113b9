// The schedule, clock, network-setting and status operations end to end: each request built by its
// builder goes to the simulated printer over TCP, and its extractor reads the printer's answer; a
// value set through an update reads back through its fetch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands/Exchange.h"
#include "commands/operations/ClockOperations.h"
#include "commands/operations/NetworkSettingOperations.h"
#include "commands/operations/ScheduleOperations.h"
#include "commands/operations/StatusOperations.h"
#include "commands/operations/StatusRecordOperations.h"
#include "status/JsonText.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using namespace ZubBidi;

// Every request below carries this transaction id. ExchangeRequest drops replies with another id,
// so an answer counts only if the simulator echoes it.
constexpr uint32_t kId = 0x00C0FFEE;

// Fixture that adds one helper to the simulated printer: Exchange sends a built request and
// returns the replies for an extractor. What an update stores in the simulator is what a later
// fetch in the same test reads.
class CommandSetOnSimulator : public ZubBidi::testing::SimulatedPrinter {
 protected:
  std::vector<Reply> Exchange(const Request& request) {
    // Each call asks printer_ for a connector, so this helper carries nothing over from an update
    // to the fetch after it; the value has to come back from the simulator.
    auto connector = printer_->CreateConnector();
    return ExchangeRequest(*connector, request);
  }
};

TEST_F(CommandSetOnSimulator, CirculationScheduleReadsBack) {
  // The schedule starts out empty and reads as an empty object, so the entries found later can
  // only come from the update.
  EXPECT_EQ(ToJsonText(nlohmann::json(
                ExtractFetchCirculationScheduleReply(Exchange(MakeFetchCirculationScheduleRequest({}, kId)))
                    .schedule)),
            "{}");
  zubbidi_circulation_schedule_tag schedule{};
  schedule.count = 2;
  // An entry is hour, minute and kind: {6, 30, kCirculationNormal} reads back as "06:30":"normal".
  // The later time is put first on purpose of the comparison below: JSON object keys come out
  // sorted, so the expected text starts with 06:30 and says nothing of the order in which entries
  // are kept.
  schedule.entries[0] = {18, 0, kCirculationLong};
  schedule.entries[1] = {6, 30, kCirculationNormal};
  EXPECT_EQ(
      ExtractUpdateCirculationScheduleReply(Exchange(MakeUpdateCirculationScheduleRequest({schedule}, kId))),
      0u);
  const CirculationScheduleReply fetched =
      ExtractFetchCirculationScheduleReply(Exchange(MakeFetchCirculationScheduleRequest({}, kId)));
  EXPECT_EQ(fetched.result_code, 0u);
  EXPECT_EQ(ToJsonText(nlohmann::json(fetched.schedule)), R"({"06:30":"normal","18:00":"long"})");
}

TEST_F(CommandSetOnSimulator, HumidifyScheduleAndExtensionReadBack) {
  zubbidi_humidify_schedule_tag schedule{};
  schedule.count = 2;
  // An entry is the key followed by two hour and minute pairs, and 255, 255 means that the second
  // time is not set. {3, 9, 5, 255, 255} therefore reads back as "3":"09:05,", with nothing after
  // the comma.
  schedule.entries[0] = {3, 9, 5, 255, 255};
  schedule.entries[1] = {1, 8, 0, 17, 30};
  EXPECT_EQ(ExtractUpdateHumidifyScheduleReply(Exchange(MakeUpdateHumidifyScheduleRequest({schedule}, kId))),
            0u);
  const HumidifyScheduleReply fetched =
      ExtractFetchHumidifyScheduleReply(Exchange(MakeFetchHumidifyScheduleRequest({}, kId)));
  // Two entries were sent but seven come back, one for each key from 0 to 6. Keys that were not
  // set read as a lone comma, with both times blank.
  EXPECT_EQ(fetched.schedule.count, 7);
  EXPECT_EQ(ToJsonText(nlohmann::json(fetched.schedule)),
            R"({"0":",","1":"08:00,17:30","2":",","3":"09:05,","4":",","5":",","6":","})");

  // A value-initialised schedule has count 0 and clears what was stored. The fetch then reports 0
  // entries, not seven blank ones.
  EXPECT_EQ(ExtractUpdateHumidifyScheduleReply(Exchange(MakeUpdateHumidifyScheduleRequest({{}}, kId))), 0u);
  EXPECT_EQ(
      ExtractFetchHumidifyScheduleReply(Exchange(MakeFetchHumidifyScheduleRequest({}, kId))).schedule.count,
      0);

  EXPECT_EQ(ExtractUpdateHumidifyExtensionReply(Exchange(MakeUpdateHumidifyExtensionRequest({2}, kId))), 0u);
  EXPECT_EQ(ExtractFetchHumidifyExtensionReply(Exchange(MakeFetchHumidifyExtensionRequest({}, kId))).level,
            2);
}

TEST_F(CommandSetOnSimulator, ClockReadsBackAsTheWallClock) {
  const char* saved = std::getenv("TZ");
  // The value is copied before setenv runs, because setenv may invalidate the pointer that getenv
  // returned. nullopt keeps "TZ was not set" apart from "TZ was set to an empty string", so that
  // the right state is restored below.
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("TZ", "Asia/Tokyo", 1);
  // tzset makes the C library take up the new TZ; the reentrant conversion functions need not
  // reread it by themselves.
  tzset();
  // 2024-07-01 05:00:00 UTC is 14:00 in Tokyo; the printer keeps the wall clock and reports it
  // as if it were UTC, with its own offset (0 on the simulator).
  const int64_t utc = 1719810000;
  // The UTC value is turned into local time on this side, so the request has to be built while TZ
  // still names Tokyo. The result is only stored here and checked once the zone has been restored.
  const uint32_t result = ExtractUpdateLocalTimeReply(Exchange(MakeUpdateLocalTimeRequest({utc}, kId)));
  if (savedZone) {
    setenv("TZ", savedZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(result, 0u);
  const LocalTimeReply fetched = ExtractFetchLocalTimeReply(Exchange(MakeFetchLocalTimeRequest({}, kId)));
  // 1719810000 + 32400 = 1719842400, which is 14:00 when read as UTC.
  EXPECT_EQ(fetched.local_time.utc_time, utc + 9 * 3600);
  // The text has the layout of asctime: the day is padded to two places and a newline ends it. In
  // the raw string \n stays two characters, which is how JSON escapes that newline.
  EXPECT_EQ(ToJsonText(nlohmann::json(fetched.local_time)),
            R"({"utc_offset":0,"utc_time":"Mon Jul  1 14:00:00 2024\n"})");
}

TEST_F(CommandSetOnSimulator, NetworkSettingsReadBack) {
  EXPECT_EQ(ExtractUpdateHostnameReply(Exchange(MakeUpdateHostnameRequest({"PRN-42"}, kId))), 0u);
  const HostnameReply host = ExtractFetchHostnameReply(Exchange(MakeFetchHostnameRequest({}, kId)));
  EXPECT_EQ(host.result_code, 0);
  // The extractor returns the whole 32-byte field: 6 characters and 26 NUL bytes. Comparing with
  // plain "PRN-42" would fail, as std::string counts the NULs.
  EXPECT_EQ(host.hostname, std::string("PRN-42") + std::string(26, '\0'));

  EXPECT_EQ(
      ExtractUpdateIpAddressConfigurationReply(Exchange(MakeUpdateIpAddressConfigurationRequest({1}, kId))),
      0u);
  EXPECT_EQ(ExtractFetchIpAddressConfigurationReply(Exchange(MakeFetchIpAddressConfigurationRequest({}, kId)))
                .configuration,
            1u);
}

TEST_F(CommandSetOnSimulator, PrinterResultCodesAreReturnedNotThrown) {
  // From here on the simulator answers with result 7. Update extractors return it directly and
  // fetch extractors put it in result_code; neither kind throws, unlike DecodeEepromBlockData,
  // which throws the printer's result as an Error.
  simulator_.Update([](printer_sim::PrinterState& state) { state.resultCode = 7; });
  EXPECT_EQ(ExtractUpdateHostnameReply(Exchange(MakeUpdateHostnameRequest({"X"}, kId))), 7u);
  EXPECT_EQ(ExtractUpdateLocalTimeReply(Exchange(MakeUpdateLocalTimeRequest({0}, kId))), 7u);
  EXPECT_EQ(ExtractFetchCirculationScheduleReply(Exchange(MakeFetchCirculationScheduleRequest({}, kId)))
                .result_code,
            7u);
  EXPECT_EQ(ExtractFetchPrinterStatusReply(Exchange(MakeFetchPrinterStatusRequest({}, kId))).result_code, 7);
  EXPECT_EQ(ExtractFetchFirmwareVersionReply(Exchange(MakeFetchFirmwareVersionRequest({}, kId))).result_code,
            7);
}

TEST_F(CommandSetOnSimulator, StatusAndFirmwareVersions) {
  // The model has to be set before the fetch, since machine_type must match its enum value.
  simulator_.Update(
      [](printer_sim::PrinterState& state) { state.model = printer_sim::PrinterModel::Vok500; });
  const PrinterStatus status =
      ExtractFetchPrinterStatusReply(Exchange(MakeFetchPrinterStatusRequest({}, kId)));
  EXPECT_EQ(status.result_code, 0);
  EXPECT_EQ(status.machine_type, static_cast<uint8_t>(printer_sim::PrinterModel::Vok500));
  const FirmwareVersionsForVok500 versions =
      ExtractFetchFirmwareVersionForVok500Reply(Exchange(MakeFetchFirmwareVersionForVok500Request({}, kId)));
  // Comparing with a value-initialised struct expects the simulator to report default values for
  // this model.
  EXPECT_EQ(versions, FirmwareVersionsForVok500{});
}

TEST_F(CommandSetOnSimulator, StatusRecordsAndInkVersions) {
  const RawStatusReply realtime =
      ExtractFetchRealtimeStatusReply(Exchange(MakeFetchRealtimeStatusRequest({}, kId)));
  EXPECT_EQ(realtime.result_code, 0);
  EXPECT_GE(realtime.record.size(), 4u);
  const RawStatusReply ex =
      ExtractFetchRealtimeStatusExReply(Exchange(MakeFetchRealtimeStatusExRequest({}, kId)));
  // Record lengths are checked by lower bounds only; this one is measured against the record
  // fetched just before.
  EXPECT_GE(ex.record.size(), realtime.record.size());
  const LiveStatusReply live = ExtractFetchLiveStatusReply(Exchange(MakeFetchLiveStatusRequest({}, kId)));
  EXPECT_EQ(live.result_code, 0u);
  EXPECT_GE(live.record.size(), 4u);
  const InkVersions ink = ExtractFetchInkVersionsReply(Exchange(MakeFetchInkVersionsRequest({}, kId)));
  EXPECT_EQ(ink.result_code, 0);
  EXPECT_FALSE(ink.versions.empty());
}

}  // namespace
