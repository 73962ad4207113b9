/* A model library's public header in the form every model library's header takes: its own names,
 * and the shared bitmap under its guard. */
#ifndef MODEL_B_HEADER_H
#define MODEL_B_HEADER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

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

int32_t ModelHeaderBProcessBitmap(const DuviduBitmap* bitmap, int32_t firstLine);

#ifdef __cplusplus
}
#endif

#endif /* MODEL_B_HEADER_H */
