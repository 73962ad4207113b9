/* The image-processing libraries of the Vok8 family in the driver directory, as the family's API
 * libraries call them: libvok8imgproc.so (Vok8), libvok8spimgproc.so (Vok8 with extra colours) and
 * libvok8eimgproc.so (Vok8e). Each offers lumimgproc's entries with its model's job descriptor and
 * parameter block; the extra-colour and Vok8e libraries add ZkImgProcess_RGBA_SP
 * (ZkImgProcessRgbaSpEntry). The records are byte arrays here; the API libraries name their fields
 * in their own headers and check that the sizes agree. */
#ifndef VOK8_MODEL_LIBRARY_H
#define VOK8_MODEL_LIBRARY_H

#include "lumimgproc_entries.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VOK8_IMGPROC_FILE_NAME "libvok8imgproc.so"
#define VOK8SP_IMGPROC_FILE_NAME "libvok8spimgproc.so"
#define VOK8E_IMGPROC_FILE_NAME "libvok8eimgproc.so"
#define VOK8_IMGPROC_INTERFACE_VERSION 5
#define VOK8SP_IMGPROC_INTERFACE_VERSION 5
#define VOK8E_IMGPROC_INTERFACE_VERSION 4

#pragma pack(push, 1)
typedef struct Vok8ImgDescriptor {
  uint8_t bytes[380];
} Vok8ImgDescriptor;
typedef struct Vok8ImgParams {
  uint8_t bytes[1864];
} Vok8ImgParams;
typedef struct Vok8SpImgDescriptor {
  uint8_t bytes[384];
} Vok8SpImgDescriptor;
typedef struct Vok8SpImgParams {
  uint8_t bytes[1880];
} Vok8SpImgParams;
typedef struct Vok8eImgDescriptor {
  uint8_t bytes[388];
} Vok8eImgDescriptor;
typedef struct Vok8eImgParams {
  uint8_t bytes[1900];
} Vok8eImgParams;
#pragma pack(pop)

ZK_STATIC_ASSERT(sizeof(Vok8ImgDescriptor) == 380, "Vok8 descriptor size");
ZK_STATIC_ASSERT(sizeof(Vok8ImgParams) == 1864, "Vok8 parameter block size");
ZK_STATIC_ASSERT(sizeof(Vok8SpImgDescriptor) == 384, "Vok8 extra-colour descriptor size");
ZK_STATIC_ASSERT(sizeof(Vok8SpImgParams) == 1880, "Vok8 extra-colour parameter block size");
ZK_STATIC_ASSERT(sizeof(Vok8eImgDescriptor) == 388, "Vok8e descriptor size");
ZK_STATIC_ASSERT(sizeof(Vok8eImgParams) == 1900, "Vok8e parameter block size");

/* The descriptor by value, the block by address. */
typedef ZkImgProcessHandle (*Vok8OpenZkImgProcessParamEntry)(Vok8ImgDescriptor descriptor, const Vok8ImgParams* params,
                                                             int pageWidth, void* userData, ZkWriteCallback callback,
                                                             int* error);
typedef ZkImgProcessHandle (*Vok8SpOpenZkImgProcessParamEntry)(Vok8SpImgDescriptor descriptor,
                                                               const Vok8SpImgParams* params, int pageWidth,
                                                               void* userData, ZkWriteCallback callback, int* error);
typedef ZkImgProcessHandle (*Vok8eOpenZkImgProcessParamEntry)(Vok8eImgDescriptor descriptor,
                                                              const Vok8eImgParams* params, int pageWidth,
                                                              void* userData, ZkWriteCallback callback, int* error);

#ifdef __cplusplus
}
#endif

#endif
