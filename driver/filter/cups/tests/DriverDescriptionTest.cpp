// The printer description as shipped and in the tests' variant: cupstestppd passes both, and the
// platen table and the PPD written beside it describe the same platens, with the device mode's
// defaults as the options' defaults.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cupsfilter/JobOptions.h"
#include "cupsfilter/PpdDescription.h"
#include "driver/PlatenTable.h"

namespace {

struct Variant {
  const char* name;
  std::string directory;
  std::string filter;
  std::vector<std::string> platens;
};

std::vector<Variant> Variants() {
  const std::vector<std::string> shipped = {"16x21", "16x18", "14x16", "10x12", "7 x 8"};
  std::vector<std::string> small = shipped;
  small.push_back("2x2");
  return {{"shipped", DUVIDU_SHIPPED_DRIVER_DIR, "duvidu-raster-filter", shipped},
          {"test", DUVIDU_FILTER_TEST_DRIVER_DIR, DUVIDU_FILTER_QUEUE_PROGRAM, small}};
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The program's exit status and its output.
std::pair<int, std::string> RunCommand(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(DriverDescription, CupstestppdPassesBothVariants) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    // Neither filter is where its description names it here: the shipped description names CUPS's
    // filter folder, the tests' variant the copy that the private cupsd's fixture stages while it
    // runs.
    const auto [status, output] = RunCommand("cupstestppd -I filters '" + v.directory + "/Duvidu.ppd'");
    EXPECT_EQ(status, 0) << output;
  }
}

TEST(DriverDescription, PlatenTableAndPpdAgree) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    driver::PlatenTable table;
    ASSERT_EQ(driver::ReadPlatenTable(v.directory + "/Duvidu.zkpi", table), 0);
    const std::string text = ReadText(v.directory + "/Duvidu.ppd");
    const cupsfilter::PpdDescription ppd = cupsfilter::ParsePpd(text);
    ASSERT_EQ(table.entries.size(), v.platens.size());
    ASSERT_EQ(ppd.pageSizes.size(), v.platens.size());
    for (size_t i = 0; i < v.platens.size(); ++i) {
      const PlatenEntry& entry = table.entries[i];
      EXPECT_EQ(table.identifiers[i], static_cast<int32_t>(200 + i));
      EXPECT_EQ(std::string(entry.name), v.platens[i]);
      ASSERT_TRUE(ppd.pageSizes[i].dimension);
      EXPECT_DOUBLE_EQ(ppd.pageSizes[i].dimension->first, std::round(entry.width * 0.72));
      EXPECT_DOUBLE_EQ(ppd.pageSizes[i].dimension->second, std::round(entry.height * 0.72));
      // The size's translation is the platen's name; its imageable area has no margins.
      const std::string& keyword = ppd.pageSizes[i].name;
      EXPECT_NE(text.find("*PageSize " + keyword + "/" + v.platens[i] + ":"), std::string::npos);
      const std::string area = "*ImageableArea " + keyword + "/" + v.platens[i] + ": \"0 0 " +
                               std::to_string(std::lround(entry.width * 0.72)) + " " +
                               std::to_string(std::lround(entry.height * 0.72)) + "\"";
      EXPECT_NE(text.find(area), std::string::npos) << area;
    }
    EXPECT_NE(text.find("*DefaultPageSize: P14x16\n"), std::string::npos);
    EXPECT_NE(text.find("*NickName: \"Quorvel Vok pro\"\n"), std::string::npos);
    EXPECT_NE(text.find("*cupsFilter2: \"application/vnd.cups-raster application/vnd.duvidu-job 0 " + v.filter + "\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("*cupsManualCopies: False\n"), std::string::npos);
    EXPECT_NE(text.find("*cupsMaxCopies: 999\n"), std::string::npos);

    const driver::OemPrivateDevmode defaults = driver::DefaultOemDevmode();
    for (const cupsfilter::JobOption& option : cupsfilter::JobOptions()) {
      const cupsfilter::OptionChoice* chosen = option.ChoiceOf(defaults);
      ASSERT_NE(chosen, nullptr) << option.keyword;
      EXPECT_NE(text.find("*Default" + std::string(option.keyword) + ": " + chosen->keyword + "\n"), std::string::npos)
          << option.keyword;
    }
  }
}

}  // namespace
