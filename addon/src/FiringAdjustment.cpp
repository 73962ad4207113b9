// The class FiringAdjustment: sets and resets the firing adjustment of a printer's colour, white
// and special heads, for the printer as a whole or for one head by its index. Each method opens
// the printer, makes one library call with the mode 1, closes the printer and resolves with the
// library's code.
#include <cstdint>
#include <string>

#include "ClassRegistry.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

// Construct and each method below hand over this same object, so the constructor and the methods
// all refer to one class identity.
const ClassIdentity kFiringAdjustment{"FiringAdjustment", {0x5f1c2a7e9b3d4e61ULL, 0xa2c48e0f7d9b1356ULL}};
// Passed to each LogOperation call together with an integer. Those integers are literals, so
// moving code about in here does not change what is logged.
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\firing_adjustment";
// The mode argument every call passes.
constexpr int32_t kMode = 1;

// The frame with one call; `call(session)` makes it after a successful open.
template <typename Call>
int32_t RunFiringOperation(const std::string& printerName, Call&& call) {
  // The lambda drops whatever `call` returns, so the result of a firing operation is the code of
  // RunPrinterOperation and nothing else. `call` is held by reference, which is enough because the
  // operation has finished by the time the code is returned.
  return RunPrinterOperation(ProcessOperationServices(), printerName,
                             [&](PrinterSession& session) { call(session); });
}

// Keeps the bit pattern of the caller's signed value, since the library call takes unsigned bytes:
// 5 stays 5, -1 becomes 255 and -128 becomes 128. The log lines print the signed value, so -1 is
// sent as 255 but logged as -1.
uint8_t Byte(int8_t value) { return static_cast<uint8_t>(value); }

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kFiringAdjustment); }

// The first type given to StartMethod is the result and the rest are the caller's arguments in
// order. The lambda takes the same arguments after `logEnabled`, so the two lists must be changed
// together.
napi_value UpdateColorFiringAdjustment(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int8_t>(
      env, info, kFiringAdjustment, [](bool logEnabled, std::string name, int8_t value) {
        int32_t code = RunFiringOperation(name, [&](PrinterSession& s) {
          // Four bytes follow the mode, and the colour value belongs in the last one, whereas the
          // white update uses the first. A value of -3 is sent as 1, 0, 0, 0, 253. All four are
          // uint8_t, so a value put in the wrong position would still compile.
          s.Call<BidiSlot::zubbidi_update_color_firing_adjustment>(kMode, uint8_t{0}, uint8_t{0}, uint8_t{0}, Byte(value));
        });
        // Logged after the operation, so that the line can carry its code, whether zero or not.
        // The text is passed as a callable that LogOperation can run, rather than being built here
        // beforehand.
        LogOperation(logEnabled, kSource, 37, [&] {
          return OperationLogMessage("update_color_firing_adjustment printer_name=")
              .Text(name).Add(" value=", value).Add(" error=", code).Str();
        });
        return code;
      });
}

// Same byte layout as the update of the whole printer, with the head index added in front of the
// mode.
napi_value UpdateColorFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t, int8_t>(
      env, info, kFiringAdjustment, [](bool logEnabled, std::string name, int32_t index, int8_t value) {
        int32_t code = RunFiringOperation(
            name, [&](PrinterSession& s) {
              // Index and mode are both int32_t, so swapping them would compile and address head 1
              // with the index as the mode. For index 2 and value 10 the arguments are 2, 1, 0, 0,
              // 0, 10.
              s.Call<BidiSlot::zubbidi_update_color_firing_adjustment_with_index>(index, kMode, uint8_t{0}, uint8_t{0},
                                                                                  uint8_t{0}, Byte(value));
            });
        LogOperation(logEnabled, kSource, 67, [&] {
          return OperationLogMessage("update_color_firing_adjustment_with_index printer_name=")
              .Text(name).Add(" print_head_index=", index).Add(" value=", value).Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateWhiteFiringAdjustment(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int8_t>(
      env, info, kFiringAdjustment, [](bool logEnabled, std::string name, int8_t value) {
        int32_t code = RunFiringOperation(name, [&](PrinterSession& s) {
          // White takes the first of the four bytes and leaves the other three zero: a value of 10
          // is sent as 1, 10, 0, 0, 0.
          s.Call<BidiSlot::zubbidi_update_white_firing_adjustment>(kMode, Byte(value), uint8_t{0}, uint8_t{0}, uint8_t{0});
        });
        LogOperation(logEnabled, kSource, 89, [&] {
          return OperationLogMessage("update_white_firing_adjustment printer_name=")
              .Text(name).Add(" value=", value).Add(" error=", code).Str();
        });
        return code;
      });
}

// The white and special updates by index share their argument layout.
template <BidiSlot S>
napi_value UpdateFirstByteWithIndex(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  // `firstPiece` and `line` are captured by value because the lambda belongs to StartMethod and
  // must not refer to this function's parameters. Only the pointer is copied, not the text, so
  // callers have to pass a string that outlives the operation, as the literals below do.
  return StartMethod<int32_t, std::string, int32_t, int8_t>(
      env, info, kFiringAdjustment, [firstPiece, line](bool logEnabled, std::string name, int32_t index, int8_t value) {
        int32_t code = RunFiringOperation(name, [&](PrinterSession& s) {
          // The slot S is fixed at compile time, so a library function fits this template only if
          // it takes index, mode and four bytes with the value in the first. The colour update by
          // index puts its value last and therefore has its own method.
          s.Call<S>(index, kMode, Byte(value), uint8_t{0}, uint8_t{0}, uint8_t{0});
        });
        LogOperation(logEnabled, kSource, line, [&] {
          return OperationLogMessage(firstPiece)
              .Text(name).Add(" print_head_index=", index).Add(" value=", value).Add(" error=", code).Str();
        });
        return code;
      });
}

// The slot, the log text and the number are three separate arguments that nothing ties together,
// so a copied method needs all three changed.
napi_value UpdateWhiteFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return UpdateFirstByteWithIndex<BidiSlot::zubbidi_update_white_firing_adjustment_with_index>(
      env, info, "update_white_firing_adjustment_with_index printer_name=", 119);
}

// The special heads can be updated and reset by index only; the class registers no special method
// for the printer as a whole.
napi_value UpdateSpecialFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return UpdateFirstByteWithIndex<BidiSlot::zubbidi_update_special_firing_adjustment_with_index>(
      env, info, "update_special_firing_adjustment_with_index printer_name=", 149);
}

// The resets of the whole printer: (handle, mode, error).
template <BidiSlot S>
napi_value Reset(napi_env env, napi_callback_info info, const char* firstPiece, const char* errorPiece, uint32_t line) {
  // `errorPiece` is a parameter because the callers' texts differ: with a code of 0 the colour
  // reset ends its line in " error=0" and the white one in " error=$0".
  return StartMethod<int32_t, std::string>(
      env, info, kFiringAdjustment, [firstPiece, errorPiece, line](bool logEnabled, std::string name) {
        // A reset carries no value, so the mode is the only argument given here; the session
        // supplies the handle and the error that surround it.
        int32_t code = RunFiringOperation(name, [&](PrinterSession& s) { s.Call<S>(kMode); });
        LogOperation(logEnabled, kSource, line,
                     [&] { return OperationLogMessage(firstPiece).Text(name).Add(errorPiece, code).Str(); });
        return code;
      });
}

// The resets by index: (handle, index, mode, error).
template <BidiSlot S>
napi_value ResetWithIndex(napi_env env, napi_callback_info info, const char* firstPiece, const char* errorPiece,
                          uint32_t line) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kFiringAdjustment, [firstPiece, errorPiece, line](bool logEnabled, std::string name, int32_t index) {
        // The index comes before the mode, as in the updates by index. Both are int32_t, so the
        // compiler would not notice an exchange: resetting head 3 must send 3, 1 and not 1, 3.
        int32_t code = RunFiringOperation(name, [&](PrinterSession& s) { s.Call<S>(index, kMode); });
        LogOperation(logEnabled, kSource, line, [&] {
          return OperationLogMessage(firstPiece).Text(name).Add(" print_head_index=", index).Add(errorPiece, code).Str();
        });
        return code;
      });
}

