// Setting and reading the polyester printing expiration time: request builders and reply
// extractors.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/PolyesterPrintingExpirationTimeReply.h"
#include "commands/ResultBlock.h"

namespace ZubBidi {

inline constexpr size_t kUpdatePolyesterPrintingExpirationTimeMinimumResult = kResultBlockMinimum;

// Command 0x91: the two times as 32-bit seconds since 2000-01-01 UTC, expiration first.
RequestCommand MakeUpdatePolyesterPrintingExpirationTimeCommand(int32_t expirationSeconds, int32_t printerSeconds);

// 0x16, then 0x91. A time before 2000-01-01T00:00:00Z, or after 2068-01-19T03:14:07Z (the last
// second the printer's signed 32-bit field holds), → Error 1000 before anything is built; the
// fraction of a second is dropped.
Request MakeUpdatePolyesterPrintingExpirationTimeRequest(uint32_t transactionId,
                                                         std::chrono::system_clock::time_point expirationTime,
                                                         std::chrono::system_clock::time_point printerTime);

// The result code of the first reply command 0x5F; missing or under 16 bytes → Error 1006.
int32_t ExtractUpdatePolyesterPrintingExpirationTimeResult(const std::vector<Reply>& replies);

// Command 0x92 with 8 zero bytes.
RequestCommand MakeFetchPolyesterPrintingExpirationTimeCommand();

// 0x16, then 0x92.
Request MakeFetchPolyesterPrintingExpirationTimeRequest(uint32_t transactionId);

// The decoded first reply command 0x60; missing → Error 1006.
PolyesterPrintingExpirationTimeReply ExtractPolyesterPrintingExpirationTime(const std::vector<Reply>& replies);

}  // namespace ZubBidi
