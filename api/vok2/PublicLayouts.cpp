// The public structs of Vok2Api.h keep the layouts every API library shares.
#include "Vok2Api.h"
#include "frame/ApiLayouts.h"
#include "frame/ExportFrame.h"
#include "frame/ModelLibrary.h"

APIFRAME_CHECK_BAND_SIZE(Vok2BandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(Vok2Placement, left, top, right, bottom);
static_assert(VOK2_E_UNEXPECTED == apiframe::kUnexpectedExportFailure);
static_assert(VOK2_E_NOT_LOADED == apiframe::kModelLibraryNotLoaded);
