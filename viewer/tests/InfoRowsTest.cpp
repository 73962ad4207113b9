// The information column: which rows show for each layer kind and roll flag, and where the rows
// go at screen scales 1.0 and 1.5 (hidden rows never become the row the next one follows).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "InfoRows.h"
#include "ViewerIds.h"
#include "ui/Messages.h"

namespace viewer {
namespace {

// Rows shown for every job.
const std::set<int> kAlways = {4004, 4005, 4006, 4009, 4010, 4011, 4073, 4074, 4014, 4015, 4016,
                               4035, 4036, 4037, 4038, 4041, 4042, 4043, 4044, 4045, ui::IDCANCEL};

std::set<int> With(std::initializer_list<int> extra) {
  std::set<int> ids = kAlways;
  ids.insert(extra);
  return ids;
}

const std::set<int> kColourNotRoll = With({4025, 4026, 4027, 4028, 4033, 4034});
const std::set<int> kColourRoll = With({4025, 4026, 4027, 4028, 4075, 4076});
const std::set<int> kWhiteNotRoll = With({4079, 4080, 4017, 4018, 4019, 4020, 4021, 4022, 4023, 4024, 4029, 4030,
                                          4033, 4034, 4039, 4040, 4061, 4062, 4063, 4064, 4065, 4066});
const std::set<int> kWhiteRoll = With({4025, 4026, 4079, 4080, 4017, 4018, 4019, 4020, 4021, 4022, 4023, 4024, 4075,
                                       4076, 4039, 4040, 4061, 4062, 4063, 4064, 4065, 4066});

// Every control 20 pixels high at x 8, top 0, so that a moved row shows its new top.
ui::Rect Current(int id) { return {id == ui::IDCANCEL ? 108 : 8, 0, 200, 20}; }

std::map<int, int> Tops(int kind, bool roll, double scale) {
  std::map<int, int> tops;
  for (const InfoRowPlace& place : LayoutInfoRowPlaces({8, 10, 200, 22}, Current, kind, roll, scale)) {
    if (!place.visible) continue;
    tops[place.control] = place.rect.top;
    EXPECT_EQ(place.rect.Height(), 20) << place.control;
    EXPECT_EQ(place.rect.left, Current(place.control).left) << place.control;
    EXPECT_EQ(place.rect.Width(), Current(place.control).Width()) << place.control;
  }
  return tops;
}

TEST(InfoRows, VisibleRowsByLayerKindAndRollFlag) {
  struct Case {
    int kind;
    bool roll;
    const std::set<int>& visible;
  };
  const Case cases[] = {{0, false, kColourNotRoll}, {1, false, kColourNotRoll}, {2, false, kWhiteNotRoll},
                        {3, false, kWhiteNotRoll},  {0, true, kColourRoll},     {1, true, kColourRoll},
                        {2, true, kWhiteRoll},      {3, true, kWhiteRoll}};
  for (const Case& c : cases) {
    for (double scale : {1.0, 1.5}) {
      std::set<int> shown;
      for (const auto& [id, top] : Tops(c.kind, c.roll, scale)) shown.insert(id);
      EXPECT_EQ(shown, c.visible) << "kind " << c.kind << " roll " << c.roll << " scale " << scale;
    }
  }
  // The comment and the unused row never show.
  for (int id : {4007, 4008, 4031, 4032}) {
    const auto rows = InfoRowTable();
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const InfoRow& r) { return r.control == id; });
    ASSERT_NE(row, rows.end());
    for (int kind = 0; kind < 4; ++kind) {
      EXPECT_FALSE(InfoRowVisible(row->flags, kind, false));
      EXPECT_FALSE(InfoRowVisible(row->flags, kind, true));
    }
  }
}

TEST(InfoRows, TopsOfAColourJobAtScale1) {
  // Offsets 0, 29, 25, 12, 34, 30, 37 from the reference top 10.
  const std::map<int, int> expected = {
      {4004, 10},  {4005, 39},  {4006, 39},  {4009, 64},  {4010, 76},  {4011, 76},  {4073, 105}, {4074, 105},
      {4014, 130}, {4015, 142}, {4016, 142}, {4025, 171}, {4026, 171}, {4027, 200}, {4028, 200}, {4033, 229},
      {4034, 229}, {4035, 259}, {4036, 296}, {4037, 308}, {4038, 308}, {4041, 337}, {4042, 337}, {4043, 362},
      {4044, 374}, {4045, 408}, {ui::IDCANCEL, 408}};
  EXPECT_EQ(Tops(1, false, 1.0), expected);
}

TEST(InfoRows, TopsOfAWhiteJobAtScale15) {
  // Offsets 0, 19, 22, 9, 34, 22, 32 times 1.5, each truncated: 0, 28, 33, 13, 51, 33, 48. The
  // layer block keeps its own place.
  const std::map<int, int> expected = {
      {4004, 10},  {4005, 38},  {4006, 38},  {4009, 71},  {4010, 84},  {4011, 84},  {4073, 112}, {4074, 112},
      {4014, 145}, {4015, 158}, {4016, 158}, {4079, 186}, {4080, 186}, {4017, 214}, {4018, 214}, {4019, 242},
      {4020, 242}, {4021, 270}, {4022, 270}, {4023, 298}, {4024, 298}, {4029, 326}, {4030, 326}, {4033, 354},
      {4034, 354}, {4035, 387}, {4036, 435}, {4037, 448}, {4038, 448}, {4039, 476}, {4040, 476}, {4041, 504},
      {4042, 504}, {4043, 537}, {4044, 550}, {4045, 601}, {ui::IDCANCEL, 601}, {4061, 0},  {4062, 0},
      {4063, 0},   {4064, 0},   {4065, 0},   {4066, 0}};
  EXPECT_EQ(Tops(2, false, 1.5), expected);
}

TEST(InfoRows, ARollJobSkipsTheHiddenRowsWhenStacking) {
  // Kind 3 roll: 4027/4028 and 4029-4034 are hidden, so 4075 follows 4023/4024 and 4035 follows
  // 4075/4076 directly.
  const std::map<int, int> tops = Tops(3, true, 1.0);
  EXPECT_EQ(tops.at(4025) - tops.at(4016), 19);
  EXPECT_EQ(tops.at(4079) - tops.at(4025), 19);
  EXPECT_EQ(tops.at(4075) - tops.at(4023), 19);
  EXPECT_EQ(tops.at(4035) - tops.at(4075), 22);
}

}  // namespace
}  // namespace viewer
