// The check every Bidi operation makes on the printer's answer: a non-zero result code is the
// printer's refusal and leaves as Error with that code, unchanged and without detail.
#pragma once

#include <concepts>
#include <cstdint>

#include "communications/Error.h"

namespace ZubBidi {

template <std::integral Code>
void RequirePrinterSuccess(Code resultCode) {
  if (resultCode != 0) throw Error(static_cast<int32_t>(resultCode));
}

}  // namespace ZubBidi
