// Log entries packed into JSON texts that each stay under a byte limit the caller chooses, so a
// receiver with a message size limit can take them one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LogEntry.h"

namespace zubbidi_bindings {

struct SplitLogText {
  // {"client_id":"…","logs":[entry,…]}, compact, each entry's members in key order.
  std::string text;
  // The Unix time of the last entry's timestamp, modulo 2^32.
  uint32_t time = 0;
};

// The length of the envelope for `clientId` with an empty "logs" array.
std::size_t SplitEnvelopeLength(std::string_view clientId);
// The length of an entry's JSON form, counted without writing it.
std::size_t LogEntryJsonLength(const LogEntry& entry);
// Appends an entry's JSON form.
void AppendLogEntryJson(std::string& out, const LogEntry& entry);

// Packs the entries greedily in order: a text takes entries while its length stays within
// `sizeLimit`; an entry that alone passes the limit gets a text of its own. Every entry lands in
// exactly one text, none is reordered or dropped; no entries give no texts.
std::vector<SplitLogText> split_log_records(std::string_view clientId, uint32_t sizeLimit,
                                            std::span<const LogEntry> entries);

}  // namespace zubbidi_bindings
