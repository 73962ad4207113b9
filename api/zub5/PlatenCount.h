// The number of platens the Zub-5 driver offers: the "Num:" line of the driver directory's
// platen table file, less the last platen unless the tools key's "PlatenMode" releases it.
#pragma once

#include <cstdint>
#include <string>

namespace zub5 {

inline constexpr const char* kPlatenTableFileName = "Zub5.zkpi";
// A larger file is not a platen table: it is not read.
inline constexpr uint64_t kPlatenTableFileCap = uint64_t{1} << 20;

// The number after the first "Num:" that starts a line, read as strtol reads it (leading blanks
// and line breaks, a sign) and kept within 32 bits; 0 without such a line. `text` is read up to
// its size; its terminating NUL ends a number at the very end safely.
int32_t PlatenCountInTable(const std::string& text);

// The count of the table file, one less (never below the smallest 32-bit value) when bit 0 of
// "PlatenMode" is clear; 0 when the file is missing, no regular file, larger than the cap or
// unreadable.
int32_t GetPlatenNum();

}  // namespace zub5
