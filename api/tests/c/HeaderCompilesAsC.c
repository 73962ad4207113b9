/* The public header on its own in a strict C11 translation unit. */
#include "DuviduApi.h"

static int32_t count_printer(const char16_t* printerName) { return printerName != 0; }

DuviduEnumPrintersCallback duviduapi_header_check_callback = count_printer;
