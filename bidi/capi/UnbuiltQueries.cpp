// The live status of the Vok500 model, request port and control port. Its record layout is not
// known, so there is no decoder to fill a document from: after the handle check both functions
// report {-1, "not implemented"} and send nothing. They exist so that callers which look them
// up by name find them.
#include "capi/InvokeGuarded.h"
#include "communications/Error.h"

namespace {

char* NotImplemented(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  if (!ZubBidi::capi::IsMissingArgument(printer, "printer", error)) {
    ZubBidi::capi::WriteError(error, ZubBidi::error_code::kOther, "not implemented");
  }
  return nullptr;
}

}  // namespace

extern "C" {

char* zubbidi_fetch_live_status_vok500(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return NotImplemented(printer, error);
}

char* zubbidictrl_fetch_live_status_vok500(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return NotImplemented(printer, error);
}
}
