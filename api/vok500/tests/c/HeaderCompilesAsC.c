/* The public header on its own in a strict C11 translation unit. */
#include "Vok500Api.h"

PrintOption vok500api_header_check_option;
struct Vok500PrintOption* vok500api_header_check_tag = &vok500api_header_check_option;
