// The viewer on a real job: a page with a flat red block made into a print file by the
// image-processing library through the shared reference jobs, shown at a fixed window size. The
// screenshot has the window's size and more than one colour; inside the view a pixel of the block
// shows the reader's preview colour there; the widget tree holds the texts a user reads.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>

#include "PUXQuickDlg.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "ViewerIds.h"
#include "ViewerTestJobs.h"
#include "ZkpFile.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"

namespace viewer {
namespace {

using ui::test::Driver;

constexpr int kLines = 320;

// White, with a red block over the middle third of the width from line 40 to line 280.
std::vector<uint8_t> BlockPage(int width) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * kLines * 3, 255);
  for (int y = 40; y < 280; ++y) {
    for (int x = width / 3; x < 2 * width / 3; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      p[1] = p[2] = 0;
    }
  }
  return rgb;
}

// The preview colour at column x, row y from the top.
QRgb PreviewColour(const printfile::CZkpFile& reader, int x, int y) {
  const uint8_t* p = reader.previewImage.get() +
                     (static_cast<size_t>(reader.previewHeight - 1 - y) * reader.previewWidth + x) * 3;
  return qRgb(p[2], p[1], p[0]);
}

bool OneColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    }
  }
  return true;
}

TEST(RealJob, TheViewerShowsTheJobAsTheReaderRendersIt) {
  imgproc::test::FixedClock clock;
  imgproc::test::TempDataDir data;
  const imgproc::test::ReferenceJob job = imgproc::test::ReferenceJobC();
  const std::vector<uint8_t> page = BlockPage(job.pageWidth);
  const imgproc::test::JobRun run = imgproc::test::RunPage(job, page.data(), kLines, 32);
  ASSERT_TRUE(run.opened) << run.openError;
  test::TempFolder folder;
  const std::u16string path = folder.Write("reference.zkxp", run.capture.Job());
  SetViewerArgumentsForTesting(std::vector<std::u16string>{u"lumview", path});

  Driver driver;
  CPUXQuickDlg dialog;
  driver.Run(dialog, [&](Driver& d) {
    ASSERT_NE(dialog.Reader(), nullptr);
    const printfile::CZkpFile& reader = *dialog.Reader();
    QWidget* window = d.Current().Widget();
    window->resize(1100, 760);
    d.ProcessEvents();
    d.AdvanceTimers(100);

    const std::string name(reader.jobName);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(d.Text(kJobNameLabel), u"Job Name :");
    EXPECT_EQ(d.Text(kJobNameValue), std::u16string(name.begin(), name.end()));
    EXPECT_EQ(d.Text(kSendButton), u"Send to Printer");
    EXPECT_GT(reader.GetImageCount(), 1);
    EXPECT_EQ(d.Items(kLayerList).back(), u"Total");
    EXPECT_EQ(d.Selection(kLayerList), reader.GetImageCount());
    EXPECT_TRUE(d.Visible(kLayerLabel));
    EXPECT_EQ(d.Text(kLayerLabel), u"Present Layer");

    const std::filesystem::path shot = Driver::Screenshot(d.Current(), "viewer-main-real-job");
    const QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->size());
    EXPECT_FALSE(OneColour(image));

    // At 600 % every preview pixel covers about one screen pixel: scroll to the block's middle
    // and read the view there.
    d.DragThumb(kZoomSlider, 10);
    ASSERT_EQ(dialog.Zoom(), 600);
    // The block in the preview: the box around its red pixels (the page sits where the job's
    // platen offset puts it).
    int left = reader.previewWidth, right = -1, firstRow = reader.previewHeight, lastRow = -1;
    for (int row = 0; row < reader.previewHeight; ++row) {
      for (int column = 0; column < reader.previewWidth; ++column) {
        const QRgb colour = PreviewColour(reader, column, row);
        if (qRed(colour) <= qGreen(colour) + 40) continue;
        left = std::min(left, column);
        right = std::max(right, column);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
      }
    }
    ASSERT_GE(right, 0) << "no red block in the preview";
    const int blockX = (left + right) / 2;
    const int middleRow = (firstRow + lastRow) / 2;
    auto* horizontal = d.Current().ItemAs<ui::ScrollBar>(kHorizontalBar);
    auto* vertical = d.Current().ItemAs<ui::ScrollBar>(kVerticalBar);
    const int visibleWidth = VisibleSize(reader.previewWidth, 600), visibleHeight = VisibleSize(reader.previewHeight, 600);
    horizontal->SetScrollPos(blockX - visibleWidth / 2);
    vertical->SetScrollPos(std::max(0, middleRow - visibleHeight / 2));
    const int h = horizontal->GetScrollPos(), v = vertical->GetScrollPos();
    const ui::Rect view = dialog.ComputeViewRect();
    const QImage zoomed = window->grab().toImage();
    Driver::Screenshot(d.Current(), "viewer-main-real-job-600");
    // Zooming draws the view again over the dialog's own background, which stays as it was.
    EXPECT_EQ(zoomed.pixel(2, 2), image.pixel(2, 2));
    EXPECT_EQ(zoomed.pixel(window->width() - 3, window->height() - 3),
              image.pixel(window->width() - 3, window->height() - 3));
    // A screen pixel in the view and the preview pixel it shows (give or take one).
    const int sx = view.left + view.Width() / 2 + 3, sy = view.top + (middleRow - v) * view.Height() / visibleHeight;
    const int px = h + (sx - view.left) * visibleWidth / view.Width();
    const int py = v + (sy - view.top) * visibleHeight / view.Height();
    ASSERT_LT(py, reader.previewHeight);
    const QRgb shown = zoomed.pixel(sx, sy);
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      for (int dx = -1; dx <= 1 && !found; ++dx) found = PreviewColour(reader, px + dx, py + dy) == shown;
    }
    EXPECT_TRUE(found) << std::hex << shown << " vs " << PreviewColour(reader, px, py);
    // And it is the red of the block, not the white around it.
    EXPECT_GT(qRed(shown), qGreen(shown) + 40);
    d.Click(ui::IDCANCEL);
  });
  SetViewerArgumentsForTesting(std::nullopt);
}

}  // namespace
}  // namespace viewer
