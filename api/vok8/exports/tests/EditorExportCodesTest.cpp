// The editing exports of a Vok8-family library, called on files: each maps its operation's codes.
// Compiled into each library's tests with its build's export header (VOK8FAMILY_BUILD_EXPORTS);
// VOK8FAMILY_EDITOR_PREVIEW_GATHER tells that the build has AddPreview and GatherData.
#include VOK8FAMILY_BUILD_EXPORTS

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FamilyEditorFixtures.h"
#include "platform/TextConversion.h"

namespace vok8family::editor_test {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own, so the exports work on real files and one run
// cannot meet another's output. File turns a name into the UTF-16 path an export takes, and Exists
// looks for the same name afterwards.
class EditorExportCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vok8editor-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the writable buffer of `pattern`. If it
    // fails, the assertion leaves SetUp with folder_ still empty, the test body is skipped and
    // TearDown has nothing to remove.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The error_code overload reports a failed removal here instead of throwing, so a leftover
    // folder does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The path of a file in the folder, written with `bytes` when given.
  std::u16string File(const std::string& name, const std::vector<uint8_t>& bytes = {}) {
    const fs::path path = folder_ / name;
    // Without bytes no file is created, which is how the test gets paths for a missing input and
    // for outputs not yet written.
    if (!bytes.empty()) {
      std::ofstream out(path, std::ios::binary);
      // The stream is closed at the end of this block, so the bytes are on file before the path is
      // returned.
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return platform::Utf8ToUtf16Lossy(path.string());
  }
  bool Exists(const std::string& name) const { return fs::exists(folder_ / name); }

  fs::path folder_;
};

// One export call and the code it must return. The call is stored and not made at once, so the
// loop can clear the old output just before it.
struct ExportCase {
  // Printed when a check fails. A name that begins with "preview" also selects the output rules of
  // AddPreview, so other cases must not start with that word.
  const char* name;
  std::function<int32_t()> call;
  int32_t expected;
};

// A one-page job with colour and white both set and a single band. The band number matters to
// GatherData: bands 1 and 2 gather with code 0, while two jobs that both use band 1 give -3315.
JobLayout Single(uint8_t mode, uint16_t band) {
  JobLayout layout;
  layout.mode = mode;
  layout.pages = {Page{.start = {.color = 1, .white = 1}, .bands = {At(band)}}};
  return layout;
}

// Builds one job file for each condition, then runs a table of calls over them. Each broken job
// differs from a good one in a single respect where possible, so the code returned points to one
// check.
TEST_F(EditorExportCodes, EachExportMapsItsCodes) {
  // Well-formed jobs, and a job cut short, one with a byte that starts no command and files that
  // break each operation's checks.
  JobLayout colour = Single(4, 1);
  colour.pages[0].start.white = 0;
  JobLayout white = Single(0x10, 2);
  white.pages[0].start.color = 0;
  // The first page has only white and the second only colour. Divide, polyester and reversal
  // accept this job, while the one-page job makes divide return -3005.
  JobLayout twoPages = Single(0x14, 1);
  twoPages.pages = {Page{.start = {.color = 0, .white = 1}, .bands = {At(0)}},
                    Page{.start = {.color = 1, .white = 0}, .bands = {At(0)}}};
  // Only the platen height sets this job apart from a stackable one; StackData answers -2809 and
  // GatherData -3309.
  JobLayout otherPlaten = Single(0x14, 2);
  otherPlaten.platenHeight = 1;
  // Copied after white's colour is cleared, so the vertical resolution is the one difference from
  // a job that merges, and -2810 can come only from it.
  JobLayout otherResolution = white;
  otherResolution.pages[0].start.yResolution = 600;
  // Raises the stated page count while the layout still holds one page, so StackData's -2808 comes
  // from the count.
  JobLayout manyPages = Single(0x14, 1);
  manyPages.pageCount = 10;
  const std::vector<uint8_t> job = BuildJob(Single(0x14, 1));
  const std::u16string good = File("good.prn", job), second = File("second.prn", BuildJob(Single(0x54, 2)));
  // Keeps the first 36 bytes, up to the end of the start command. Used as the first input it gives
  // -2804 from StackData and -3304 from GatherData.
  const std::u16string cut = File("cut.prn", std::vector<uint8_t>(job.begin(), job.begin() + 36));
  std::vector<uint8_t> garbageBytes = job;
  // Offset 32 is where the 4-byte start command begins, as the cut at 36 falls right after it.
  // Overwriting its first byte leaves the length unchanged, so the job is unreadable and not
  // merely short.
  garbageBytes[32] = 0xFF;
  const std::u16string garbage = File("garbage.prn", garbageBytes);
  const std::u16string colourJob = File("colour.prn", BuildJob(colour)),
                       whiteJob = File("white.prn", BuildJob(white));
  const std::u16string divided = File("two.prn", BuildJob(twoPages));
  // Jobs cut short right after their start command, which each operation accepts.
  const auto cutAfterStart = [](std::vector<uint8_t> bytes) {
    // `bytes` is a copy, so the caller's job keeps its full length.
    bytes.resize(36);
    return bytes;
  };
  // As the second input of MergeData this gives -2805, where a cut first input gives StackData
  // -2804.
  const std::u16string cutWhite = File("cut-white.prn", cutAfterStart(BuildJob(white)));
  const std::u16string cutTwo = File("cut-two.prn", cutAfterStart(BuildJob(twoPages)));
  const std::u16string platen = File("platen.prn", BuildJob(otherPlaten));
  const std::u16string resolution = File("resolution.prn", BuildJob(otherResolution));
  const std::u16string many = File("many.prn", BuildJob(manyPages));
  // The mode differs from that of second.prn in one bit, 0x74 against 0x54, and StackData refuses
  // the pair with -2810.
  const std::u16string flags = File("flags.prn", BuildJob(Single(0x74, 2)));
  // The same bytes as good.prn under another name, so GatherData meets the same band twice.
  const std::u16string same = File("same.prn", BuildJob(Single(0x14, 1)));
  // Five bytes are less than a full PNG signature, yet the "preview" case expects 0, so that case
  // relies on AddPreview not decoding the image.
  const std::u16string png = File("preview.png", {0x89, 'P', 'N', 'G', 1});
  const std::u16string missing = File("missing.prn"), out = File("out.prn"), out2 = File("out2.prn");
  // A typed null pointer. The exports turn it into an empty path, so it gives the same kind of
  // code as a file that cannot be opened: -2801 for a null first input, -2802 for a missing second
  // one.
  const char16_t* none = nullptr;

  // The lambdas hold references to the paths above, so the table must not outlive this function.
  // The hundreds of a code tell the operation, such as -29xx for SeparateData; MergeData,
  // StackData and StackData_MMB share -28xx.
  const std::vector<ExportCase> cases = {
      {"merge", [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), whiteJob.c_str(), out.c_str()); },
       0},
      {"merge input 1", [&] { return VOK8FAMILY_NAME(MergeData)(none, whiteJob.c_str(), out.c_str()); },
       -2801},
      {"merge input 2",
       [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), missing.c_str(), out.c_str()); }, -2802},
      {"merge output", [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), whiteJob.c_str(), none); },
       -2803},
      {"merge cut",
       [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), cutWhite.c_str(), out.c_str()); }, -2805},
      {"merge mode", [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), good.c_str(), out.c_str()); },
       -2807},
      {"merge page",
       [&] { return VOK8FAMILY_NAME(MergeData)(colourJob.c_str(), resolution.c_str(), out.c_str()); }, -2810},
      {"stack", [&] { return VOK8FAMILY_NAME(StackData)(good.c_str(), second.c_str(), 1, out.c_str()); }, 0},
      {"stack input 2", [&] { return VOK8FAMILY_NAME(StackData)(good.c_str(), none, 1, out.c_str()); },
       -2802},
      {"stack cut", [&] { return VOK8FAMILY_NAME(StackData)(cut.c_str(), second.c_str(), 1, out.c_str()); },
       -2804},
      {"stack garbage",
       [&] { return VOK8FAMILY_NAME(StackData)(garbage.c_str(), second.c_str(), 1, out.c_str()); }, -2806},
      {"stack pages",
       [&] { return VOK8FAMILY_NAME(StackData)(many.c_str(), second.c_str(), 1, out.c_str()); }, -2808},
      {"stack platen",
       [&] { return VOK8FAMILY_NAME(StackData)(good.c_str(), platen.c_str(), 1, out.c_str()); }, -2809},
      {"stack flags",
       [&] { return VOK8FAMILY_NAME(StackData)(second.c_str(), flags.c_str(), 1, out.c_str()); }, -2810},
      {"mmb",
       [&] { return VOK8FAMILY_NAME(StackData_MMB)(colourJob.c_str(), second.c_str(), 1, 3, out.c_str()); },
       0},
      {"mmb mode",
       [&] { return VOK8FAMILY_NAME(StackData_MMB)(colourJob.c_str(), flags.c_str(), 1, 3, out.c_str()); },
       -2800},
      {"mmb output",
       [&] { return VOK8FAMILY_NAME(StackData_MMB)(colourJob.c_str(), second.c_str(), 1, 3, none); }, -2803},
      {"separate", [&] { return VOK8FAMILY_NAME(SeparateData)(good.c_str(), out.c_str(), out2.c_str()); }, 0},
      {"separate input",
       [&] { return VOK8FAMILY_NAME(SeparateData)(missing.c_str(), out.c_str(), out2.c_str()); }, -2901},
      {"separate output 2", [&] { return VOK8FAMILY_NAME(SeparateData)(good.c_str(), out.c_str(), none); },
       -2903},
      {"separate cut", [&] { return VOK8FAMILY_NAME(SeparateData)(cut.c_str(), out.c_str(), out2.c_str()); },
       -2904},
      {"separate mode",
       [&] { return VOK8FAMILY_NAME(SeparateData)(colourJob.c_str(), out.c_str(), out2.c_str()); }, -2905},
      {"divide", [&] { return VOK8FAMILY_NAME(ModifyDivide2)(divided.c_str(), out.c_str(), 1, 2); }, 0},
      {"divide output", [&] { return VOK8FAMILY_NAME(ModifyDivide2)(divided.c_str(), none, 1, 2); }, -3002},
      {"divide cut", [&] { return VOK8FAMILY_NAME(ModifyDivide2)(cutTwo.c_str(), out.c_str(), 1, 2); },
       -3004},
      {"divide one page", [&] { return VOK8FAMILY_NAME(ModifyDivide2)(good.c_str(), out.c_str(), 1, 2); },
       -3005},
      {"polyester", [&] { return VOK8FAMILY_NAME(PolyEData)(divided.c_str(), out.c_str(), 2); }, 0},
      {"polyester input", [&] { return VOK8FAMILY_NAME(PolyEData)(none, out.c_str(), 2); }, -3101},
      {"polyester mode", [&] { return VOK8FAMILY_NAME(PolyEData)(whiteJob.c_str(), out.c_str(), 2); }, -3100},
      {"reversal", [&] { return VOK8FAMILY_NAME(ReversalData)(divided.c_str(), out.c_str(), 1); }, 0},
      {"reversal garbage", [&] { return VOK8FAMILY_NAME(ReversalData)(garbage.c_str(), out.c_str(), 1); },
       -3405},
      {"reversal value", [&] { return VOK8FAMILY_NAME(ReversalData)(divided.c_str(), out.c_str(), 9); },
       -3400},
      {"print time input", [&] { return VOK8FAMILY_NAME(PrintTime)(missing.c_str(), out.c_str()); }, -101},
