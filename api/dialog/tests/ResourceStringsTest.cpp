// The library's texts and language: the "SetupLangID" choice, the string lookups and the helpers
// that show a text, and the formatting of the derived values.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>
#include <string>

#include "DerivedTexts.h"
#include "DialogFixture.h"
#include "ResourceStrings.h"
#include "ui/Dialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui_modules/DuviduApiModule.h"

namespace optiondialog::test {
namespace {

class ResourceStringsTest : public DialogTest {};

// SetupLangID may hold a bare primary language number or a full language id: 7 and 1031 both give
// 1031. Spanish is the uneven case, since 10 and 1034 both answer 3082 while a stored 3082 falls
// through to English. Values outside the table's mapping, such as 0 and 0xFFFFFFFF, also end at
// 1033.
TEST_F(ResourceStringsTest, SetupLanguageTable) {
  const std::pair<uint32_t, uint16_t> cases[] = {
      {4, 2052},    {2052, 2052}, {7, 1031},    {1031, 1031}, {10, 3082},   {1034, 3082}, {12, 1036},
      {16, 1040},   {17, 1041},   {1041, 1041}, {18, 1042},   {22, 1046},   {1046, 1046}, {25, 1049},
      {31, 1055},   {1055, 1055}, {9, 1033},    {3082, 1033}, {0, 1033},    {0xFFFFFFFF, 1033},
  };
  for (const auto& [value, language] : cases) {
    SetToolsDword("SetupLangID", value);
    EXPECT_EQ(ReadSetupLanguage(), language) << value;
  }
  // A value of another type, or none, is English.
  ASSERT_TRUE(platform::Registry().SetValue(ui::kToolsKey, "SetupLangID",
                                            {platform::RegistryType::String, {'1', '7', 0}}));
  // The text "17" would select 1041 if it were converted to a number, so 1033 shows that the
  // value's type decides before its content.
  EXPECT_EQ(ReadSetupLanguage(), 1033);
  // With the value deleted, the next read meets the case of no value at all.
  platform::Registry().DeleteValue(ui::kToolsKey, "SetupLangID");
  EXPECT_EQ(ReadSetupLanguage(), 1033);
}

TEST_F(ResourceStringsTest, LoadResourceString) {
  std::array<char16_t, 64> buffer{};
  // Every text is there in the eleven languages, also the three the dialog does not use.
  for (uint16_t language : ui::kElevenLanguages) {
    // Ids 1201 to 1265 inclusive make 65 texts for each language, and the failure message names
    // both the id and the language because one loop covers them all.
    for (uint32_t id = 1201; id <= 1265; ++id) {
      EXPECT_EQ(LoadResourceString(id, buffer.data(), static_cast<int>(buffer.size()), language), 0) << id << " " << language;
    }
    // Text 1224 reads the same in every language, so one literal serves the whole loop. The
    // assertion stops the test on failure, because the comparison below is meaningful only after a
    // successful lookup.
    ASSERT_EQ(LoadResourceString(1224, buffer.data(), static_cast<int>(buffer.size()), language), 0);
    EXPECT_EQ(std::u16string(buffer.data()), u"CMY Gray");
  }
  ASSERT_EQ(LoadResourceString(1205, buffer.data(), static_cast<int>(buffer.size()), 1033), 0);
  EXPECT_EQ(std::u16string(buffer.data()), u"Machine Mode :");
  ASSERT_EQ(LoadResourceString(1206, buffer.data(), static_cast<int>(buffer.size()), 1033), 0);
  EXPECT_EQ(std::u16string(buffer.data()), u"Job Comment :");
  // A short buffer gets what fits and its terminator.
  std::array<char16_t, 4> small{};
  // The size counts char16_t elements including the terminator: of "Platen Size :" a buffer of 4
  // takes "Pla" and the NUL. Cutting the text still counts as success and returns 0.
  ASSERT_EQ(LoadResourceString(1207, small.data(), static_cast<int>(small.size()), 1033), 0);
  EXPECT_EQ(std::u16string(small.data()), u"Pla");
  // Missing: an id outside the table, a language without tables, no buffer.
  EXPECT_EQ(LoadResourceString(1266, buffer.data(), static_cast<int>(buffer.size()), 1033), kResourceMissing);
  // The buffer held "Job Comment :" from the lookup of 1206, so an empty string here proves that a
  // failed lookup clears it rather than leaving the old text.
  EXPECT_EQ(buffer[0], u'\0');
  // 1034 is accepted as a SetupLangID value but is translated to 3082 there; as a lookup language
  // it has no tables of its own.
  EXPECT_EQ(LoadResourceString(1201, buffer.data(), static_cast<int>(buffer.size()), 1034), kResourceMissing);
  // A size of 0 leaves no room even for the terminator, so it counts as missing although the
  // pointer is valid.
  EXPECT_EQ(LoadResourceString(1201, buffer.data(), 0, 1033), kResourceMissing);
  EXPECT_EQ(LoadResourceString(1201, nullptr, 10, 1033), kResourceMissing);
}

// Another library's context: its own tools key decides the language and its caption heads the
// message boxes.
TEST_F(ResourceStringsTest, AnotherContextReadsItsKeyAndShowsItsCaption) {
  constexpr std::string_view kOtherKey = "SOFTWARE\\Quorvel\\Vok-2 Tools";
  // The context carries the module that holds the texts, the registry key to read, the function
  // that turns the stored value into a language, and the caption.
  const ResourceContext other{DuviduApiModule(), kOtherKey, ui::ReadSetupLangId, u"Vok2"};
  // The two keys get different values so that a mix-up would show: 12 under the default key gives
  // 1036, and 7 under the other key gives 1031.
  SetToolsDword("SetupLangID", 12);
  ASSERT_TRUE(platform::Registry().SetDword(kOtherKey, "SetupLangID", 7));
  EXPECT_EQ(ReadSetupLanguage(other), 1031);
  EXPECT_EQ(ReadSetupLanguage(), 1036);

  std::array<char16_t, 64> buffer{};
  // The other context names the same module, so the text is the usual one; only the key and the
  // caption differ.
  ASSERT_EQ(LoadResourceString(1207, buffer.data(), static_cast<int>(buffer.size()), 1033, other), 0);
  EXPECT_EQ(std::u16string(buffer.data()), u"Platen Size :");
  EXPECT_EQ(ShowResourceMessage(nullptr, 1242, ui::MB_OK, 1033, other), 0);
  // This must hold before the first request is indexed below.
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].caption, u"Vok2");
}

