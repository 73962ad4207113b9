/*
 * Decodes the first frame of a GIF held in memory with giflib and paints it onto an image the size
 * of the logical screen. giflib pulls its input through ReadFromMemory, which advances the offset
 * in MemoryInput. DecodeGif walks the records, remembering the transparent index from the
 * extensions, until it meets an image descriptor. It then reads the frame line by line and maps
 * each index through the colour table.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ImageDecoders.h"

namespace platform::image_decoders {
namespace {

struct MemoryInput {
  std::span<const uint8_t> bytes;
  size_t offset = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* input = static_cast<MemoryInput*>(gif->UserData);
  // The offset never passes the end, so the subtraction cannot wrap. At the end the count is 0,
  // which giflib sees as a short read.
  const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), input->bytes.size() - input->offset);
  if (count > 0) std::memcpy(out, input->bytes.data() + input->offset, count);
  input->offset += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The transparent index of a graphic control extension, or -1; false when the file is damaged.
bool SkipExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
    GraphicsControlBlock control;
    // The first byte of a block is its length and the data follows it. giflib reports -1 when the
    // control block names no transparent colour, so a later control block also cancels an earlier
    // index.
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
  }
  // The remaining sub-blocks must be read up to the terminator, or the next record type would be
  // taken from the middle of the extension.
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

}  // namespace

// The first frame on the logical screen (the frame's own extent when the screen is empty); the
// screen outside the frame and the frame's transparent index are fully transparent.
std::optional<Image> DecodeGif(std::span<const uint8_t> bytes, uint64_t maxPixels) {
  MemoryInput input{bytes, 0};
  int error = 0;
  // giflib keeps the pointer to `input`, which is declared before the handle and therefore
  // outlives it.
  GifHandle gif(DGifOpen(&input, ReadFromMemory, &error));
  if (!gif) return std::nullopt;
  int transparent = -1;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
    if (record == EXTENSION_RECORD_TYPE) {
      if (!SkipExtension(gif.get(), transparent)) return std::nullopt;
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) return std::nullopt;  // the file ends without a frame
    break;
  }
  if (DGifGetImageDesc(gif.get()) != GIF_OK) return std::nullopt;
  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  // A frame's own table takes precedence over the global one. The frame is limited separately from
  // the screen, because its lines are all decoded even where they fall outside the picture.
  if (colours == nullptr || colours->Colors == nullptr || frame.Width <= 0 || frame.Height <= 0 ||
      uint64_t(frame.Width) * uint64_t(frame.Height) > maxPixels) {
    return std::nullopt;
  }
  int width = gif->SWidth;
  int height = gif->SHeight;
  if (width <= 0 || height <= 0) {
    // The offset counts as part of the extent: a frame 20 wide at Left 10 gives a width of 30.
    width = frame.Left + frame.Width;
    height = frame.Top + frame.Height;
  }
  std::optional<Image> image = Image::Create(width, height, maxPixels);
  if (!image) return std::nullopt;

  std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
  auto store = [&](int row) {
    const int y = frame.Top + row;
    // A row below the screen is dropped only after it was read, since the compressed lines can
    // only be decoded in sequence.
    if (y >= height) return;
    uint8_t* target = image->Row(y);
    for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
      const int index = line[static_cast<size_t>(x)];
      uint8_t* pixel = target + size_t(frame.Left + x) * 4;
      if (index == transparent) {
        std::memset(pixel, 0, 4);
      } else if (index < colours->ColorCount) {
        const GifColorType& colour = colours->Colors[index];
        pixel[0] = colour.Blue;
        pixel[1] = colour.Green;
        pixel[2] = colour.Red;
        pixel[3] = 255;
      } else {
        // An index beyond the colour table becomes opaque black instead of reading past the table.
        pixel[0] = pixel[1] = pixel[2] = 0;
        pixel[3] = 255;
      }
    }
  };
  if (frame.Interlace) {
    // Interlaced rows come in four passes: for a height of 10 these are 0 and 8, then 4, then 2
    // and 6, then the odd rows.
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int row = kStart[pass]; row < frame.Height; row += kStep[pass]) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return std::nullopt;
        store(row);
      }
    }
  } else {
    for (int row = 0; row < frame.Height; ++row) {
      if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return std::nullopt;
      store(row);
    }
  }
  return image;
}

}  // namespace platform::image_decoders
