/* The extra-colour public header on its own in a strict C11 translation unit. */
#include "Vok8SPApi.h"

size_t vok8spapi_header_check_record_size = sizeof(Vok8SPPrintOption);
