// The class HostName: reads and sets a printer's network host name.
#include <cstdint>
#include <string>
#include <tuple>

#include "ClassRegistry.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kHostName{"HostName", {0x4b7e0c93d1a6f257ULL, 0xc83f5a21e06d9b74ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\host_name";

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kHostName); }

// The name the printer returns (UTF-8, or the operation fails); empty after any failure.
napi_value FetchHostName(napi_env env, napi_callback_info info) {
  return StartMethod<std::tuple<int32_t, std::string>, std::string>(
      env, info, kHostName, [](bool logEnabled, std::string name) {
        std::string hostName;
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          char* text = s.Call<BidiSlot::zubbidi_fetch_hostname>();
          std::string taken = TakeLibraryText(s, text);
          if (s.Code() == 0) hostName = std::move(taken);
        });
        if (code != 0) hostName.clear();
        LogOperation(logEnabled, kSource, 31, [&] {
          return OperationLogMessage("fetch_host_name printer_name=")
              .Text(name).Add(" error=", code).Add(" host_name=", hostName).Str();
        });
        return std::tuple<int32_t, std::string>{code, std::move(hostName)};
      });
}

// The library's copy of the name is made only after the open succeeded, so a name holding a NUL
// fails the operation only when the printer could be opened.
napi_value UpdateHostName(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, std::string>(
      env, info, kHostName, [](bool logEnabled, std::string name, std::string hostName) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          std::string copy = LibraryCopy(hostName);
          s.Call<BidiSlot::zubbidi_update_hostname>(copy.c_str());
        });
        LogOperation(logEnabled, kSource, 46, [&] {
          return OperationLogMessage("update_host_name printer_name=")
              .Text(name).Add(" host_name=", hostName).Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"HostName",
                                Construct,
                                {
                                    PrototypeMethod("fetchHostName", FetchHostName),
                                    PrototypeMethod("updateHostName", UpdateHostName),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
