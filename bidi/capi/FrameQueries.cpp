// The frame's own queries: what a handle's printer is and how it is connected. None of them
// sends a request to the printer.
#include "capi/PrinterCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::TextQuery;
using ZubBidi::capi::WriteError;

// Values of zubbidi_get_connection_interface: callers see 1 and 2 where the connector says 0 and 1.
constexpr int32_t kUsbConnection = 1;
constexpr int32_t kNetworkConnection = 2;

}  // namespace

extern "C" {

int32_t zubbidi_get_connection_interface(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return CallOnPrinter(printer, error, int32_t{0}, [](const ZubBidi::Printer& p) -> int32_t {
    switch (p.CreateConnector()->GetInterface()) {
      case ZubBidi::communications::kUsbInterface:
        return kUsbConnection;
      case ZubBidi::communications::kNetworkInterface:
        return kNetworkConnection;
      default:
        throw ZubBidi::Error(ZubBidi::error_code::kNotSupported, "Unknown interface");
    }
  });
}

char* zubbidi_get_device_info(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::GetDeviceInfo);
}

// Kept for callers that look every function up by name; the address is not read from the printer.
zubbidi_ipv4_address_tag zubbidi_fetch_ipv4_address(zubbidi_printer_tag*, zubbidi_error_tag* error) {
  WriteError(error, ZubBidi::error_code::kOther, "not implemented");
  return {};
}
}
