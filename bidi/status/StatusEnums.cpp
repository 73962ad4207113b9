/*
 * Translates setting codes and model families into their JSON strings. Each enum has a Name
 * overload that maps a code to text, and its to_json passes through WriteKnown, which picks the
 * overload by type and assigns only when there is text. DeviceInfo is built from two ModelFamily
 * values, which use the same path. ModelFamilyFromDriverFamily works the other way round, from a
 * driver's text to the enum.
 */
#include "status/StatusEnums.h"

#include <nlohmann/json.hpp>

namespace ZubBidi {

namespace {

// The JSON string of each known code; nullptr for any other code.
const char* Name(PrintDirection v) {
  // The enum can hold any byte, so a code without a case, such as 1 or 3 here, leaves the switch
  // and reaches the nullptr return. The codes have gaps: 2 is unidirectional and 6 is auto.
  switch (v) {
    case PrintDirection::Bidirectional:
      return "bidirectional";
    case PrintDirection::Unidirectional:
      return "unidirectional";
    case PrintDirection::Auto:
      return "auto";
  }
  return nullptr;
}

const char* Name(ScreenTimeout v) {
  switch (v) {
    case ScreenTimeout::None:
      return "none";
    case ScreenTimeout::After5Minutes:
      return "after_5_minutes";
    case ScreenTimeout::After10Minutes:
      return "after_10_minutes";
    case ScreenTimeout::After15Minutes:
      return "after_15_minutes";
    case ScreenTimeout::After30Minutes:
      return "after_30_minutes";
  }
  return nullptr;
}

const char* Name(MenuTimeout v) {
  switch (v) {
    case MenuTimeout::AfterAMinute:
      return "after_a_minute";
    case MenuTimeout::After3Minutes:
      return "after_3_minutes";
    case MenuTimeout::After5Minutes:
      return "after_5_minutes";
  }
  return nullptr;
}

const char* Name(TemperatureUnit v) {
  switch (v) {
    case TemperatureUnit::Fahrenheit:
      return "fahrenheit";
    case TemperatureUnit::Celsius:
      return "celsius";
  }
  return nullptr;
}

const char* Name(AutoCleaningStartTiming v) {
  switch (v) {
    case AutoCleaningStartTiming::ConductBeforePrinting:
      return "conduct_before_printing";
    case AutoCleaningStartTiming::ConductAfterPrinting:
      return "conduct_after_printing";
  }
  return nullptr;
}

const char* Name(ModelFamily v) {
  switch (v) {
    case ModelFamily::Vok2:
      return "vok2";
    case ModelFamily::VokPro:
      return "vok_pro";
    // Unknown shares the return below with values outside the enum, such as 7, so this overload
    // never returns nullptr and a family is always written as text.
    case ModelFamily::Unknown:
      break;
  }
  return "unknown";
}

template <typename Enum>
void WriteKnown(nlohmann::json& j, Enum v) {
  // The test is needed because a null char pointer cannot be turned into a JSON string. Skipping
  // the assignment keeps whatever j held before, so a caller that wants null must pass a fresh
  // value.
  if (const char* text = Name(v)) j = text;
}

}  // namespace

ModelFamily ModelFamilyFromDriverFamily(std::string_view familyText) {
  // The comparison is exact and case-sensitive: "vok2xx" or a text with a trailing space gives
  // Unknown.
  if (familyText == "Vok2xx") return ModelFamily::Vok2;
  if (familyText == "Duvidu") return ModelFamily::VokPro;
  return ModelFamily::Unknown;
}

// Without an overload of its own, an enum would be written by the JSON library as its number, so a
// new setting enum needs both a Name and a to_json here.
void to_json(nlohmann::json& j, PrintDirection v) { WriteKnown(j, v); }
void to_json(nlohmann::json& j, ScreenTimeout v) { WriteKnown(j, v); }
void to_json(nlohmann::json& j, MenuTimeout v) { WriteKnown(j, v); }
void to_json(nlohmann::json& j, TemperatureUnit v) { WriteKnown(j, v); }
void to_json(nlohmann::json& j, AutoCleaningStartTiming v) { WriteKnown(j, v); }
void to_json(nlohmann::json& j, ModelFamily v) { WriteKnown(j, v); }

void to_json(nlohmann::json& j, const DeviceInfo& info) {
  // The list of key and value pairs becomes an object, and each family is converted by the
  // ModelFamily overload, so a default DeviceInfo gives "unknown" for both keys.
  j = nlohmann::json{{"device", info.device}, {"driver", info.driver}};
}

}  // namespace ZubBidi
