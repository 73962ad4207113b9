// The class Log: reads a printer's log and its parts logs. An object holds its logEnabled flag
// and, optionally, logDataCallback, a function that receives the raw log bytes while a fetch is
// under way instead of having them collected and parsed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClassRegistry.h"
#include "LogBridge.h"
#include "LogFetch.h"
#include "LogResultConversion.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "SplitLogRecords.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kLog{"Log", {0x5a0c93e1d74b2f68ULL, 0x91e4b7c02d3a6f15ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\log";
constexpr char kLogDataName[] = "log_data_callback";

// The native object: the flag every class has, and the data callback's shared handle.
struct LogObject : FlagObject {
  std::shared_ptr<LogCallbackHandle> logDataCallback;
};

// What an operation copies of its object at call time.
struct LogCapture {
  bool logEnabled = false;
  std::shared_ptr<LogCallbackHandle> logDataCallback;
};

// One chunk on its way to logDataCallback.
struct LogDataItem {
  std::string printerName;
  std::vector<uint8_t> bytes;
};

void FinalizeLogObject(napi_env env, void* data, void*) {
  std::unique_ptr<LogObject> object(static_cast<LogObject*>(static_cast<FlagObject*>(data)));
  if (object->wrapper != nullptr) napi_delete_reference(env, object->wrapper);
}

void FreeExternalBytes(napi_env, void*, void* hint) { delete static_cast<std::vector<uint8_t>*>(hint); }

// The Buffer over the item's bytes: external when the host allows it (the bytes move into its
// finalizer's care), copied otherwise.
napi_status MakeBuffer(napi_env env, LogDataItem& item, napi_value* out) {
  auto bytes = std::make_unique<std::vector<uint8_t>>(std::move(item.bytes));
  napi_status status =
      napi_create_external_buffer(env, bytes->size(), bytes->data(), FreeExternalBytes, bytes.get(), out);
  if (status == napi_ok) {
    bytes.release();
    return status;
  }
  if (status != napi_no_external_buffers_allowed) return status;
  return napi_create_buffer_copy(env, bytes->size(), bytes->data(), nullptr, out);
}

// Runs on the JavaScript thread once per chunk: f(null, printerName, Buffer).
void CallLogDataCallback(napi_env env, napi_value function, void*, void* data) {
  std::unique_ptr<LogDataItem> item(static_cast<LogDataItem*>(data));
  if (env == nullptr || function == nullptr || !item) return;
  napi_value receiver = nullptr;
  napi_value args[3] = {};
  napi_status status = napi_get_undefined(env, &receiver);
  if (status == napi_ok) status = napi_get_null(env, &args[0]);
  if (status == napi_ok) status = napi_create_string_utf8(env, item->printerName.data(), item->printerName.size(), &args[1]);
  if (status == napi_ok) status = MakeBuffer(env, *item, &args[2]);
  if (status == napi_ok) status = napi_call_function(env, receiver, function, 3, args, nullptr);
  if (status == napi_ok) return;
  napi_value exception = nullptr;
  if (status == napi_pending_exception) {
    napi_get_and_clear_last_exception(env, &exception);
  } else {
    exception = NativeErrorToValue(env, NativeError(status, "Call JavaScript callback failed in threadsafe function"));
  }
  if (exception != nullptr) napi_fatal_exception(env, exception);
}

// Reads the second constructor argument: undefined and null give no handle; anything else must
// become a thread-safe function, unreferenced so that it never keeps the event loop alive.
std::optional<NativeError> MakeLogDataCallback(napi_env env, napi_value value,
                                               std::shared_ptr<LogCallbackHandle>& handle) {
  napi_valuetype type = napi_undefined;
  napi_status status = napi_typeof(env, value, &type);
  if (status != napi_ok) return NativeError(status, "Expected an optional function, got Unknown");
  if (type == napi_undefined || type == napi_null) return std::nullopt;
  // Node-API versions differ in the status they give a non-function here; the caller learns the
  // same one from all of them.
  if (type != napi_function) {
    return NativeError(napi_function_expected, "Failed to create threadsafe function for the log data callback");
  }

  napi_value name = nullptr;
  status = napi_create_string_utf8(env, kLogDataName, sizeof kLogDataName - 1, &name);
  if (status != napi_ok) return NativeError(status, "Failed to create the name of the log data callback");
  auto made = std::make_shared<LogCallbackHandle>();
  auto weak = std::make_unique<std::weak_ptr<LogCallbackHandle>>(made);
  napi_threadsafe_function function = nullptr;
  status = napi_create_threadsafe_function(env, value, nullptr, name, 0, 1, weak.get(), finalize_log_callback,
                                           nullptr, CallLogDataCallback, &function);
  if (status != napi_ok) return NativeError(status, "Failed to create threadsafe function for the log data callback");
  weak.release();  // the finalizer frees it
  made->SetFunction(function);
  status = napi_unref_threadsafe_function(env, function);
  if (status != napi_ok) return NativeError(status, "Failed to unref threadsafe function of the log data callback");
  handle = std::move(made);
  return std::nullopt;
}

