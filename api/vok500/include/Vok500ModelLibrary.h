/* The Vok500 model's image-processing library (libvok500imgproc.so in the driver directory) as the
 * Vok500 API library calls it: lumimgproc's entries with the model's 380-byte job descriptor and
 * 1892-byte parameter block, and OpenZkImgProcessJson, which opens a context from the option record
 * in its JSON form. The records are byte arrays here; the API library names their fields in its
 * own header and checks that the sizes agree. */
#ifndef VOK500_MODEL_LIBRARY_H
#define VOK500_MODEL_LIBRARY_H

#include "lumimgproc_entries.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VOK500_IMGPROC_FILE_NAME "libvok500imgproc.so"
#define VOK500_IMGPROC_INTERFACE_VERSION 1

#pragma pack(push, 1)
typedef struct Vok500ImgDescriptor {
  uint8_t bytes[380];
} Vok500ImgDescriptor;
typedef struct Vok500ImgParams {
  uint8_t bytes[1892];
} Vok500ImgParams;
#pragma pack(pop)

ZK_STATIC_ASSERT(sizeof(Vok500ImgDescriptor) == 380, "Vok500 descriptor size");
ZK_STATIC_ASSERT(sizeof(Vok500ImgParams) == 1892, "Vok500 parameter block size");

/* The descriptor by value, the block by address. */
typedef ZkImgProcessHandle (*Vok500OpenZkImgProcessParamEntry)(Vok500ImgDescriptor descriptor,
                                                               const Vok500ImgParams* params, int pageWidth,
                                                               void* userData, ZkWriteCallback callback, int* error);
/* A NUL-terminated UTF-8 JSON option text in place of the two records. */
typedef ZkImgProcessHandle (*Vok500OpenZkImgProcessJsonEntry)(const char* json, int pageWidth, void* userData,
                                                              ZkWriteCallback callback, int* error);

#ifdef __cplusplus
}
#endif

#endif
