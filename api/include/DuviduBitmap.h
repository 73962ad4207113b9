/* A bitmap handed to the printer API library: the 40-byte bitmap-information header, a colour
 * table of 256 entries (used by bitmaps of 1, 4 and 8 bits) and a pointer to the pixel rows, each
 * row padded to a multiple of 4 bytes, the bottom row first unless the height is negative. The
 * caller owns the descriptor and the pixels. */
#ifndef DUVIDU_BITMAP_H
#define DUVIDU_BITMAP_H

#include <stddef.h>
#include <stdint.h>

#include "DuviduPrintOption.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The same text stands in every header that declares the bitmap, so that headers of several API
 * libraries compile together. */
#ifndef DUVIDU_BITMAP_DEFINED
#define DUVIDU_BITMAP_DEFINED
#pragma pack(push, 1)
typedef struct DuviduBitmapInfoHeader {
  uint32_t biSize; /* 40 */
  int32_t biWidth;
  int32_t biHeight;       /* negative: the top row comes first */
  uint16_t biPlanes;      /* 1 */
  uint16_t biBitCount;    /* 1, 4, 8, 16 (5-5-5), 24 or 32 */
  uint32_t biCompression; /* 0: none */
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
} DuviduBitmapInfoHeader;

typedef struct DuviduRgbQuad {
  uint8_t blue;
  uint8_t green;
  uint8_t red;
  uint8_t reserved;
} DuviduRgbQuad;
#pragma pack(pop)

typedef struct DuviduBitmap {
  DuviduBitmapInfoHeader header;
  DuviduRgbQuad colours[256];
  const void* pixels;
} DuviduBitmap;
#endif /* DUVIDU_BITMAP_DEFINED */

DUVIDU_STATIC_ASSERT(sizeof(DuviduBitmapInfoHeader) == 40, "bitmap header size");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biWidth) == 4, "biWidth");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biHeight) == 8, "biHeight");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biPlanes) == 12, "biPlanes");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biBitCount) == 14, "biBitCount");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biCompression) == 16, "biCompression");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmapInfoHeader, biClrImportant) == 36, "biClrImportant");
DUVIDU_STATIC_ASSERT(sizeof(DuviduRgbQuad) == 4, "colour table entry size");
DUVIDU_STATIC_ASSERT(offsetof(DuviduBitmap, colours) == 40, "colour table offset");

#ifdef __cplusplus
}
#endif

#endif /* DUVIDU_BITMAP_H */