napi_value Construct(napi_env env, napi_callback_info info) {
  napi_value self = nullptr;
  napi_value arguments[2] = {};
  size_t count = 2;
  napi_status status = napi_get_cb_info(env, info, &count, arguments, &self, nullptr);
  if (status != napi_ok) return ThrowAndReturnNothing(env, NativeError(status, "Failed to initialize napi function call."));
  if (arguments[1] == nullptr) napi_get_undefined(env, &arguments[1]);
  auto object = std::make_unique<LogObject>();
  if (auto error = ConvertArgument(env, arguments[0], object->logEnabled)) {
    return ThrowAndReturnNothing(env, std::move(*error));
  }
  if (auto error = MakeLogDataCallback(env, arguments[1], object->logDataCallback)) {
    return ThrowAndReturnNothing(env, std::move(*error));
  }
  status = napi_type_tag_object(env, self, &kLog.tag);
  if (status == napi_ok) {
    status = napi_wrap(env, self, static_cast<FlagObject*>(object.get()), FinalizeLogObject, nullptr, &object->wrapper);
  }
  if (status != napi_ok) return ThrowAndReturnNothing(env, NativeError(status, "Failed to initialize class `constructor`"));
  object.release();  // the finalizer frees it
  return self;
}

LogCapture Capture(const FlagObject& object) {
  const auto& log = static_cast<const LogObject&>(object);
  return LogCapture{log.logEnabled, log.logDataCallback};
}

// The fetch context of one call: the process's services and file table, the call's forwarder
// (when the object has logDataCallback) and its log lines.
LogFetchContext MakeContext(const LogCapture& capture, const std::string& printerName) {
  LogChunkForwarder forward;
  if (capture.logDataCallback) {
    forward = [handle = capture.logDataCallback, &printerName](std::span<const uint8_t> chunk) {
      auto item = std::make_unique<LogDataItem>(LogDataItem{printerName, {chunk.begin(), chunk.end()}});
      if (handle->Queue(item.get(), napi_tsfn_blocking)) item.release();
    };
  }
  bool enabled = capture.logEnabled;
  LogLineSender log = [enabled](uint32_t line, const std::function<std::string()>& format) {
    LogOperation(enabled, kSource, line, format);
  };
  return LogFetchContext{ProcessOperationServices(), LogFileTable::Process(), std::move(forward), std::move(log)};
}

using SplitTexts = std::vector<SplitLogText>;
using FetchLogSplitResult = std::tuple<int32_t, SplitTexts>;
using FetchPartsLogSplitResult = std::tuple<int32_t, SplitTexts, std::optional<PartsLog>>;

SplitTexts Split(const std::string& clientId, uint32_t sizeLimit, const std::optional<std::vector<LogEntry>>& entries) {
  if (!entries) return {};
  return split_log_records(clientId, sizeLimit, *entries);
}

napi_value FetchLog(napi_env env, napi_callback_info info) {
  return StartMethodOn<FetchLogResult, std::string, std::optional<std::string>>(
      env, info, kLog, Capture, [](const LogCapture& capture, std::string name, std::optional<std::string> path) {
        return fetch_log(MakeContext(capture, name), name, path);
      });
}

napi_value FetchLogWithSplitLogs(napi_env env, napi_callback_info info) {
  return StartMethodOn<FetchLogSplitResult, std::string, std::string, uint32_t>(
      env, info, kLog, Capture, [](const LogCapture& capture, std::string name, std::string clientId, uint32_t limit) {
        auto [code, entries] = fetch_log(MakeContext(capture, name), name, std::nullopt);
        return FetchLogSplitResult{code, Split(clientId, limit, entries)};
      });
}

template <PartsLogSource Source>
napi_value FetchPartsLog(napi_env env, napi_callback_info info) {
  return StartMethodOn<FetchPartsLogResult, std::string, uint32_t, uint32_t>(
      env, info, kLog, Capture, [](const LogCapture& capture, std::string name, uint32_t time, uint32_t size) {
        return fetch_parts_log(MakeContext(capture, name), Source, name, time, size);
      });
}

template <PartsLogSource Source>
napi_value FetchPartsLogWithSplitLogs(napi_env env, napi_callback_info info) {
  return StartMethodOn<FetchPartsLogSplitResult, std::string, uint32_t, uint32_t, std::string, uint32_t>(
      env, info, kLog, Capture,
      [](const LogCapture& capture, std::string name, uint32_t time, uint32_t size, std::string clientId,
         uint32_t limit) {
        auto [code, entries, partsLog] = fetch_parts_log(MakeContext(capture, name), Source, name, time, size);
        // Without entries there is nothing the parts log could describe.
        if (!entries) return FetchPartsLogSplitResult{code, {}, std::nullopt};
        return FetchPartsLogSplitResult{code, Split(clientId, limit, entries), std::move(partsLog)};
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{
      "Log",
      Construct,
      {
          PrototypeMethod("fetchLog", FetchLog),
          PrototypeMethod("fetchLogWithSplitLogs", FetchLogWithSplitLogs),
          PrototypeMethod("fetchPartsLog", FetchPartsLog<PartsLogSource::kPrinter>),
          PrototypeMethod("fetchPartsLogCommon", FetchPartsLog<PartsLogSource::kCommon>),
          PrototypeMethod("fetchPartsLogCommonWithSplitLogs", FetchPartsLogWithSplitLogs<PartsLogSource::kCommon>),
          PrototypeMethod("fetchPartsLogViaNetworkControlPort", FetchPartsLog<PartsLogSource::kNetworkControlPort>),
          PrototypeMethod("fetchPartsLogViaNetworkControlPortWithSplitLogs",
                          FetchPartsLogWithSplitLogs<PartsLogSource::kNetworkControlPort>),
          PrototypeMethod("fetchPartsLogWithSplitLogs", FetchPartsLogWithSplitLogs<PartsLogSource::kPrinter>),
      }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
