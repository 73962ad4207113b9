// The class FirmwareVersion: reads a printer's firmware versions (three model families), reads a
// firmware file into the process's firmware store and compares its part versions with the
// caller's, and sends the newer parts of the stored file to a printer that accepts maintenance
// mode.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ClassRegistry.h"
#include "FirmwareFiles.h"
#include "JsonText.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kFirmwareVersion{"FirmwareVersion", {0x93c6a1d04e7f2b58ULL, 0x1e5b7c2d9a40f863ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\firmware_version";

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kFirmwareVersion); }

// The version list in a log line: each text in double quotes, with a backslash before a quote or
// backslash inside it, separated by ", ".
std::string QuotedList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) out += ", ";
    out += '"';
    for (char c : texts[i]) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  out += ']';
  return out;
}

// Frees a text the library returned when the scope ends, however it ends.
class ReturnedText {
 public:
  ReturnedText(PrinterSession& session, char* text) : session_(session), text_(text) {
    // Checked first, so that a missing free slot is reported before the text is used.
    session_.Table().Function<BidiSlot::zubbidi_free_string>();
  }
  ~ReturnedText() { session_.CallPlain<BidiSlot::zubbidi_free_string>(text_); }
  ReturnedText(const ReturnedText&) = delete;
  ReturnedText& operator=(const ReturnedText&) = delete;
  std::string_view View() const { return text_ != nullptr ? std::string_view(text_) : std::string_view(); }

 private:
  PrinterSession& session_;
  char* text_;
};

// One version-list fetch: the list starts as "0" everywhere; a parsed document fills each
// position whose key holds a string. A document that does not parse (not UTF-8 included) leaves
// the list as it is.
template <BidiSlot S>
std::tuple<int32_t, std::vector<std::string>> read_firmware_versions(bool logEnabled, const std::string& name,
                                                                       const char* operation,
                                                                       const std::vector<const char*>& keys) {
  std::vector<std::string> versions(keys.size(), "0");
  int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
    char* raw = s.Call<S>();
    ReturnedText text(s, raw);
    if (s.Code() != 0) return;
    JsonParseResult parsed = parse_json_text(text.View());
    if (!parsed.value) return;
    const nlohmann::json& document = *parsed.value;
    LogOperation(logEnabled, kSource, 224,
                 [&] { return OperationLogMessage(operation).Add(" json=", WriteJsonText(document)).Str(); });
    if (!document.is_object()) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto member = document.find(keys[i]);
      if (member != document.end() && member->is_string()) versions[i] = member->template get<std::string>();
    }
  });
  LogOperation(logEnabled, kSource, 331, [&] {
    return OperationLogMessage(operation)
        .Add(" printer_name=", name).Add(" error=", code).Add(" firmware_versions=", QuotedList(versions)).Str();
  });
  return {code, std::move(versions)};
}

const std::vector<const char*> kVersionKeys{
    "main_pcb_firmware", "maintenance_pcb_firmware_color", "maintenance_pcb_firmware_white",
    "message_data",      "test_print_data",                "head_firmware_color",
    "head_firmware_white", "lcd_firmware",                 "bottle_firmware"};
const std::vector<const char*> kVok8VersionKeys{
    "main_pcb_firmware",     "actuator_pcb_firmware_1", "actuator_pcb_firmware_2", "actuator_pcb_firmware_3",
    "message_data",          "test_print_data",         "head_firmware_color_a",   "head_firmware_color_b",
    "head_firmware_white_a", "head_firmware_white_b",   "head_firmware_special_a", "head_firmware_special_b",
    "lcd_firmware"};
const std::vector<const char*> kVok500VersionKeys{
    "main_pcb_firmware", "maintenance_pcb_fpga", "message_data",      "test_print_data",
    "head_firmware_color", "head_firmware_white", "lcd_firmware",     "bottle_fpga",
    "carriage_firmware", "platen_firmware",     "ink_supply_fpga"};

using VersionList = std::tuple<int32_t, std::vector<std::string>>;

napi_value FetchFirmwareVersion(napi_env env, napi_callback_info info) {
  return StartMethod<VersionList, std::string>(env, info, kFirmwareVersion, [](bool logEnabled, std::string name) {
    return read_firmware_versions<BidiSlot::zubbidi_fetch_firmware_version>(logEnabled, name, "fetch_firmware_version",
                                                                            kVersionKeys);
  });
}

