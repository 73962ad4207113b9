// The class LiveStatus: reads a printer's live status document, one method per status family and
// channel. Each method opens the printer, fetches the document, closes the printer and resolves
// with [code, document]; a document with a string "serial_number" teaches the lock tables the
// printer's serial number.
#include <cstdint>
#include <string>
#include <utility>

#include "ClassRegistry.h"
#include "JsonWriting.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"
#include "PrinterSerialLearning.h"
#include "Runtime.h"

namespace zubbidi_bindings {

namespace {

// Construct and the methods below pass this same identity. The two 64-bit numbers form its
// Node-API type tag, so they have to stay distinct from those of the other classes.
const ClassIdentity kLiveStatus{"LiveStatus", {0x5b0c27e9d41f86a3ULL, 0x93e4a1d70c58b62fULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\live_status";
// One number serves the whole class because every method logs through the same template; the
// operation name is what tells the lines apart. It is a fixed label, not this file's own line
// count.
constexpr uint32_t kLogLine = 130;

using CodeAndText = std::tuple<int32_t, std::string>;

// How the document appears in the log line: as received, or quoted and escaped.
enum class DocumentInLog { kWhole, kQuoted };

// The slot is a template argument, so each method binds its library function at compile time. A
// slot fits only if it takes no arguments and returns a char* that zubbidi_free_string accepts.
// The document lives outside the operation's lambda because the log line and the serial learning
// need it after the operation has ended.
template <BidiSlot S>
CodeAndText FetchLiveStatusDocument(bool logEnabled, const std::string& name, const char* operationName,
                                    DocumentInLog form) {
  const OperationServices& services = ProcessOperationServices();
  std::string document;
  int32_t code = RunPrinterOperation(services, name, [&](PrinterSession& session) {
    // The code is read right after this call, before anything else uses the session. From here the
    // text has to be given up exactly once: to zubbidi_free_string on failure, or to
    // TakeLibraryText on success.
    char* text = session.Call<S>();
    if (session.Code() != 0) {
      // A failed fetch keeps no text; whatever came back (normally null) still goes to the library.
      session.CallPlain<BidiSlot::zubbidi_free_string>(text);
      // Without this return the pointer just freed would go on to TakeLibraryText. Leaving here
      // also keeps the document empty, which is what the caller gets next to the error code.
      return;
    }
    document = TakeLibraryText(session, text);
  });
  // Logged after success and failure alike. With kWhole, a fetch that fails with code 5 on printer
  // P gives "fetch_live_status printer_name=P error=5 live_status=" with nothing after the last
  // equals sign.
  LogOperation(logEnabled, kSource, kLogLine, [&] {
    OperationLogMessage message(operationName);
    message.Add(" printer_name=", name).Add(" error=", code);
    if (form == DocumentInLog::kQuoted) return std::move(message.Add(" live_status=", QuoteJsonString(document))).Str();
    return std::move(message.Add(" live_status=", document)).Str();
  });
  // Called whatever the code was; after a failed fetch the document is empty and holds no serial
  // number to learn. This and the log line must come before the return, which moves the document
  // away.
  RecordPrinterSerial(*services.serials, name, document);
  return CodeAndText{code, std::move(document)};
}

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kLiveStatus); }

// The lambda captures operationName as a bare pointer and may run after this function has
// returned, so the name must be a string with static lifetime, as the literals below are. The
// captures are by value for the same reason.
template <BidiSlot S>
napi_value FetchMethod(napi_env env, napi_callback_info info, const char* operationName,
                       DocumentInLog form = DocumentInLog::kWhole) {
  return StartMethod<CodeAndText, std::string>(
      env, info, kLiveStatus, [operationName, form](bool logEnabled, std::string name) {
        return FetchLiveStatusDocument<S>(logEnabled, name, operationName, form);
      });
}

// Node-API callbacks take only env and info, so each method needs a function of its own to fix the
// slot and name. __VA_OPT__ adds the comma only when a fourth argument is given: FetchLiveStatus
// expands to FetchMethod<BidiSlot::zubbidi_fetch_live_status>(env, info, "fetch_live_status") and
// gets the default kWhole.
#define ZUBBIDI_LIVE_STATUS_METHOD(Method, slot, operationName, ...)                           \
  napi_value Method(napi_env env, napi_callback_info info) {                                   \
    return FetchMethod<BidiSlot::slot>(env, info, operationName __VA_OPT__(, ) __VA_ARGS__); \
  }

// The methods ending in ViaNetworkControlPort use the zubbidictrl_ slots, the others the zubbidi_
// slots. Method, slot and log name are matched by hand: a slot of the wrong family has the same
// signature and would still compile.
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatus, zubbidi_fetch_live_status, "fetch_live_status")
// This one line writes the document quoted, so that a failure shows as two double quotes.
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok500, zubbidi_fetch_live_status_vok500, "fetch_live_status_vok500",
                           DocumentInLog::kQuoted)
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok500ViaNetworkControlPort, zubbidictrl_fetch_live_status_vok500,
                           "fetch_live_status_vok500_via_network_control_port")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8, zubbidi_fetch_live_status_vok8, "fetch_live_status_vok8")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8Sp, zubbidi_fetch_live_status_vok8sp, "fetch_live_status_vok8sp")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8SpEnhance, zubbidi_fetch_live_status_vok8sp_enhance,
                           "fetch_live_status_vok8sp_enhance")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8SpEnhanceViaNetworkControlPort,
                           zubbidictrl_fetch_live_status_vok8sp_enhance,
                           "fetch_live_status_vok8sp_enhance_via_network_control_port")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8SpViaNetworkControlPort, zubbidictrl_fetch_live_status_vok8sp,
                           "fetch_live_status_vok8sp_via_network_control_port")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusVok8ViaNetworkControlPort, zubbidictrl_fetch_live_status_vok8,
                           "fetch_live_status_vok8_via_network_control_port")
