// The class Alignment: writes and resets the white-to-colour and white-to-special alignment and
// the heads alignment of the colour, white and special heads, and reads the stored white-to-colour
// alignment back from EEPROM block 0x8013. Each method opens the printer, makes its library calls,
// closes the printer and resolves with the library's code (and, for the read, the two values).
#include <cstdint>
#include <string>
#include <tuple>

#include "ClassRegistry.h"
#include "EepromBlockReader.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kAlignment{"Alignment", {0x41d7c2b96e08f35aULL, 0x9b3e05a7c4d2186fULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\alignment";
// The block where the printer keeps the white-to-colour alignment.
constexpr int32_t kWhiteColorAlignmentBlock = 0x8013;
// The mode argument every heads alignment call passes.
constexpr int32_t kHeadsMode = 1;

// Keeps the bit pattern of a signed value for the library's unsigned byte parameter: 5 stays 5, -1
// becomes 255 and -128 becomes 128.
uint8_t Byte(int8_t value) { return static_cast<uint8_t>(value); }

// Runs the call to its end before returning, so callers may capture their locals by reference. The
// callable's own result is dropped; the code comes from RunPrinterOperation. A rejection leaves as
// an exception, and then the caller's log line and return are skipped.
template <typename Call>
int32_t RunAlignmentOperation(const std::string& printerName, Call&& call) {
  return RunPrinterOperation(ProcessOperationServices(), printerName, [&](PrinterSession& session) { call(session); });
}

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kAlignment); }

// The two updates take tate before yoko but pass yoko first to the library.
template <BidiSlot S>
napi_value UpdatePair(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line, bool logsResolution) {
  // The first template argument is the result type, the rest are the JavaScript arguments in their
  // order, which the lambda's parameters after logEnabled must match. The captures are copies, and
  // firstPiece must point to text that outlives the operation, as the callers' string literals do.
  return StartMethod<int32_t, std::string, int32_t, int8_t, int8_t>(
      env, info, kAlignment,
      [firstPiece, line, logsResolution](bool logEnabled, std::string name, int32_t resolution, int8_t tate,
                                         int8_t yoko) {
        // With tate 2 and yoko -3 the library receives 253 and then 2. Both are bytes, so the
        // compiler would not notice if they were exchanged.
        int32_t code =
            RunAlignmentOperation(name, [&](PrinterSession& s) { s.Call<S>(resolution, Byte(yoko), Byte(tate)); });
        LogOperation(logEnabled, kSource, line, [&] {
          OperationLogMessage message(firstPiece);
          message.Text(name);
          // Built in steps because this piece is optional; the library gets the resolution either
          // way.
          if (logsResolution) message.Add(" resolution=", resolution);
          return message.Add(" tate=", tate).Add(" yoko=", yoko).Add(" error=", code).Str();
        });
        return code;
      });
}

// The slot, the log text and the line number are not tied together by any type: a wrong pairing
// still compiles and would call one function while logging another. The same holds for the other
// wrappers below. The line number goes to the log alone.
napi_value UpdateWhiteColorAlignment(napi_env env, napi_callback_info info) {
  return UpdatePair<BidiSlot::zubbidi_update_white_color_alignment>(
      env, info, "update_white_color_alignment printer_name=", 32, true);
}

// Passes false, so its log line goes from the printer name straight to tate.
napi_value UpdateWhiteSpecialAlignment(napi_env env, napi_callback_info info) {
  return UpdatePair<BidiSlot::zubbidi_update_white_special_alignment>(
      env, info, "update_white_special_alignment printer_name=", 76, false);
}

