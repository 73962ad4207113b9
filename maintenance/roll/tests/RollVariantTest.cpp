// The two builds from one sheet code: the page list of each record (class and template at every
// index) and the roll build's index jumps; the printer-name filters; the start-up of each build
// while another process holds one of the two names.
#include <cxxabi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "StartUpTest.h"
#include "kit/UiTexts.h"
#include "maintenance/MainPage.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "platform/TestConfigDirectory.h"
#include "roll/RollVariant.h"
#include "ui/test/Driver.h"

namespace {

using maintenance::CWukeSheet;
using maintenance::CWukeToolApp;
using maintenance::Variant;

// Runs before main, so a process of this binary that has been asked to hold a name does so before
// gtest starts any test.
__attribute__((constructor)) void HoldNameWhenAsked() { test_support::HoldNameWhenAsked("LUMCAREROLL_TEST_HOLD"); }

// The class name of an object without its namespaces.
std::string ClassName(const ui::PropertyPage& page) {
  // typeid on the reference gives the page's dynamic class. If demangling fails, the raw name is
  // used, which then shows up as a mismatch in ExpectRows. The demangled buffer comes from malloc,
  // so it is released with free, after its text has been copied into name.
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(page).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : typeid(page).name();
  std::free(demangled);
  // Keeps what follows the last "::", so "maintenance::CMainPage" becomes "CMainPage". A name
  // without a namespace is returned whole.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

struct Row {
  const char* page;
  int templateId;
};

// The position of a row is the page's index in the sheet, so the order matters as much as the
// content. RollRows inserts by position and has to be adjusted when rows are added before
// CPos5Page.
const std::vector<Row> kSharedRows = {
    {"CMainPage", 102}, {"CFire1Page", 129}, {"CFire2Page", 130}, {"CFire3Page", 131}, {"CFire4Page", 132},
    {"CFire5Page", 133}, {"CFire6Page", 134}, {"CPos1Page", 137}, {"CPos2Page", 138}, {"CPos3Page", 139},
    {"CPos4Page", 140}, {"CPos5Page", 141}, {"CPos6Page", 142}, {"CIp1Page", 135}, {"CIp2Page", 136},
    {"CIp3Page", 307}, {"CIp4Page", 308}, {"CLog1Page", 201}, {"CLog2Page", 202}, {"CVRating1Page", 228},
    {"CVRating2Page", 229}, {"CNewVRating1Page", 297}, {"CImpact1Page", 230}, {"CImpact2Page", 231},
    {"CImpact3Page", 233}, {"CImpact4Page", 234}, {"CImpact5Page", 237}, {"CImpact6Page", 280},
    {"CImpact7Page", 281}, {"CImpact8Page", 276}, {"CImpact9Page", 282}, {"CImpact10Page", 283},
    {"CImpact11Page", 277}, {"CImpactPreCheckPage", 252}, {"CLocalTimeSetting1Page", 309},
    {"CCirculationSchedule1Page", 310}, {"CCirculationSchedule2Page", 311}};

std::vector<Row> RollRows() {
  std::vector<Row> rows = kSharedRows;
  // CPos7Page takes index 9 and pushes CPos3Page to 10, CPos4Page to 11 and CPos5Page to 12. The
  // second insertion counts in this already longer list: CPos8Page takes 12, before CPos5Page.
  // Every page from CPos5Page on thus stands two places later than in the shared list.
  rows.insert(rows.begin() + 9, Row{"CPos7Page", 312});
  rows.insert(rows.begin() + 12, Row{"CPos8Page", 313});
  return rows;
}

class Builds : public ::testing::Test {
 protected:
  // The sheet of a record: each row's class and template.
  static std::vector<std::pair<std::string, int>> PagesOf(const Variant& variant, std::u16string title) {
    // Texts, application and sheet are made anew for each record, in this order. The sheet ends
    // with the function, so the pages are handed back as names and template ids, not as pointers.
    kit::SetProgramTexts(*variant.module(), 1033, title);
    CWukeToolApp app(variant);
    CWukeSheet sheet(app, u"sheet");
    std::vector<std::pair<std::string, int>> pages;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
      ui::PropertyPage* page = sheet.PageAt(i);
      if (page == nullptr) {
        // An index without a page still gets an entry, so the later rows keep their positions and
        // the failure names the right index.
        pages.emplace_back("(none)", 0);
      } else {
        pages.emplace_back(ClassName(*page), page->TemplateId());
      }
    }
    return pages;
  }

  static void ExpectRows(const std::vector<std::pair<std::string, int>>& pages, const std::vector<Row>& rows) {
    // The sizes must agree before the loop, which indexes pages by the positions of rows.
    ASSERT_EQ(pages.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(pages[i].first, rows[i].page) << "index " << i;
      EXPECT_EQ(pages[i].second, rows[i].templateId) << "index " << i;
    }
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
};

TEST_F(Builds, EachRecordGivesItsPageListAndTheRollJumpsLandOnTheirPages) {
  ExpectRows(PagesOf(maintenance::LumcareVariant(), u"Vok pro Maintenance"), kSharedRows);
  const auto roll = PagesOf(maintenance::RollVariant(), u"Vok pro Maintenance (Roll)");
  ExpectRows(roll, RollRows());
  // The index jumps of the roll build's confirmation pages.
  const struct {
    int index;
    const char* page;
  } jumps[] = {{4, "CFire4Page"},  {1, "CFire1Page"},  {11, "CPos4Page"},     {8, "CPos2Page"},
               {26, "CImpact3Page"}, {24, "CImpact1Page"}, {31, "CImpact8Page"}, {29, "CImpact6Page"}};
  for (const auto& jump : jumps) {
    // A failed size check in ExpectRows leaves only that helper, so the index is checked again
    // before it is used.
    ASSERT_LT(static_cast<size_t>(jump.index), roll.size());
    EXPECT_EQ(roll[static_cast<size_t>(jump.index)].first, jump.page) << "index " << jump.index;
  }
}

TEST_F(Builds, EachBuildListsTheOtherOnesPrinters) {
  const struct {
    // The letters must stand together but may be of either case and anywhere in the name: "Rol" is
    // too short and "R O L L" is broken up by spaces.
    const char16_t* name;
    bool roll;
  } cases[] = {{u"my roll printer", true}, {u"ROLL", true}, {u"Vok pro-Roll", true}, {u"Rol", false},
               {u"Press 1", false},        {u"R O L L", false}};
  for (const auto& c : cases) {
    const std::u16string name = c.name;
    EXPECT_EQ(maintenance::CMainPage::ListsPrinter(maintenance::RollVariant(), name), c.roll)
        << std::string(name.begin(), name.end());
    // The same name must get the opposite answer here, so each of these printers is listed by
    // exactly one build.
    EXPECT_EQ(maintenance::CMainPage::ListsPrinter(maintenance::LumcareVariant(), name), !c.roll)
        << std::string(name.begin(), name.end());
  }
}

class StartUp : public test_support::StartUpTest {
 protected:
  // Starts a build while another process holds `held`: the message shown, if any.
  std::optional<std::u16string> Start(const Variant& variant, const char16_t* path, kit::InstanceCheck expected) {
    // The path and the held name are all that decides the outcome, and InitInstance must refuse in
    // each use. The checks are EXPECTs because ASSERT cannot be used in a function that returns a
    // value.
    CWukeToolApp app(variant);
    app.SetExecutablePath(path);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.LastInstanceCheck(), expected);
    if (driver_.Requests().empty()) return std::nullopt;
    EXPECT_EQ(driver_.Requests().back().caption, variant.title);
    // Requests pile up over a test that starts two builds, so the newest is taken; the caption
    // check above ties it to the variant just started.
    return driver_.Requests().back().text;
  }
};

TEST_F(StartUp, TheMaintenanceProgramRunningStopsTheRollBuildBeforeItsNameIsMade) {
  test_support::NameHolder lumcare("lumcare");
  ASSERT_TRUE(lumcare.Created());
  EXPECT_EQ(Start(maintenance::RollVariant(), u"/usr/bin/lumcareroll", kit::InstanceCheck::OtherProgramRuns),
            u"lumcare.exe has already started.");
  // Shows the order of the checks: the other program's name is tested first, and a start refused
  // there leaves no lock file of its own.
  EXPECT_FALSE(LockFileExists("lumcareroll")) << "the own name was never created";
}

// One held name gives two results: the roll build finds its own name taken, the other build finds
// the other program's. Both messages name the program that is running, not the one being started.
TEST_F(StartUp, ARunningRollBuildStopsBothPrograms) {
  test_support::NameHolder roll("lumcareroll");
  ASSERT_TRUE(roll.Created());
  EXPECT_EQ(Start(maintenance::RollVariant(), u"/usr/bin/lumcareroll", kit::InstanceCheck::AlreadyRunning),
            u"lumcareroll.exe has already started.");
  EXPECT_EQ(Start(maintenance::LumcareVariant(), u"/usr/bin/lumcare", kit::InstanceCheck::OtherProgramRuns),
            u"lumcareroll.exe has already started.");
  EXPECT_FALSE(LockFileExists("lumcare"));
}

}  // namespace
