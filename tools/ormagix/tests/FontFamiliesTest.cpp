// The font filter over faces the test gives, and YqEnumFonts once through fontconfig with a font
// folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FontFamilies.h"
#include "Ormagix.h"
#include "TestFolder.h"

namespace {

using ormagix::FontFace;
using Names = std::vector<std::u16string>;

// Runs the filter, recording each name; the callback answers `answer`.
int32_t Enumerate(const std::optional<std::vector<FontFace>>& faces, Names& names, int answer = 1) {
  // A missing list of faces stands for fonts that could not be listed. The name is recorded before
  // the answer is returned, so a name that stops the enumeration is recorded too.
  return ormagix::EnumListedFamilies(faces, [&](const char16_t* family) {
    names.emplace_back(family);
    return answer;
  });
}

TEST(FontFamilies, PassesListedTrueTypeFamiliesOnceInAFixedOrder) {
  struct Case {
    const char* name;
    FontFace face;
    Names passed;
  };
  // A face passes its names only when its format is TrueType, its last field is true and the name
  // matches a listed one exactly. Names are judged one by one, so a face with one listed and one
  // unlisted name still passes the listed one.
  const Case cases[] = {
      {"TrueType, listed", {{"Arial"}, "TrueType", true}, {u"Arial"}},
      {"vertical variant", {{"@Arial"}, "TrueType", true}, {}},
      {"dollar name", {{"$Arial"}, "TrueType", true}, {}},
      {"CFF outlines", {{"Tahoma"}, "CFF", true}, {}},
      {"bitmap font", {{"Verdana"}, "PCF", false}, {}},
      {"TrueType of bitmaps only", {{"Verdana"}, "TrueType", false}, {}},
      {"Type 1", {{"Georgia"}, "Type 1", true}, {}},
      {"not listed", {{"DejaVu Sans"}, "TrueType", true}, {}},
      {"case differs", {{"arial"}, "TrueType", true}, {}},
      {"part of a listed name", {{"Arial Bla"}, "TrueType", true}, {}},
      {"Japanese name", {{"メイリオ"}, "TrueType", true}, {u"メイリオ"}},
      {"two names, both listed", {{"Yu Gothic", "游ゴシック"}, "TrueType", true}, {u"Yu Gothic", u"游ゴシック"}},
      {"two names, one listed", {{"Not Listed", "Arial"}, "TrueType", true}, {u"Arial"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Names names;
    EXPECT_EQ(Enumerate(std::vector<FontFace>{c.face}, names), ormagix::kFontsDone);
    EXPECT_EQ(names, c.passed);
  }

  // Every face together: each name once, in code-unit order, whatever the faces' order.
  std::vector<FontFace> all;
  // Arial passes in two of the rows, so the combined list also shows that a name shared by two
  // faces is passed once.
  for (const Case& c : cases) all.push_back(c.face);
  Names forward;
  EXPECT_EQ(Enumerate(all, forward), ormagix::kFontsDone);
  // Code-unit order puts A (0x0041) before Y (0x0059), メ (0x30E1) and 游 (0x6E38).
  EXPECT_EQ(forward, (Names{u"Arial", u"Yu Gothic", u"メイリオ", u"游ゴシック"}));
  std::reverse(all.begin(), all.end());
  Names backward;
  EXPECT_EQ(Enumerate(all, backward), ormagix::kFontsDone);
  EXPECT_EQ(backward, forward);
}

TEST(FontFamilies, StopsOnTheCallbacksZeroAndWithoutAListing) {
  // Both names are listed, so only the callback's 0 keeps Tahoma from being passed after Arial.
  const std::vector<FontFace> faces{{{"Arial", "Tahoma"}, "TrueType", true}};
  Names names;
  EXPECT_EQ(Enumerate(faces, names, 0), ormagix::kFontsStopped);
  EXPECT_EQ(names, Names{u"Arial"});

  names.clear();
  EXPECT_EQ(Enumerate(std::nullopt, names), ormagix::kFontsStopped);
  EXPECT_TRUE(names.empty());
  // An empty listing is complete, whereas a missing one counts as stopped.
  EXPECT_EQ(Enumerate(std::vector<FontFace>{}, names), ormagix::kFontsDone);
  EXPECT_EQ(YqEnumFonts(nullptr), YQ_E_FONTS_STOPPED);
}

TEST(FontFamilies, TheListHasItsNames) {
  EXPECT_TRUE(ormagix::IsListedFamily(u"Aharoni"));
  EXPECT_TRUE(ormagix::IsListedFamily(u"MingLiU_HKSCS-ExtB"));
  EXPECT_TRUE(ormagix::IsListedFamily(u"ＭＳ Ｐ明朝"));
  EXPECT_TRUE(ormagix::IsListedFamily(u"等线"));
  // The same name with ASCII letters M, S and P instead of the full-width ones is not listed:
  // widths are not folded.
  EXPECT_FALSE(ormagix::IsListedFamily(u"MS P明朝"));
  EXPECT_FALSE(ormagix::IsListedFamily(u""));
}

// YqEnumFonts takes a plain function pointer, so the recorder finds its vector here. It is set
// only around the call.
Names* recorded = nullptr;
int RecordFamily(const char16_t* family) {
  recorded->emplace_back(family);
  return 1;
}

// A fontconfig configuration whose only font folder holds the fonts made while building:
// "Arial" (with a second, Japanese family name "Not Listed") in TrueType and "Tahoma" in CFF.
TEST(FontFamilies, ThroughFontconfigWithATestFontFolder) {
  ormagix_test::TestFolder folder;
  const auto config = folder / "fonts.conf";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // fontconfig reads it. The cache goes into the test folder too, to keep the run apart from the
  // user's own font cache.
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig>\n  <dir>" << ORMAGIX_TEST_FONT_DIR << "</dir>\n  <cachedir>"
                        << (folder / "cache").string() << "</cachedir>\n</fontconfig>\n";
  const char* previous = ::getenv("FONTCONFIG_FILE");
  // Copied because setenv may invalidate the pointer that getenv returned. An empty optional means
  // the variable was not set and must be unset again.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  ::setenv("FONTCONFIG_FILE", config.c_str(), 1);

  // Both enumerations must run while the variable points at the test configuration.
  const auto faces = ormagix::ListFontconfigFaces();
  Names names;
  recorded = &names;
  const int result = YqEnumFonts(RecordFamily);
  recorded = nullptr;
  if (saved) {
    ::setenv("FONTCONFIG_FILE", saved->c_str(), 1);
  } else {
    ::unsetenv("FONTCONFIG_FILE");
  }

  // The checks wait until the environment is restored, since a failing ASSERT returns at once and
  // would leave the variable changed for later tests.
  ASSERT_TRUE(faces.has_value());
  EXPECT_EQ(faces->size(), 2u);  // fontconfig sees both fonts; the filter passes one name
  EXPECT_EQ(result, 0);
  // Tahoma drops out for its CFF outlines, and the second name of the Arial font because it is not
  // on the list.
  EXPECT_EQ(names, Names{u"Arial"});
}

}  // namespace
