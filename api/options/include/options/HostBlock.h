// The host block at the end of an image-processing parameter block: who calls (the caller kind
// and version word of an option record's reserved words), this library's and the driver plug-in's
// file versions, and the host facts. It names no option record, so every API library fills its
// own block with it.
#pragma once

#include <cstdint>

#include "lumimgproc.h"

namespace printoptions {

// What the host block says of the library that fills it, for a caller of another kind than the
// host program: its own file version, or 0xFFFFFFFF.
enum class OwnVersionRule { kOwnLibraryVersion, kAllOnes };

// How a build reads the caller's words into its host block.
struct HostBlockRules {
  OwnVersionRule ownVersion = OwnVersionRule::kOwnLibraryVersion;
  // The version word that stands for "the host program's file version".
  uint32_t versionFromFile = 0xFFFFFFFF;
  // Caller kind 3 (the host program itself) has a layout of its own: its file version, 0, then
  // the version word or the plug-in's version.
  bool hostProgramKind = true;
};

// The host block from the two reserved words of an option record and the current host facts: the
// caller's kind (low byte of `uiReserved1`, 0 meaning 4) and a version word (`uiReserved2`); the
// user-interface plug-in is the one of `modelBit`'s driver. Each file version is looked up only
// when the block's kind needs it.
ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      const HostBlockRules& rules);
// The rules above with 0xFFFFFFFF reading the file and kind 3's own layout.
ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      OwnVersionRule ownVersion);

}  // namespace printoptions
