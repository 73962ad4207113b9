// A caller's DuviduBitmap seen as a platform bitmap, for the bitmap exports of every API library.
#pragma once

#include <array>
#include <optional>

#include "frame/ApiLayouts.h"
#include "platform/Dib.h"

namespace apiframe {

// Empty for a null descriptor or one that does not describe a bitmap.
inline std::optional<platform::Dib> ViewOf(const DuviduBitmap* bitmap) {
  if (bitmap == nullptr) return std::nullopt;
  const DuviduBitmapInfoHeader& h = bitmap->header;
  const platform::BitmapInfoHeader header{h.biSize,          h.biWidth,         h.biHeight,
                                          h.biPlanes,        h.biBitCount,      h.biCompression,
                                          h.biSizeImage,     h.biXPelsPerMeter, h.biYPelsPerMeter,
                                          h.biClrUsed,       h.biClrImportant};
  std::array<platform::RgbQuad, platform::kDibColourTableSize> colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    const DuviduRgbQuad& c = bitmap->colours[i];
    colours[i] = {c.blue, c.green, c.red, c.reserved};
  }
  return platform::Dib::View(header, colours.data(), static_cast<const uint8_t*>(bitmap->pixels));
}

}  // namespace apiframe
