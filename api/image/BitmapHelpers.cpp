/*
 * Turns PNG files into bitmaps and changes those bitmaps pixel by pixel. ReadPngFile decodes a
 * file and hands the picture to DibFromPng, whose choice of depth decides what can follow:
 * ReplacePureWhite takes only 24-bit bitmaps, SplitRgbaBitmap only 32-bit ones. Rows are counted
 * from the top on both sides of each copy, so the order in which a bitmap stores them does not
 * matter here.
 */
#include "BitmapHelpers.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace api {
namespace {

constexpr std::array<uint8_t, 4> kPngSignatureStart = {0x89, 'P', 'N', 'G'};

// Entry i is grey level i, so a grey or alpha sample can be stored directly as its pixel's colour
// index.
void SetGreyColours(platform::Dib& bitmap) {
  for (size_t i = 0; i < platform::kDibColourTableSize; ++i) {
    const auto level = static_cast<uint8_t>(i);
    bitmap.Colours()[i] = {level, level, level, 0};
  }
}

// Row y counted from the top of an owned bitmap, for writing.
uint8_t* MutableRow(platform::Dib& bitmap, int y) { return const_cast<uint8_t*>(bitmap.Row(y)); }

}  // namespace

bool IsPngFile(std::u16string_view fileName) {
  const size_t dot = fileName.rfind(u'.');
  if (dot == std::u16string_view::npos) return false;
  const std::u16string_view extension = fileName.substr(dot);
  static constexpr std::u16string_view kPng = u".png";
  // The last dot may belong to a folder: "a.d/pic" gives ".d/pic", whose 6 characters fail here.
  // Equal lengths also keep the loop below within the extension.
  if (extension.size() != kPng.size()) return false;
  for (size_t i = 0; i < kPng.size(); ++i) {
    char16_t c = extension[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kPng[i]) return false;
  }
  // Only a regular picture file can be a PNG file: a FIFO or a device is refused, never waited on.
  const platform::InputFile file(platform::Utf16ToUtf8Lossy(fileName));
  if (!file.IsOpen() || file.Size() > platform::kPictureFileCap) return false;
  std::array<uint8_t, 4> start{};
  // Fewer than 4 bytes read counts as no PNG file.
  return file.ReadAt(0, start.data(), start.size()) == start.size() && start == kPngSignatureStart;
}

std::optional<platform::Dib> DibFromPng(const platform::DecodedPng& png) {
  const bool alpha = png.kind == platform::PngSourceKind::GreyWithAlpha ||
                     png.kind == platform::PngSourceKind::ColourWithAlpha;
  const int bitCount = alpha ? 32 : png.kind == platform::PngSourceKind::Grey ? 8 : 24;
  std::optional<platform::Dib> bitmap = platform::Dib::Create(png.width, png.height, bitCount);
  if (!bitmap) return std::nullopt;
  if (bitCount == 8) SetGreyColours(*bitmap);
  for (int y = 0; y < png.height; ++y) {
    const uint8_t* source = png.Row(y);
    uint8_t* target = MutableRow(*bitmap, y);
    for (int x = 0; x < png.width; ++x) {
      // A decoded row holds 4 bytes a pixel whatever the kind, so pixel 3 starts at byte 12, while
      // in a 24-bit target it starts at byte 9.
      const uint8_t* p = source + 4 * static_cast<size_t>(x);
      switch (bitCount) {
        case 8:
          target[x] = p[0];
          break;
        case 24:
          std::copy(p, p + 3, target + 3 * static_cast<size_t>(x));
          break;
        default:
          std::copy(p, p + 4, target + 4 * static_cast<size_t>(x));
          break;
      }
    }
  }
  return bitmap;
}

std::optional<platform::Dib> ReadPngFile(std::u16string_view fileName) {
  const std::optional<platform::DecodedPng> png = platform::ReadPngFile(platform::Utf16ToUtf8Lossy(fileName));
  if (!png) return std::nullopt;
  return DibFromPng(*png);
}

int GetBitmapBitsPerPixel(const std::optional<platform::Dib>& bitmap) { return bitmap ? bitmap->BitCount() : 0; }

bool ReplacePureWhite(platform::Dib& bitmap) {
  // MutableRow casts const away, so a bitmap without writable pixels has to be turned down here,
  // before the first write.
  if (bitmap.BitCount() != 24 || bitmap.MutablePixels() == nullptr) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = MutableRow(bitmap, y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      uint8_t* p = row + 3 * static_cast<size_t>(x);
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = p[1] = p[2] = 254;
    }
  }
  return true;
}

bool SplitRgbaBitmap(const platform::Dib& bitmap, std::optional<platform::Dib>& colour,
                     std::optional<platform::Dib>& alpha) {
  if (bitmap.BitCount() != 32) return false;
  std::optional<platform::Dib> colours = platform::Dib::Create(bitmap.Width(), bitmap.Height(), 24);
  std::optional<platform::Dib> mask = platform::Dib::Create(bitmap.Width(), bitmap.Height(), 8);
  if (!colours || !mask) return false;
  SetGreyColours(*mask);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* source = bitmap.Row(y);
    uint8_t* colourRow = MutableRow(*colours, y);
    uint8_t* alphaRow = MutableRow(*mask, y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const uint8_t* p = source + 4 * static_cast<size_t>(x);
      std::copy(p, p + 3, colourRow + 3 * static_cast<size_t>(x));
      alphaRow[x] = p[3];
    }
  }
  // The results are handed over only once both are complete; on a false return the caller's colour
  // and alpha keep what they held.
  colour = std::move(colours);
  alpha = std::move(mask);
  return true;
}

}  // namespace api
