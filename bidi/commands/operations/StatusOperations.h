// The status operations: the system status and firmware versions (information query 0x1B), each
// one's parameter record, request builder and reply extractor, on the rows of the command table.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/FirmwareVersionReply.h"
#include "commands/PrinterStatusReply.h"
#include "commands/Reply.h"
#include "commands/Request.h"

namespace ZubBidi {

// The kinds of information the query 0x1B asks for, in its first data byte.
inline constexpr uint8_t kSystemStatusInformation = 0;
inline constexpr uint8_t kFirmwareVersionInformation = 5;

struct FetchPrinterStatusParams {};
struct FetchFirmwareVersionParams {};
struct FetchFirmwareVersionForVok8Params {};
struct FetchFirmwareVersionForVok500Params {};

Request MakeFetchPrinterStatusRequest(const FetchPrinterStatusParams& params, uint32_t transactionId);
// The three forms send the same request; only the decoding of the answer differs.
Request MakeFetchFirmwareVersionRequest(const FetchFirmwareVersionParams& params, uint32_t transactionId);
Request MakeFetchFirmwareVersionForVok8Request(const FetchFirmwareVersionForVok8Params& params,
                                               uint32_t transactionId);
Request MakeFetchFirmwareVersionForVok500Request(const FetchFirmwareVersionForVok500Params& params,
                                                 uint32_t transactionId);

// A missing reply command → 1006; the decoders' errors pass through.
PrinterStatus ExtractFetchPrinterStatusReply(const std::vector<Reply>& replies);
FirmwareVersions ExtractFetchFirmwareVersionReply(const std::vector<Reply>& replies);
FirmwareVersionsForVok8 ExtractFetchFirmwareVersionForVok8Reply(const std::vector<Reply>& replies);
FirmwareVersionsForVok500 ExtractFetchFirmwareVersionForVok500Reply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
