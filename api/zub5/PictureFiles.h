// The picture files of the Zub5 library: PNG and JPEG read into and written from a picture in
// memory kept bottom-up in blue-green-red order whatever its file format (so colours survive a
// conversion between formats), and the resize that fits a picture file into a maximum size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ImageBuffer.h"

namespace zub5 {

using ZubImage = api::ImageBuffer;

// A picture that owns its pixels.
struct OwnedImage {
  ZubImage image;
  std::vector<uint8_t> pixels;
};

inline constexpr int32_t kResizeCannotRead = -2301;
inline constexpr int32_t kResizeInputKind = -2302;
inline constexpr int32_t kResizeCannotScale = -2303;
inline constexpr int32_t kResizeCannotWrite = -2304;
inline constexpr int32_t kResizeOutputKind = -2305;

// The file's own channels (1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha); the density
// in dots per inch with the flag when the file states it in metres, else all 0.
bool ReadPngImage(const std::filesystem::path& path, OwnedImage& out);
// 1 grey or 3 colour channels; the JFIF density in dots per inch (per centimetre converted) with
// the flag, else all 0.
bool ReadJpegImage(const std::filesystem::path& path, OwnedImage& out);
bool WritePngImage(const std::filesystem::path& path, const ZubImage& image);
// Only 1 or 3 channels; the density as JFIF dots per inch when the flag is set.
bool WriteJpegImage(const std::filesystem::path& path, const ZubImage& image);

// Reads the input (".png", ".jpg" or ".jpeg" in any letter case), reports its size in thousandths
// of an inch in size[0] and size[1] (unless `size` is null), scales it to fit the maximum when it
// is larger, and writes it by the output's extension. 0 or one of the codes above.
int32_t ResizeImage(int32_t maximumWidth, int32_t maximumHeight, std::u16string_view input,
                    std::u16string_view output, int32_t* size);

}  // namespace zub5
