// Records of the Vok8e option tests, made from its Default record, and "SetupMode" of its tools
// key in a test configuration directory.
#pragma once

#include <functional>
#include <string_view>

#include "Vok8eApi.h"
#include "platform/Registry.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8e_test {

inline constexpr const char* kVok8eToolsKey = "SOFTWARE\\Quorvel\\Vok-8e Tools";

using Change = std::function<void(Vok8ePrintOption&)>;

inline Vok8ePrintOption Record(const Change& change = {}) {
  Vok8ePrintOption record = vok8family::Vok8eDefaultPrintOption();
  if (change) change(record);
  return record;
}

template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

// The configuration directory must be in place (platform::TestConfigDirectory).
inline void SetSetupMode(uint32_t value) { platform::Registry().SetDword(kVok8eToolsKey, "SetupMode", value); }

}  // namespace vok8e_test
