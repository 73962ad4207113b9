#include "PreviewBitmap.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace zub5 {

DuviduBitmap* MakePreviewBitmap(const printfile::PreviewView& preview) {
  if (preview.pixels == nullptr || preview.width <= 0 || preview.height <= 0) return nullptr;
  const uint64_t bytes = uint64_t{static_cast<uint32_t>(preview.width)} * static_cast<uint32_t>(preview.height) * 4;
  if (bytes > std::numeric_limits<uint32_t>::max()) return nullptr;
  // The pixels follow the record, aligned for 32-bit access.
  constexpr size_t head = (sizeof(DuviduBitmap) + 15) / 16 * 16;
  auto* block = static_cast<uint8_t*>(std::calloc(1, head + static_cast<size_t>(bytes)));
  if (block == nullptr) return nullptr;
  auto* bitmap = reinterpret_cast<DuviduBitmap*>(block);
  DuviduBitmapInfoHeader& h = bitmap->header;
  h.biSize = sizeof(DuviduBitmapInfoHeader);
  h.biWidth = preview.width;
  h.biHeight = preview.height;  // positive: bottom-up
  h.biPlanes = 1;
  h.biBitCount = 32;
  h.biSizeImage = static_cast<uint32_t>(bytes);
  h.biClrUsed = 256;
  for (int i = 0; i < 256; ++i) {
    const auto grey = static_cast<uint8_t>(i);
    bitmap->colours[i] = DuviduRgbQuad{grey, grey, grey, 0};
  }
  // A bottom-up bitmap stores its bottom row first, which is the preview's row 0: the rows are
  // copied in the order they stand.
  std::memcpy(block + head, preview.pixels, static_cast<size_t>(bytes));
  bitmap->pixels = block + head;
  return bitmap;
}

void FreePreviewBitmap(DuviduBitmap* bitmap) { std::free(bitmap); }

}  // namespace zub5
