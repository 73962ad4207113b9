// The option exports called as a C caller calls them: record and JSON forms agree, texts that
// cannot become a record give VOK500_E_OPTION_JSON, and no text lets an exception out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionRecord.h"
#include "Vok500Api.h"
#include "platform/TestConfigDirectory.h"

namespace {

// Widens char by char, which is right for ASCII only: a UTF-8 sequence would become several
// unrelated code units.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Runs the same situations through both forms of the exports. Keys left out of a text take their
// default, so a short text describes a full record.
TEST(Vok500OptionExports, JsonFormsAgreeWithTheRecordForms) {
  platform::TestConfigDirectory config;
  PrintOption record = vok500::DefaultPrintOption();
  EXPECT_EQ(Vok500CheckOption(record), 0);
  // Text that does not parse, like a null pointer, stands for the default record, and that passes.
  // An error code is kept for JSON that parses but cannot be a record.
  EXPECT_EQ(Vok500CheckOptionJson(u"not json"), 0);
  EXPECT_EQ(Vok500CheckOptionJson(nullptr), 0);
  EXPECT_EQ(Vok500CheckOptionJson(u"{\"byPrintMethod\":1}"), VOK500_E_OPTION_PRINT_METHOD);
  // The highlight left out is 5, whose limit is 8, so 9 is refused.
  EXPECT_EQ(Vok500CheckOptionJson(u"{\"byPrintMethod\":0,\"byWhiteEnhance\":9}"), VOK500_E_OPTION_WHITE_ENHANCE);

  int32_t time = -7777, whiteness = -7777;
  EXPECT_EQ(Vok500CalcOption(record, &time, &whiteness), 0);
  EXPECT_EQ(time, 100);
  EXPECT_EQ(whiteness, 400);
  // Reset so that the next call has to write both values itself.
  time = whiteness = -7777;
  EXPECT_EQ(Vok500CalcOptionJson(u"{\"byPrintMethod\":2,\"byResolution\":5}", &time, &whiteness), 0);
  EXPECT_EQ(time, 300);
  EXPECT_EQ(whiteness, 150);

  // A failing check writes nothing.
  record.uiCopies = 0;
  // Checked only after both failing calls, so a write by either form would show.
  time = whiteness = -7777;
  EXPECT_EQ(Vok500CalcOption(record, &time, &whiteness), VOK500_E_OPTION_COPIES);
  EXPECT_EQ(Vok500CalcOptionJson(u"{\"byPrintMethod\":0,\"uiCopies\":1000}", &time, &whiteness),
            VOK500_E_OPTION_COPIES);
  EXPECT_EQ(time, -7777);
  EXPECT_EQ(whiteness, -7777);
}

// Shows that validating and reading answer different questions. "{}" has no unknown entry and
// validates as 0, yet lacks byPrintMethod and cannot become a record; a text cut off midway
// validates as -1, yet reads as the default record.
TEST(Vok500OptionExports, MalformedTextsGiveTheirCodes) {
  platform::TestConfigDirectory config;
  // Well-formed JSON nested 200000 deep, enough to exhaust the stack if nesting were followed by
  // plain recursion.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  const std::string deepMember = "{\"byPrintMethod\":0,\"x\":" + deep + "}";
  struct Malformed {
    std::string text;
    // Number of unknown top-level entries, or -1 for text that is not JSON.
    int32_t validate;
    int32_t record;  // of the check and the calculation
  };
  const std::vector<Malformed> cases = {
      {"[1,2]", 2, VOK500_E_OPTION_JSON},
      {"42", 1, VOK500_E_OPTION_JSON},
      {"\"x\"", 1, VOK500_E_OPTION_JSON},
      {"null", 0, VOK500_E_OPTION_JSON},
      {"{}", 0, VOK500_E_OPTION_JSON},
      {"{\"byPrintMethod\":0,\"byInk\":\"2\"}", 0, VOK500_E_OPTION_JSON},
      {"{\"byPrintMethod\":0,\"szJobName\":{}}", 0, VOK500_E_OPTION_JSON},
      {deep, 1, VOK500_E_OPTION_JSON},
      {deepMember, 1, 0},
      {"{\"byPrintMethod\":0,", -1, 0},
      {"{\"ByInkVolume\":3}", 1, VOK500_E_OPTION_JSON},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // Named so that the characters behind c_str() outlive the three calls.
    const std::u16string text = Wide(c.text);
    EXPECT_EQ(Vok500ValidateOptionJson(text.c_str()), c.validate);
    EXPECT_EQ(Vok500CheckOptionJson(text.c_str()), c.record);
    int32_t time = -7777, whiteness = -7777;
    EXPECT_EQ(Vok500CalcOptionJson(text.c_str(), &time, &whiteness), c.record);
    // Rows expecting 0 do write their results, so the untouched value is only required of the
    // failing ones.
    if (c.record != 0) {
      EXPECT_EQ(time, -7777);
    }
  }
  EXPECT_EQ(Vok500ValidateOptionJson(nullptr), -1);
}

}  // namespace
