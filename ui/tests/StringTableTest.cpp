// String lookups in exactly one language, through the sample modules' generated tables.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

#include "ui/DialogTemplate.h"
#include "ui/StringTable.h"
#include "ui_modules/FiveLanguageModule.h"
#include "ui_modules/SampleModule.h"

namespace {

// One lookup and its expected outcome. For a missing entry the text is empty, because the buffer
// is expected to come back as an empty string.
struct LookupCase {
  const char* name;
  uint32_t id;
  uint16_t language;
  int result;
  std::u16string text;
};
// GoogleTest finds this by its name and signature and prints the case's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }


class StringLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(StringLookup, GivesTheEntryOrMissing) {
  const LookupCase& c = GetParam();
  std::array<char16_t, 1024> buffer;
  // The filler makes sure that an empty result was written by the lookup and was not there before
  // it.
  buffer.fill(u'?');
  EXPECT_EQ(ui::LoadString(SampleModule(), c.id, c.language, buffer), c.result);
  EXPECT_EQ(std::u16string(buffer.data()), c.text);
  // The overload without a buffer must agree: it gives a value only where the result code is 0.
  EXPECT_EQ(ui::LoadString(SampleModule(), c.id, c.language).value_or(u"<none>"),
            c.result == 0 ? c.text : u"<none>");
}

// Ids 15 and 16 lie on either side of a block boundary. An entry of zero length counts as missing,
// just like a gap. Entry 1004 reads "Options" under 1041 and 1046 as well as being missing under
// 1034, which the module does not declare.
INSTANTIATE_TEST_SUITE_P(
    Sample, StringLookup,
    testing::Values(LookupCase{"BlockStart", 0, 1033, 0, u"First of block one"},
                    LookupCase{"BlockEnd", 15, 1033, 0, u"Last of block one"},
                    LookupCase{"NextBlock", 16, 1033, 0, u"First of block two"},
                    LookupCase{"ZeroLength", 17, 1033, ui::kStringMissing, u""},
                    LookupCase{"GapInBlock", 5, 1033, ui::kStringMissing, u""},
                    LookupCase{"NoBlock", 40000, 1033, ui::kStringMissing, u""},
                    LookupCase{"Translated", 1000, 1041, 0, u"名前(&N):"},
                    LookupCase{"Untranslated", 1004, 1041, 0, u"Options"},
                    LookupCase{"DeclaredElsewhere", 1004, 1046, 0, u"Options"},
                    LookupCase{"Undeclared", 1004, 1034, ui::kStringMissing, u""},
                    LookupCase{"Escapes", 2000, 1033, 0, u"Line one\nLine two"},
                    LookupCase{"Ampersands", 2001, 1033, 0, u"A && B"}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Both modules have an entry 100, but 1041 finds it only in the module that declares that
// language; there is no fallback to 1033.
TEST(StringTable, LanguageTheModuleDoesNotDeclareFindsNothing) {
  std::array<char16_t, 1024> buffer{};
  EXPECT_EQ(ui::LoadString(FiveLanguageModule(), 100, 1033, buffer), 0);
  EXPECT_EQ(std::u16string(buffer.data()), u"Five Languages");
  EXPECT_EQ(ui::LoadString(FiveLanguageModule(), 100, 3082, buffer), 0);
  EXPECT_EQ(ui::LoadString(FiveLanguageModule(), 100, 1041, buffer), ui::kStringMissing);
  EXPECT_EQ(ui::LoadString(SampleModule(), 100, 1041, buffer), 0);
  EXPECT_FALSE(FiveLanguageModule().DeclaresLanguage(1041));
  EXPECT_TRUE(SampleModule().DeclaresLanguage(1041));
}

TEST(StringTable, LongEntriesFillTheBufferAndAreCutToIt) {
  std::array<char16_t, 1024> buffer;
  buffer.fill(u'?');
  ASSERT_EQ(ui::LoadString(SampleModule(), 3000, 1033, buffer), 0);
  const std::u16string text(buffer.data());
  ASSERT_EQ(text.size(), 1023u);
  EXPECT_EQ(text.front(), u'a');
  // The text runs through a to z repeatedly; index 1022 is the last before the NUL, and 1022 % 26
  // is 8, so it must be 'i'.
  EXPECT_EQ(text.back(), static_cast<char16_t>(u'a' + 1022 % 26));

  // A 600-character buffer keeps the first 599 characters and its NUL.
  std::array<char16_t, 600> small;
  small.fill(u'?');
  ASSERT_EQ(ui::LoadString(SampleModule(), 3000, 1033, small), 0);
  EXPECT_EQ(std::u16string(small.data()), text.substr(0, 599));

  // A failed lookup leaves a zeroed buffer.
  buffer.fill(u'?');
  EXPECT_EQ(ui::LoadString(SampleModule(), 17, 1033, buffer), ui::kStringMissing);
  EXPECT_EQ(buffer[0], u'\0');
  // Checking the last element as well shows that more than a terminator at the front was written.
  EXPECT_EQ(buffer[1023], u'\0');
}

TEST(StringTable, FindsTemplatesById) {
  ASSERT_NE(SampleModule().FindTemplate(100), nullptr);
  EXPECT_EQ(SampleModule().FindTemplate(100)->id, 100);
  EXPECT_EQ(SampleModule().FindTemplate(555), nullptr);
  // The five-language module has a string 100 but no template 100: the two kinds of id are looked
  // up apart.
  EXPECT_EQ(FiveLanguageModule().FindTemplate(100), nullptr);
}

}  // namespace
