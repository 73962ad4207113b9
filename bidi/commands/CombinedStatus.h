// The combined status query: one request for the identifiers and the base models' realtime status
// record, and the answer it gives, the printer's serial number with its decoded record.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"
#include "status/StatusRecord.h"

namespace ZubBidi {

struct CombinedStatus {
  // Always 0 in a returned value: a printer's failure is thrown.
  uint32_t result_code = 0;
  std::string serial_number;
  StatusRecord realtime_status;
};

// The opening command 0x16, the identifiers 0x6C and the realtime status 0x87, each with 8 zero
// bytes and a reply expected.
Request MakeFetchStatusRequest(uint32_t transactionId);

// Takes the last 0x3C and the last 0x57 of the replies. Errors, in this order: an identifier
// reply under 16 bytes → 1006; its non-zero result code → Error with that code; either reply
// missing → 1006; a non-zero result code in byte 0 of the status record → Error with that code;
// a status record under kRealtimeStatusLength bytes → 1006.
CombinedStatus DecodeStatusReplies(const std::vector<Reply>& replies);

// {"realtime_status": the core status document, "serial_number": text}.
void StatusToJson(nlohmann::json& j, const CombinedStatus& status);
void to_json(nlohmann::json& j, const CombinedStatus& status);

}  // namespace ZubBidi
