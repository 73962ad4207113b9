// The two records the image-processing library is opened with, filled from a checked and
// normalised print-option record: the job descriptor, the parameter block with its white-ink
// block, and the host block at the parameter block's end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "DuviduPrintOption.h"
#include "options/HostBlock.h"
#include "lumimgproc.h"

namespace printoptions {

// The white-ink block as it stands at byte 24 of the parameter block.
inline constexpr size_t kWhiteInkBlockSize = 84;
inline constexpr size_t kWhiteInkBlockOffset = 24;
using WhiteInkBlock = std::array<uint8_t, kWhiteInkBlockSize>;

ZkImgProcessDescriptor FillPlatenParams(PrintOption record);
WhiteInkBlock FillImageParams(PrintOption record);
// `fileOutput`: the printer belongs to the file-output port class.
ZkImgProcessParams FillDriverParams(PrintOption record, bool fileOutput);
// The Vok pro record's block: its model bit and this library's own version.
ZkHostInformation FillHostInformation(const PrintOption& record);

}  // namespace printoptions
