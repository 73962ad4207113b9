// The check every Zub-5 entry point runs on an option record, and the comparison of a layer
// file's header with the pass that is to use it.
#pragma once

#include <array>
#include <cstdint>

#include "Zub5Api.h"
#include "options/TransferFileChecks.h"

namespace zub5 {

// 0 when `header` starts as a layer file's header does and was written at `resolution` for
// `platenSize`; else -1125 (not a layer file), -1126 (other resolution) or -1127 (other platen).
int32_t CompareLayerHeader(const std::array<uint8_t, printoptions::kTransferHeaderSize>& header,
                           uint8_t resolution, uint8_t platenSize);

// 0 or the first failing ZUB5_E_ code. A flag other than 0 allows four platens without reading
// the platen table file.
int32_t CheckOption(const Zub5PrintOption& option, int32_t flag);

}  // namespace zub5
