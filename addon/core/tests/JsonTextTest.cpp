/*
 * Checks reading JSON text into a value and writing values and strings back. The reader returns
 * either a value or a failure text, and the tests hold it to strict syntax, valid UTF-8 and a
 * depth limit. The writer tests compare appended text, predicted length and quoted text with one
 * expected form, since the length functions must agree with the writing ones exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "JsonText.h"
#include "JsonWriting.h"

namespace zubbidi_bindings {
namespace {

std::string Nested(std::size_t levels, char open, char close) {
  return std::string(levels, open) + std::string(levels, close);
}

// Objects need a key at every level but the innermost, so the loop starts at 1 and the final "{}"
// supplies the last level: 2 gives {"a":{}}. The count must be at least 1, because levels - 1 is
// unsigned.
std::string NestedObjects(std::size_t levels) {
  std::string text;
  for (std::size_t i = 1; i < levels; ++i) text += "{\"a\":";
  text += "{}";
  text += std::string(levels - 1, '}');
  return text;
}

TEST(ParseJsonText, AcceptsExactlyOneValueWithPlainWhiteSpaceAround) {
  struct Case {
    std::string text;
    bool parses;
  };
  // Texts with a zero byte are built with an explicit length, since the plain constructor would
  // stop at that byte and test a shorter, valid text. 1e999 is good syntax but too large for a
  // double, and is refused rather than read as infinity. Depth 128 is the last accepted for arrays
  // and objects alike; 100000 levels must end in an ordinary failure, not an exhausted stack.
  const Case cases[] = {
      {"{}", true},
      {" \t\r\n{\"a\":[1,2]} \r\n\t", true},
      {"0", true},
      {"\"x\"", true},
      {"", false},
      {" \n ", false},
      {"1 2", false},
      {"{}x", false},
      {"{}{}", false},
      {std::string("{}\0", 3), false},
      {std::string("{} \0 x", 6), false},
      {std::string("\"a\0\"", 4), false},
      {"\f{}", false},             // form feed is not JSON white space
      {"{} \v", false},            // nor is a vertical tab
      {"\xEF\xBB\xBF{}", false},   // a byte-order mark
      {"\"\xFF\"", false},         // a byte that starts no UTF-8 sequence
      {"\"\xC0\xAF\"", false},     // an overlong form of "/"
      {"\"\xED\xA0\x80\"", false}, // an encoded surrogate
      {"\"\xC3\"", false},         // a sequence cut short
      {"\"\xC3\xA9\"", true},
      {"[1,]", false},
      {"1e999", false},
      {Nested(128, '[', ']'), true},
      {Nested(129, '[', ']'), false},
      {NestedObjects(128), true},
      {NestedObjects(129), false},
      {Nested(100000, '[', ']'), false},
  };
  for (const Case& c : cases) {
    const JsonParseResult result = parse_json_text(c.text);
    const std::string shown = c.text.substr(0, 40);
    EXPECT_EQ(result.value.has_value(), c.parses) << shown;
    // Value and failure exclude each other: the failure text is empty exactly when a value is
    // present.
    EXPECT_EQ(result.failure.empty(), c.parses) << shown << ": " << result.failure;
  }
}

TEST(ParseJsonText, OrdersMembersByKeyBytesAndKeepsNumberKinds) {
  const JsonParseResult result = parse_json_text(R"({"b":1,"a":-1,"B":1.0,"\u00e9":"x","_":18446744073709551615})");
  ASSERT_TRUE(result.value) << result.failure;
  EXPECT_EQ(WriteJsonText(*result.value), "{\"B\":1.0,\"_\":18446744073709551615,\"a\":-1,\"b\":1,\"\xC3\xA9\":\"x\"}");
  EXPECT_TRUE(result.value->at("b").is_number_unsigned());
  EXPECT_TRUE(result.value->at("a").is_number_integer());
  // The library's is_number_integer is true for unsigned numbers too, so only this check shows
  // that -1 was stored as signed.
  EXPECT_FALSE(result.value->at("a").is_number_unsigned());
  EXPECT_TRUE(result.value->at("B").is_number_float());
}

TEST(JsonWriting, EscapesAsTheWriterRulesSayAndCountsWithoutWriting) {
  struct Case {
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain / \x7F", "\"plain / \x7F\""},
      {"\"\\", R"("\"\\")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\0\x01\x1F\x0B", 4), R"("\u0000\u0001\u001f\u000b")"},
      {"\xC3\xA9\xE2\x82\xAC", "\"\xC3\xA9\xE2\x82\xAC\""},
      {"\xFF\xC3", "\"\xFF\xC3\""},  // invalid UTF-8 is written byte for byte
  };
  for (const Case& c : cases) {
    // A filled string shows that the writer appends and leaves earlier text alone.
    std::string out = "prefix";
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, "prefix" + c.written);
    // The length counts both quotes and every escape: a quote and a backslash are 2 bytes of input
    // but 6 written.
    EXPECT_EQ(JsonStringLength(c.text), c.written.size()) << c.written;
    EXPECT_EQ(QuoteJsonString(c.text), c.written);
    // For valid UTF-8 the document writer and the addon's writer agree: one escaping rule.
    if (c.text != "\xFF\xC3") {
      EXPECT_EQ(WriteJsonText(nlohmann::json(c.text)), c.written);
    }
  }
}

TEST(JsonWriting, DecimalLengthMatchesTheWrittenNumber) {
  // The values sit where the digit count or sign changes: -9 takes 2 characters and -10 takes 3.
  // INT64_MIN takes 20 and has no positive counterpart in 64 bits, so a length found by negating
  // first would overflow.
  for (const int64_t value : {INT64_MIN, INT64_MIN + 1, int64_t{-10}, int64_t{-9}, int64_t{-1}, int64_t{0},
                              int64_t{9}, int64_t{10}, int64_t{99}, int64_t{100}, INT64_MAX}) {
    std::string out;
    AppendDecimal(out, value);
    EXPECT_EQ(out, std::to_string(value));
    EXPECT_EQ(DecimalLength(value), out.size()) << value;
  }
}

}  // namespace
}  // namespace zubbidi_bindings
