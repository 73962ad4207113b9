/* The frame used from C11 through the public header alone: the header must compile as C and its
 * functions must be callable with C linkage. Returns 0, or the number of the first failed step. */
#include <string.h>

#include "zubbidi.h"

int zubbidi_frame_from_c(const char* address);

int zubbidi_frame_from_c(const char* address) {
  zubbidi_error_tag error = {0, NULL};
  if (zubbidi_open_printer(NULL, &error) != NULL) return 1;
  if (error.code != ZUBBIDI_INVALID_ARGUMENT || error.message == NULL || strcmp(error.message, "printer_name") != 0) return 2;

  zubbidi_printer_tag* printer = zubbidi_open_network_printer(address, &error);
  if (printer == NULL || error.code != 0) return 3;
  if (zubbidi_get_connection_interface(printer, &error) != 2) return 4;
  char* deviceInfo = zubbidi_get_device_info(printer, &error);
  zubbidi_close_printer(printer);
  if (deviceInfo == NULL) return 5;
  const int sameText = strcmp(deviceInfo, "{\"device\":\"unknown\",\"driver\":\"unknown\"}") == 0;
  zubbidi_free_string(deviceInfo);
  if (!sameText) return 6;

  zubbidi_ipv4_address_tag none = zubbidi_fetch_ipv4_address(NULL, NULL);
  if (none.ip_address[0] != 0 || none.default_gateway[3] != 0) return 7;
  return 0;
}
