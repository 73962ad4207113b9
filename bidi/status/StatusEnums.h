// The printer settings that status records carry as small codes, kept as the raw code. A code
// outside the known ones is kept too and written as JSON null, so the document keeps its key.
// ModelFamily and DeviceInfo describe which model family a printer's driver belongs to.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ZubBidi {

enum class PrintDirection : uint8_t { Bidirectional = 0, Unidirectional = 2, Auto = 6 };

enum class ScreenTimeout : uint8_t {
  None = 0,
  After5Minutes = 1,
  After10Minutes = 2,
  After15Minutes = 3,
  After30Minutes = 4,
};

enum class MenuTimeout : uint8_t { AfterAMinute = 0, After3Minutes = 1, After5Minutes = 2 };

enum class TemperatureUnit : uint8_t { Fahrenheit = 0, Celsius = 1 };

enum class AutoCleaningStartTiming : uint8_t { ConductBeforePrinting = 0, ConductAfterPrinting = 1 };

// Never null in JSON: every value outside the two families is "unknown".
enum class ModelFamily : int32_t { Unknown = 0, Vok2 = 1, VokPro = 2 };

// The family of a printer driver's model-family text: "Vok2xx" and "Duvidu"; any other text is
// Unknown.
ModelFamily ModelFamilyFromDriverFamily(std::string_view familyText);

// The device description: JSON object {"device", "driver"}. Nothing sets device yet.
struct DeviceInfo {
  ModelFamily driver = ModelFamily::Unknown;
  ModelFamily device = ModelFamily::Unknown;

  friend bool operator==(const DeviceInfo&, const DeviceInfo&) = default;
};

// Each writes its string for a known code and leaves the value untouched (null when fresh) for
// any other code.
void to_json(nlohmann::json& j, PrintDirection v);
void to_json(nlohmann::json& j, ScreenTimeout v);
void to_json(nlohmann::json& j, MenuTimeout v);
void to_json(nlohmann::json& j, TemperatureUnit v);
void to_json(nlohmann::json& j, AutoCleaningStartTiming v);
void to_json(nlohmann::json& j, ModelFamily v);
void to_json(nlohmann::json& j, const DeviceInfo& info);

}  // namespace ZubBidi