#ifdef VOK8FAMILY_EDITOR_PREVIEW_GATHER
      {"preview", [&] { return VOK8FAMILY_NAME(AddPreview)(good.c_str(), png.c_str(), out.c_str()); }, 0},
      {"preview input",
       [&] { return VOK8FAMILY_NAME(AddPreview)(missing.c_str(), png.c_str(), out.c_str()); }, -3501},
      {"preview output", [&] { return VOK8FAMILY_NAME(AddPreview)(good.c_str(), png.c_str(), none); }, -3502},
      {"preview png", [&] { return VOK8FAMILY_NAME(AddPreview)(good.c_str(), none, out.c_str()); }, -3503},
      {"preview garbage",
       [&] { return VOK8FAMILY_NAME(AddPreview)(garbage.c_str(), png.c_str(), out.c_str()); }, -3500},
      {"gather", [&] { return VOK8FAMILY_NAME(GatherData)(good.c_str(), second.c_str(), out.c_str()); }, 0},
      {"gather input 1",
       [&] { return VOK8FAMILY_NAME(GatherData)(missing.c_str(), second.c_str(), out.c_str()); }, -3301},
      {"gather input 2", [&] { return VOK8FAMILY_NAME(GatherData)(good.c_str(), none, out.c_str()); }, -3302},
      {"gather output", [&] { return VOK8FAMILY_NAME(GatherData)(good.c_str(), second.c_str(), none); },
       -3303},
      {"gather cut", [&] { return VOK8FAMILY_NAME(GatherData)(cut.c_str(), second.c_str(), out.c_str()); },
       -3304},
      {"gather platen",
       [&] { return VOK8FAMILY_NAME(GatherData)(good.c_str(), platen.c_str(), out.c_str()); }, -3309},
      {"gather same bands",
       [&] { return VOK8FAMILY_NAME(GatherData)(good.c_str(), same.c_str(), out.c_str()); }, -3315},
#endif
  };
  for (const ExportCase& c : cases) {
    // Without this, the output of an earlier successful case would still be there and fail the
    // check below. Removing a file that does not exist is no error.
    fs::remove(folder_ / "out.prn");
    // EXPECT and not ASSERT, so one wrong code does not hide the results of the cases after it.
    EXPECT_EQ(c.call(), c.expected) << c.name;
    // A failed call leaves no output, but for AddPreview, which keeps what it wrote.
    const bool keepsOutput = std::string(c.name).rfind("preview", 0) == 0;
    // This also covers a failure after the first output was opened: "separate output 2" returns
    // -2903, and out.prn, its first output, must be gone as well.
    if (c.expected < 0 && !keepsOutput) {
      EXPECT_FALSE(Exists("out.prn")) << c.name;
    }
    // AddPreview keeps its output when the PNG file or the input fails it.
    if (keepsOutput && (c.expected == -3503 || c.expected == -3500)) {
      // The other two AddPreview failures are left out: -3501 is for a missing input and -3502 for
      // a null output path.
      EXPECT_TRUE(Exists("out.prn")) << c.name;
    }
  }
}

}  // namespace
}  // namespace vok8family::editor_test