TEST_F(ResourceStringsTest, ShowResourceMessageAndSetResourceWindowText) {
  ui::Dialog window(DuviduApiModule(), kTemplateId);
  // A modeless dialog gives the test a live window handle while it keeps running; DestroyModeless
  // at the end is its counterpart.
  ASSERT_TRUE(window.CreateModeless());
  EXPECT_EQ(ShowResourceMessage(window.Handle(), 1242, ui::MB_OK | ui::MB_ICONWARNING, 1033), 0);
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].caption, u"Vok pro");
  EXPECT_EQ(driver.Requests()[0].text, u"Number of prints :\nInput a number between 1 and 999");
  EXPECT_EQ(driver.Requests()[0].icon, ui::MB_ICONWARNING);
  EXPECT_EQ(driver.Requests()[0].owner, window.Handle());
  // Id 1300 lies past the last text, 1265. The lookup fails before a box is shown, so the request
  // count stays at 1.
  EXPECT_EQ(ShowResourceMessage(nullptr, 1300, ui::MB_OK, 1033), kResourceMissing);
  EXPECT_EQ(driver.Requests().size(), 1u);

  ui::Window* label = window.Item(1007);
  ASSERT_NE(label, nullptr);
  // A known text is set first, so that the failed lookup below can be seen to leave the label as
  // it was.
  label->SetText(u"before");
  EXPECT_EQ(SetResourceWindowText(label->Handle(), 1300, 1033), kResourceMissing);
  EXPECT_EQ(label->GetText(), u"before");
  EXPECT_EQ(SetResourceWindowText(label->Handle(), 1207, 1033), 0);
  EXPECT_EQ(label->GetText(), u"Platen Size :");
  // The address of a local int is a handle that is not null and yet belongs to no window; it must
  // get the same code as a null handle.
  int notAWindow = 0;
  EXPECT_EQ(SetResourceWindowText(reinterpret_cast<ui::HWND>(&notAWindow), 1207, 1033), kResourceNoWindow);
  EXPECT_EQ(SetResourceWindowText(nullptr, 1207, 1033), kResourceNoWindow);
  window.DestroyModeless();
}

