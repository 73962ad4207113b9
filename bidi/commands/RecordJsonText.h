// A status record turned into JSON text by its model's parser and writer, for the fetches of the
// request channel and of the control port alike.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "communications/Error.h"
#include "status/JsonText.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

// A record the parser refuses (too short for its model) is Error 1006 and nothing is written.
template <class Parse, class Write>
std::string RecordToJsonText(const std::vector<uint8_t>& record, Parse parse, Write write) {
  bool ok = false;
  const auto parsed = parse(SequenceRef(record.data(), record.size()), ok);
  if (!ok) throw Error(error_code::kUnexpectedReply);
  nlohmann::json document;
  write(document, parsed);
  return ToJsonText(document);
}

}  // namespace ZubBidi
