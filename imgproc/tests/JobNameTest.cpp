// The job name of record 0x22: read up to its first NUL or all 128 bytes, cut to 127 bytes, moved
// back to a character boundary only when the cut falls inside a valid UTF-8 sequence.
#include <gtest/gtest.h>

#include <string>

#include "ReferenceJobs.h"
#include "jobstream/JobHeader.h"

namespace imgproc {
namespace {

struct NameCase {
  std::string name;
  std::string field;     // the 128-byte field's content (shorter: NUL-filled)
  std::string expected;  // the bytes record 0x22 carries before its NUL
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

std::vector<NameCase> Cases() {
  std::string a125(125, 'a'), a126(126, 'a'), a127(127, 'a'), a128(128, 'a');
  return {
      {"Empty", "", ""},
      {"Short", "Shirt front", "Shirt front"},
      {"StopsAtTheFirstNul", std::string("ab\0cd", 5), "ab"},
      {"AllOfTheFieldIsCutTo127", a128, a127},
      {"CutInsideATwoByteCharacterMovesBack", a126 + "\xC3\xA9", a126},
      {"CutInsideAThreeByteCharacterMovesBack", a125 + "\xE2\x82\xAC", a125},
      {"CutAfterACharacterKeepsIt", a125 + "\xC3\xA9" + "b", a125 + "\xC3\xA9"},
      {"InvalidByteBeforeTheCutPassesAsGiven", a126 + "\xC3" + "A", a126 + "\xC3"},
      {"InvalidBytesPassAsGiven", "x\xFF\xFEy", "x\xFF\xFEy"},
  };
}

class JobName : public ::testing::TestWithParam<NameCase> {};

TEST_P(JobName, Cut) {
  ZkImgProcessDescriptor d{};
  test::SetText(d.jobName, GetParam().field);
  EXPECT_EQ(std::string(JobNameForRecord(d)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, JobName, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace imgproc
