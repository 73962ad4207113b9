/*
 * Checks conversion between UTF-8 and UTF-16: the strict calls give nothing for ill-formed input,
 * the lossy ones put U+FFFD in its place.
 */
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, RoundTripsAcrossPlanes) {
  // One character of each UTF-8 length; the four-byte one becomes a surrogate pair.
  std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
  auto wide = platform::Utf8ToUtf16(utf8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, std::u16string(u"A\u00E9\u20AC\U0001F600"));
  EXPECT_EQ(platform::Utf16ToUtf8(*wide), utf8);
}

TEST(TextConversion, RejectsIllFormedInput) {
  // In order: a cut sequence, an overlong NUL, an encoded surrogate, a code point above U+10FFFF,
  // and a byte UTF-8 does not use.
  const char* bad[] = {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
  for (const char* s : bad) {
    EXPECT_FALSE(platform::Utf8ToUtf16(s)) << s;
    EXPECT_FALSE(platform::IsValidUtf8(s));
  }
  EXPECT_FALSE(platform::Utf16ToUtf8(std::u16string(1, u'\xD800')));
  EXPECT_EQ(platform::Utf8ToUtf16Lossy("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(platform::Utf16ToUtf8Lossy(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}

TEST(TextConversion, SafePrefixNeverSplitsASequence) {
  std::string text = "ab\xE2\x82\xAC";  // 5 bytes, € at 2..4
  EXPECT_EQ(platform::Utf8SafePrefixLength(text, 10), 5u);
  // Four bytes would cut the last character after two of its three, so the prefix falls back to 2.
  EXPECT_EQ(platform::Utf8SafePrefixLength(text, 4), 2u);
  EXPECT_EQ(platform::Utf8SafePrefixLength(text, 3), 2u);
  EXPECT_EQ(platform::Utf8SafePrefixLength("ab\xFF\xFF", 3), 3u);  // invalid bytes stand alone
}

}  // namespace
