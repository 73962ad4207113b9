// pngmake's conversion: one picture file of any format platform::Image reads into a PNG file,
// turned upright by its EXIF orientation.
#pragma once

#include <filesystem>

namespace pngmake {

inline constexpr int kConverted = 0;
inline constexpr int kWrongArguments = -1;
inline constexpr int kNotLoaded = -2;
inline constexpr int kNotSaved = -3;

// kConverted, kNotLoaded when the input is no picture, kNotSaved when the PNG could not be written
// (an unwritable place, or the output being the input file); a failed save leaves no output.
int Convert(const std::filesystem::path& input, const std::filesystem::path& output);

// The program: exactly two arguments (input and output), else kWrongArguments and nothing touched.
int Run(int argc, const char* const* argv);

// The exit status of a result: 0, or 255, 254 and 253 for -1, -2 and -3.
int ExitStatus(int result);

}  // namespace pngmake
