// TEMPORARY: declarations of library functions that the addon binds but that the public header
// of the communication library does not declare yet on this branch. They only type the function
// table's slots (decltype); nothing here is defined or called directly. Delete this file once
// zubbidi.h declares these functions.
#pragma once

#include "zubbidi.h"

extern "C" {
char* zubbidictrl_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                  zubbidi_log_callback callback, void* user, zubbidi_error_tag* error);
char* zubbidi_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
char* zubbidictrl_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
char* zubbidictrl_fetch_live_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
char* zubbidictrl_fetch_live_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
char* zubbidictrl_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer, zubbidi_error_tag* error);
}
