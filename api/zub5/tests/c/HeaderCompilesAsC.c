/* The public header on its own in a strict C11 translation unit. */
#include "Zub5Api.h"

static Zub5PrintOption zub5api_header_check_record;

int32_t zub5api_header_check(void) { return Zub5CheckOption(zub5api_header_check_record, 0); }
