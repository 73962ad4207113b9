/*
 * Converts the fixed-size wire values to JSON; nlohmann finds these overloads by
 * argument-dependent lookup, so they must stay in the namespace of their types.
 */
#include "status/WireValues.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace ZubBidi {

void to_json(nlohmann::json& j, const Version& v) {
  char text[16];
  std::snprintf(text, sizeof text, "%x.%02x.%04x", unsigned{v.major}, unsigned{v.minor}, unsigned{v.build});
  j = text;
}

void to_json(nlohmann::json& j, const ErrorWords& w) {
  j = nlohmann::json::array();
  for (uint16_t word : w.words) j.push_back(word);
}

void to_json(nlohmann::json& j, const Ipv4Address& a) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned{a.bytes[0]}, unsigned{a.bytes[1]},
                unsigned{a.bytes[2]}, unsigned{a.bytes[3]});
  j = text;
}

}  // namespace ZubBidi
