// The log fetches of the request port: the printer log streamed packet by packet, and the two
// parts logs, whose body streams to the caller's callback and whose header comes back as JSON
// text. The callback runs on the caller's thread and never after the function has returned.
#include <chrono>
#include <cstdint>

#include "capi/CallbackSink.h"
#include "capi/PrinterCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::Printer;
using ZubBidi::capi::CallbackSink;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::IsMissingArgument;

using PartsLogMember = std::string (Bidi::*)(std::chrono::sys_seconds, uint32_t, const ZubBidi::PartsLogSink&) const;

char* FetchPartsLogWith(PartsLogMember member, zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                        zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  if (IsMissingArgument(printer, "printer", error) || IsMissingArgument(reinterpret_cast<const void*>(callback), "callback", error)) {
    return nullptr;
  }
  return CallOnPrinter(printer, error, static_cast<char*>(nullptr), [&](const Printer& p) {
    const std::chrono::sys_seconds start{std::chrono::seconds{since}};
    return ZubBidi::capi::MakeHeapString((Bidi(p).*member)(start, size, CallbackSink{callback, user}));
  });
}

}  // namespace

extern "C" {

void zubbidi_fetch_log(zubbidi_printer_tag* printer, zubbidi_log_callback callback, void* user,
                       zubbidi_error_tag* error) {
  if (IsMissingArgument(printer, "printer", error) || IsMissingArgument(reinterpret_cast<const void*>(callback), "callback", error)) {
    return;
  }
  CallOnPrinter(printer, error, false, [&](const Printer& p) {
    Bidi(p).FetchLog(CallbackSink{callback, user});
    return true;
  });
}

char* zubbidi_fetch_parts_log(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                              zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return FetchPartsLogWith(&Bidi::FetchPartsLog, printer, since, size, callback, user, error);
}

char* zubbidi_fetch_parts_log_vok8(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                   zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return FetchPartsLogWith(&Bidi::FetchPartsLogForVok8, printer, since, size, callback, user, error);
}

// The name under which callers of the common parts-log operation look the Vok8 parts log up.
char* zubbidi_fetch_parts_log_common(zubbidi_printer_tag* printer, int64_t since, uint32_t size,
                                     zubbidi_log_callback callback, void* user, zubbidi_error_tag* error) {
  return zubbidi_fetch_parts_log_vok8(printer, since, size, callback, user, error);
}
}
