// The operation set of one printer. Each operation works on the printer it is bound to, which
// must outlive the object; the object itself holds nothing else and is made and dropped freely.
// Operations live in files of their own, grouped by what they do (BidiDeviceInfo.cpp, ...).
#pragma once

#include <string>

#include "communications/Printer.h"

namespace ZubBidi {

class Bidi {
 public:
  explicit Bidi(const Printer& printer) : printer_(printer) {}

  // JSON text {"device":…,"driver":…}: the model family of the printer's driver ("unknown",
  // "vok2", "vok_pro"); the device's own family is not asked and stays "unknown". A printer
  // without a name is "unknown" throughout. Errors of opening the printer in the spooler pass on.
  std::string GetDeviceInfo() const;

 private:
  const Printer& printer_;
};

}  // namespace ZubBidi
