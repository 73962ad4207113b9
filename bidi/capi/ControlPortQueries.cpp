// The status queries over the control port of a network printer (TCP 48001): the realtime and
// live records of every model family as JSON text or as the payload the printer sent, the ink
// versions and the ink cartridges. A printer on a USB port has no control port (1002).
#include "capi/PrinterCall.h"
#include "commands/NetworkControl.h"

namespace {

using ZubBidi::NetworkControl;
using ZubBidi::Printer;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::MakeHeapBytes;
using ZubBidi::capi::MakeHeapString;

// Shared body of the text queries: `member` selects which NetworkControl fetch runs, so an
// exported function only has to name it. The member must be const, take no arguments and return
// std::string. On success the caller owns the returned copy and releases it with
// zubbidi_free_string; on failure the result is null and `error` holds the reason.
char* ControlText(zubbidi_printer_tag* printer, zubbidi_error_tag* error,
                  std::string (NetworkControl::*member)() const) {
  // The cast gives the failure value the type char*, matching what the lambda returns; a bare
  // nullptr has a type of its own. The parentheses around `.*member` are required because a call
  // binds tighter than `.*`. The temporary string lives until the full expression ends, so
  // MakeHeapString copies it in time.
  return CallOnPrinter(printer, error, static_cast<char*>(nullptr),
                       [&](const Printer& p) { return MakeHeapString((NetworkControl(p).*member)()); });
}

// Shared body of the raw queries, for members that return a byte vector. The size travels with the
// pointer, so zero bytes inside a payload survive, whereas MakeHeapString would cut the result at
// the first one. The caller releases `data` with zubbidi_free_bytes.
zubbidi_bytes_tag ControlBytes(zubbidi_printer_tag* printer, zubbidi_error_tag* error,
                               std::vector<uint8_t> (NetworkControl::*member)() const) {
  // A failure returns the empty record with a null pointer, while a successful fetch of no bytes
  // returns size 0 with a non-null array, so the two can be told apart even without `error`.
  return CallOnPrinter(printer, error, zubbidi_bytes_tag{},
                       [&](const Printer& p) { return MakeHeapBytes((NetworkControl(p).*member)()); });
}

}  // namespace

extern "C" {

// A new NetworkControl is built for this call, and no result is kept here between calls.
char* zubbidictrl_fetch_realtime_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchRealtimeStatus);
}

// The Ex query has a member of its own and is not a flag on the plain one; its raw twin is
// zubbidictrl_fetch_realtime_status_ex_raw.
char* zubbidictrl_fetch_realtime_status_ex(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchRealtimeStatusEx);
}

char* zubbidictrl_fetch_realtime_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchRealtimeStatusForVok8);
}

char* zubbidictrl_fetch_realtime_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchRealtimeStatusForVok8sp);
}

char* zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex(zubbidi_printer_tag* printer,
                                                          zubbidi_error_tag* error) {
  // The realtime query uses the EnhanceEx member, while the live one below uses Enhance without
  // Ex. Keep the two suffixes apart when adding or copying a function.
  return ControlText(printer, error, &NetworkControl::FetchRealtimeStatusForVok8spEnhanceEx);
}

char* zubbidictrl_fetch_live_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchLiveStatus);
}

char* zubbidictrl_fetch_live_status_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchLiveStatusForVok8);
}

char* zubbidictrl_fetch_live_status_vok8sp(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchLiveStatusForVok8sp);
}

char* zubbidictrl_fetch_live_status_vok8sp_enhance(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlText(printer, error, &NetworkControl::FetchLiveStatusForVok8spEnhance);
}

char* zubbidictrl_fetch_ink_versions(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  // The Json member is needed here: FetchInkVersions returns a record, which does not fit the
  // std::string signature that ControlText expects.
  return ControlText(printer, error, &NetworkControl::FetchInkVersionsJson);
}

char* zubbidictrl_fetch_ink_cartridge_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  // The cartridge status is exported as text only, unlike the ink versions, which also have a raw
  // form below.
  return ControlText(printer, error, &NetworkControl::FetchInkCartridgeStatusJson);
}

zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_raw(zubbidi_printer_tag* printer,
                                                        zubbidi_error_tag* error) {
  // The Raw member must be the one named here: the text member returns std::string and would not
  // match the pointer type of ControlBytes, so mixing up the two forms fails to compile.
  return ControlBytes(printer, error, &NetworkControl::FetchRealtimeStatusRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_ex_raw(zubbidi_printer_tag* printer,
                                                           zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchRealtimeStatusExRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_vok8_raw(zubbidi_printer_tag* printer,
                                                             zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchRealtimeStatusForVok8Raw);
}

zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchRealtimeStatusForVok8spRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_realtime_status_vok8sp_enhance_ex_raw(zubbidi_printer_tag* printer,
                                                                          zubbidi_error_tag* error) {
  // Raw counterpart of the EnhanceEx text query, so both forms of the realtime status name the
  // same model variant.
  return ControlBytes(printer, error, &NetworkControl::FetchRealtimeStatusForVok8spEnhanceExRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_live_status_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchLiveStatusRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8_raw(zubbidi_printer_tag* printer,
                                                         zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchLiveStatusForVok8Raw);
}

zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8sp_raw(zubbidi_printer_tag* printer,
                                                           zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchLiveStatusForVok8spRaw);
}

zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok8sp_enhance_raw(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error) {
  // As in the text form, the live status takes the Enhance member without Ex.
  return ControlBytes(printer, error, &NetworkControl::FetchLiveStatusForVok8spEnhanceRaw);
}

// The Vok500 live record comes over as sent: no decoder of its layout exists.
zubbidi_bytes_tag zubbidictrl_fetch_live_status_vok500_raw(zubbidi_printer_tag* printer,
                                                           zubbidi_error_tag* error) {
  return ControlBytes(printer, error, &NetworkControl::FetchLiveStatusForVok500Raw);
}

// The version bytes only: the payload from offset 4 on.
zubbidi_bytes_tag zubbidictrl_fetch_ink_versions_raw(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  // ControlBytes cannot serve here, because the fetch returns a record and not a byte vector. The
  // failure value is the same empty record, so callers handle both kinds of raw query alike.
  return CallOnPrinter(printer, error, zubbidi_bytes_tag{}, [](const Printer& p) {
    // `versions` belongs to a temporary record that lasts until the end of this statement;
    // MakeHeapBytes copies the bytes before it goes.
    return MakeHeapBytes(NetworkControl(p).FetchInkVersions().versions);
  });
}
}