// Instantiates the template for one slot; the method has no logic of its own, so a change to Reset
// reaches the white reset too.
napi_value ResetColorFiringAdjustment(napi_env env, napi_callback_info info) {
  return Reset<BidiSlot::zubbidi_reset_color_firing_adjustment>(
      env, info, "reset_color_firing_adjustment printer_name=", " error=", 163);
}

napi_value ResetWhiteFiringAdjustment(napi_env env, napi_callback_info info) {
  return Reset<BidiSlot::zubbidi_reset_white_firing_adjustment>(
      env, info, "reset_white_firing_adjustment printer_name=", " error=$", 198);
}

napi_value ResetColorFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return ResetWithIndex<BidiSlot::zubbidi_reset_color_firing_adjustment_with_index>(
      env, info, "reset_color_firing_adjustment_with_index printer_name=", " error=", 184);
}

napi_value ResetWhiteFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return ResetWithIndex<BidiSlot::zubbidi_reset_white_firing_adjustment_with_index>(
      env, info, "reset_white_firing_adjustment_with_index printer_name=", " error=$", 219);
}

// Shares ResetWithIndex with the colour and white resets, so all three send the same argument
// order.
napi_value ResetSpecialFiringAdjustmentWithIndex(napi_env env, napi_callback_info info) {
  return ResetWithIndex<BidiSlot::zubbidi_reset_special_firing_adjustment_with_index>(
      env, info, "reset_special_firing_adjustment_with_index printer_name=", " error=$", 240);
}

// The initialiser of this constant runs while static objects are set up, which is how the class
// gets registered without a call from elsewhere. C++ fixes no order for this between source files,
// so the lambda must not rely on another class being registered already. The value itself is never
// read, hence the attribute.
[[maybe_unused]] const bool kRegistered = [] {
  // The strings are the names JavaScript code uses, so renaming a C++ function leaves callers
  // unaffected while changing a string breaks them.
  RegisterClass(ClassDefinition{
      "FiringAdjustment",
      Construct,
      {
          PrototypeMethod("resetColorFiringAdjustment", ResetColorFiringAdjustment),
          PrototypeMethod("resetColorFiringAdjustmentWithIndex", ResetColorFiringAdjustmentWithIndex),
          PrototypeMethod("resetSpecialFiringAdjustmentWithIndex", ResetSpecialFiringAdjustmentWithIndex),
          PrototypeMethod("resetWhiteFiringAdjustment", ResetWhiteFiringAdjustment),
          PrototypeMethod("resetWhiteFiringAdjustmentWithIndex", ResetWhiteFiringAdjustmentWithIndex),
          PrototypeMethod("updateColorFiringAdjustment", UpdateColorFiringAdjustment),
          PrototypeMethod("updateColorFiringAdjustmentWithIndex", UpdateColorFiringAdjustmentWithIndex),
          PrototypeMethod("updateSpecialFiringAdjustmentWithIndex", UpdateSpecialFiringAdjustmentWithIndex),
          PrototypeMethod("updateWhiteFiringAdjustment", UpdateWhiteFiringAdjustment),
          PrototypeMethod("updateWhiteFiringAdjustmentWithIndex", UpdateWhiteFiringAdjustmentWithIndex),
      }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
