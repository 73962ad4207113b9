// The status queries of the Vok8 family: the realtime and live records of each model, decoded to
// JSON or handed over as the printer sent them. The caller picks the function of its printer's
// model; nothing here looks at the model.
#include "capi/PrinterCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::BytesQuery;
using ZubBidi::capi::TextQuery;

}  // namespace

extern "C" {

// A null handle ends in CallOnPrinter with {1000, "printer"} and a null result, before any Bidi
// object is built. Otherwise the record is reset to {0, null} first, so a code left by an earlier
// call does not survive a success.
char* zubbidi_fetch_realtime_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8);
}

// Failure gives the value-initialised struct, size 0 with null data. A caller that passes no error
// record can recognise failure only by that.
zubbidi_bytes_tag zubbidi_fetch_realtime_status_vok8_raw(zubbidi_printer_tag* printer,
                                                         zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8Raw);
}

char* zubbidi_fetch_realtime_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  // The text members share one signature, so naming another model's member here would still
  // compile; only the function's own name shows which one belongs.
  return TextQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8sp);
}

zubbidi_bytes_tag zubbidi_fetch_realtime_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                           zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8spRaw);
}

char* zubbidi_fetch_realtime_status_vok8sp_enhance(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8spEnhance);
}

// The copy to the heap runs inside the guard too, so running out of memory there comes back as
// 1007 with no message.
zubbidi_bytes_tag zubbidi_fetch_realtime_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchRealtimeStatusForVok8spEnhanceRaw);
}

// Bidi is a temporary made for this one call, so no earlier realtime query has to come first.
char* zubbidi_fetch_live_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchLiveStatusForVok8);
}

zubbidi_bytes_tag zubbidi_fetch_live_status_vok8_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchLiveStatusForVok8Raw);
}

char* zubbidi_fetch_live_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchLiveStatusForVok8sp);
}

// BytesQuery accepts only members returning a byte vector, so passing the JSON sibling by mistake
// fails to compile.
zubbidi_bytes_tag zubbidi_fetch_live_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                       zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchLiveStatusForVok8spRaw);
}

char* zubbidi_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  // A std::system_error thrown on the way is reported as 1010 with no message.
  return TextQuery(printer, error, &Bidi::FetchLiveStatusForVok8spEnhance);
}

zubbidi_bytes_tag zubbidi_fetch_live_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error) {
  return BytesQuery(printer, error, &Bidi::FetchLiveStatusForVok8spEnhanceRaw);
}
}
