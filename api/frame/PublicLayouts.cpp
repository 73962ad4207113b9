// The public structs of DuviduApi.h keep the layouts every API library shares.
#include "DuviduApi.h"
#include "frame/ApiLayouts.h"

APIFRAME_CHECK_BAND_SIZE(DuviduBandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(DuviduPlacement, left, top, right, bottom);
APIFRAME_CHECK_PLATEN_ENTRY(PlatenEntry, name, width, height, xOffset, yOffset);
