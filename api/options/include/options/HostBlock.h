// The 76-byte host block at the end of the image-processing parameters: who sends the job and on
// what computer. It carries no option record, so that every API library fills it from its own.
#pragma once

#include <cstdint>

#include "lumimgproc.h"

namespace printoptions {

// What the host block says of the library that fills it, for a caller of another kind than the
// host program: its own file version, or 0xFFFFFFFF.
enum class OwnVersionRule { kOwnLibraryVersion, kAllOnes };

// The host block from the two reserved words of an option record and the current host facts: the
// caller's kind (low byte of `uiReserved1`, 0 meaning 4) and a version word (`uiReserved2`,
// 0xFFFFFFFF meaning "read the file"); the user-interface plug-in is the one of `modelBit`'s
// driver. Each file version is looked up only when the block's kind needs it.
ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      OwnVersionRule ownVersion);

}  // namespace printoptions
