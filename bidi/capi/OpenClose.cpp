// Opening and closing a handle. Opening only builds the printer object: the spooler, the name
// resolution and the printer are first met by the handle's first call.
#include <memory>
#include <string_view>

#include "capi/InvokeGuarded.h"
#include "capi/PrinterHandle.h"
#include "communications/SystemPrinter.h"

namespace {

using ZubBidi::capi::InvokeGuarded;
using ZubBidi::capi::IsMissingArgument;

template <class MakePrinter>
zubbidi_printer_tag* OpenHandle(const char* printer_name, zubbidi_error_tag* error, MakePrinter makePrinter) {
  if (IsMissingArgument(printer_name, "printer_name", error)) {
    return nullptr;
  }
  return InvokeGuarded(error, static_cast<zubbidi_printer_tag*>(nullptr), [&] {
    // Owned here until the printer is in it, so a failing open leaves no half-made handle.
    auto handle = std::make_unique<zubbidi_printer_tag>();
    handle->printer = makePrinter(std::string_view(printer_name));
    return handle.release();
  });
}

}  // namespace

extern "C" {

zubbidi_printer_tag* zubbidi_open_printer(const char* printer_name, zubbidi_error_tag* error) {
  return OpenHandle(printer_name, error, &ZubBidi::SystemPrinter::FromName);
}

zubbidi_printer_tag* zubbidi_open_network_printer(const char* printer_name, zubbidi_error_tag* error) {
  return OpenHandle(printer_name, error, &ZubBidi::SystemPrinter::FromNetworkAddress);
}

void zubbidi_close_printer(zubbidi_printer_tag* printer) { delete printer; }
}
