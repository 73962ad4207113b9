// The owner-drawn transparent-colour list, checked on the painted pixels: each item's swatch is
// filled with its colour at its computed place and framed in dark grey; a disabled list draws
// its swatch in the inactive-caption-text colour.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include "AdvancedDlgIds.h"
#include "DialogFixture.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Screen.h"

namespace advdlg::test {
namespace {

using ui::test::Driver;

// These tests open the dialog on a block, grab what Qt painted and compare single pixels or counts
// of pixels with the expected colours. ToQColor turns the red-in-the-low-byte colours of the
// dialog into Qt's, so 0x0000FF is red here. The first test works on the open popup and takes each
// swatch's place from the dialog's own SwatchRect; the second works on the closed box, before and
// after a click disables it.
QColor ToQColor(ui::COLORREF colour) { return QColor(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)); }
constexpr ui::COLORREF kFrame = 0x5A5A5A;

// Counts exact matches only, so a pixel blended with its neighbour at a text or frame edge does
// not count.
int CountColour(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

class DrawingTest : public DialogTest {};

TEST_F(DrawingTest, EachItemHasItsSwatchFramedInDarkGrey) {
  Block block = DefaultBlock();
  // The custom colour takes the first row and moves the list's five down by one: yellow, entry 3
  // in the test below, is row 4 here.
  block[kHasCustomTrans] = 1;
  block[kColorCustomTrans] = 0x1E140A;
  Run(block, [](Driver& d, CAdvancedDlg&) {
    auto* box = qobject_cast<QComboBox*>(d.Control(IDC_TRANS_LIST).Widget());
    ASSERT_NE(box, nullptr);
    box->showPopup();
    // The popup must be laid out and shown before its rows are measured and grabbed.
    d.ProcessEvents();
    QAbstractItemView* view = box->view();
    const QImage image = view->viewport()->grab().toImage();
    // visualRect gives viewport coordinates; they serve as image coordinates only at a ratio of 1.
    ASSERT_EQ(image.devicePixelRatio(), 1.0);
    const ui::COLORREF colours[] = {0x1E140A, 0x0000FF, 0x008000, 0xFF0000, 0x00FFFF, 0x1E140A};
    ASSERT_EQ(box->count(), 6);
    for (int index = 0; index < box->count(); ++index) {
      SCOPED_TRACE(index);
      const QRect place = view->visualRect(box->model()->index(index, 0));
      const ui::Rect swatch =
          CAdvancedDlg::SwatchRect({place.left(), place.top(), place.left() + place.width(), place.top() + place.height()});
      // More than 4 pixels each way keeps the middle point clear of the frame.
      ASSERT_GT(swatch.Width(), 4);
      ASSERT_GT(swatch.Height(), 4);
      EXPECT_EQ(swatch.left, place.left() + 2);
      // The right edge is exclusive: a row 140 wide at left 0 has its swatch in columns 2 to 19.
      EXPECT_EQ(swatch.right, place.left() + place.width() / 7);
      const int middleY = (swatch.top + swatch.bottom) / 2;
      const int middleX = (swatch.left + swatch.right) / 2;
      EXPECT_EQ(image.pixelColor(middleX, middleY), ToQColor(colours[index]));
      for (const QPoint edge : {QPoint(swatch.left, middleY), QPoint(swatch.right - 1, middleY),
                                QPoint(middleX, swatch.top), QPoint(middleX, swatch.bottom - 1)}) {
        EXPECT_EQ(image.pixelColor(edge), ToQColor(kFrame));
      }
      // Outside the swatch: the item's background, never the frame.
      EXPECT_NE(image.pixelColor(swatch.left - 1, middleY), ToQColor(kFrame));
      EXPECT_NE(image.pixelColor(middleX, swatch.top - 1), ToQColor(kFrame));
    }
    box->hidePopup();
  });
}

TEST_F(DrawingTest, DisabledListDrawsTheSwatchInTheInactiveCaptionTextColour) {
  Block block = DefaultBlock();
  block[kTransColorIndex] = 3;  // yellow, a colour nothing else in the box has
  Run(block, [](Driver& d, CAdvancedDlg&) {
    QWidget* box = d.Control(IDC_TRANS_LIST).Widget();
    const QColor yellow = ToQColor(0x00FFFF);
    EXPECT_GT(CountColour(box->grab().toImage(), yellow), 20);
    // DefaultBlock has the check box on, so one click turns it off.
    d.Click(IDC_TRANS_CHECK);  // the transparent colour off disables the list
    ASSERT_FALSE(d.Enabled(IDC_TRANS_LIST));
    const QImage disabled = box->grab().toImage();
    // With the enabled box counted above, zero here shows that the entry's own colour is gone, not
    // merely that it was never drawn.
    EXPECT_EQ(CountColour(disabled, yellow), 0);
    EXPECT_GT(CountColour(disabled, ToQColor(ui::SystemColour(ui::COLOR_INACTIVECAPTIONTEXT))), 20);
    EXPECT_GT(CountColour(disabled, ToQColor(kFrame)), 10);
  });
}

}  // namespace
}  // namespace advdlg::test
