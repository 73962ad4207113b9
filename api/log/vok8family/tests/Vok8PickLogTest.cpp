// The family's PickLog body on files: its codes, the files written before a failure kept and
// those after it not tried, skipped paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "Vok8LogTestSupport.h"

namespace vok8log_test {
namespace {

using vok8log::Vok8FamilyPickLogImpl;
using vok8log::Vok8LogBuild;

class Vok8PickLog : public printerlog_test::LogFolderTest {
 protected:
  // One complete job supplies the history line, and the record at 300 supplies the single
  // maintenance line that the test expects.
  std::u16string SaveJobLog() const {
    PrinterLogBuilder builder;
    AddJob(builder, Vok8Job(), 100, 200);
    builder.Record(300, codes::FileOrder(0x13, 0x00));
    return Save(builder);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(folder_ / name); }
};

// The outputs are written in the order history, events, maintenance, and the first one that can't
// be opened ends the call with its own code. Each step below makes a different output fail and
// then looks at which files exist.
TEST_F(Vok8PickLog, CodesAndFiles) {
  const auto log = SaveJobLog();
  const auto empty = Save(PrinterLogBuilder(), "empty.log");
  const auto noMarker = Save(PrinterLogBuilder().Filler(8), "no-marker.log");
  // The parent folder doesn't exist, so opening this path for writing fails.
  const auto missingFolder = Path("no/such/folder/out.csv");
  for (Vok8LogBuild build : {Vok8LogBuild::Vok8, Vok8LogBuild::Vok8SP, Vok8LogBuild::Vok8e}) {
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, Path("absent.log").c_str(), nullptr, nullptr, nullptr, 0, 0), -2601);
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, nullptr, nullptr, nullptr, nullptr, 0, 0), -2601);
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, empty.c_str(), nullptr, nullptr, nullptr, 0, 0), -2602);
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, noMarker.c_str(), nullptr, nullptr, nullptr, 0, 0), -2602);
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, log.c_str(), missingFolder.c_str(), Path("e.csv").c_str(), nullptr, 0, 0),
              -2603);
    EXPECT_FALSE(Exists("e.csv"));
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, log.c_str(), Path("h.csv").c_str(), missingFolder.c_str(),
                                    Path("m.csv").c_str(), 0, 0),
              -2604);
    EXPECT_TRUE(Exists("h.csv"));
    EXPECT_FALSE(Exists("m.csv"));
    // An empty path and a null one both skip their file, so the call gets as far as the third
    // output.
    EXPECT_EQ(Vok8FamilyPickLogImpl(build, log.c_str(), u"", nullptr, missingFolder.c_str(), 0, 0), -2605);
    // Without this, the next build's check for h.csv would pass on the file left by the previous
    // one.
    std::filesystem::remove(folder_ / "h.csv");
  }
  // Bounds of 0 and 0 set no limit here: the job at 100 to 200 still gets its line.
  EXPECT_EQ(Vok8FamilyPickLogImpl(Vok8LogBuild::Vok8, log.c_str(), Path("h.csv").c_str(), Path("e.csv").c_str(),
                                  Path("m.csv").c_str(), 0, 0),
            0);
  EXPECT_EQ(printerlog_test::Lines(Read("h.csv")).size(), 2u);
  // The stamp 300 is five minutes into 2000.
  EXPECT_EQ(Read("m.csv"), "#clock,status,parameter1,parameter2\r\n01/01/2000 00:05:00,Temperture,Fahr,-\r\n");
  // The extra-colour build's event and maintenance files are the Vok8 ones byte for byte.
  EXPECT_EQ(Vok8FamilyPickLogImpl(Vok8LogBuild::Vok8SP, log.c_str(), nullptr, Path("e2.csv").c_str(),
                                  Path("m2.csv").c_str(), 0, 0),
            0);
  EXPECT_EQ(Read("e2.csv"), Read("e.csv"));
  EXPECT_EQ(Read("m2.csv"), Read("m.csv"));
}

}  // namespace
}  // namespace vok8log_test
