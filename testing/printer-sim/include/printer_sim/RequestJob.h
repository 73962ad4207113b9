// The request job the printer receives (NUL padding, header, command frames, trailer, NUL
// padding) and the reply message it sends back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "printer_sim/Wire.h"

namespace printer_sim {

struct RequestJob {
  uint8_t headerCodeLow = 0;
  uint8_t headerCodeHigh = 0;
  uint32_t transactionId = 0;
  std::vector<SimCommand> commands;
  uint8_t trailerCode = 0;
  uint32_t trailerTransactionId = 0;
};

// Parses one whole job. Only NUL bytes may stand before the header and after the trailer; a
// malformed job gives none and the reason in error.
std::optional<RequestJob> ParseRequestJob(std::span<const uint8_t> bytes, std::string& error);

// One reply message: header with the transaction identifier, the reply commands, trailer.
std::vector<uint8_t> MakeReplyMessage(const RequestJob& request, uint32_t transactionId,
                                      std::span<const SimCommand> replies);

}  // namespace printer_sim
