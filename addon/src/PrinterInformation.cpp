// The class PrinterInformation: reads a printer's identifiers (its 18-digit code, serial number
// and MAC address) and records the serial number as the key of the printer's lock cells.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "ClassRegistry.h"
#include "JsonText.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"
#include "PrinterSerialLearning.h"
#include "Runtime.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kPrinterInformation{"PrinterInformation", {0xc4a91e0b7d2f5386ULL, 0x1f6d83b9e05ac274ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\printer_information";

// [code, digits 18 code, serial number, MAC address]
using CodeAndIdentifiers = std::tuple<int32_t, std::string, std::string, std::string>;

CodeAndIdentifiers FetchIdentifiers(bool logEnabled, const std::string& name) {
  const OperationServices& services = ProcessOperationServices();
  PrinterIdentifiers identifiers;
  int32_t code = RunPrinterOperation(services, name, [&](PrinterSession& session) {
    char* text = session.Call<BidiSlot::zubbidi_fetch_identifiers>();
    if (session.Code() != 0) {
      session.CallPlain<BidiSlot::zubbidi_free_string>(text);
      return;
    }
    std::string document = TakeLibraryText(session, text);
    JsonParseResult parsed = parse_json_text(document);
    if (!parsed.value) return;
    // Sent while the printer is still open, with the members in key order.
    LogOperation(logEnabled, kSource, 56,
                 [&] { return OperationLogMessage("fetch_identifiers json=").Text(WriteJsonText(*parsed.value)).Str(); });
    identifiers = ReadPrinterIdentifiers(*parsed.value);
  });
  LogOperation(logEnabled, kSource, 70, [&] {
    return OperationLogMessage("fetch_identifiers printer_name=")
        .Text(name)
        .Add(" error=", code)
        .Add(" digits_18_code=", identifiers.digits18Code)
        .Add(" serial_number=", identifiers.serialNumber)
        .Add(" mac_address=", identifiers.macAddress)
        .Str();
  });
  // Whatever the outcome: a printer that no longer answers loses the key it had.
  services.serials->Store(name, identifiers.serialNumber);
  return CodeAndIdentifiers{code, std::move(identifiers.digits18Code), std::move(identifiers.serialNumber),
                            std::move(identifiers.macAddress)};
}

napi_value Construct(napi_env env, napi_callback_info info) {
  return ConstructFlagObject(env, info, kPrinterInformation);
}

napi_value FetchIdentifiersMethod(napi_env env, napi_callback_info info) {
  return StartMethod<CodeAndIdentifiers, std::string>(env, info, kPrinterInformation, FetchIdentifiers);
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"PrinterInformation",
                                Construct,
                                {
                                    PrototypeMethod("fetchIdentifiers", FetchIdentifiersMethod),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
