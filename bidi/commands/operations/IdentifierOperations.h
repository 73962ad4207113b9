// The identifier fetch: the printer's 18-digit code, serial number and MAC address.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/Identifiers.h"
#include "commands/Reply.h"
#include "commands/Request.h"

namespace ZubBidi {

// 0x16, then 0x6C, each with 8 zero bytes and a reply expected.
Request MakeFetchIdentifiersRequest(uint32_t transactionId);
// The first reply command 0x3C decoded by DecodeIdentifiers; none → Error 1006.
IdentifiersReply ExtractFetchIdentifiersReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
