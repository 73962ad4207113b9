// The kit's tables without a window: language codes and the registry choice, demonstration
// requests, the program's file name, the host-name filter and the derived font heights.
#include <gtest/gtest.h>

#include <string>

#include "kit/FontSize.h"
#include "kit/HostNameFilter.h"
#include "kit/Language.h"
#include "kit/StartUp.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Language.h"

namespace {

// Pins the kit functions that need no window by feeding them literal inputs and comparing fixed
// results. Only the registry test needs outside state, an ini file in a temporary configuration
// directory; the other tests call pure functions. Loops over case tables attach the input to a
// failed expectation, so the output names the failing row.
TEST(KitLanguage, FirstCodeInTableOrderDecidesCaseSensitively) {
  const struct {
    std::u16string_view name;
    uint16_t language;
  } cases[] = {
      {u"/lumcare_tur_eng", 1033}, {u"lumcare-bra", 1046}, {u"lumcareENG", 0}, {u"lumcare", 0},
      {u"chi", 2052},              {u"xfrex", 1036},       {u"ger", 1031},     {u"spa", 3082},
      {u"ita", 1040},              {u"jpn", 1041},         {u"kor", 1042},     {u"rus", 1049},
      {u"tur", 1055},              {u"kor_chi", 2052},
  };
  // "/lumcare_tur_eng" gives 1033 and "kor_chi" gives 2052: the order of the code table decides,
  // not the position in the name.
  for (const auto& c : cases) EXPECT_EQ(kit::LanguageIdFromName(c.name), c.language) << std::string(c.name.begin(), c.name.end());
}

TEST(KitLanguage, RegistryDecidesWhenTheNameHasNoCode) {
  platform::TestConfigDirectory config;
  platform::Registry registry(config.Path() / "registry.ini");
  const std::string key(ui::kToolsKey);
  EXPECT_EQ(kit::ChooseUiLanguage(u"/lumcare", registry), 1033) << "no key";
  // The stored text spells 10, which as a number would give 3082, so 1033 shows that the type is
  // checked.
  ASSERT_TRUE(registry.SetValue(key, "SetupLangID", {platform::RegistryType::String, {'1', '0', 0}}));
  EXPECT_EQ(kit::ChooseUiLanguage(u"/lumcare", registry), 1033) << "REG_SZ is ignored";
  // Only the low ten bits, the primary language, matter: 1034 is 1024 + 10 and gives 3082 just as
  // 10 does.
  const struct {
    uint32_t stored;
    uint16_t language;
  } values[] = {{10, 3082}, {22, 1046}, {1034, 3082}, {4, 2052}, {31, 1055}, {9, 1033}};
  for (const auto& v : values) {
    ASSERT_TRUE(registry.SetDword(key, "SetupLangID", v.stored));
    EXPECT_EQ(kit::ChooseUiLanguage(u"/lumcare", registry), v.language) << v.stored;
  }
  // The registry still holds 9 from the last round, which alone would give 1033.
  EXPECT_EQ(kit::ChooseUiLanguage(u"/lumcare_ger", registry), 1031) << "a code in the name wins";
}

TEST(KitStartUp, FileNameFromTheLastSlashLowerCased) {
  EXPECT_EQ(kit::LowerCaseFileName(u"/opt/Demo/LUMCARE"), u"/lumcare");
  EXPECT_EQ(kit::LowerCaseFileName(u"Lumcare_Demo"), u"lumcare_demo");
  EXPECT_EQ(kit::LowerCaseFileName(u"/usr/bin/lumcare"), u"/lumcare");
}

TEST(KitStartUp, DemonstrationFromTheFileNameOrAnArgument) {
  const struct {
    std::u16string_view path, arguments;
    bool demo;
  } cases[] = {
      {u"/usr/bin/LUMCARE_DEMO", u"", true},
      {u"/usr/bin/lumcare", u"-DeMo ", true},
      {u"/usr/bin/lumcare", u"x-demox ", true},
      {u"/home/demo/lumcare", u"", false},
      {u"/opt/x-demo/lumcare", u"", false},
      {u"/usr/bin/lumcare", u"demo ", false},
  };
  for (const auto& c : cases) {
    // The arguments go in with their case unchanged, so "-DeMo " passes only because
    // IsDemoRequested lowers them itself.
    EXPECT_EQ(kit::IsDemoRequested(kit::LowerCaseFileName(c.path), c.arguments), c.demo)
        << std::string(c.path.begin(), c.path.end());
  }
}

TEST(KitHostName, OnlyLettersDigitsHyphenDotAndBackspacePass) {
  std::u16string passed;
  // Codes are tried in ascending order, so the expected string must list the accepted characters
  // in code order, backspace first.
  for (int code = 0; code < 256; ++code) {
    if (kit::HostNameEditProc(static_cast<char16_t>(code))) passed += static_cast<char16_t>(code);
  }
  EXPECT_EQ(passed, u"\b-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(KitFonts, HeightsChangeByMagnitude) {
  // Smaller takes 1 off the magnitude and stops at 0, larger adds 3, and the sign stays; 0 grows
  // to -3, the negative form.
  const struct {
    int height, smaller, larger;
  } cases[] = {{-12, -11, -15}, {-1, 0, -4}, {0, 0, -3}, {12, 11, 15}, {1, 0, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(kit::CFontSize::SmallerHeight(c.height), c.smaller) << c.height;
    EXPECT_EQ(kit::CFontSize::LargerHeight(c.height), c.larger) << c.height;
  }
}

}  // namespace
