// The class LocalTime: reads and sets a printer's clock. Each method opens the printer, makes one
// library call, closes the printer and resolves with the code (and, for the read, the printer's
// time and its offset from UTC).
#include <cstdint>
#include <string>
#include <tuple>

#include "ClassRegistry.h"
#include "JsonText.h"
#include "LocalTimeDocument.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kLocalTime{"LocalTime", {0x2f94c1e07ab35d68ULL, 0xd6071b8e4c92a5f3ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\local_time";

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kLocalTime); }

// [code, utc_time, utc_offset]: the numbers of the library's document, both 0 after a failure or
// when the document does not hold them.
napi_value FetchLocalTime(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, int32_t, int32_t>;
  return StartMethod<Result, std::string>(env, info, kLocalTime, [](bool logEnabled, std::string name) {
    LocalTimeValues values;
    int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
      char* text = s.Call<BidiSlot::zubbidi_fetch_local_time>();
      if (s.Code() != 0) {
        s.CallPlain<BidiSlot::zubbidi_free_string>(text);
        return;
      }
      JsonParseResult parsed = parse_json_text(TakeLibraryText(s, text));
      if (!parsed.value) return;  // a document that does not parse leaves both numbers 0
      LogOperation(logEnabled, kSource, 29, [&] {
        return OperationLogMessage("fetch_local_time json=").Text(WriteJsonText(*parsed.value)).Str();
      });
      values = ReadLocalTimeDocument(*parsed.value);
    });
    if (code != 0) values = LocalTimeValues{};
    LogOperation(logEnabled, kSource, 40, [&] {
      return OperationLogMessage("fetch_local_time printer_name=")
          .Text(name).Add(" error=", code).Add(" utc_time=", values.utcTime).Add(" utc_offset=", values.utcOffset).Str();
    });
    return Result{code, values.utcTime, values.utcOffset};
  });
}

// The time, seconds since 1970 as an unsigned 32-bit number, reaches the library's 64-bit time
// without sign extension.
napi_value UpdateLocalTime(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, uint32_t>(
      env, info, kLocalTime, [](bool logEnabled, std::string name, uint32_t utcTime) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_local_time>(static_cast<int64_t>(utcTime));
        });
        LogOperation(logEnabled, kSource, 58, [&] {
          return OperationLogMessage("update_local_time printer_name=")
              .Text(name).Add(" utc_time=", utcTime).Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"LocalTime",
                                Construct,
                                {
                                    PrototypeMethod("fetchLocalTime", FetchLocalTime),
                                    PrototypeMethod("updateLocalTime", UpdateLocalTime),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
