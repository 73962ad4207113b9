/*
 * Turns the text name of a fault into its enumerator by an exact, case-sensitive search of a fixed
 * table; unknown text gives an empty result, which differs from the valid name "none".
 */
#include "printer_sim/Fault.h"

#include <array>
#include <utility>

namespace printer_sim {

std::optional<Fault> ParseFault(std::string_view name) {
  // The count has to match the table: one too large would leave an entry with an empty name, which
  // an empty argument would match.
  constexpr std::array<std::pair<std::string_view, Fault>, 8> kNames = {{
      {"none", Fault::None},
      {"silence", Fault::Silence},
      {"close-mid-reply", Fault::CloseMidReply},
      {"overstated-frame-length", Fault::OverstatedFrameLength},
      {"foreign-transaction-ids", Fault::ForeignTransactionIds},
      {"wrong-control-reply-code", Fault::WrongControlReplyCode},
      {"one-byte-segments", Fault::OneByteSegments},
      {"stale-reply-first", Fault::StaleReplyFirst},
  }};
  for (const auto& [text, fault] : kNames) {
    if (text == name) return fault;
  }
  return std::nullopt;
}

}  // namespace printer_sim
