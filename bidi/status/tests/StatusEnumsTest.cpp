/*
 * Checks the JSON strings of the status enumerations and how codes without a string behave. The
 * 8-bit settings leave the JSON value untouched for such a code, which shows as null in a fresh
 * document. ModelFamily instead has a fallback string, so the driver and device members of
 * DeviceInfo stay strings whatever the code.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "status/JsonText.h"
#include "status/StatusEnums.h"

namespace {

using nlohmann::json;

// Every code 0-255 of an 8-bit enumeration: the listed ones give their string, the rest null.
template <typename Enum>
void ExpectEnumeration(const std::map<int, const char*>& known) {
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    // The value starts out as null and to_json writes to it only for a listed code, so null here
    // means that nothing was written.
    const json j = static_cast<Enum>(code);
    const auto it = known.find(code);
    if (it == known.end()) {
      EXPECT_TRUE(j.is_null());
    } else {
      EXPECT_EQ(j, it->second);
    }
  }
}

TEST(StatusEnums, PrintDirection) {
  // The listed codes have gaps; the loop over all 256 codes also proves that 1 and 3 to 5 give no
  // string.
  ExpectEnumeration<ZubBidi::PrintDirection>({{0, "bidirectional"}, {2, "unidirectional"}, {6, "auto"}});
}

TEST(StatusEnums, ScreenTimeout) {
  ExpectEnumeration<ZubBidi::ScreenTimeout>({{0, "none"},
                                             {1, "after_5_minutes"},
                                             {2, "after_10_minutes"},
                                             {3, "after_15_minutes"},
                                             {4, "after_30_minutes"}});
}

TEST(StatusEnums, MenuTimeout) {
  ExpectEnumeration<ZubBidi::MenuTimeout>(
      {{0, "after_a_minute"}, {1, "after_3_minutes"}, {2, "after_5_minutes"}});
}

TEST(StatusEnums, TemperatureUnit) {
  ExpectEnumeration<ZubBidi::TemperatureUnit>({{0, "fahrenheit"}, {1, "celsius"}});
}

TEST(StatusEnums, AutoCleaningStartTiming) {
  ExpectEnumeration<ZubBidi::AutoCleaningStartTiming>(
      {{0, "conduct_before_printing"}, {1, "conduct_after_printing"}});
}

// An unknown code must not drop its member: the key stays in the document with null as its value.
TEST(StatusEnums, UnknownCodesKeepTheirKey) {
  const json document{{"print_direction", ZubBidi::PrintDirection{1}},
                      {"screen_timeout", ZubBidi::ScreenTimeout{5}},
                      {"menu_timeout", ZubBidi::MenuTimeout{3}},
                      {"temperature_in", ZubBidi::TemperatureUnit{2}},
                      {"auto_cleaning_start_timing", ZubBidi::AutoCleaningStartTiming{2}}};
  EXPECT_EQ(ZubBidi::ToJsonText(document),
            R"({"auto_cleaning_start_timing":null,"menu_timeout":null,"print_direction":null,)"
            R"("screen_timeout":null,"temperature_in":null})");
}

// Calling to_json on a value that already holds 7 shows that null is not actively written. Code
// that reuses a JSON value would therefore keep the old content after an unknown code.
TEST(StatusEnums, UnknownCodeLeavesTheValueAsItWas) {
  json j = 7;
  to_json(j, ZubBidi::PrintDirection{1});
  EXPECT_EQ(j, 7);
}

struct FamilyCase {
  int32_t value;
  const char* want;
};

TEST(StatusEnums, ModelFamilyIsNeverNull) {
  // Only 1 and 2 have names of their own. The negative and extreme values show that the fallback
  // covers the signed 32-bit range, not just small codes.
  const FamilyCase cases[] = {{1, "vok2"},     {2, "vok_pro"},         {0, "unknown"},        {3, "unknown"},
                              {-1, "unknown"}, {INT32_MIN, "unknown"}, {INT32_MAX, "unknown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(json(static_cast<ZubBidi::ModelFamily>(c.value)), c.want);
  }
}

TEST(StatusEnums, ModelFamilyFromDriverFamily) {
  using ZubBidi::ModelFamily;
  // The match is exact: a different case, a trailing space or a mere prefix of a known name all
  // give Unknown.
  const std::pair<const char*, ModelFamily> cases[] = {
      {"Vok2xx", ModelFamily::Vok2},    {"Duvidu", ModelFamily::VokPro},   {"", ModelFamily::Unknown},
      {"vok2xx", ModelFamily::Unknown}, {"Duvidu ", ModelFamily::Unknown}, {"Vok2", ModelFamily::Unknown},
  };
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ZubBidi::ModelFamilyFromDriverFamily(text), want);
  }
}

TEST(StatusEnums, DeviceInfo) {
  // Both members start as Unknown, so a default DeviceInfo can be written before either family is
  // found.
  EXPECT_EQ(ZubBidi::ToJsonText(ZubBidi::DeviceInfo{}), R"({"device":"unknown","driver":"unknown"})");
  ZubBidi::DeviceInfo info;
  info.driver = ZubBidi::ModelFamilyFromDriverFamily("Duvidu");
  EXPECT_EQ(ZubBidi::ToJsonText(info), R"({"device":"unknown","driver":"vok_pro"})");
  info.driver = ZubBidi::ModelFamily::Vok2;
  // 7 is no listed family, yet it is written as "unknown", just like the default.
  info.device = ZubBidi::ModelFamily{7};
  EXPECT_EQ(ZubBidi::ToJsonText(info), R"({"device":"unknown","driver":"vok2"})");
}

}  // namespace
