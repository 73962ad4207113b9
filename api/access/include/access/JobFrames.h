// The small job-stream records a sender puts in front of a print file it sends to a printer: the
// file's name (code 0x21), the sending computer (code 0x75) and an optional one-byte option
// (code 0x8D). Each is "##", a 16-bit big-endian code, a 32-bit big-endian payload length and the
// payload, padded with zero bytes to a multiple of 4.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace printeraccess {

// The frames in the order they were appended.
using FrameList = std::vector<uint8_t>;

inline constexpr uint16_t kFileNameFrameCode = 0x21;
inline constexpr uint16_t kHostInfoFrameCode = 0x75;
inline constexpr uint16_t kOptionFrameCode = 0x8D;
// The most bytes of a file name the file-name frame carries.
inline constexpr size_t kFrameFileNameLimit = 128;

// UTF-8 form of a wide text; an unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(std::u16string_view text);

// The name behind the path's last "/" (the whole path without one) in UTF-8, cut to its first
// 128 bytes even inside a character.
void AppendFileNameFrame(FrameList& frames, std::u16string_view path);

// 72 bytes: the operating-system bytes, the processor brand and the three memory sizes of
// CurrentHostFacts(), then the byte 1.
void AppendHostInfoFrame(FrameList& frames);

// 16 bytes carrying the option byte; nothing for 0.
void AppendOptionFrame(FrameList& frames, uint8_t option);

}  // namespace printeraccess
