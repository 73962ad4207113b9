#include "commands/CombinedStatus.h"

#include <nlohmann/json.hpp>

#include "commands/CommandTraits.h"
#include "commands/Identifiers.h"
#include "commands/StatusRecordReply.h"
#include "communications/Error.h"

namespace ZubBidi {

Request MakeFetchStatusRequest(uint32_t transactionId) {
  Request request = MakeRequest(transactionId);
  AppendCommand(request, kOpeningCommandCode, {});
  AppendCommand(request, kFetchIdentifiersTraits.request_code, {});
  AppendCommand(request, kFetchRealtimeStatusTraits.request_code, {});
  return request;
}

CombinedStatus DecodeStatusReplies(const std::vector<Reply>& replies) {
  const Command* identifiersReply = nullptr;
  const Command* statusReply = nullptr;
  for (const Reply& reply : replies) {
    for (const Command& command : reply.commands) {
      if (command.code == kFetchIdentifiersTraits.reply_code) identifiersReply = &command;
      if (command.code == kFetchRealtimeStatusTraits.reply_code) statusReply = &command;
    }
  }

  // The identifiers are judged before the status record, so a printer's own failure code is
  // reported rather than the short or missing record that usually comes with it.
  IdentifiersReply identifiers;
  if (identifiersReply) {
    identifiers = DecodeIdentifiers(ViewOf(identifiersReply->data));
    if (identifiers.result_code != 0) throw Error(static_cast<int32_t>(identifiers.result_code));
  }
  RequireExpectedReply(identifiersReply != nullptr && statusReply != nullptr);

  const RawStatusReply status = ParseStatusRecordReply(ViewOf(statusReply->data));
  // A record the printer marks as failed holds no status to decode.
  if (status.result_code != 0) throw Error(status.result_code);
  CombinedStatus combined;
  bool complete = false;
  combined.realtime_status = ParseRealtimeStatus(ViewOf(status.record), complete);
  RequireExpectedReply(complete);
  combined.serial_number = std::move(identifiers.identifiers.serial_number);
  return combined;
}

void StatusToJson(nlohmann::json& j, const CombinedStatus& status) {
  nlohmann::json realtime;
  StatusCoreToJson(realtime, status.realtime_status);
  j = nlohmann::json{{"realtime_status", std::move(realtime)}, {"serial_number", status.serial_number}};
}

void to_json(nlohmann::json& j, const CombinedStatus& status) { StatusToJson(j, status); }

}  // namespace ZubBidi
