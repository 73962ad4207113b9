// The preview's arithmetic as pure tables: the view rectangle for platens of several shapes and
// screen scales, the platen guard, ruler ticks and labels, zoom keeping the middle image point,
// the scroll codes, dragging and the place of the layer controls.
#include <gtest/gtest.h>

#include <cmath>

#include "PreviewGeometry.h"
#include "ui/Messages.h"

namespace viewer {
namespace {

// A client 802 x 615 with the anchor line of the information column: the area right of it is
// 384 pixels wide and 450 high at scale 1.
constexpr ui::Rect kClient{0, 0, 802, 615};
constexpr ui::Rect kAnchor{8, 36, 338, 38};

TEST(ViewRect, FitsThePlatenCentredBelowTheAnchorWithOddSides) {
  struct Case {
    double width, height, scale;
    ui::Rect client, anchor, expected;
  };
  const Case cases[] = {
      // 16 inches fill the width (24 pixels an inch); the height is cut to 18 inches.
      {16, 18, 1.0, kClient, kAnchor, {383, 36, 768, 469}},
      // Narrower: centred with 24 pixels spare on each side.
      {14, 16, 1.0, kClient, kAnchor, {407, 36, 744, 421}},
      // Higher than 18 inches: the height decides (450 / 21 pixels an inch).
      {16, 21, 1.0, kClient, kAnchor, {403, 36, 748, 487}},
      // Wider than 16 inches: the width decides (384 / 24), never wider than the area.
      {24, 12, 1.0, kClient, kAnchor, {383, 36, 768, 229}},
      // Scale 1.5: the margins grow (67, 60, 52, 187) and the top still meets the anchor.
      {14, 16, 1.5, {0, 0, 1000, 800}, {12, 54, 507, 56}, {597, 54, 926, 429}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.scale);
    const ui::Rect view = ComputeViewRect(c.client, c.anchor, c.scale, DisplayPlaten(c.width, c.height));
    EXPECT_EQ(view, c.expected);
    EXPECT_EQ(view.top, c.anchor.top);
    EXPECT_EQ(view.Width() % 2, 1);
    EXPECT_EQ(view.Height() % 2, 1);
    EXPECT_GE(view.left, c.anchor.right);
    EXPECT_LE(view.right, c.client.right);
  }
}

TEST(ViewRect, SmallAndEmptyPlatensKeepTheDialogWorking) {
  // 1 x 1 inch: a small square view whose ruler has its centre tick only, short.
  const ui::Rect small = ComputeViewRect(kClient, kAnchor, 1.0, DisplayPlaten(1, 1));
  EXPECT_EQ(small, (ui::Rect{563, 36, 588, 61}));
  EXPECT_EQ(RulerTicks(575, small.left, small.right, 1.0, 100), (std::vector<Tick>{{575, 5}}));
  EXPECT_EQ(RulerTicks(575, small.left, small.right, 1.9, 600), (std::vector<Tick>{{575, 5}}));
  // 0 inches in either direction (or NaN): the reader's default 14 x 16.
  for (const auto& [width, height] : {std::pair{0.0, 0.0}, {0.0, 16.0}, {14.0, 0.0}, {-3.0, 5.0}}) {
    const Platen platen = DisplayPlaten(width, height);
    EXPECT_EQ(platen.width, 14.0);
    EXPECT_EQ(platen.height, 16.0);
  }
  EXPECT_EQ(DisplayPlaten(std::nan(""), 4).width, 14.0);
  EXPECT_EQ(ComputeViewRect(kClient, kAnchor, 1.0, DisplayPlaten(0, 0)), (ui::Rect{407, 36, 744, 421}));
  EXPECT_TRUE(RulerTicks(575, 400, 700, 0.0, 100).empty());
}

TEST(Rulers, TicksAtZoom100And150) {
  // The 14-inch view (407 .. 744, 24.07 pixels an inch) with the centre at 575.
  EXPECT_EQ(ImageCentre(407, 337, 100, 1000, 0), 575);
  const std::vector<Tick> at100 = RulerTicks(575, 407, 744, 14, 100);
  const std::vector<Tick> expected100 = {{407, 10}, {431, 5}, {455, 5}, {479, 5}, {503, 5}, {527, 5}, {551, 5}, {575, 10},
                                         {599, 5},  {623, 5}, {647, 5}, {671, 5}, {695, 5}, {719, 5}, {743, 10}};
  EXPECT_EQ(at100, expected100);
  // At 150 % the edges lie outside the view; the inch ticks are 36.1 pixels apart.
  const std::vector<Tick> expected150 = {{431, 5}, {467, 5}, {503, 5}, {539, 5}, {575, 10},
                                         {611, 5}, {647, 5}, {683, 5}, {719, 5}};
  EXPECT_EQ(RulerTicks(575, 407, 744, 14, 150), expected150);
  // Scrolled so that the centre lies left of the view: only the ticks inside are drawn.
  EXPECT_EQ(RulerTicks(300, 407, 744, 14, 600).size(), 3u);
}

TEST(Rulers, ImageCentreFollowsZoomAndPosition) {
  struct Case {
    int zoom, position, expected;
  };
  // View 407 + 337 wide over an image 1000 pixels wide.
  for (const Case& c : {Case{100, 0, 575}, Case{200, 250, 575}, Case{200, 0, 744}, Case{600, 900, -401}}) {
    EXPECT_EQ(ImageCentre(407, 337, c.zoom, 1000, c.position), c.expected) << c.zoom << " " << c.position;
  }
}

TEST(Rulers, LabelValuesAtTheStartAndMidImage) {
  // 14 inches over 1000 pixels: the whole image at 100 %, then the middle half at 200 %.
  const RulerValues whole = RulerLabelValues(0, 1000, 1000, 14);
  EXPECT_EQ(RulerText(whole.start), u"-7.0");
  EXPECT_EQ(RulerText(whole.end), u"7.0");
  const RulerValues middle = RulerLabelValues(250, VisibleSize(1000, 200), 1000, 14);
  EXPECT_EQ(RulerText(middle.start), u"-3.5");
  EXPECT_EQ(RulerText(middle.end), u"3.5");
  const RulerValues down = RulerLabelValues(600, VisibleSize(2400, 300), 2400, 16);
  EXPECT_EQ(RulerText(down.start), u"-4.0");
  EXPECT_EQ(RulerText(down.end), u"1.3");
}

TEST(Zoom, KeepsTheMiddleImagePoint) {
  // 100 -> 350 %: 1000 visible pixels become 285, the middle stays at 500.
  EXPECT_EQ(VisibleSize(1000, 350), 285);
  EXPECT_EQ(ZoomedPosition(0, 1000, 100, 350), 358);
  EXPECT_EQ(ZoomedPosition(0, 1000, 100, 350) + VisibleSize(1000, 350) / 2, 500);
  // From 200 % at the middle half: the same point.
  EXPECT_EQ(ZoomedPosition(250, 1000, 200, 350), 358);
  // Back out to 100 %: the start again.
  EXPECT_EQ(ZoomedPosition(358, 1000, 350, 100), 0);
}

TEST(ScrollBars, EachCodeWithClamping) {
  // A bar 0 .. 999 with a page of 285: a line is 17 pixels.
  struct Case {
    int code, position, thumb;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {ui::SB_LINELEFT, 100, 0, 83},    {ui::SB_LINELEFT, 10, 0, 0},        {ui::SB_LINERIGHT, 100, 0, 117},
      {ui::SB_LINERIGHT, 990, 0, 999},  {ui::SB_PAGELEFT, 400, 0, 115},     {ui::SB_PAGELEFT, 100, 0, 0},
      {ui::SB_PAGERIGHT, 100, 0, 385},  {ui::SB_THUMBTRACK, 100, 300, 300}, {ui::SB_THUMBPOSITION, 100, 42, 42},
      {ui::SB_TOP, 100, 0, std::nullopt}, {ui::SB_BOTTOM, 100, 0, std::nullopt},
      {ui::SB_ENDSCROLL, 100, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollCodePosition(c.code, c.position, 0, 999, 285, c.thumb), c.expected) << c.code << " " << c.position;
  }
  // A page under 16 pixels moves nothing by a line.
  EXPECT_EQ(ScrollCodePosition(ui::SB_LINERIGHT, 5, 0, 999, 15, 0), 5);
}

TEST(Dragging, MovesTheImageAgainstTheMouse) {
  // Image 1000 wide at 200 % in a view 337 wide.
  EXPECT_EQ(DragPosition(100, 200, 150, 1000, 200, 337), 174);
  EXPECT_EQ(DragPosition(100, 200, 260, 1000, 200, 337), 11);
  EXPECT_EQ(DragPosition(100, 200, 200, 1000, 200, 337), 100);
  EXPECT_EQ(DragPosition(100, 200, 150, 1000, 200, 0), 100);
}

TEST(LayerControls, KeptBetweenTheColumnAndTheRightEdge) {
  struct Case {
    int clientRight, rulerLeft, separatorTop, viewBottom;
    double scale;
    ui::Point expected;
  };
  const Case cases[] = {
      // Narrow: the lower bound 350 wins over client right - 350.
      {600, 380, 330, 421, 1.0, {350, 481}},
      // Wide: beside the vertical ruler.
      {1200, 400, 330, 421, 1.0, {404, 481}},
      // The ruler far right: client right - 350.
      {900, 700, 330, 421, 1.0, {550, 481}},
      // The separator lower than the slider.
      {1200, 400, 500, 421, 1.0, {404, 504}},
      // Scale 1.5: 525 at least, 6 beside the ruler, 90 under the view.
      {1600, 600, 330, 421, 1.5, {606, 511}},
      {900, 600, 330, 421, 1.5, {525, 511}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayerControlsOrigin(c.clientRight, c.rulerLeft, c.separatorTop, c.viewBottom, c.scale), c.expected)
        << c.clientRight << " " << c.scale;
  }
}

}  // namespace
}  // namespace viewer
