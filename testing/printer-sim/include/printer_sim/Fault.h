// Faults the simulated printer injects on request, to show how its clients fail.
#pragma once

#include <optional>
#include <string_view>

namespace printer_sim {

enum class Fault {
  None,
  Silence,                // read the request, then send nothing until the client gives up
  CloseMidReply,          // send half of the reply, then close the connection
  OverstatedFrameLength,  // each "@@" frame claims 16 bytes more than it carries
  ForeignTransactionIds,  // reply messages carry an identifier other than the request's
  WrongControlReplyCode,  // control replies carry the request code + 0x101
  OneByteSegments,        // the reply leaves one byte per TCP segment
  StaleReplyFirst,        // a reply message of another transaction comes before the real ones
};

// Names as the program takes them: "none", "silence", "close-mid-reply",
// "overstated-frame-length", "foreign-transaction-ids", "wrong-control-reply-code",
// "one-byte-segments", "stale-reply-first".
std::optional<Fault> ParseFault(std::string_view name);

}  // namespace printer_sim
