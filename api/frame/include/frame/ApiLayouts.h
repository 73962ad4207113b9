// The layouts the API libraries share, for the code inside them (never installed). Each model's
// library installs a public header of its own, with the names its callers know; a C++ file of that
// library checks each public struct against the layout here with the macros below, so a member
// that moves breaks the build instead of the callers.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// The bitmap descriptor every bitmap export takes. Each public header that declares it carries
// this same text, guarded, so that the headers of several libraries compile in one unit.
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
}

namespace apiframe {

// A band of rows handed to a job: its width in pixels and its number of lines.
struct BandSize {
  int32_t width;
  int32_t lines;
};

// Where a picture lands on the page, in page pixels, both ends included.
struct Placement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

#pragma pack(push, 1)
// One platen of a model's platen table: its name and its size and offsets.
struct PlatenEntry {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
};
#pragma pack(pop)

static_assert(sizeof(BandSize) == 8);
static_assert(sizeof(Placement) == 16);
static_assert(sizeof(PlatenEntry) == 52);

}  // namespace apiframe

// One member of a public struct sits where the member of the shared layout sits, with its size.
#define APIFRAME_SAME_MEMBER(Public, publicMember, Shared, sharedMember)            \
  static_assert(offsetof(Public, publicMember) == offsetof(Shared, sharedMember) && \
                    sizeof(Public::publicMember) == sizeof(Shared::sharedMember),   \
                #Public "." #publicMember " does not sit where " #Shared "." #sharedMember " does")

#define APIFRAME_SAME_SIZE(Public, Shared) \
  static_assert(sizeof(Public) == sizeof(Shared), #Public " is not the size of " #Shared)

// A public band-size struct with its members' names.
#define APIFRAME_CHECK_BAND_SIZE(Public, publicWidth, publicLines)        \
  APIFRAME_SAME_SIZE(Public, ::apiframe::BandSize);                       \
  APIFRAME_SAME_MEMBER(Public, publicWidth, ::apiframe::BandSize, width); \
  APIFRAME_SAME_MEMBER(Public, publicLines, ::apiframe::BandSize, lines)

// A public placement struct with its members' names.
#define APIFRAME_CHECK_PLACEMENT(Public, publicLeft, publicTop, publicRight, publicBottom) \
  APIFRAME_SAME_SIZE(Public, ::apiframe::Placement);                                       \
  APIFRAME_SAME_MEMBER(Public, publicLeft, ::apiframe::Placement, left);                   \
  APIFRAME_SAME_MEMBER(Public, publicTop, ::apiframe::Placement, top);                     \
  APIFRAME_SAME_MEMBER(Public, publicRight, ::apiframe::Placement, right);                 \
  APIFRAME_SAME_MEMBER(Public, publicBottom, ::apiframe::Placement, bottom)

// A public platen-entry struct with its members' names.
#define APIFRAME_CHECK_PLATEN_ENTRY(Public, publicName, publicWidth, publicHeight, publicX, publicY) \
  APIFRAME_SAME_SIZE(Public, ::apiframe::PlatenEntry);                                             \
  APIFRAME_SAME_MEMBER(Public, publicName, ::apiframe::PlatenEntry, name);                         \
  APIFRAME_SAME_MEMBER(Public, publicWidth, ::apiframe::PlatenEntry, width);                       \
  APIFRAME_SAME_MEMBER(Public, publicHeight, ::apiframe::PlatenEntry, height);                     \
  APIFRAME_SAME_MEMBER(Public, publicX, ::apiframe::PlatenEntry, xOffset);                         \
  APIFRAME_SAME_MEMBER(Public, publicY, ::apiframe::PlatenEntry, yOffset)
