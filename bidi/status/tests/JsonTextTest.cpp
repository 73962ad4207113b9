/*
 * Fixes the text form that ToJsonText gives a document: no spaces, keys in byte order, non-ASCII
 * text left as it is. Invalid UTF-8 turns into U+FFFD, where nlohmann's dump throws by default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "status/JsonText.h"

namespace {

using nlohmann::json;

struct TextCase {
  const char* what;
  json value;
  std::string want;
};

TEST(JsonText, CompactSortedUnescaped) {
  // Some literals are split because a hex escape swallows every hex digit after it: "\xFF"
  // followed directly by b would be one escape. A cut sequence such as E2 82 gives one U+FFFD, the
  // overlong C0 AF gives two.
  const TextCase cases[] = {
      {"members in ascending byte order", json{{"b", 1}, {"a", 2}, {"B", 3}, {"_", 4}},
       R"({"B":3,"_":4,"a":2,"b":1})"},
      {"nested objects and arrays",
       json{{"z", json::array({1, -2, true, nullptr})}, {"y", {{"d", 1}, {"c", "x"}}}},
       R"({"y":{"c":"x","d":1},"z":[1,-2,true,null]})"},
      {"non-ASCII key order is by bytes", json{{"\xC3\xA9", 1}, {"z", 2}}, "{\"z\":2,\"\xC3\xA9\":1}"},
      {"non-ASCII stays unescaped",
       json("Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x82\xAC \xF0\x9F\x98\x80"),
       "\"Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      {"0xFF becomes U+FFFD",
       json("a\xFF"
            "b"),
       "\"a\xEF\xBF\xBD"
       "b\""},
      {"a lone continuation byte", json("\x80"), "\"\xEF\xBF\xBD\""},
      {"a cut sequence at the end", json("x\xE2\x82"), "\"x\xEF\xBF\xBD\""},
      {"an overlong form", json("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a bad key", json{{"k\xFF", 1}}, "{\"k\xEF\xBF\xBD\":1}"},
      {"control characters are escaped", json("a\nb\x01\"\\"), R"("a\nb\u0001\"\\")"},
      {"empty object and array", json{{"o", json::object()}, {"a", json::array()}}, R"({"a":[],"o":{}})"},
      {"null", json(), "null"},
      {"large unsigned", json(uint64_t{18446744073709551615u}), "18446744073709551615"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZubBidi::ToJsonText(c.value), c.want);
  }
}

// Both bad bytes are replaced one by one, and the other member still comes out.
TEST(JsonText, OneBadByteNeverFailsTheDocument) {
  json document{{"serial_number", "SN\xFF\xFE"}, {"ok", true}};
  EXPECT_NO_THROW(ZubBidi::ToJsonText(document));
  EXPECT_EQ(ZubBidi::ToJsonText(document), "{\"ok\":true,\"serial_number\":\"SN\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

}  // namespace
