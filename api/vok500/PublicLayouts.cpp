// The public structs of Vok500Api.h keep the layouts every API library shares.
#include "ImageRecords.h"
#include "Vok500Api.h"
#include "frame/ApiLayouts.h"

APIFRAME_CHECK_BAND_SIZE(Vok500BandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(Vok500Placement, left, top, right, bottom);
APIFRAME_CHECK_PLATEN_ENTRY(vok500::PlatenEntry, name, width, height, xOffset, yOffset);
