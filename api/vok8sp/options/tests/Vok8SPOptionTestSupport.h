// Records of the extra-colour option tests, made from its Default record.
#pragma once

#include <functional>
#include <string_view>

#include "Vok8SPApi.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8sp_test {

inline constexpr const char* kVok8SPToolsKey = "SOFTWARE\\Quorvel\\Vok-8 SP Tools";

using Change = std::function<void(Vok8SPPrintOption&)>;

inline Vok8SPPrintOption Record(const Change& change = {}) {
  Vok8SPPrintOption record = vok8family::Vok8SPDefaultPrintOption();
  if (change) change(record);
  return record;
}

template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

}  // namespace vok8sp_test
