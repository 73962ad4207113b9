/* The Zub5 model's image-processing library (libzub5imgproc.so in the driver directory) as the Zub5
 * API library calls it: lumimgproc's entry names with the model's 208-byte job descriptor and
 * 1188-byte parameter block, a 40-byte band header in the layout of a bitmap information header,
 * and a write callback whose length is 32 bits. The library is chosen by its file version (2.5.0.x).
 * The records are byte arrays here; the API library names their fields in its own header and checks
 * that the sizes agree. */
#ifndef ZUB5_MODEL_LIBRARY_H
#define ZUB5_MODEL_LIBRARY_H

#include "lumimgproc_entries.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZUB5_IMGPROC_FILE_NAME "libzub5imgproc.so"

#pragma pack(push, 1)
typedef struct Zub5ImgDescriptor {
  uint8_t bytes[208];
} Zub5ImgDescriptor;
typedef struct Zub5ImgParams {
  uint8_t bytes[1188];
} Zub5ImgParams;
/* Size field (0, or 40 for bitmaps), width, line count, planes 1, bits a pixel 24 or 32, the rest 0. */
typedef struct Zub5BandHeader {
  uint32_t size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  uint8_t rest[24];
} Zub5BandHeader;
#pragma pack(pop)

ZK_STATIC_ASSERT(sizeof(Zub5ImgDescriptor) == 208, "Zub5 descriptor size");
ZK_STATIC_ASSERT(sizeof(Zub5ImgParams) == 1188, "Zub5 parameter block size");
ZK_STATIC_ASSERT(sizeof(Zub5BandHeader) == 40, "Zub5 band header size");

/* As ZkWriteCallback with a 32-bit length. */
typedef int (*Zub5WriteCallback)(const void* data, int32_t length, void* userData, int pad, int stream, int flush);

/* The descriptor by value, the block by address. */
typedef ZkImgProcessHandle (*Zub5OpenZkImgProcessParamEntry)(Zub5ImgDescriptor descriptor, const Zub5ImgParams* params,
                                                             int pageWidth, void* userData, Zub5WriteCallback callback,
                                                             int* error);
typedef int (*Zub5ImgProcessEntry)(ZkImgProcessHandle context, const uint8_t* pixels, const Zub5BandHeader* band,
                                   int firstLine, int alternateChannels, int directSeparation);
typedef int (*Zub5MakeTransFileEntry)(ZkTransferHandle transfer, const uint8_t* rgb, const Zub5BandHeader* band,
                                      int firstLine);

#ifdef __cplusplus
}
#endif

#endif
