// Shared pieces of the Vok8 option tests: records made from the Default record, text fields and
// SetupMode of the Vok-8 tools key in a test configuration directory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Vok8Api.h"
#include "platform/Registry.h"
#include "vok8family/Vok8Options.h"

namespace vok8family_test {

inline constexpr const char* kVok8ToolsKey = "SOFTWARE\\Quorvel\\Vok-8 Tools";

using Change = std::function<void(Vok8PrintOption&)>;

inline Vok8PrintOption Record(const Change& change = {}) {
  Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
  if (change) change(record);
  return record;
}

template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

// The configuration directory must be in place (platform::TestConfigDirectory).
inline void SetSetupMode(uint32_t value) { platform::Registry().SetDword(kVok8ToolsKey, "SetupMode", value); }

}  // namespace vok8family_test
