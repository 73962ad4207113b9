// The rows of the details list for each kind of job, as label ids in order (0 is an empty row).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DetailRows.h"
#include "ZkpFile.h"

namespace viewer {
namespace {

using printfile::CZkpFile;

// Keeps the order and the duplicates of the rows, so a comparison also catches a row that moved or
// appears twice.
std::vector<int> Labels(const CZkpFile& reader) {
  std::vector<int> labels;
  for (const DetailRow& row : DetailRows(reader)) labels.push_back(row.labelId);
  return labels;
}

TEST(DetailRows, RowSetsOfEachKindOfJob) {
  // The lists are best read as differences. Black only lacks 545 to 547 of colour only. In a roll
  // job 589 replaces the block that ends in 533, while roll kind 254 gives the same rows as no
  // roll. Mode 3 adds 529 after 524 for white ink, and with white ink alone it also puts 595 in
  // place of 533. Label 582 stands twice in the list for both inks.
  const struct {
    const char* name;
    std::function<void(CZkpFile&)> set;
    std::vector<int> labels;
  } cases[] = {
      {"colour only", [](CZkpFile& r) { r.inkSet = 0x30; r.mode = 1; },
       {519, 520, 522, 586, 523, 524, 529, 530, 533, 0, 542, 543, 544, 545, 546, 547, 548, 549, 0, 534, 536}},
      {"white only", [](CZkpFile& r) { r.inkSet = 0x01; r.mode = 2; },
       {519, 520, 522, 586, 523, 524, 619, 525, 526, 527, 528, 583, 582, 531, 533, 0, 537, 538, 539, 540, 542, 543,
        544, 549, 0, 534, 535, 536}},
      {"both", [](CZkpFile& r) { r.inkSet = 0x11; r.mode = 2; },
       {519, 520, 522, 586, 578, 523, 524, 619, 525, 526, 527, 528, 584, 583, 582, 541, 582, 531, 533, 0, 537, 538,
        539, 540, 542, 543, 544, 545, 546, 547, 548, 549, 0, 534, 535, 536}},
      {"black only", [](CZkpFile& r) { r.inkSet = 16; r.blackOnly = 1; r.mode = 1; },
       {519, 520, 522, 586, 523, 524, 529, 530, 533, 0, 542, 543, 544, 548, 549, 0, 534, 536}},
      {"roll both", [](CZkpFile& r) { r.inkSet = 0x11; r.mode = 2; r.rollKind = 2; },
       {519, 520, 522, 586, 578, 523, 524, 619, 525, 526, 527, 528, 589, 0, 537, 538, 539, 540, 542, 543, 544, 545,
        546, 547, 548, 549, 0, 534, 535, 536}},
      {"roll colour", [](CZkpFile& r) { r.inkSet = 0x10; r.mode = 1; r.rollKind = 1; },
       {519, 520, 522, 586, 523, 524, 589, 0, 542, 543, 544, 545, 546, 547, 548, 549, 0, 534, 536}},
      {"roll 254 is not roll", [](CZkpFile& r) { r.inkSet = 0x30; r.mode = 1; r.rollKind = 254; },
       {519, 520, 522, 586, 523, 524, 529, 530, 533, 0, 542, 543, 544, 545, 546, 547, 548, 549, 0, 534, 536}},
      {"kind 3 white", [](CZkpFile& r) { r.inkSet = 0x01; r.mode = 3; },
       {519, 520, 522, 586, 523, 524, 529, 619, 525, 526, 527, 528, 583, 582, 531, 595, 0, 537, 538, 539, 540, 542,
        543, 544, 549, 0, 534, 535, 536}},
      {"kind 3 both", [](CZkpFile& r) { r.inkSet = 0x11; r.mode = 3; },
       {519, 520, 522, 586, 578, 523, 524, 529, 619, 525, 526, 527, 528, 584, 583, 582, 541, 582, 531, 533, 0, 537,
        538, 539, 540, 542, 543, 544, 545, 546, 547, 548, 549, 0, 534, 535, 536}},
  };
  for (const auto& c : cases) {
    // A new reader for each case, so fields that a case does not set keep their starting values.
    CZkpFile reader(u"job.zkxp");
    c.set(reader);
    EXPECT_EQ(Labels(reader), c.labels) << c.name;
  }
}

TEST(DetailRows, ValuesComeFromTheJobInformationTexts) {
  CZkpFile reader(u"job.zkxp");
  reader.inkSet = 0x11;
  reader.mode = 2;
  reader.printCount = 3;
  reader.whiteness = 80;
  reader.whiteInkAmount = 1234;
  reader.transColorOn = 1;
  reader.transColor = 0x030201;
  const std::vector<DetailRow> rows = DetailRows(reader);
  // Returns the value of the first row with the label. That is enough for the labels asked for
  // below, but would hide the second row of a repeated label such as 582.
  auto value = [&rows](int label) {
    for (const DetailRow& row : rows) {
      if (row.labelId == label) return row.value;
    }
    // A text that no expectation uses, so a missing row fails visibly and is not mistaken for an
    // empty value.
    return std::u16string(u"(no row)");
  };
  EXPECT_EQ(value(524), u"Color+White Ink");
  EXPECT_EQ(value(528), u"80 %");
  // The amount is kept in hundredths: 1234 reads 12.34.
  EXPECT_EQ(value(535), u"12.34 cc");
  EXPECT_EQ(value(536), u"3 pieces");
  // Red is the lowest byte of the colour: 0x030201 splits into 1, 2 and 3.
  EXPECT_EQ(value(537), u"R=1, G=2, B=3");
  EXPECT_EQ(value(578), u"Normal");
  for (const DetailRow& row : rows) {
    // Label 0 marks a spacer row, which must carry no value either. This job has two of them.
    if (row.labelId == 0) {
      EXPECT_EQ(row.value, u"");
    }
  }
}

}  // namespace
}  // namespace viewer
