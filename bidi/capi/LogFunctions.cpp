// The log fetches: the printer log streamed packet by packet, and the parts logs of the request
// port and of the control port, whose body streams to the caller's callback and whose header
// comes back as JSON text. The callback runs on the caller's thread and never after the function
// has returned.
#include <chrono>
#include <cstdint>

#include "capi/CallbackSink.h"
#include "capi/PrinterCall.h"
#include "commands/NetworkControl.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::NetworkControl;
using ZubBidi::Printer;
using ZubBidi::capi::CallbackSink;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::IsMissingArgument;

// Tests the handle and the callback, then runs `fetch` (printer, start, size, sink) in the guard.
template <class Fetch>
char* FetchPartsLogWith(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                        zubbidi_log_callback callback, void* user, zubbidi_error_tag* error, Fetch&& fetch) {
  if (IsMissingArgument(printer, "printer", error) ||
      IsMissingArgument(reinterpret_cast<const void*>(callback), "callback", error)) {
    return nullptr;
  }
  return CallOnPrinter(printer, error, static_cast<char*>(nullptr), [&](const Printer& p) {
    const std::chrono::sys_seconds start{std::chrono::seconds{since}};
    return ZubBidi::capi::MakeHeapString(
        fetch(p, start, size, ZubBidi::PartsLogSink(CallbackSink{callback, user})));
  });
}

// A parts-log member of Bidi as the fetch of FetchPartsLogWith.
auto OverRequestPort(std::string (Bidi::*member)(std::chrono::sys_seconds, uint32_t,
                                                 const ZubBidi::PartsLogSink&) const) {
  return [member](const Printer& p, std::chrono::sys_seconds start, uint32_t size,
                  const ZubBidi::PartsLogSink& sink) { return (Bidi(p).*member)(start, size, sink); };
}

}  // namespace

extern "C" {

void zubbidi_fetch_log(zubbidi_printer_tag* printer, zubbidi_log_callback callback, void* user,
                       zubbidi_error_tag* error) {
  if (IsMissingArgument(printer, "printer", error) ||
      IsMissingArgument(reinterpret_cast<const void*>(callback), "callback", error)) {
    return;
  }
  CallOnPrinter(printer, error, false, [&](const Printer& p) {
    Bidi(p).FetchLog(CallbackSink{callback, user});
    return true;
  });
}

char* zubbidi_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                              zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return FetchPartsLogWith(printer, since, size, callback, user, error,
                           OverRequestPort(&Bidi::FetchPartsLog));
}

char* zubbidi_fetch_parts_log_vok8(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                   zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return FetchPartsLogWith(printer, since, size, callback, user, error,
                           OverRequestPort(&Bidi::FetchPartsLogForVok8));
}

// The name under which callers of the common parts-log operation look the Vok8 parts log up.
char* zubbidi_fetch_parts_log_common(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                     zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return zubbidi_fetch_parts_log_vok8(printer, since, size, callback, user, error);
}

char* zubbidictrl_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                  zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return FetchPartsLogWith(
      printer, since, size, callback, user, error,
      [](const Printer& p, std::chrono::sys_seconds start, uint32_t length,
         const ZubBidi::PartsLogSink& sink) { return NetworkControl(p).FetchPartsLog(start, length, sink); });
}
}
