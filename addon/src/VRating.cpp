// The class VRating: writes the V rating of the print heads (for the printer, by head index, and
// in the Vok500 form), writes and resets the V rating adjustment, and reads single V rating bytes
// back from EEPROM block 0x8016. Each method opens the printer, makes its library calls, closes
// the printer and resolves with the library's code (and, for the read, the values).
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "ClassRegistry.h"
#include "EepromBlockReader.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kVRating{"VRating", {0xc6a1f4e2093b7d58ULL, 0x1e5d8b3af7026c94ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\v_rating";
// The block where the printer keeps its V rating bytes.
constexpr int32_t kVRatingBlock = 0x8016;

uint8_t Byte(int8_t value) { return static_cast<uint8_t>(value); }

template <typename Call>
int32_t RunVRatingOperation(const std::string& printerName, Call&& call) {
  return RunPrinterOperation(ProcessOperationServices(), printerName, [&](PrinterSession& session) { call(session); });
}

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kVRating); }

// "[3, -2]", "[]".
std::string ListText(const std::vector<int8_t>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(values[i]);
  }
  return text + "]";
}

// One signed byte per offset of block 0x8016, in the caller's order. An offset outside the block
// rejects the promise; the record is freed and the printer closed first.
napi_value FetchVRating(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, std::vector<int8_t>>;
  return StartMethod<Result, std::string, std::vector<uint16_t>>(
      env, info, kVRating, [](bool logEnabled, std::string name, std::vector<uint16_t> offsets) {
        std::vector<int8_t> values;
        int32_t code = RunVRatingOperation(name, [&](PrinterSession& s) {
          WithEepromBlock(s, kVRatingBlock, [&](const zubbidi_eeprom_block_data_tag& block) {
            LogOperation(logEnabled, kSource, 136, [&] {
              return OperationLogMessage("fetch_v_rating data=").Text(EepromDataAddress(block)).Str();
            });
            values.reserve(offsets.size());
            for (uint16_t offset : offsets) values.push_back(ReadEepromInt8(block, offset));
          });
        });
        LogOperation(logEnabled, kSource, 143, [&] {
          return OperationLogMessage("fetch_v_rating printer_name=")
              .Text(name).Add(" error=", code).Add(" v_rates=$", ListText(values)).Str();
        });
        return Result{code, std::move(values)};
      });
}

napi_value ResetVRatingAdjustment(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kVRating, [](bool logEnabled, std::string name, int32_t printHeadType) {
        int32_t code = RunVRatingOperation(
            name, [&](PrinterSession& s) { s.Call<BidiSlot::zubbidi_reset_v_rating_adjustment>(printHeadType); });
        LogOperation(logEnabled, kSource, 121, [&] {
          return OperationLogMessage("reset_v_rating_adjustment printer_name=")
              .Text(name).Add(" print_head_type=", printHeadType).Add(" error=$", code).Str();
        });
        return code;
      });
}

// `v_rate` travels bit for bit in the library's signed parameter and is logged unsigned.
napi_value UpdateVRating(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t, uint32_t>(
      env, info, kVRating, [](bool logEnabled, std::string name, int32_t type, uint32_t rate) {
        int32_t code = RunVRatingOperation(name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_v_rating>(type, static_cast<int32_t>(rate));
        });
        LogOperation(logEnabled, kSource, 27, [&] {
          return OperationLogMessage("update_v_rating printer_name=")
              .Text(name).Add(" v_rating_type=", type).Add(" v_rate=", rate).Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateVRatingAdjustment(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t, int8_t, int8_t>(
      env, info, kVRating, [](bool logEnabled, std::string name, int32_t printHead, int8_t value, int8_t reversal) {
        int32_t code = RunVRatingOperation(name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_v_rating_adjustment>(printHead, Byte(value), Byte(reversal));
        });
        LogOperation(logEnabled, kSource, 103, [&] {
          return OperationLogMessage("update_v_rating_adjustment printer_name=")
              .Text(name).Add(" print_head=", printHead).Add(" value=", value).Add(" reversal_value=", reversal)
              .Add(" error=", code).Str();
        });
        return code;
      });
}

// The two by-index forms share their arguments and log line.
template <BidiSlot S>
napi_value UpdateWithIndex(napi_env env, napi_callback_info info, const char* firstPiece, uint32_t line) {
  return StartMethod<int32_t, std::string, int32_t, int32_t, uint32_t>(
      env, info, kVRating,
      [firstPiece, line](bool logEnabled, std::string name, int32_t type, int32_t index, uint32_t rate) {
        int32_t code =
            RunVRatingOperation(name, [&](PrinterSession& s) { s.Call<S>(type, index, static_cast<int32_t>(rate)); });
        LogOperation(logEnabled, kSource, line, [&] {
          return OperationLogMessage(firstPiece)
              .Text(name).Add(" v_rating_type=", type).Add(" print_head_index=", index).Add(" v_rate=", rate)
              .Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateVRatingWithIndex(napi_env env, napi_callback_info info) {
  return UpdateWithIndex<BidiSlot::zubbidi_update_v_rating_with_index>(
      env, info, "update_v_rating_with_index printer_name=", 53);
}

napi_value UpdateVRatingWithIndexVok500(napi_env env, napi_callback_info info) {
  return UpdateWithIndex<BidiSlot::zubbidi_update_v_rating_with_index_vok500>(
      env, info, "update_v_rating_with_index_vok500 printer_name=", 79);
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"VRating",
                                Construct,
                                {
                                    PrototypeMethod("fetchVRating", FetchVRating),
                                    PrototypeMethod("resetVRatingAdjustment", ResetVRatingAdjustment),
                                    PrototypeMethod("updateVRating", UpdateVRating),
                                    PrototypeMethod("updateVRatingAdjustment", UpdateVRatingAdjustment),
                                    PrototypeMethod("updateVRatingWithIndex", UpdateVRatingWithIndex),
                                    PrototypeMethod("updateVRatingWithIndexVok500", UpdateVRatingWithIndexVok500),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
