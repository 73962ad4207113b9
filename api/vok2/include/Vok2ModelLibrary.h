/* The Vok2 model's image-processing library (libvok2imgproc.so in the driver directory) as the Vok2
 * API library calls it: lumimgproc's entries, with the model's own 368-byte job descriptor and
 * 1332-byte parameter block. The records are byte arrays here; the API library names their fields
 * in its own header and checks that the sizes agree. */
#ifndef VOK2_MODEL_LIBRARY_H
#define VOK2_MODEL_LIBRARY_H

#include "lumimgproc_entries.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VOK2_IMGPROC_FILE_NAME "libvok2imgproc.so"
#define VOK2_IMGPROC_INTERFACE_VERSION 18

#pragma pack(push, 1)
typedef struct Vok2ImgDescriptor {
  uint8_t bytes[368];
} Vok2ImgDescriptor;
typedef struct Vok2ImgParams {
  uint8_t bytes[1332];
} Vok2ImgParams;
#pragma pack(pop)

ZK_STATIC_ASSERT(sizeof(Vok2ImgDescriptor) == 368, "Vok2 descriptor size");
ZK_STATIC_ASSERT(sizeof(Vok2ImgParams) == 1332, "Vok2 parameter block size");

/* The descriptor by value, the block by address. */
typedef ZkImgProcessHandle (*Vok2OpenZkImgProcessParamEntry)(Vok2ImgDescriptor descriptor, const Vok2ImgParams* params,
                                                             int pageWidth, void* userData, ZkWriteCallback callback,
                                                             int* error);

#ifdef __cplusplus
}
#endif

#endif
