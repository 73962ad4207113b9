/* Compiles the public header as C11: its records and static assertions hold for C callers too. */
#include "lumimgproc.h"

int lumimgproc_header_c_check(void) { return (int)sizeof(ZkImgProcessParams) + ZK_INTERFACE_VERSION; }
