// The editing exports on the real file system: an output is never written onto something that is
// not a regular file, and a failed call leaves nothing half-written behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "HostilePaths.h"
#include "JobEditor.h"

namespace printfile::test {
namespace {

namespace fs = std::filesystem;

std::u16string Wide(const fs::path& path) {
  const std::string text = path.string();
  return std::u16string(text.begin(), text.end());
}

// Each export with `output` as one of its outputs (any file as its inputs: the outputs are opened
// before anything is read) and the code of that output's failed open.
struct OutputCase {
  const char* name;
  std::function<int(const std::u16string& input, const std::u16string& output, const std::u16string& spare)> run;
  int code;
};

const OutputCase kOutputCases[] = {
    {"MergeData", [](auto& in, auto& out, auto&) { return MergeDataImpl(in, in, out); }, -2803},
    {"StackData", [](auto& in, auto& out, auto&) { return StackDataImpl(in, in, 1, out); }, -2803},
    {"StackDataMmb", [](auto& in, auto& out, auto&) { return StackDataMmbImpl(in, in, 1, 1, out); }, -2803},
    {"SeparateData white", [](auto& in, auto& out, auto& spare) { return SeparateDataImpl(in, out, spare); }, -2902},
    {"SeparateData colour", [](auto& in, auto& out, auto& spare) { return SeparateDataImpl(in, spare, out); }, -2903},
    {"ModifyDivide2", [](auto& in, auto& out, auto&) { return ModifyDivide2Impl(in, out, 1, 2); }, -3002},
    {"PolyEData", [](auto& in, auto& out, auto&) { return PolyEDataImpl(in, out, 1); }, -3102},
    {"ReversalData", [](auto& in, auto& out, auto&) { return ReversalDataImpl(in, out, 1); }, -3402},
};

TEST(EditorOutputFiles, NeverReplaceAnOutputThatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  const fs::path input = scratch.Path() / "in.zkp";
  std::ofstream(input, std::ios::binary) << "not a print file";
  const std::vector<test_support::HostilePath> outputs = test_support::MakeNonRegularOutputs(scratch.Path());
  for (const OutputCase& c : kOutputCases) {
    for (const test_support::HostilePath& output : outputs) {
      SCOPED_TRACE(std::string(c.name) + " " + output.kind);
      const std::string before = test_support::DescribeFolder(scratch.Path());
      EXPECT_EQ(c.run(Wide(input), Wide(output.path), Wide(scratch.Path() / "spare.zkp")), c.code);
      EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
    }
  }
}

// A call that fails on its input writes nothing in the output's place: no new file stays beside
// it, and the output named is removed as the failed call's output.
TEST(EditorOutputFiles, AFailedCallLeavesNoNewFileBehind) {
  test_support::ScratchFolder scratch;
  const fs::path input = scratch.Path() / "in.zkp";
  std::ofstream(input, std::ios::binary) << "not a print file";
  const std::string onlyTheInput = test_support::DescribeFolder(scratch.Path());
  for (const OutputCase& c : kOutputCases) {
    SCOPED_TRACE(c.name);
    std::ofstream(scratch.Path() / "out.zkp", std::ios::binary) << "old output";
    EXPECT_LT(c.run(Wide(input), Wide(scratch.Path() / "out.zkp"), Wide(scratch.Path() / "spare.zkp")), 0);
    EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), onlyTheInput);
  }
}

}  // namespace
}  // namespace printfile::test
