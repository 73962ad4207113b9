// Status and information queries: each asks the printer one question over the request channel
// and hands the answer back as JSON text, plain text, the raw record or a value. The printer's
// own refusal reaches the caller as its result code with no message.
#include "capi/PrinterCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::BytesQuery;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::TextQuery;

}  // namespace

extern "C" {

char* zubbidi_fetch_printer_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchPrinterStatus);
}

char* zubbidi_fetch_firmware_version(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchFirmwareVersion);
}

char* zubbidi_fetch_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchStatus);
}

char* zubbidi_fetch_serial_number(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchSerialNumber);
}

char* zubbidi_fetch_identifiers(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchIdentifiers);
}

char* zubbidi_fetch_ink_versions(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchInkVersions);
}

zubbidi_bytes_tag zubbidi_fetch_ink_versions_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchInkVersionsRaw);
}

// The printer sends a NUL-padded 32-byte field; the heap text ends at the first NUL.
char* zubbidi_fetch_hostname(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchHostname);
}

char* zubbidi_fetch_local_time(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchLocalTime);
}

char* zubbidi_fetch_circulation_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchCirculationSchedule);
}

// 0 is both a fixed address and the failure value: callers tell them apart by the error record.
int32_t zubbidi_fetch_ip_address_configuration(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return CallOnPrinter(printer, error, int32_t{0}, [](const ZubBidi::Printer& p) {
    return static_cast<int32_t>(Bidi(p).FetchIpAddressConfiguration());
  });
}

char* zubbidi_fetch_realtime_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchRealtimeStatus);
}

zubbidi_bytes_tag zubbidi_fetch_realtime_status_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchRealtimeStatusRaw);
}

char* zubbidi_fetch_realtime_status_ex(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchRealtimeStatusEx);
}

zubbidi_bytes_tag zubbidi_fetch_realtime_status_ex_raw(zubbidi_printer_tag* printer,
                                                       zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchRealtimeStatusExRaw);
}

char* zubbidi_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchLiveStatus);
}

zubbidi_bytes_tag zubbidi_fetch_live_status_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchLiveStatusRaw);
}
}
