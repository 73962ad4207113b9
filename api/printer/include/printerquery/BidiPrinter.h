// A printer of the communication library's C interface, opened for one call and closed by the
// holder on every path.
#pragma once

#include <cstdint>
#include <string_view>

#include "zubbidi.h"

namespace printerquery {

// The longest printer name, in UTF-8 bytes, that the query and adjustment exports pass on; a
// longer one is refused rather than cut, since a cut name could name another printer.
inline constexpr size_t kMaxPrinterNameBytes = 259;

class BidiPrinterHolder {
 public:
  BidiPrinterHolder() = default;
  ~BidiPrinterHolder() { Close(); }
  BidiPrinterHolder(const BidiPrinterHolder&) = delete;
  BidiPrinterHolder& operator=(const BidiPrinterHolder&) = delete;

  zubbidi_printer_tag* Get() const { return printer_; }
  void Reset(zubbidi_printer_tag* printer) {
    Close();
    printer_ = printer;
  }
  void Close() {
    zubbidi_close_printer(printer_);
    printer_ = nullptr;
  }

 private:
  zubbidi_printer_tag* printer_ = nullptr;
};

// Opens the printer: at its network address when the text resolves as a host, else by its
// spooler name, whose printer must exist. Returns the C interface's error code, 0 on success
// (the holder then holds the printer); a name that is not valid UTF-16, holds a NUL or is longer
// than kMaxPrinterNameBytes gives ZUBBIDI_INVALID_PRINTER_NAME.
int32_t OpenBidiPrinter(BidiPrinterHolder& holder, std::u16string_view printerName);
// The same for a printer of the spooler only.
int32_t OpenBidiPrinterByName(BidiPrinterHolder& holder, std::u16string_view printerName);

}  // namespace printerquery
