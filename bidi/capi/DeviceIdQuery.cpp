// The printer's IEEE 1284 device identifier as plain text, read through its connector: the
// kernel's copy for a USB printer, one SNMP GET for a network printer.
#include "capi/PrinterCall.h"

extern "C" {

char* zubbidi_get_ieee1284_device_id(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ZubBidi::capi::CallOnPrinter(printer, error, static_cast<char*>(nullptr), [](const ZubBidi::Printer& p) {
    return ZubBidi::capi::MakeHeapString(p.CreateConnector()->GetIeee1284DeviceId());
  });
}
}
