// The frame of every C function that works on a handle: the null test of the handle, then the
// guarded body on the handle's printer, and for Bidi members the conversion of what they return
// into a heap result the caller releases.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "capi/HeapResults.h"
#include "capi/InvokeGuarded.h"
#include "capi/PrinterHandle.h"
#include "commands/Bidi.h"

namespace ZubBidi::capi {

template <class Result, class Body>
Result CallOnPrinter(zubbidi_printer_tag* printer, zubbidi_error_tag* error, Result failure, Body&& body) {
  if (IsMissingArgument(printer, "printer", error)) {
    return failure;
  }
  return InvokeGuarded(error, failure, [&]() -> Result { return body(std::as_const(*printer->printer)); });
}

// A Bidi member that gives text (a JSON document or plain text), as a heap copy.
inline char* TextQuery(zubbidi_printer_tag* printer, zubbidi_error_tag* error,
                       std::string (Bidi::*member)() const) {
  return CallOnPrinter(printer, error, static_cast<char*>(nullptr),
                       [&](const Printer& p) { return MakeHeapString((Bidi(p).*member)()); });
}

// A Bidi member that gives a raw record, as a heap byte buffer.
inline zubbidi_bytes_tag BytesQuery(zubbidi_printer_tag* printer, zubbidi_error_tag* error,
                                    std::vector<uint8_t> (Bidi::*member)() const) {
  return CallOnPrinter(printer, error, zubbidi_bytes_tag{},
                       [&](const Printer& p) { return MakeHeapBytes((Bidi(p).*member)()); });
}

}  // namespace ZubBidi::capi