// The resets of one resolution: (handle, resolution, error).
template <BidiSlot S>
napi_value ResetResolution(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kAlignment, [firstPiece, line](bool logEnabled, std::string name, int32_t resolution) {
        // Only the resolution is given here; the session supplies the handle and the error of the
        // signature above.
        int32_t code = RunAlignmentOperation(name, [&](PrinterSession& s) { s.Call<S>(resolution); });
        LogOperation(logEnabled, kSource, line, [&] {
          return OperationLogMessage(firstPiece).Text(name).Add(" resolution=", resolution).Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value ResetWhiteColorAlignment(napi_env env, napi_callback_info info) {
  return ResetResolution<BidiSlot::zubbidi_reset_white_color_alignment>(
      env, info, "reset_white_color_alignment printer_name=", 51);
}

napi_value ResetWhiteSpecialAlignment(napi_env env, napi_callback_info info) {
  return ResetResolution<BidiSlot::zubbidi_reset_white_special_alignment>(
      env, info, "reset_white_special_alignment printer_name=", 95);
}

// The heads updates: (handle, mode 1, value, error).
template <BidiSlot S>
napi_value UpdateHeads(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  // The value stays signed from the argument to the log message and is turned into a byte only for
  // the library: -5 is sent as 251 but handed to the message as -5.
  return StartMethod<int32_t, std::string, int8_t>(
      env, info, kAlignment, [firstPiece, line](bool logEnabled, std::string name, int8_t value) {
        int32_t code = RunAlignmentOperation(name, [&](PrinterSession& s) { s.Call<S>(kHeadsMode, Byte(value)); });
        LogOperation(logEnabled, kSource, line, [&] {
          return OperationLogMessage(firstPiece).Text(name).Add(" value=", value).Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateColorHeadsAlignment(napi_env env, napi_callback_info info) {
  return UpdateHeads<BidiSlot::zubbidi_update_color_heads_alignment>(
      env, info, "update_color_heads_alignment printer_name=", 116);
}

napi_value UpdateWhiteHeadsAlignment(napi_env env, napi_callback_info info) {
  return UpdateHeads<BidiSlot::zubbidi_update_white_heads_alignment>(
      env, info, "update_white_heads_alignment printer_name=", 135);
}

napi_value UpdateSpecialHeadsAlignment(napi_env env, napi_callback_info info) {
  return UpdateHeads<BidiSlot::zubbidi_update_special_heads_alignment>(
      env, info, "update_special_heads_alignment printer_name=", 154);
}

// The heads resets: (handle, mode 1, error); their log line has "error=$".
template <BidiSlot S>
napi_value ResetHeads(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  // The printer name is the sole argument, since the mode is fixed and a reset carries no value.
  return StartMethod<int32_t, std::string>(env, info, kAlignment, [firstPiece, line](bool logEnabled, std::string name) {
    int32_t code = RunAlignmentOperation(name, [&](PrinterSession& s) { s.Call<S>(kHeadsMode); });
    LogOperation(logEnabled, kSource, line,
                 [&] { return OperationLogMessage(firstPiece).Text(name).Add(" error=$", code).Str(); });
    return code;
  });
}

napi_value ResetColorHeadsAlignment(napi_env env, napi_callback_info info) {
  return ResetHeads<BidiSlot::zubbidi_reset_color_heads_alignment>(
      env, info, "reset_color_heads_alignment printer_name=", 168);
}

napi_value ResetWhiteHeadsAlignment(napi_env env, napi_callback_info info) {
  return ResetHeads<BidiSlot::zubbidi_reset_white_heads_alignment>(
      env, info, "reset_white_heads_alignment printer_name=", 182);
}

napi_value ResetSpecialHeadsAlignment(napi_env env, napi_callback_info info) {
  return ResetHeads<BidiSlot::zubbidi_reset_special_heads_alignment>(
      env, info, "reset_special_heads_alignment printer_name=", 196);
}

// Reads tate and yoko as big-endian signed 16-bit values at the caller's offsets of block 0x8013.
// An offset whose two bytes are not both inside the block rejects the promise; the record is
// freed and the printer closed first.
napi_value FetchWhiteColorAlignment(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, int16_t, int16_t>;
  // The offsets are unsigned, so the reader has only the upper end of the block to check.
  return StartMethod<Result, std::string, uint16_t, uint16_t>(
      env, info, kAlignment, [](bool logEnabled, std::string name, uint16_t tateOffset, uint16_t yokoOffset) {
        // These zeros are what the caller gets when the printer does not open or the block does
        // not load: the block callback is then not run, and the promise resolves with the code, 0
        // and 0. The code must therefore be looked at before the two values.
        int16_t tate = 0;
        int16_t yoko = 0;
        int32_t code = RunAlignmentOperation(name, [&](PrinterSession& s) {
          // The record is lent for the length of this callback and freed afterwards, so the values
          // are copied into the outer variables and no pointer into the block may be kept.
          WithEepromBlock(s, kWhiteColorAlignmentBlock, [&](const zubbidi_eeprom_block_data_tag& block) {
            // Logged before the offsets are used, so this line is written even when one of them is
            // then rejected. It carries the address of the data, not its contents.
            LogOperation(logEnabled, kSource, 215, [&] {
              return OperationLogMessage("fetch_white_color_alignment data=").Text(EepromDataAddress(block)).Str();
            });
            // Bytes FF FE at the offset give -2. In a block of 3 bytes, offset 1 is the last that
            // works, since offset 2 would need a byte at index 3. A rejected tate offset skips the
            // yoko read, and a rejected yoko offset discards the tate already read, because no
            // result is built.
            tate = ReadEepromInt16BigEndian(block, tateOffset);
            yoko = ReadEepromInt16BigEndian(block, yokoOffset);
          });
        });
        // Reached after a failed open or load too, where it shows the error code beside two zeros,
        // but not after a rejected offset.
        LogOperation(logEnabled, kSource, 223, [&] {
          return OperationLogMessage("fetch_white_color_alignment printer_name=")
              .Text(name).Add(" error=", code).Add(" tate=", tate).Add(" yoko=", yoko).Str();
        });
        return Result{code, tate, yoko};
      });
}

// The lambda runs during static initialisation, which enters the class before
// DefineRegisteredClasses walks the registry. The variable exists only to have an initialiser and
// is never read. A new method must be added to this list to be visible in JavaScript, and the
// listed order is the order in which the methods are defined on the prototype.
[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"Alignment",
                                Construct,
                                {
                                    PrototypeMethod("fetchWhiteColorAlignment", FetchWhiteColorAlignment),
                                    PrototypeMethod("resetColorHeadsAlignment", ResetColorHeadsAlignment),
                                    PrototypeMethod("resetSpecialHeadsAlignment", ResetSpecialHeadsAlignment),
                                    PrototypeMethod("resetWhiteColorAlignment", ResetWhiteColorAlignment),
                                    PrototypeMethod("resetWhiteHeadsAlignment", ResetWhiteHeadsAlignment),
                                    PrototypeMethod("resetWhiteSpecialAlignment", ResetWhiteSpecialAlignment),
                                    PrototypeMethod("updateColorHeadsAlignment", UpdateColorHeadsAlignment),
                                    PrototypeMethod("updateSpecialHeadsAlignment", UpdateSpecialHeadsAlignment),
                                    PrototypeMethod("updateWhiteColorAlignment", UpdateWhiteColorAlignment),
                                    PrototypeMethod("updateWhiteHeadsAlignment", UpdateWhiteHeadsAlignment),
                                    PrototypeMethod("updateWhiteSpecialAlignment", UpdateWhiteSpecialAlignment),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
