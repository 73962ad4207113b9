// The two records the image-processing library is opened with, filled from a checked and
// normalised print-option record: the job descriptor, the parameter block with its white-ink
// block, and the host block at the parameter block's end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "DuviduPrintOption.h"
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
// What the host block says of the library that fills it, for a caller of another kind than the
// host program: its own file version, or 0xFFFFFFFF.
enum class OwnVersionRule { kOwnLibraryVersion, kAllOnes };

// The host block from the two reserved words of an option record and the current host facts: the
// caller's kind (low byte of `uiReserved1`, 0 meaning 4) and a version word (`uiReserved2`,
// 0xFFFFFFFF meaning "read the file"); the user-interface plug-in is the one of `modelBit`'s
// driver. Each file version is looked up only when the block's kind needs it.
ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      OwnVersionRule ownVersion);
// The Vok pro record's block: its model bit and this library's own version.
ZkHostInformation FillHostInformation(const PrintOption& record);

}  // namespace printoptions
