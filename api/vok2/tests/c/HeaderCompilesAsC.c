/* The public header on its own in a strict C11 translation unit. */
#include "Vok2Api.h"

PrintOption vok2api_header_check_record;
Vok2BandSize vok2api_header_check_band;
Vok2Placement vok2api_header_check_placement;
DuviduBitmap vok2api_header_check_bitmap;
