// The class CarriageSpeed: starts a printer's carriage-speed adjustment, or resets it. The method
// opens the printer, makes one library call, closes the printer and resolves with the code.
#include <cstdint>
#include <string>

#include "ClassRegistry.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kCarriageSpeed{"CarriageSpeed", {0x6b0e93d17c42a5f8ULL, 0x19d4c7a03e8b52f6ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\carriage_speed";

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kCarriageSpeed); }

napi_value ExecuteCarriageSpeedAdjustment(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, bool>(
      env, info, kCarriageSpeed, [](bool logEnabled, std::string name, bool reset) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_execute_carriage_speed_adjustment>(reset);
        });
        LogOperation(logEnabled, kSource, 25, [&] {
          return OperationLogMessage("execute_carriage_speed_adjustment printer_name=")
              .Text(name).Add(" reset=", reset).Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"CarriageSpeed",
                                Construct,
                                {
                                    PrototypeMethod("executeCarriageSpeedAdjustment", ExecuteCarriageSpeedAdjustment),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
