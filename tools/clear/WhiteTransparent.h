// lumclear's conversion: a picture whose pure white becomes fully transparent, turned upright by
// its EXIF orientation and saved as an RGBA PNG.
#pragma once

#include <filesystem>
#include <string>

namespace lumclear {

inline constexpr int kConverted = 0;
inline constexpr int kNotLoaded = -2;

// Pixels whose blue, green and red are all 255 get alpha 0; every other alpha and every colour
// stays. The gamma is dropped. 0 once converted (a failed save leaves no file and is not
// reported), -2 when the input is no picture.
int MakeWhiteTransparent(const std::filesystem::path& input, const std::filesystem::path& output);

// The input's whole name with "_out.png" appended, in the same folder. A file name that would
// pass 255 bytes is cut before the appendix, at a character boundary; the folder is never cut.
std::string OutputPathFor(const std::string& input);

}  // namespace lumclear
