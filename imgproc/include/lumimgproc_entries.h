/* Pointer types of the entries of lumimgproc.h, for callers that look them up by name in a library
 * that offers them: lumimgproc itself or a printer model's image-processing library, which exports
 * the same names. A model's own records and open entry are declared in its API family's header. */
#ifndef LUMIMGPROC_ENTRIES_H
#define LUMIMGPROC_ENTRIES_H

#include "lumimgproc.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*ZkGetInfoVersionEntry)(void);
typedef int (*ZkImgProcessEntry)(ZkImgProcessHandle context, const uint8_t* pixels, const ZkBandInfo* band,
                                 int firstLine, int alternateChannels, int directSeparation);
typedef int (*ZkEndPageEntry)(ZkImgProcessHandle context, int alternateChannels);
typedef int (*ZkCloseImgProcessEntry)(ZkImgProcessHandle context);
typedef ZkTransferHandle (*ZkOpenMakeTransFileEntry)(ZkImgProcessHandle context, int width, int headerByte1,
                                                     int headerByte2, int* error);
typedef int (*ZkMakeTransFileEntry)(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band,
                                    int firstLine);
typedef int (*ZkCloseMakeTransFileEntry)(ZkTransferHandle transfer);

/* ZkImgProcess_RGBA_SP of the extra-colour model libraries: RGBA rows and an extra-ink plane of two
 * bytes a pixel (either may be null for blank lines). */
typedef int (*ZkImgProcessRgbaSpEntry)(ZkImgProcessHandle context, const uint8_t* rgba, const uint8_t* extraInk,
                                       const ZkBandInfo* band, int firstLine, int alternateChannels,
                                       int directSeparation);

#ifdef __cplusplus
}
#endif

#endif
