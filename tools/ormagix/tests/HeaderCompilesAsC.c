/* The public header on its own in a strict C11 translation unit. */
#include "Ormagix.h"

static int take_family(const char16_t* family) { return family != 0; }
static int take_printer(int modelIndex, const char16_t* name, int portClass, uint32_t mask) {
  return modelIndex >= 0 && name != 0 && portClass >= 0 && mask != 0;
}

YqFontCallback ormagix_header_check_font_callback = take_family;
YqPrinterCallback ormagix_header_check_printer_callback = take_printer;
