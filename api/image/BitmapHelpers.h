// The bitmap helpers of whole-picture printing: recognising and reading PNG files into bitmaps,
// and the bitmap changes the print bodies make before printing (pure white kept off the "no ink"
// value, a 32-bit picture split into its colours and its alpha).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Dib.h"
#include "platform/PngReader.h"

namespace api {

// True when the name's part from its last "." is ".png" in any letter case and the file opens and
// starts with the first 4 bytes of the PNG signature.
bool IsPngFile(std::u16string_view fileName);

// A decoded picture as a bottom-up bitmap: grey as 8 bits with a grey colour table, colour as 24
// bits, anything with alpha (an alpha channel or a tRNS chunk) as 32-bit blue-green-red-alpha with
// grey in all three colours. Empty when the bitmap cannot be made.
std::optional<platform::Dib> DibFromPng(const platform::DecodedPng& png);

// The PNG file as DibFromPng makes it; empty for a file that is not a whole PNG picture or holds
// more than platform::kMaxImagePixels pixels (refused before its rows are inflated).
std::optional<platform::Dib> ReadPngFile(std::u16string_view fileName);

// The bitmap's bits per pixel, 0 when there is no bitmap.
int GetBitmapBitsPerPixel(const std::optional<platform::Dib>& bitmap);

// Every pure white pixel (255, 255, 255) of an owned 24-bit bitmap made (254, 254, 254), so that
// the image processing does not take it for the absence of ink. False for any other bitmap.
bool ReplacePureWhite(platform::Dib& bitmap);

// A 32-bit bitmap split into a 24-bit bitmap of its colours and an 8-bit bitmap (grey colour
// table) of its alpha, both of its size. False for any other depth or when either cannot be made.
bool SplitRgbaBitmap(const platform::Dib& bitmap, std::optional<platform::Dib>& colour,
                     std::optional<platform::Dib>& alpha);

}  // namespace api
