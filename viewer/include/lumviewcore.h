/* The viewer library's one export. lumview runs the viewer for one request: mode 0 the viewing
 * mode (the file to open comes from the calling process's command line), mode 1 the saving mode
 * on the print file of `path`. The result is the dialog's end code sign-extended: 2 closed, 1 save
 * as ".zkxp", 257 save as ".zkxpr"; -1 for a refused request, a transfer file, an empty path or
 * file, or when no dialog can be made. */
#ifndef LUMVIEWCORE_H
#define LUMVIEWCORE_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#define LUMVIEW_PATH_UNITS 260

#pragma pack(push, 1)
typedef struct ViewerRequest {
  int32_t mode;
  int32_t word; /* set by the callers, never read by the viewer */
  char16_t path[LUMVIEW_PATH_UNITS]; /* UTF-16, NUL-terminated unless all 260 units are used */
} ViewerRequest;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(ViewerRequest) == 528, "ViewerRequest is 528 bytes");
static_assert(offsetof(ViewerRequest, mode) == 0, "mode at byte 0");
static_assert(offsetof(ViewerRequest, word) == 4, "second word at byte 4");
static_assert(offsetof(ViewerRequest, path) == 8, "path at byte 8");
extern "C" {
#else
_Static_assert(sizeof(ViewerRequest) == 528, "ViewerRequest is 528 bytes");
_Static_assert(offsetof(ViewerRequest, path) == 8, "path at byte 8");
#endif

int64_t lumview(ViewerRequest* request);

#ifdef __cplusplus
}
#endif

#endif
