// The class SerialNumber: writes the serial number of a print head into a printer, by head type
// alone or by head type and print head index. Each method opens the printer, makes one library
// call, closes the printer and resolves with the library's code.
#include <cstdint>
#include <string>

#include "ClassRegistry.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kSerialNumber{"SerialNumber", {0x6a2d8f41c05e97b3ULL, 0xb15c3e06a7d428f9ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\serial_number";

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kSerialNumber); }

// The library's head type for a V-rating type: 1 stays 1, every other type (2, the special head,
// included) is the colour head 0. Callers rely on this mapping.
int32_t HeadType(uint8_t vRatingType) { return vRatingType == 1 ? 1 : 0; }

// The number is copied for the library only once the printer is open, so a number holding a NUL
// fails the operation only then; a failed open resolves with its code.
napi_value UpdateSerialNumber(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, uint8_t, std::string>(
      env, info, kSerialNumber, [](bool logEnabled, std::string name, uint8_t vRatingType, std::string number) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          std::string copy = LibraryCopy(number);
          s.Call<BidiSlot::zubbidi_update_print_head_serial_number>(HeadType(vRatingType), copy.c_str());
        });
        LogOperation(logEnabled, kSource, 47, [&] {
          return OperationLogMessage("update_serial_number printer_name=")
              .Text(name).Add(" v_rating_type=", vRatingType).Add(" number=", number).Add(" error=", code).Str();
        });
        return code;
      });
}

// The index reaches the library unchanged; the log line does not show it.
napi_value UpdateSerialNumberWithIndex(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, uint8_t, int32_t, std::string>(
      env, info, kSerialNumber,
      [](bool logEnabled, std::string name, uint8_t vRatingType, int32_t index, std::string number) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          std::string copy = LibraryCopy(number);
          s.Call<BidiSlot::zubbidi_update_print_head_serial_number_with_index>(HeadType(vRatingType), index,
                                                                               copy.c_str());
        });
        LogOperation(logEnabled, kSource, 82, [&] {
          return OperationLogMessage("update_serial_number_with_index printer_name=")
              .Text(name).Add(" v_rating_type=", vRatingType).Add(" number=", number).Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"SerialNumber",
                                Construct,
                                {
                                    PrototypeMethod("updateSerialNumber", UpdateSerialNumber),
                                    PrototypeMethod("updateSerialNumberWithIndex", UpdateSerialNumberWithIndex),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
