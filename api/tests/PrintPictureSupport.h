// Pieces of the whole-picture print tests: 24-bit bitmaps handed to the exports, RGBA PNG files
// written by the API library's own PNG writer, and the page a placed picture makes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "ImageHelpers.h"
#include "File.h"
#include "PrintJobSupport.h"
#include "ZkpFile.h"

namespace duviduapi_test {

// A picture of BGR pixels, top row first, with a white block (so white ink has work) and colours.
struct TestPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> bgr;  // top row first, no padding

  const uint8_t* At(int32_t x, int32_t y) const {
    return bgr.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  }
};

inline TestPicture MakeTestPicture(int32_t width, int32_t height) {
  TestPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3)};
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = picture.bgr.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
      const bool white = x < width / 4 && y < height / 4;
      p[0] = white ? 255 : static_cast<uint8_t>(x * 251 / width);
      p[1] = white ? 255 : static_cast<uint8_t>(y * 241 / height);
      p[2] = white ? 255 : static_cast<uint8_t>((x + y) % 256);
    }
  }
  return picture;
}

// The picture as a caller's 24-bit bitmap: bottom-up rows padded to 4 bytes.
struct OwnedBitmap {
  DuviduBitmap descriptor{};
  std::vector<uint8_t> pixels;
};

inline OwnedBitmap BitmapOf(const TestPicture& picture) {
  OwnedBitmap bitmap;
  const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) & ~size_t{3};
  bitmap.pixels.assign(stride * static_cast<size_t>(picture.height), 0);
  for (int32_t y = 0; y < picture.height; ++y) {
    std::copy(picture.At(0, y), picture.At(0, y) + static_cast<size_t>(picture.width) * 3,
              bitmap.pixels.data() + static_cast<size_t>(picture.height - 1 - y) * stride);
  }
  DuviduBitmapInfoHeader& h = bitmap.descriptor.header;
  h.biSize = 40;
  h.biWidth = picture.width;
  h.biHeight = picture.height;
  h.biPlanes = 1;
  h.biBitCount = 24;
  bitmap.descriptor.pixels = bitmap.pixels.data();
  return bitmap;
}

// Writes an RGBA PNG: `alphaOf(x, y)` gives each pixel's alpha, the colours those of the picture.
template <class AlphaOf>
bool WriteRgbaPng(const std::filesystem::path& path, const TestPicture& picture, AlphaOf alphaOf) {
  std::vector<uint8_t> pixels(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
  for (int32_t y = 0; y < picture.height; ++y) {
    // ImageBuffer rows are stored bottom row first.
    uint8_t* row = pixels.data() + static_cast<size_t>(picture.height - 1 - y) * static_cast<size_t>(picture.width) * 4;
    for (int32_t x = 0; x < picture.width; ++x) {
      std::copy(picture.At(x, y), picture.At(x, y) + 3, row + 4 * static_cast<size_t>(x));
      row[4 * static_cast<size_t>(x) + 3] = alphaOf(x, y);
    }
  }
  api::ImageBuffer image;
  image.width = picture.width;
  image.height = picture.height;
  image.channels = 4;
  image.pixels = pixels.data();
  return api::WritePngFile(U16(path.string()), image);
}

// The page band of lines first .. first + lines - 1 as RGB rows, top row first, with the picture
// stretched to exactly twice its size at (left, top) and white elsewhere.
inline Bytes DoubledPageBand(const TestPicture& picture, int32_t pageWidth, int32_t left, int32_t top, int32_t first,
                             int32_t lines) {
  Bytes band(static_cast<size_t>(pageWidth) * static_cast<size_t>(lines) * 3, 255);
  for (int32_t y = 0; y < lines; ++y) {
    const int32_t sy = (first + y - top);
    if (sy < 0 || sy >= 2 * picture.height) continue;
    for (int32_t x = 0; x < pageWidth; ++x) {
      const int32_t sx = x - left;
      if (sx < 0 || sx >= 2 * picture.width) continue;
      const uint8_t* p = picture.At(sx / 2, sy / 2);
      uint8_t* out = band.data() + (static_cast<size_t>(y) * static_cast<size_t>(pageWidth) + static_cast<size_t>(x)) * 3;
      out[0] = p[2];
      out[1] = p[1];
      out[2] = p[0];
    }
  }
  return band;
}

// A job read back by the print-file reader.
struct ParsedJob {
  int result = 0;
  std::string text;  // the error text (ASCII)
  std::unique_ptr<printfile::CZkpFile> reader;
};

inline ParsedJob ParseJob(const Bytes& job) {
  ParsedJob parsed;
  parsed.reader = std::make_unique<printfile::CZkpFile>(u"received.zkxp");
  printfile::MemoryFile file(job);
  char16_t text[1024] = {};
  uint32_t background = 0;
  parsed.result = parsed.reader->ParseOpenedFile(file, text, 1024, 0, &background, 0, 0);
  for (const char16_t* c = text; *c != u'\0'; ++c) parsed.text.push_back(static_cast<char>(*c));
  return parsed;
}

}  // namespace duviduapi_test
