// The option check of the Vok2 library: every print export runs it on a copy of the caller's
// record before it acts, and Vok2CheckOption hands its result back as it is.
#pragma once

#include <cstdint>

#include "Vok2Api.h"

namespace vok2 {

// The Vok2 printers' bit of the model masks and tools keys.
inline constexpr uint32_t kVok2ModelBit = 2;

inline constexpr uint8_t kInkColour = 0;
inline constexpr uint8_t kInkWhite = 1;
inline constexpr uint8_t kInkColourAndWhite = 2;
inline constexpr uint8_t kInkBlack = 3;

// uiReserved1 bits.
inline constexpr uint32_t kWideChokeBit = 0x10000;
inline constexpr uint32_t kExtendedWhiteBit = 0x20000;

// "SetupMode" bits of the Vok-2 tools key.
inline constexpr uint32_t kSetupAllows600Dpi = 0x1;
inline constexpr uint32_t kSetupAllowsNoMinWhite = 0x2;

// White ink is printed (white only, or colour and white).
bool UsesWhite(const Vok2PrintOption& record);
// Colour ink is printed (colour only, or colour and white).
bool UsesColour(const Vok2PrintOption& record);
// The settings of the colour pass are checked and handed on: colour or black only, or any ink
// under the extended white modes.
bool OnColourBranch(const Vok2PrintOption& record);

// 0, or the code of the first failing check. Reads "SetupMode" of the Vok-2 tools key and, for
// transfer layer 2, the head of the transfer file.
int32_t CheckOptionRecord(const Vok2PrintOption& record);

}  // namespace vok2
