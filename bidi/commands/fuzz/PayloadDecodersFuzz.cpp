// Fuzz target of the decoders of reply payloads beyond the framing: EEPROM block list and block
// data, the three firmware-version forms, the printer clock, the IP address setting and host
// name, the polyester printing expiration, the system status and the three timetables. Every
// decoder gets the same bytes, as the reply command's data would arrive, and what decodes is
// written as the library's JSON documents are. Only the refusals each decoder documents may leave
// it; nothing may crash or read beyond the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "commands/EepromBlocks.h"
#include "commands/FirmwareVersionReply.h"
#include "commands/LocalTimePayloads.h"
#include "commands/NetworkSettingPayloads.h"
#include "commands/PolyesterPrintingExpirationTimeReply.h"
#include "commands/PrinterStatusReply.h"
#include "commands/SchedulePayloads.h"
#include "communications/Error.h"
#include "platform/ByteOrder.h"
#include "status/FirmwareVersions.h"
#include "status/JsonText.h"
#include "status/LocalTime.h"
#include "status/PolyesterPrintingExpirationTime.h"
#include "status/PrinterStatus.h"
#include "status/Schedules.h"

namespace {

using ZubBidi::SequenceRef;
namespace error_code = ZubBidi::error_code;

// Runs `decode`: it may succeed only when `refused` is false, and fail only with an Error whose
// code `allowed` accepts.
template <class Decode, class Allowed>
void Expect(bool refused, Decode&& decode, Allowed&& allowed) {
  try {
    decode();
    if (refused) std::abort();
  } catch (const ZubBidi::Error& e) {
    if (!allowed(e.code())) std::abort();
  }
}

bool UnexpectedReply(int32_t code) { return code == error_code::kUnexpectedReply; }

void DecodeEeprom(std::span<const uint8_t> bytes) {
  Expect(bytes.size() < 16, [&] {
    const ZubBidi::EepromBlockList list = ZubBidi::DecodeEepromBlockList(bytes);
    if (16 + 16 * list.blocks.size() > bytes.size()) std::abort();
  }, UnexpectedReply);

  // A printer's non-zero result code is thrown as it stands, whatever else the reply holds.
  const int32_t result = bytes.size() >= 4 ? static_cast<int32_t>(platform::LoadBe32(bytes.data())) : 0;
  Expect(bytes.size() < 24, [&] {
    const ZubBidi::EepromBlockDataReply reply = ZubBidi::DecodeEepromBlockData(bytes);
    if (reply.result_code != 0 || 24 + reply.data.size() > bytes.size()) std::abort();
  }, [&](int32_t code) { return result != 0 ? code == result : UnexpectedReply(code); });
}

void DecodeFirmwareVersions(SequenceRef bytes) {
  const bool refused = bytes.size() < 4 || (bytes.size() - 4) % 16 != 0;
  Expect(refused, [&] { (void)ZubBidi::ToJsonText(ZubBidi::DecodeFirmwareVersion(bytes)); }, UnexpectedReply);
  Expect(refused, [&] { (void)ZubBidi::ToJsonText(ZubBidi::DecodeFirmwareVersionForVok8(bytes)); }, UnexpectedReply);
  Expect(refused, [&] { (void)ZubBidi::ToJsonText(ZubBidi::DecodeFirmwareVersionForVok500(bytes)); },
         UnexpectedReply);
}

void DecodeClock(SequenceRef bytes) {
  Expect(bytes.size() < ZubBidi::kLocalTimeReplyMinimumSize, [&] {
    (void)ZubBidi::ToJsonText(ZubBidi::DecodeLocalTime(bytes).local_time);
  }, UnexpectedReply);
  Expect(bytes.size() < ZubBidi::kUpdateLocalTimeResultSize, [&] { ZubBidi::ExtractUpdateLocalTimeResult(bytes); },
         UnexpectedReply);
}

void DecodeNetworkSettings(SequenceRef bytes) {
  // A setting other than 0 and 1 is an invalid value, not a short reply.
  const bool badSetting = bytes.size() >= 8 && platform::LoadBe32(bytes.data() + 4) > 1;
  Expect(badSetting, [&] { ZubBidi::DecodeIpAddressConfiguration(bytes); },
         [](int32_t code) { return code == error_code::kInvalidArgument; });
  Expect(bytes.size() < ZubBidi::kHostnameReplyMinimumSize, [&] {
    if (ZubBidi::DecodeHostname(bytes).hostname.size() != ZubBidi::kHostnameFieldSize) std::abort();
  }, UnexpectedReply);
  Expect(bytes.size() < ZubBidi::kShortResultSize, [&] { ZubBidi::ExtractShortResult(bytes); }, UnexpectedReply);
}

void DecodePolyester(std::span<const uint8_t> bytes) {
  Expect(bytes.size() < 16, [&] {
    (void)ZubBidi::ToJsonText(ZubBidi::DecodePolyesterPrintingExpirationTime(bytes).expiration);
  }, UnexpectedReply);
}

void DecodeSystemStatus(SequenceRef bytes) {
  (void)ZubBidi::ToJsonText(ZubBidi::DecodePrinterStatus(bytes));
}

// Timetables refuse a short or malformed reply (1006) or a value the records cannot hold (1000);
// what decodes has at most its record's entries and writes as a document.
void DecodeTimetables(SequenceRef bytes) {
  auto refusal = [](int32_t code) {
    return code == error_code::kUnexpectedReply || code == error_code::kInvalidArgument;
  };
  Expect(false, [&] {
    const ZubBidi::CirculationScheduleReply reply = ZubBidi::ParseCirculationScheduleReply(bytes);
    if (reply.schedule.count > ZubBidi::kMaxScheduleEntries) std::abort();
    nlohmann::json document;
    ZubBidi::CirculationScheduleToJson(document, reply.schedule);
    (void)ZubBidi::ToJsonText(document);
  }, refusal);
  Expect(bytes.size() < ZubBidi::kHumidifyScheduleReplySize, [&] {
    const ZubBidi::HumidifyScheduleReply reply = ZubBidi::ParseHumidifyScheduleReply(bytes);
    if (reply.schedule.count > ZubBidi::kReceivedHumidifyEntries) std::abort();
    nlohmann::json document;
    ZubBidi::HumidifyScheduleToJson(document, reply.schedule);
    (void)ZubBidi::ToJsonText(document);
  }, refusal);
  Expect(bytes.size() < 5, [&] {
    const uint8_t level = ZubBidi::ParseHumidifyExtensionReply(bytes).level;
    if (level < 1 || level > 3) std::abort();
  }, UnexpectedReply);
}

}  // namespace

// Each input makes many small documents; with AddressSanitizer's default 256 MiB of quarantine
// every allocation lands on fresh pages, which took most of each execution. 8 MiB still catches a
// use after free within an input. ASAN_OPTIONS set by the caller override this.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "quarantine_size_mb=8";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const SequenceRef sequence(data, size);
  DecodeEeprom(bytes);
  DecodeFirmwareVersions(sequence);
  DecodeClock(sequence);
  DecodeNetworkSettings(sequence);
  DecodePolyester(bytes);
  DecodeSystemStatus(sequence);
  DecodeTimetables(sequence);
  return 0;
}
