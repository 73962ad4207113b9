#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StandInDriver.h"
#include "lumimgproc_entries.h"
#include "model_imgproc/StandIn.h"
#include "platform/FileVersion.h"

namespace model_imgproc::test {
namespace {

const Model kAllModels[] = {Model::kVok2, Model::kVok500, Model::kVok8, Model::kVok8Sp, Model::kVok8e, Model::kZub5};

const std::vector<std::string> kCommonEntries = {
    "GetInfoVersion",         "OpenZkImgProcessParam",    "ZkImgProcess",
    "ZkImgProcess_RGBA",      "ZkEndPage",                "CloseZkImgProcessParam",
    "OpenZkMakeTransFileParam", "ZkMakeTransFile",        "CloseZkMakeTransFileParam"};

struct LibraryCase {
  std::string variant;
  Model model;
  int version;                        // GetInfoVersion's answer
  const char* note;                   // the file version, or null for none
  std::vector<std::string> missing;   // entries the library lacks
};

// Builds 20 cases: six models each give a standard and a missing-entry library, the five models
// other than Zub5 give a wrong-version one, and Zub5 adds three that differ in file version. Of
// these libraries, only Zub5 ones are expected to carry a file version.
std::vector<LibraryCase> AllLibraries() {
  std::vector<LibraryCase> cases;
  for (Model model : kAllModels) {
    const ModelRow& row = RowOf(model);
    cases.push_back({"standard", model, row.infoVersion, model == Model::kZub5 ? "2.5.0.7" : nullptr, {}});
    std::vector<std::string> missing{"ZkEndPage"};
    // The JSON opener exists only for Vok500, so only there can it be listed as missing besides
    // ZkEndPage.
    if (model == Model::kVok500) missing.push_back("OpenZkImgProcessJson");
    cases.push_back({"missing-entry", model, row.infoVersion, model == Model::kZub5 ? "2.5.0.7" : nullptr, missing});
    if (model != Model::kZub5) {
      cases.push_back({"wrong-version", model, model == Model::kVok8e ? 5 : 4, nullptr, {}});
    }
  }
  cases.push_back({"zub5-2.5.1.0", Model::kZub5, 4, "2.5.1.0", {}});
  cases.push_back({"zub5-2.6.0.0", Model::kZub5, 4, "2.6.0.0", {}});
  cases.push_back({"zub5-no-version", Model::kZub5, 4, nullptr, {}});
  return cases;
}

std::vector<std::string> ExtraEntries(Model model) {
  if (model == Model::kVok500) return {"OpenZkImgProcessJson"};
  if (model == Model::kVok8Sp || model == Model::kVok8e) return {"ZkImgProcess_RGBA_SP"};
  return {};
}

TEST(StandInLibraries, EachAnswersItsVersionAndOffersExactlyItsEntries) {
  for (const LibraryCase& c : AllLibraries()) {
    const ModelRow& row = RowOf(c.model);
    const std::string path = StandInPath(c.variant, row);
    SCOPED_TRACE(path);
    Library library(path);
    ASSERT_TRUE(library.Loaded());
    EXPECT_EQ(library.Entry<ZkGetInfoVersionEntry>("GetInfoVersion")(), c.version);

    const auto version = platform::ReadFileVersion(path);
    if (c.note == nullptr) {
      EXPECT_FALSE(version.has_value());
    } else {
      ASSERT_TRUE(version.has_value());
      EXPECT_EQ(std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
                    std::to_string(version->build) + "." + std::to_string(version->revision),
                c.note);
    }

    std::vector<std::string> entries = kCommonEntries;
    for (const std::string& extra : ExtraEntries(c.model)) entries.push_back(extra);
    const std::set<std::string> missing(c.missing.begin(), c.missing.end());
    // An entry must resolve exactly when the case doesn't list it as missing. For the Vok500
    // missing-entry library, ZkEndPage and OpenZkImgProcessJson must both give null while the
    // other eight names resolve.
    for (const std::string& entry : entries) {
      EXPECT_EQ(library.Symbol(entry.c_str()) != nullptr, missing.count(entry) == 0) << entry;
    }
    // Entries of other models are not there.
    for (const char* foreign : {"OpenZkImgProcessJson", "ZkImgProcess_RGBA_SP"}) {
      const auto own = ExtraEntries(c.model);
      if (std::find(own.begin(), own.end(), foreign) == own.end()) {
        EXPECT_EQ(library.Symbol(foreign), nullptr);
      }
    }

    StandInControl control(path);
    ASSERT_TRUE(control.Loaded());
    EXPECT_EQ(control.ModelName(), row.name);
    const nlohmann::json journal = control.Journal();
    // The journal isn't reset after loading, so its first record must still be the load itself.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front()["entry"], "load");
  }
}

}  // namespace
}  // namespace model_imgproc::test
