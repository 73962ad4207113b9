// Reading PNG files into memory: every colour type and bit depth becomes top-down rows of 8-bit
// blue-green-red-alpha pixels, with what the file says of its source kind, density, gamma and
// EXIF block. One reader for every program that loads PNG pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Pictures larger than this many pixels are refused before their rows are inflated (1 GiB of
// BGRA rows), so a small file that claims huge dimensions cannot exhaust memory.
inline constexpr uint64_t kMaxImagePixels = uint64_t{1} << 28;

// What the file holds before expansion: palette pictures count as colour, and a tRNS chunk counts
// as an alpha channel.
enum class PngSourceKind { Grey, GreyWithAlpha, Colour, ColourWithAlpha };

struct DecodedPng {
  int width = 0;
  int height = 0;
  PngSourceKind kind = PngSourceKind::Colour;
  int bitDepth = 8;                 // of the file's samples (palette pictures: their index depth)
  std::vector<uint8_t> bgra;        // height rows of width * 4 bytes, the top row first
  bool densityInMetres = false;     // pHYs present with unit "metre"
  uint32_t xPixelsPerUnit = 0;      // pHYs values as stored (0 when absent)
  uint32_t yPixelsPerUnit = 0;
  std::optional<double> fileGamma;  // gAMA as stored (0.45455 for a file of gamma 1/2.2)
  std::vector<uint8_t> exif;        // eXIf block, empty when absent

  // Channels of the source: 1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha.
  int SourceChannels() const;
  const uint8_t* Row(int y) const { return bgra.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4; }
};

bool HasPngSignature(std::span<const uint8_t> bytes);

// Nothing for a file that is not a whole, valid PNG picture, or one over maxPixels.
std::optional<DecodedPng> ReadPng(std::span<const uint8_t> bytes, uint64_t maxPixels = kMaxImagePixels);
std::optional<DecodedPng> ReadPngFile(const std::filesystem::path& path, uint64_t maxPixels = kMaxImagePixels);

}  // namespace platform
