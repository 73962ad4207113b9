// The frame of the C functions that send a command and return no value: the null test of the
// handle and of the function's own pointer arguments, then the command on a Bidi view of the
// handle's printer inside the guard. The Bidi members raise a non-zero result code of the printer
// as Error with that code, which the guard writes into the record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "capi/PrinterCall.h"

namespace ZubBidi::capi {

// A pointer argument that must not be null, with the name the record reports for it. An argument
// that only matters in some calls (an array of no elements) is tested only when `needed`.
struct RequiredArgument {
  const void* pointer;
  const char* name;
  bool needed = true;
};

// True when the command ran and the printer accepted it. Nothing is sent when an argument is
// missing: the handle is tested first, then `required` in order.
template <class Command>
bool RunCommand(zubbidi_printer_tag* printer, zubbidi_error_tag* error,
                std::initializer_list<RequiredArgument> required, Command&& command) {
  if (IsMissingArgument(printer, "printer", error)) {
    return false;
  }
  for (const RequiredArgument& argument : required) {
    if (argument.needed && IsMissingArgument(argument.pointer, argument.name, error)) {
      return false;
    }
  }
  return CallOnPrinter(printer, error, false, [&](const Printer& p) {
    command(Bidi(p));
    return true;
  });
}

template <class Command>
bool RunCommand(zubbidi_printer_tag* printer, zubbidi_error_tag* error, Command&& command) {
  return RunCommand(printer, error, {}, std::forward<Command>(command));
}

// The resolution byte of an adjustment record: the low 8 bits of the caller's value. The
// record's byte is what the command set checks, so 256 is sent as 0.
inline uint8_t ResolutionByte(int32_t resolution) { return static_cast<uint8_t>(resolution); }

}  // namespace ZubBidi::capi
