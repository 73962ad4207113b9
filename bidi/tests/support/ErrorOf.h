// Runs a call and returns the ZubBidi::Error it threw, or none when it returned.
#pragma once

#include <optional>

#include "communications/Error.h"

namespace ZubBidi::testing {

template <class Call>
std::optional<Error> ErrorOf(Call&& call) {
  try {
    call();
  } catch (const Error& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace ZubBidi::testing
