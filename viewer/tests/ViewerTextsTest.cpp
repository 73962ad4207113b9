// The viewer's string services: the language from "SetupLangID", lookups in exactly one
// language, control texts, the error boxes and print-file texts through the ANSI code page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ViewerApp.h"
#include "ViewerIds.h"
#include "ViewerTexts.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {
namespace {

using ui::test::Driver;

// Sets the application's language for one test and puts it back.
class LanguageScope {
 public:
  // The initialiser list runs before the body, so the old language is read before the new one
  // replaces it.
  explicit LanguageScope(uint32_t language) : previous_(TheViewerApp().Language()) {
    TheViewerApp().SetLanguage(language);
  }
  ~LanguageScope() { TheViewerApp().SetLanguage(previous_); }

 private:
  uint32_t previous_;
};

// The stored number is mapped, not used directly: 10 and 1034 both give 3082, while 3082 itself is
// not recognised and falls back to 1033. A value of the wrong type, the wrong size or none at all
// falls back too.
TEST(ViewerLanguage, SetupLangIdChoosesTheTable) {
  struct Case {
    const char* name;
    platform::RegistryType type;
    std::vector<uint8_t> data;  // none: the value is not written
    uint32_t expected;
  };
  // The registry holds the number with its low byte first: 1034 is 0x040A and becomes 0A 04 00 00.
  auto dword = [](uint32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  const Case cases[] = {
      {"10", platform::RegistryType::Dword, dword(10), 3082},
      {"1034", platform::RegistryType::Dword, dword(1034), 3082},
      {"3082", platform::RegistryType::Dword, dword(3082), 1033},
      {"9", platform::RegistryType::Dword, dword(9), 1033},
      {"22", platform::RegistryType::Dword, dword(22), 1046},
      {"1046", platform::RegistryType::Dword, dword(1046), 1046},
      {"17", platform::RegistryType::Dword, dword(17), 1041},
      {"REG_SZ 1041", platform::RegistryType::String, {'1', '0', '4', '1', 0}, 1033},
      {"two bytes", platform::RegistryType::Dword, {17, 0}, 1033},
      {"missing", platform::RegistryType::None, {}, 1033},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that "missing" does not find the value of the case before.
    platform::TestConfigDirectory config;
    if (c.type != platform::RegistryType::None) {
      ASSERT_TRUE(platform::Registry().SetValue(ui::kToolsKey, "SetupLangID", {c.type, c.data})) << c.name;
    }
    const uint32_t language = ReadViewerLanguage();
    EXPECT_EQ(language, c.expected) << c.name;
    // No texts are found under language 0, so a reader that returned it would leave the viewer
    // without any strings.
    EXPECT_NE(language, 0u) << c.name;
  }
  // No registry file at all.
  platform::TestConfigDirectory empty;
  EXPECT_EQ(ReadViewerLanguage(), 1033u);
}

TEST(ViewerStrings, LookupsUseExactlyTheLanguage) {
  std::array<char16_t, 64> buffer{};
  // Every table language holds the texts, Spanish under 3082 only.
  for (uint16_t language : ui::kElevenLanguages) {
    // The filling makes sure that the text and its closing NUL come from this lookup and not from
    // the round before.
    buffer.fill(u'x');
    EXPECT_EQ(LoadLocalizedString(kStrJobName, language, buffer), 0) << language;
    EXPECT_EQ(std::u16string(buffer.data()), u"Job Name :") << language;
  }
  EXPECT_EQ(LoadLocalizedString(kStrJobName, 1034, buffer), kTextMissing);
  EXPECT_EQ(LoadLocalizedString(kStrJobName, 0, buffer), kTextMissing);
  // The low 16 bits of 0x10409 are 0x0409, which is 1033. Cutting the number to 16 bits would
  // wrongly find the English text.
  EXPECT_EQ(LoadLocalizedString(kStrJobName, 0x10409, buffer), kTextMissing);
  // A failed lookup empties the buffer, so a caller that ignores the result shows nothing instead
  // of an old text.
  EXPECT_EQ(buffer[0], u'\0');
  // Ids outside the table: in a block that has other entries (601-618), in no block, and 0.
  for (uint32_t id : {601u, 618u, 620u, 499u, 4000u, 0u}) {
    for (uint16_t language : ui::kElevenLanguages) {
      EXPECT_EQ(LoadLocalizedString(id, language, buffer), kTextMissing) << id << " in " << language;
    }
  }
  // The module carries 500-600 and 619 in every language.
  for (uint32_t id = 500; id <= 600; ++id) EXPECT_EQ(LoadLocalizedString(id, 1041, buffer), 0) << id;
  EXPECT_EQ(LoadLocalizedString(619, 2052, buffer), 0);
}

// Unlike the buffer lookup, this one leaves the target as it was when the text is missing. The
// scopes put the language back, so the blocks do not affect each other or later tests.
TEST(ViewerStrings, ViewerStringFollowsTheApplicationLanguage) {
  std::u16string text = u"kept";
  {
    LanguageScope spanish(3082);
    EXPECT_EQ(LoadViewerString(kStrPercent, text), 0);
    // The text comes back as stored, a format string with its percent sign still doubled.
    EXPECT_EQ(text, u"%d %%");
    EXPECT_EQ(LoadViewerString(kStrTimesPrefix, text), 0);
    EXPECT_EQ(text, u"x ");  // the trailing space is part of the text
  }
  {
    LanguageScope none(1034);
    text = u"kept";
    EXPECT_EQ(LoadViewerString(kStrJobName, text), kTextMissing);
    EXPECT_EQ(text, u"kept");
  }
  EXPECT_EQ(LoadViewerString(601, text), kTextMissing);
}

// Valid sequences survive, including the four-byte one, which becomes a surrogate pair in UTF-16.
// A broken byte turns into U+FFFD and the text after it is kept.
TEST(ViewerStrings, AnsiTextKeepsUtf8AndReplacesBrokenBytes) {
  const struct {
    std::string utf8;
    std::u16string expected;
  } cases[] = {
      {"poster", u"poster"},
      {"", u""},
      {"T-shirt \xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80", u"T-shirt \u00e9t\u00e9 \u65e5\U0001F600"},
      {"a\xff" "b", u"a\uFFFDb"},
      {"cut \xe6\x97", u"cut \uFFFD\uFFFD"},  // each byte of a cut sequence
  };
  for (const auto& c : cases) {
    // Starts with other content, so the empty case shows that the old text is replaced and not
    // left in place.
    std::u16string text = u"old";
    EXPECT_EQ(AnsiTextFromUtf8(c.utf8, text), 0) << c.utf8;
    EXPECT_EQ(text, c.expected) << c.utf8;
  }
}

// Runs inside an open dialog because the calls need a real control and a real owner window.
TEST(ViewerStrings, ControlTextAndErrorBoxes) {
  Driver driver;
  ui::Dialog dialog(LumviewcoreModule(), kDetailTemplate);
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(SetControlText(nullptr, kStrClose), kNoWindow);
    EXPECT_EQ(SetControlText(&d.Control(ui::IDCANCEL), 506), 0);
    EXPECT_EQ(d.Text(ui::IDCANCEL), u"Details...");
    // A missing text leaves the control's caption alone, so the button does not go blank.
    EXPECT_EQ(SetControlText(&d.Control(ui::IDCANCEL), 601), kTextMissing);
    EXPECT_EQ(d.Text(ui::IDCANCEL), u"Details...");

    struct Case {
      const char* name;
      int id, code;
      std::u16string detail;
      bool withDetail;
      int result;
      std::u16string shown;  // empty: no box
    };
    // Shows how a text is put together: the entry, then the code in brackets unless it is 0, then
    // the detail in brackets on a new line unless it is empty. So 574 with -33 and "bad command"
    // gives "Zkxp Data Error (-33)", a line break and "(bad command)".
    const Case cases[] = {
        {"error with code", 574, -21, u"", false, 0, u"Zkxp Data Error (-21)"},
        {"error without code", 574, 0, u"", false, 0, u"Zkxp Data Error"},
        {"code and detail", 574, -33, u"bad command", true, 0, u"Zkxp Data Error (-33)\n(bad command)"},
        {"code, empty detail", 570, 5, u"", true, 0,
         u"Open File Error.\nRestart PC and try again.\nIf failed, Please make contact to your dealer or Quorvel. (5)"},
        {"detail without code", 575, 0, u"no image", true, 0, u"Zkxp File is blank.\n(no image)"},
        {"neither", 571, 0, u"", true, 0, u"Internal Error.\nPlease make contact to your dealer or Quorvel."},
        {"missing entry", 601, -1, u"", false, kTextMissing, u""},
        {"missing entry, detail", 601, -1, u"text", true, kTextMissing, u""},
    };
    for (const Case& c : cases) {
      // The requests of earlier cases stay in the driver, so each case compares against the count
      // before its own call.
      const size_t before = d.Requests().size();
      const int result = c.withDetail ? ShowViewerErrorDetail(&d.Current(), c.id, c.code, c.detail)
                                      : ShowViewerError(&d.Current(), c.id, c.code);
      EXPECT_EQ(result, c.result) << c.name;
      // With a missing entry no box opens, not even for the code or the detail; the caller learns
      // of it by the result alone.
      if (c.shown.empty()) {
        EXPECT_EQ(d.Requests().size(), before) << c.name;
        continue;
      }
      // Has to stop on failure, because back() would otherwise give the box of an earlier case.
      ASSERT_EQ(d.Requests().size(), before + 1) << c.name;
      const ui::CommonDialogRequest& box = d.Requests().back();
      EXPECT_EQ(box.kind, ui::CommonDialogKind::MessageBox) << c.name;
      EXPECT_EQ(box.caption, u"Vok pro File Viewer") << c.name;
      EXPECT_EQ(box.text, c.shown) << c.name;
      EXPECT_EQ(box.icon, ui::MB_ICONERROR) << c.name;
      EXPECT_EQ(box.owner, d.Current().Handle()) << c.name;
    }
    d.Click(ui::IDCANCEL);
  });
}

}  // namespace
}  // namespace viewer