ZUBBIDI_LIVE_STATUS_METHOD(FetchLiveStatusViaNetworkControlPort, zubbidictrl_fetch_live_status,
                           "fetch_live_status_via_network_control_port")

#undef ZUBBIDI_LIVE_STATUS_METHOD

[[maybe_unused]] const bool kRegistered = [] {
  // Runs during static initialization, before any JavaScript can ask for the class. A new method
  // needs both a macro line above and an entry here; the string is the name JavaScript sees.
  RegisterClass(ClassDefinition{
      "LiveStatus",
      Construct,
      {
          PrototypeMethod("fetchLiveStatus", FetchLiveStatus),
          PrototypeMethod("fetchLiveStatusVok500", FetchLiveStatusVok500),
          PrototypeMethod("fetchLiveStatusVok500ViaNetworkControlPort", FetchLiveStatusVok500ViaNetworkControlPort),
          PrototypeMethod("fetchLiveStatusVok8", FetchLiveStatusVok8),
          PrototypeMethod("fetchLiveStatusVok8Sp", FetchLiveStatusVok8Sp),
          PrototypeMethod("fetchLiveStatusVok8SpEnhance", FetchLiveStatusVok8SpEnhance),
          PrototypeMethod("fetchLiveStatusVok8SpEnhanceViaNetworkControlPort",
                          FetchLiveStatusVok8SpEnhanceViaNetworkControlPort),
          PrototypeMethod("fetchLiveStatusVok8SpViaNetworkControlPort", FetchLiveStatusVok8SpViaNetworkControlPort),
          PrototypeMethod("fetchLiveStatusVok8ViaNetworkControlPort", FetchLiveStatusVok8ViaNetworkControlPort),
          PrototypeMethod("fetchLiveStatusViaNetworkControlPort", FetchLiveStatusViaNetworkControlPort),
      }});
  // The value means nothing; the lambda returns it only so that initializing the constant runs the
  // registration.
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
