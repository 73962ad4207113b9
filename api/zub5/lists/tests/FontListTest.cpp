// The Zub-5 font list over faces the test gives, and Zub5EnumFonts once through fontconfig with a
// font folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FontList.h"
#include "HostilePaths.h"
#include "Zub5Api.h"

namespace {

using fonts::FontFace;
using Names = std::vector<std::u16string>;

// The callback type has no context argument, so Record finds its target and its answer in these
// globals.
Names* recorded = nullptr;
int32_t answer = 1;
int32_t Record(const char16_t* family) {
  recorded->emplace_back(family);
  return answer;
}

// Points `recorded` at the caller's vector for this one call only. Record does not test the
// pointer, so it must be set before any walk that may report a name.
int32_t Enumerate(const std::vector<FontFace>& faces, Names& names, int32_t answerWith = 1) {
  recorded = &names;
  answer = answerWith;
  const int32_t result = zub5::EnumFonts(faces, Record);
  recorded = nullptr;
  return result;
}

TEST(FontList, ReportsListedTrueTypeFamiliesOnly) {
  struct Case {
    const char* name;
    FontFace face;
    Names reported;
  };
  // The refused cases each change one trait of the accepted "Arial" face: an "@" in front, the
  // letter case, the font format or the family itself. A failure therefore points at a single
  // rule.
  const Case cases[] = {
      {"listed", {{"Arial"}, "TrueType", true}, {u"Arial"}},
      {"vertical variant", {{"@Arial"}, "TrueType", true}, {}},
      {"letter case differs", {{"arial"}, "TrueType", true}, {}},
      {"CFF", {{"Arial"}, "CFF", true}, {}},
      {"Type 1", {{"Arial"}, "Type 1", true}, {}},
      {"not listed", {{"DejaVu Sans"}, "TrueType", true}, {}},
      {"the list's own spelling", {{"微鳃砼黑"}, "TrueType", true}, {u"微鳃砼黑"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Names names;
    // A face that is filtered out is not an error: the result is 0 whether or not a name was
    // reported.
    EXPECT_EQ(Enumerate({c.face}, names), 0);
    EXPECT_EQ(names, c.reported);
  }
  EXPECT_EQ(zub5::OfferedFontFamilies().size(), 158u);
}

TEST(FontList, ACallbackAnsweringZeroStops) {
  Names names;
  EXPECT_EQ(Enumerate({{{"Arial", "Tahoma"}, "TrueType", true}}, names, 0), ZUB5_E_FONTS_STOPPED);
  // Record stores the name before it answers, so "Arial" is there although its answer stopped the
  // walk; "Tahoma" shows that nothing followed.
  EXPECT_EQ(names, Names{u"Arial"});
  // `recorded` is null again here, so this also relies on Record not being called without a
  // listing.
  EXPECT_EQ(zub5::EnumFonts(std::nullopt, Record), ZUB5_E_FONTS_STOPPED);
  EXPECT_EQ(Zub5EnumFonts(nullptr), ZUB5_E_FONTS_STOPPED);
}

// A fontconfig configuration whose only font folder holds the test fonts: "Arial" in TrueType
// and "Tahoma" in CFF.
TEST(FontList, ThroughFontconfigWithTheTestFonts) {
  const test_support::ScratchFolder folder;
  const auto config = folder.Path() / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig>\n  <dir>" << DUVIDU_TEST_FONT_DIR << "</dir>\n  <cachedir>"
                        << (folder.Path() / "cache").string() << "</cachedir>\n</fontconfig>\n";
  const char* previous = ::getenv("FONTCONFIG_FILE");
  // The value is copied because the pointer from getenv may no longer hold it once setenv has
  // replaced the variable.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
  Names names;
  recorded = &names;
  answer = 1;
  const int32_t result = Zub5EnumFonts(Record);
  recorded = nullptr;
  // A variable that was not set before is removed rather than left empty, so later tests in this
  // process see the environment they started with.
  if (saved) {
    ::setenv("FONTCONFIG_FILE", saved->c_str(), 1);
  } else {
    ::unsetenv("FONTCONFIG_FILE");
  }
  EXPECT_EQ(result, 0);
  // "Tahoma" is on the offered list too, so only its CFF format can keep it out.
  EXPECT_EQ(names, Names{u"Arial"});
}

}  // namespace
