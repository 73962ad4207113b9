// Runs every status decoder over the same bytes, as the reply data of each status query would
// arrive, and writes what decodes as the library would. Only the documented failures may leave a
// decoder: Error 1006 (unexpected reply) for replies under their minimum, and std::out_of_range for
// a live record that ends inside its last stage.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "commands/CombinedStatus.h"
#include "commands/Identifiers.h"
#include "commands/InkVersionsReply.h"
#include "commands/LiveStatusReply.h"
#include "commands/StatusRecordReply.h"
#include "communications/Error.h"
#include "status/InkCartridge.h"
#include "status/JsonText.h"
#include "status/StatusRecord.h"
#include "status/StatusRecordForVok8.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/StatusRecordForVok8spEnhance.h"

namespace {

using ZubBidi::SequenceRef;

template <class Decode>
void ExpectRefusedOnlyBelow(std::size_t minimum, SequenceRef bytes, Decode decode) {
  try {
    (void)ZubBidi::ToJsonText(decode(bytes));
    if (bytes.size() < minimum) std::abort();
  } catch (const ZubBidi::Error& e) {
    if (bytes.size() >= minimum || e.code() != ZubBidi::error_code::kUnexpectedReply) std::abort();
  }
}

void ParseStatusRecords(SequenceRef bytes) {
  bool ok = false;
  auto core = ZubBidi::ParseRealtimeStatus(bytes, ok);
  if (ok != (bytes.size() >= ZubBidi::kRealtimeStatusLength)) std::abort();
  if (ok) (void)ZubBidi::ToJsonText(core);

  auto ex = ZubBidi::ParseRealtimeStatusEx(bytes, ok);
  if (ok != (bytes.size() >= ZubBidi::kRealtimeStatusExLength)) std::abort();
  if (ok) (void)ZubBidi::ToJsonText(ex);

  try {
    auto live = ZubBidi::ParseLiveStatus(bytes, ok);
    if (ok != (bytes.size() >= ZubBidi::kLiveStatusLength)) std::abort();
    if (ok) (void)ZubBidi::ToJsonText(live);
  } catch (const std::out_of_range&) {
    if (bytes.size() < 856 || bytes.size() >= 860) std::abort();
  }
}

// A Vok8-family realtime parse is ok exactly from its length on; a live parse is ok from its
// length on, or throws std::out_of_range when the record ends in one of the three windows where an
// environment's temperature is reached but its humidity offset is not (the windows start
// firstEnvironment, +8 and +16 bytes and are 4 bytes long).
template <class ParseRealtime, class ParseLive>
void ParseVok8FamilyRecords(SequenceRef bytes, std::size_t realtimeLength, ParseRealtime parseRealtime,
                            std::size_t liveLength, std::size_t firstEnvironment, ParseLive parseLive) {
  bool ok = false;
  auto realtime = parseRealtime(bytes, ok);
  if (ok != (bytes.size() >= realtimeLength)) std::abort();
  if (ok) (void)ZubBidi::ToJsonText(realtime);

  const std::size_t n = bytes.size();
  bool throws = false;
  for (std::size_t at = firstEnvironment; at <= firstEnvironment + 16; at += 8)
    throws |= n >= at && n < at + 4;
  try {
    auto live = parseLive(bytes, ok);
    if (throws || ok != (n >= liveLength)) std::abort();
    if (ok) (void)ZubBidi::ToJsonText(live);
  } catch (const std::out_of_range&) {
    if (!throws) std::abort();
  }
}

// The bytes as the status record of the combined query, beside a good identifier reply: a record
// under 4 bytes or, once its result byte is 0, under the realtime length is unexpected; a non-zero
// result byte is the printer's failure.
void DecodeCombinedStatus(SequenceRef bytes) {
  ZubBidi::Reply reply;
  reply.commands = {ZubBidi::Command{0x3C, std::vector<uint8_t>(46, 0)},
                    ZubBidi::Command{0x57, std::vector<uint8_t>(bytes.begin(), bytes.end())}};
  int32_t expected = 0;
  if (bytes.size() < 4) {
    expected = ZubBidi::error_code::kUnexpectedReply;
  } else if (bytes.data()[0] != 0) {
    expected = bytes.data()[0];
  } else if (bytes.size() < ZubBidi::kRealtimeStatusLength) {
    expected = ZubBidi::error_code::kUnexpectedReply;
  }
  try {
    (void)ZubBidi::ToJsonText(ZubBidi::DecodeStatusReplies({reply}));
    if (expected != 0) std::abort();
  } catch (const ZubBidi::Error& e) {
    if (e.code() != expected) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SequenceRef bytes(data, size);
  ParseStatusRecords(bytes);
  ParseVok8FamilyRecords(bytes, ZubBidi::kRealtimeStatusForVok8Length, ZubBidi::ParseRealtimeStatusForVok8,
                         ZubBidi::kLiveStatusForVok8Length, 736, ZubBidi::ParseLiveStatusForVok8);
  ParseVok8FamilyRecords(bytes, ZubBidi::kRealtimeStatusForVok8spLength,
                         ZubBidi::ParseRealtimeStatusForVok8sp, ZubBidi::kLiveStatusForVok8spLength, 740,
                         ZubBidi::ParseLiveStatusForVok8sp);
  ParseVok8FamilyRecords(
      bytes, ZubBidi::kRealtimeStatusForVok8spEnhanceLength, ZubBidi::ParseRealtimeStatusForVok8spEnhance,
      ZubBidi::kLiveStatusForVok8spEnhanceLength, 808, ZubBidi::ParseLiveStatusForVok8spEnhance);
  DecodeCombinedStatus(bytes);
  (void)ZubBidi::ToJsonText(ZubBidi::DecodeInkCartridgeStatus(bytes));
  ExpectRefusedOnlyBelow(
      4, bytes, [](SequenceRef b) { return nlohmann::json(ZubBidi::ParseStatusRecordReply(b).record); });
  ExpectRefusedOnlyBelow(
      4, bytes, [](SequenceRef b) { return nlohmann::json(ZubBidi::DecodeLiveStatusReply(b).record); });
  ExpectRefusedOnlyBelow(
      6, bytes, [](SequenceRef b) { return nlohmann::json(ZubBidi::ParseInkVersionsReply(b).versions); });
  ExpectRefusedOnlyBelow(
      16, bytes, [](SequenceRef b) { return nlohmann::json(ZubBidi::DecodeIdentifiers(b).identifiers); });
  return 0;
}
