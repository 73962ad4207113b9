// The class PlatenRoll: writes and resets a printer's carriage round-trip misalignment correction
// and its belt pitch / print head length correction (a four-value form, and the Vok500 form with
// eight values and a reset). Each method opens the printer, makes one library call, closes the
// printer and resolves with the library's code.
#include <cstdint>
#include <string>

#include "ClassRegistry.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

// Construct and all the methods below pass this same identity, so objects are made and used under
// one class. It stands above kRegistered so that it is initialized first.
const ClassIdentity kPlatenRoll{"PlatenRoll", {0x2d8e61f04ab7c395ULL, 0x7c13e9a5b2604f8dULL}};
// Each log record carries this path with a literal line value, such as 25 or 107. Moving code
// within this file therefore leaves the records unchanged.
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\platen_roll";

// Keeps the bit pattern of a signed correction for the library's unsigned parameter: -3 becomes
// 253, and 5 stays 5. The log lines take the signed value instead.
uint8_t Byte(int8_t value) { return static_cast<uint8_t>(value); }

// The frame with one call; `call(session)` makes it after a successful open.
template <typename Call>
int32_t RunPlatenOperation(const std::string& printerName, Call&& call) {
  // What `call` returns is ignored; the result is the code RunPrinterOperation reports. The
  // session is passed by reference and must not be kept after the call.
  return RunPrinterOperation(ProcessOperationServices(), printerName, [&](PrinterSession& session) { call(session); });
}

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kPlatenRoll); }

napi_value UpdateCarriageRoundtrip(napi_env env, napi_callback_info info) {
  // The first template argument is the promise's result and the rest are the JavaScript arguments
  // in order. They have to match the lambda's parameters after `logEnabled`, so a new argument
  // must be added in both places.
  return StartMethod<int32_t, std::string, int8_t, int8_t>(
      env, info, kPlatenRoll, [](bool logEnabled, std::string name, int8_t rvs, int8_t fwd) {
        // Capturing by reference is fine here because the operation has finished, and `code` is
        // set, before this statement ends.
        int32_t code = RunPlatenOperation(name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_carriage_round_trip_misalignment_correction>(Byte(rvs), Byte(fwd));
        });
        // Logged after the operation so that the record can show its code, failures included. An
        // exception while the text is built is swallowed by LogOperation, so `code` is still
        // returned.
        LogOperation(logEnabled, kSource, 25, [&] {
          return OperationLogMessage("update_carriage_roundtrip printer_name=")
              .Text(name).Add(" rvs=", rvs).Add(" fwd=", fwd).Add(" error=", code).Str();
        });
        return code;
      });
}

// The resets: (handle, error).
template <BidiSlot S>
napi_value Reset(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  // `firstPiece` and `line` are captured by value because the operation can run after Reset has
  // returned. Only the pointer is copied, so the text must outlive the call; both callers pass
  // string literals.
  return StartMethod<int32_t, std::string>(env, info, kPlatenRoll, [firstPiece, line](bool logEnabled, std::string name) {
    // The slot is a template argument, so the library function is fixed at compile time and each
    // reset gets its own instantiation.
    int32_t code = RunPlatenOperation(name, [&](PrinterSession& s) { s.Call<S>(); });
    LogOperation(logEnabled, kSource, line,
                 [&] { return OperationLogMessage(firstPiece).Text(name).Add(" error=", code).Str(); });
    return code;
  });
}

// Supplies only what differs between the two resets: the slot, the start of the log text and the
// line value.
napi_value ResetCarriageRoundtrip(napi_env env, napi_callback_info info) {
  return Reset<BidiSlot::zubbidi_reset_carriage_round_trip_misalignment_correction>(
      env, info, "reset_carriage_roundtrip printer_name=", 39);
}

napi_value ResetBeltPitchPrintHeadLengthVok500(napi_env env, napi_callback_info info) {
  return Reset<BidiSlot::zubbidi_reset_belt_pitch_print_head_length_correction_vok500>(
      env, info, "reset_belt_pitch_print_head_length_vok500 printer_name=", 107);
}

napi_value UpdateBeltPitchPrintHeadLength(napi_env env, napi_callback_info info) {
  // The four values reach the library in the caller's order, each through Byte. With p1 = -1 the
  // library gets 255 while the log shows param_1 from the signed -1.
  return StartMethod<int32_t, std::string, int8_t, int8_t, int8_t, int8_t>(
      env, info, kPlatenRoll, [](bool logEnabled, std::string name, int8_t p1, int8_t p2, int8_t p3, int8_t p4) {
        int32_t code = RunPlatenOperation(name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_belt_pitch_print_head_length_correction>(Byte(p1), Byte(p2), Byte(p3),
                                                                                    Byte(p4));
        });
        LogOperation(logEnabled, kSource, 62, [&] {
          return OperationLogMessage("update_belt_pitch_print_head_length printer_name=")
              .Text(name).Add(" param_1=", p1).Add(" param_2=", p2).Add(" param_3=", p3).Add(" param_4=", p4)
              .Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateBeltPitchPrintHeadLengthVok500(napi_env env, napi_callback_info info) {
  // Eight int8_t entries follow the name, one for each of p1 to p8. Since they share one type,
  // swapping two of them would still compile and send the corrections to the wrong parameters.
  return StartMethod<int32_t, std::string, int8_t, int8_t, int8_t, int8_t, int8_t, int8_t, int8_t, int8_t>(
      env, info, kPlatenRoll,
      [](bool logEnabled, std::string name, int8_t p1, int8_t p2, int8_t p3, int8_t p4, int8_t p5, int8_t p6,
         int8_t p7, int8_t p8) {
        int32_t code = RunPlatenOperation(name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_belt_pitch_print_head_length_correction_vok500>(
              Byte(p1), Byte(p2), Byte(p3), Byte(p4), Byte(p5), Byte(p6), Byte(p7), Byte(p8));
        });
        // The record repeats all eight values in call order, so it can be compared directly with
        // the arguments sent above.
        LogOperation(logEnabled, kSource, 91, [&] {
          return OperationLogMessage("update_belt_pitch_print_head_length_vok500 printer_name=")
              .Text(name).Add(" param_1=", p1).Add(" param_2=", p2).Add(" param_3=", p3).Add(" param_4=", p4)
              .Add(" param_5=", p5).Add(" param_6=", p6).Add(" param_7=", p7).Add(" param_8=", p8)
              .Add(" error=", code).Str();
        });
        return code;
      });
}

// The initializer runs while the module's static objects are set up, which is how the class gets
// registered without a call from elsewhere. The variable itself holds nothing of use, hence the
// attribute.
[[maybe_unused]] const bool kRegistered = [] {
  // The quoted names are what JavaScript callers use, so renaming a C++ function is harmless but
  // changing a string breaks them.
  RegisterClass(ClassDefinition{"PlatenRoll",
                                Construct,
                                {
                                    PrototypeMethod("resetBeltPitchPrintHeadLengthVok500", ResetBeltPitchPrintHeadLengthVok500),
                                    PrototypeMethod("resetCarriageRoundtrip", ResetCarriageRoundtrip),
                                    PrototypeMethod("updateBeltPitchPrintHeadLength", UpdateBeltPitchPrintHeadLength),
                                    PrototypeMethod("updateBeltPitchPrintHeadLengthVok500", UpdateBeltPitchPrintHeadLengthVok500),
                                    PrototypeMethod("updateCarriageRoundtrip", UpdateCarriageRoundtrip),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
