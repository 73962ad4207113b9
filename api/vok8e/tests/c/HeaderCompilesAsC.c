/* The Vok8e public header on its own in a strict C11 translation unit. */
#include "Vok8eApi.h"

size_t vok8eapi_header_check_record_size = sizeof(Vok8ePrintOption);
