/* The Vok8 public header on its own in a strict C11 translation unit. */
#include "Vok8Api.h"

size_t vok8api_header_check_record_size = sizeof(Vok8PrintOption);
size_t vok8api_header_check_job_info_size = sizeof(Vok8JobInfo);