// This needs no fixture, because it only reads the template from the module and creates no window.
TEST(OptionDialogTemplate, HoldsEveryControlTheDialogNames) {
  const ui::DialogTemplate* dialog = DuviduApiModule().FindTemplate(kTemplateId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->cx, 513);
  EXPECT_EQ(dialog->cy, 482);
  EXPECT_EQ(dialog->fontFace, u"MS Shell Dlg");
  EXPECT_EQ(dialog->fontPointSize, 9);
  std::set<int> ids;
  for (const ui::ControlTemplate& control : dialog->controls) {
    // insert reports false in its second member when the id is already in the set, which catches
    // two controls sharing an id.
    EXPECT_TRUE(ids.insert(control.id).second) << "repeated id " << control.id;
  }
  // Buttons, fields, their labels and tick labels (the up-down 1181 is part of the edit 1180).
  std::vector<int> named = {1002, 1003, 1004, 1007, 1008, 1009, 1013, 1014, 1015, 1016, 1017, 1037, 1038, 1040,
                            1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1069, 1070, 1071, 1072,
                            1083, 1084, 1087, 1088, 1089, 1093, 1094, 1095, 1096, 1097, 1098, 1101, 1102, 1103,
                            1104, 1112, 1113, 1121, 1122, 1123, 1136, 1137, 1138, 1139, 1145, 1146, 1147, 1148,
                            1149, 1150, 1151, 1152, 1153, 1177, 1178, 1179, 1180, 1182, 1183, 1184, 1185, 1186};
  const std::pair<int, int> ranges[] = {{1018, 1024}, {1027, 1036}, {1041, 1045}, {1056, 1059}, {1073, 1082},
                                        {1105, 1111}, {1114, 1120}, {1124, 1135}, {1154, 1176}, {1187, 1200}};
  for (const auto& [first, last] : ranges) {
    // Both ends of a range are included, so {1018, 1024} adds seven ids.
    for (int id = first; id <= last; ++id) named.push_back(id);
  }
  // The check runs one way: each named id must be in the template, while further controls in the
  // template are accepted.
  for (int id : named) EXPECT_EQ(ids.count(id), 1u) << id;
}

// The time is in hundredths, and trailing zeros are dropped: 225 becomes "x 2.25", 150 becomes "x
// 1.5" and 200 becomes "x 2".
TEST(DerivedTexts, PrintTime) {
  const std::pair<int32_t, std::u16string> cases[] = {
      {100, u"x 1"}, {200, u"x 2"}, {150, u"x 1.5"}, {30, u"x 0.3"}, {225, u"x 2.25"}, {1234, u"x 12.34"}, {0, u"x 0"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(PrintTimeText(time), text) << time;
}

TEST(DerivedTexts, ShortTextIsCutToFifteenCharacters) {
  // The full text would be "x 123456789012345.00", 20 characters. The limit of 15 includes the
  // leading "x ", which leaves 13 digits.
  EXPECT_EQ(FormatShortText("x %4.2f", 123456789012345.0), u"x 1234567890123");
  EXPECT_EQ(FormatShortText("x %1.0f", 3.0), u"x 3");
}

TEST(DerivedTexts, WhitenessExpandsOnlyNumberAndPercent) {
  EXPECT_EQ(WhitenessText(u"%d%%", 400), u"400%");
  // Only %d and %% are replaced. A %s or %n is copied as it stands, whereas a printf-style call
  // would look for arguments that are not there.
  EXPECT_EQ(WhitenessText(u"%s %n %d", 7), u"%s %n 7");
  // A lone percent sign at the end has no following character to read and is kept.
  EXPECT_EQ(WhitenessText(u"%", 7), u"%");
  EXPECT_EQ(WhitenessText(u"", 7), u"");
}

}  // namespace
}  // namespace optiondialog::test
