// The handle behind zubbidi_printer_tag: a heap cell that owns one printer. It keeps no
// connection; each call asks the printer for a fresh connector.
#pragma once

#include <memory>

#include "communications/Printer.h"
#include "zubbidi.h"

struct zubbidi_printer_tag {
  std::unique_ptr<ZubBidi::Printer> printer;
};