napi_value FetchFirmwareVersionForVok8(napi_env env, napi_callback_info info) {
  return StartMethod<VersionList, std::string>(env, info, kFirmwareVersion, [](bool logEnabled, std::string name) {
    return read_firmware_versions<BidiSlot::zubbidi_fetch_firmware_version_for_vok8>(
        logEnabled, name, "fetch_firmware_version_for_vok8", kVok8VersionKeys);
  });
}

napi_value FetchFirmwareVersionForVok500(napi_env env, napi_callback_info info) {
  return StartMethod<VersionList, std::string>(env, info, kFirmwareVersion, [](bool logEnabled, std::string name) {
    return read_firmware_versions<BidiSlot::zubbidi_fetch_firmware_version_for_vok500>(
        logEnabled, name, "fetch_firmware_version_for_vok500", kVok500VersionKeys);
  });
}

using QwfResult = std::tuple<int32_t, std::vector<std::string>, std::vector<std::string>>;

napi_value ReadQwfData(napi_env env, napi_callback_info info) {
  return StartMethod<QwfResult, int32_t, std::string, std::vector<std::string>>(
      env, info, kFirmwareVersion, [](bool, int32_t flags, std::string path, std::vector<std::string> texts) {
        // The caller's versions are checked before the store is touched.
        std::vector<uint32_t> current;
        for (const std::string& text : texts) {
          auto version = parse_qwf_version(text);
          if (!version) throw OperationFailure();
          current.push_back(*version);
        }
        auto layout = PartLayoutFor(flags);
        if (current.size() != layout.size()) throw OperationFailure();
        FirmwareFileStore& store = ProcessFirmwareStore();
        std::lock_guard lock(store.mutex);
        QwfComparison result = LoadFirmwareFile(store, layout, current, path);
        return QwfResult{result.code, std::move(result.fileVersions), std::move(result.resultingVersions)};
      });
}

// Both update methods: the maintenance check in one printer operation, then, in a second one, the
// newer parts of the stored file in one library call made under the store's lock. A code of 0
// empties the store, unless a readQwfData has read a new file after the transfer; any other code
// keeps it, so the update can be repeated.
template <BidiSlot Update>
int32_t UpdateFirmwareParts(bool logEnabled, const std::string& name, int32_t flags) {
  const OperationServices& services = ProcessOperationServices();
  int32_t code = RunPrinterOperation(services, name, [](PrinterSession& s) {
    s.Call<BidiSlot::zubbidi_is_maintenance_mode_acceptable>();
  });
  if (code == 0) {
    FirmwareFileStore& store = ProcessFirmwareStore();
    uint64_t sentGeneration = 0;
    code = RunPrinterOperation(services, name, [&](PrinterSession& s) {
      std::lock_guard lock(store.mutex);
      sentGeneration = store.generation;
      auto layout = PartLayoutFor(flags);
      if (store.parts.size() != layout.size()) throw OperationFailure();
      auto entries = BuildUpdateEntries(store, layout);
      if (!entries) throw OperationFailure();
      s.Call<Update>(entries->empty() ? nullptr : entries->data(), entries->size());
    });
    if (code == 0) {
      std::lock_guard lock(store.mutex);
      if (store.generation == sentGeneration) store.Clear();
    }
  }
  LogOperation(logEnabled, kSource, 508, [&] {
    return OperationLogMessage("update_firmware printer_name=").Text(name).Add(" error=", code).Str();
  });
  return code;
}

napi_value UpdateFirmware(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kFirmwareVersion, [](bool logEnabled, std::string name, int32_t flags) {
        return UpdateFirmwareParts<BidiSlot::zubbidi_update_firmware>(logEnabled, name, flags);
      });
}

napi_value UpdateFirmwareVok500(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kFirmwareVersion, [](bool logEnabled, std::string name, int32_t flags) {
        return UpdateFirmwareParts<BidiSlot::zubbidi_update_firmware_vok500>(logEnabled, name, flags);
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"FirmwareVersion",
                                Construct,
                                {
                                    PrototypeMethod("fetchFirmwareVersion", FetchFirmwareVersion),
                                    PrototypeMethod("fetchFirmwareVersionForVok500", FetchFirmwareVersionForVok500),
                                    PrototypeMethod("fetchFirmwareVersionForVok8", FetchFirmwareVersionForVok8),
                                    PrototypeMethod("readQwfData", ReadQwfData),
                                    PrototypeMethod("updateFirmware", UpdateFirmware),
                                    PrototypeMethod("updateFirmwareVok500", UpdateFirmwareVok500),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
