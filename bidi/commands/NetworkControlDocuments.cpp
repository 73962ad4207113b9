// The JSON members of NetworkControl: a control-port fetch, the model's decoder and its writer.
#include <nlohmann/json.hpp>

#include "commands/NetworkControl.h"
#include "commands/PrinterResult.h"
#include "commands/RecordJsonText.h"
#include "status/JsonText.h"
#include "status/StatusRecord.h"
#include "status/StatusRecordForVok8.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/StatusRecordForVok8spEnhance.h"

namespace ZubBidi {
namespace {

// The enhanced extended record is written with the writer of its plain part: the parser reads the
// whole record, the document leaves the counters out.
StatusRecordForVok8spEnhance ParsePlainPartForVok8spEnhance(SequenceRef record, bool& ok) {
  StatusRecordForVok8spEnhance plain{};
  // The decoder returns its verdict and fills an out parameter, while RecordToJsonText is handed a
  // parser that returns the record and sets `ok`; this adapts one shape to the other. The record
  // comes back even when decoding fails, so `ok` must be looked at before the record is used.
  ok = DecodeStatusRecordForVok8spEnhance(record, plain);
  return plain;
}

}  // namespace

std::string NetworkControl::FetchRealtimeStatus() const {
  // The raw fetch is an argument, so it finishes before RecordToJsonText starts: an error from the
  // exchange leaves here before any parsing. The parser and the writer must belong to the same
  // record type, as in the fetches below.
  return RecordToJsonText(FetchRealtimeStatusRaw(), ParseRealtimeStatus, StatusCoreToJson);
}

std::string NetworkControl::FetchRealtimeStatusEx() const {
  return RecordToJsonText(FetchRealtimeStatusExRaw(), ParseRealtimeStatusEx, RealtimeStatusExToJson);
}

std::string NetworkControl::FetchRealtimeStatusForVok8() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8Raw(), ParseRealtimeStatusForVok8,
                          RealtimeStatusForVok8ToJson);
}

std::string NetworkControl::FetchRealtimeStatusForVok8sp() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8spRaw(), ParseRealtimeStatusForVok8sp,
                          RealtimeStatusForVok8spToJson);
}

std::string NetworkControl::FetchRealtimeStatusForVok8spEnhanceEx() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8spEnhanceExRaw(), ParsePlainPartForVok8spEnhance,
                          StatusCoreForVok8spEnhanceToJson);
}

std::string NetworkControl::FetchLiveStatus() const {
  return RecordToJsonText(FetchLiveStatusRaw(), ParseLiveStatus, LiveStatusToJson);
}

std::string NetworkControl::FetchLiveStatusForVok8() const {
  return RecordToJsonText(FetchLiveStatusForVok8Raw(), ParseLiveStatusForVok8, LiveStatusForVok8ToJson);
}

std::string NetworkControl::FetchLiveStatusForVok8sp() const {
  return RecordToJsonText(FetchLiveStatusForVok8spRaw(), ParseLiveStatusForVok8sp, LiveStatusForVok8spToJson);
}

std::string NetworkControl::FetchLiveStatusForVok8spEnhance() const {
  return RecordToJsonText(FetchLiveStatusForVok8spEnhanceRaw(), ParseLiveStatusForVok8spEnhance,
                          LiveStatusForVok8spEnhanceToJson);
}

std::string NetworkControl::FetchInkVersionsJson() const {
  // Starting from an explicit array makes an empty version list come out as []; a
  // default-constructed json value would stay null if nothing were pushed. Each version is an
  // unsigned byte and becomes a JSON number.
  nlohmann::json document = nlohmann::json::array();
  for (const uint8_t version : FetchInkVersions().versions) document.push_back(version);
  return ToJsonText(document);
}

std::string NetworkControl::FetchInkCartridgeStatusJson() const {
  // The whole reply is fetched, not just the status, because FetchInkCartridgeStatus drops the
  // result code that is checked here before the status is written.
  const InkCartridgeStatusReply reply = FetchInkCartridgeStatusReply(printer_);
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply.status);
}

}  // namespace ZubBidi
