// The details dialog and the About box driven headless: placement beside the parent at screen
// scales 1.0 and 1.5, the list's columns and rows, the layout after a resize and while
// minimized, a screenshot; the About banner grown by the screen scale.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <cstring>

#include "AboutDlg.h"
#include "DetailDlg.h"
#include "ViewerIds.h"
#include "ZkpFile.h"
#include "ui/Bitmap.h"
#include "ui/ListView.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"

namespace viewer {
namespace {

using ui::test::Driver;

QTableWidget* TableOf(Driver& d) { return qobject_cast<QTableWidget*>(d.Control(kDetailList).Widget()); }

// Compares each pixel with the top-left one and stops at the first difference. A blank screenshot
// gives true, so the caller expects false.
bool HasOneColourOnly(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}

class DetailDlgTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The parameter is the screen's DPI. It is set before a test body builds its dialogs, so they
    // are created and laid out at that scale.
    ui::SetScreenDpiForTesting(GetParam());
    // Both ink nibbles are set, so the job has colour and white ink. The fields are filled by hand
    // and no file is parsed.
    reader.inkSet = 0x11;
    reader.mode = 2;
    std::strcpy(reader.jobName, "Poster");
    reader.printCount = 3;
  }
  // 96 DPI is scale 1.0, so 144 gives 1.5.
  double Scale() const { return GetParam() / 96.0; }

  Driver driver;
  printfile::CZkpFile reader{u"job.zkxp"};
};

TEST_P(DetailDlgTest, OpensBesideItsParentAndLaysOutTheList) {
  // Written as left, top, right and bottom: 700 wide and 520 high. The details dialog must later
  // show the same corner and height.
  const ui::Rect parentPlace{60, 40, 60 + 700, 40 + 520};
  CDetailDlg parent(nullptr, nullptr);
  CDetailDlg details(&parent, &reader);
  // Registered before the parent runs, because DoModal further down does not return until this
  // callback has closed the details dialog.
  driver.OnModal(kDetailTemplate, [&](Driver& d) {
    d.ProcessEvents();
    EXPECT_EQ(d.Current().GetText(), u"Details");
    EXPECT_EQ(d.Text(ui::IDCANCEL), u"Close");
    EXPECT_FLOAT_EQ(details.Scale(), static_cast<float>(Scale()));

    // At the parent's top-left corner, as high as the parent, 400 x scale wide.
    const ui::Rect place = details.WindowRect();
    EXPECT_EQ(place.left, parentPlace.left);
    EXPECT_EQ(place.top, parentPlace.top);
    EXPECT_EQ(place.Height(), parentPlace.Height());
    // 400 pixels at scale 1.0 and 600 at 1.5. Only the width follows the scale, the height comes
    // from the parent.
    EXPECT_EQ(place.Width(), static_cast<int>(400 * Scale()));

    // The list: two left-aligned columns, full-row selection, grid, the rows of the job.
    QTableWidget* table = TableOf(d);
    ASSERT_NE(table, nullptr);
    auto* list = d.Current().ItemAs<ui::ListView>(kDetailList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Item");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Value");
    EXPECT_TRUE(table->showGrid());
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    ASSERT_NE(table->item(0, 0), nullptr);
    EXPECT_EQ(table->item(0, 0)->text(), "Job Name :");
    EXPECT_EQ(list->GetItemText(0, 1), u"Poster");
    // The print count is the last row, and a count of 3 takes the plural form.
    EXPECT_EQ(list->GetItemText(list->GetItemCount() - 1, 1), u"3 pieces");
    // Column 0 fits its longest label.
    const QFontMetrics metrics(table->font());
    // A lower bound and not an exact width, since the text width depends on the font in use.
    EXPECT_GE(list->GetColumnWidth(0), metrics.horizontalAdvance("Use background black color :"));

    // Laid out by scale: list and Close button.
    auto scaled = [this](int value) { return static_cast<int>(value * static_cast<float>(Scale())); };
    const ui::Rect client = details.ClientRect();
    // At scale 1.0 the list leaves 12 pixels on the left, right and top and 48 below it. Those 48
    // hold a gap of 12, the button's 24 and a bottom margin of 12.
    EXPECT_EQ(d.Geometry(kDetailList),
              (ui::Rect{scaled(12), scaled(12), scaled(12) + client.Width() - scaled(24),
                        scaled(12) + client.Height() - scaled(60)}));
    EXPECT_EQ(d.Geometry(ui::IDCANCEL),
              (ui::Rect{scaled(12), client.Height() - scaled(36), scaled(12) + scaled(95),
                        client.Height() - scaled(36) + scaled(24)}));
    // The two columns together fill the list's client area exactly, with no gap and no overhang.
    EXPECT_EQ(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->ClientRect().Width());

    // After a resize column 1 fills the client width again.
    details.Move({place.left, place.top, place.left + scaled(560), place.top + scaled(450)});
    d.ProcessEvents();
    EXPECT_EQ(d.Geometry(kDetailList).Width(), details.ClientRect().Width() - scaled(24));
    EXPECT_EQ(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->ClientRect().Width());

    const auto path = Driver::Screenshot(details, "viewer_details_" + std::to_string(GetParam()));
    QImage shot(QString::fromStdString(path.string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), details.Widget()->width());
    EXPECT_EQ(shot.height(), details.Widget()->height());
    EXPECT_FALSE(HasOneColourOnly(shot));

    // Minimized, a size change lays nothing out.
    const ui::Rect listBefore = d.Geometry(kDetailList);
    const int column1Before = list->GetColumnWidth(1);
    details.Widget()->showMinimized();
    // The minimized state has to arrive before the resize, otherwise the resize would count as one
    // of a normal window.
    d.ProcessEvents();
    details.Widget()->resize(scaled(300), scaled(300));
    d.ProcessEvents();
    EXPECT_EQ(d.Geometry(kDetailList), listBefore);
    EXPECT_EQ(list->GetColumnWidth(1), column1Before);
    details.Widget()->showNormal();
    d.ProcessEvents();
    // Once restored, the list follows the client width again.
    EXPECT_EQ(d.Geometry(kDetailList).Width(), details.ClientRect().Width() - scaled(24));

    d.Click(ui::IDCANCEL);
  });
  // The parent is moved first and its events are processed, so that the details dialog finds the
  // final place when DoModal opens it. The parent is cancelled only after the nested dialog has
  // ended.
  const int code = driver.Run(parent, [&](Driver& d) {
    parent.Move(parentPlace);
    d.ProcessEvents();
    EXPECT_EQ(details.DoModal(), ui::IDCANCEL);
    d.Click(ui::IDCANCEL);
  });
  EXPECT_EQ(code, ui::IDCANCEL);
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_P(DetailDlgTest, WithoutAReaderTheListHasItsColumnsAndNoRow) {
  CDetailDlg details(nullptr, nullptr);
  driver.Run(details, [&](Driver& d) {
    auto* list = d.Current().ItemAs<ui::ListView>(kDetailList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(TableOf(d)->columnCount(), 2);
    // The expected 100 is not multiplied by the scale, so it holds at both DPI settings.
    EXPECT_EQ(list->GetColumnWidth(0), 100);
    d.Click(ui::IDCANCEL);
  });
}

TEST_P(DetailDlgTest, AboutBannerGrowsByTheScreenScale) {
  CAboutDlg about;
  driver.Run(about, [&](Driver& d) {
    const ui::Rect banner = d.Geometry(kAboutBanner);
    // Converts dialog units to pixels. The banner keeps this left and top, and only its size is
    // multiplied by the scale.
    const ui::Rect units = d.Current().MapDialogRect({0, 0, 187, 24});
    EXPECT_EQ(banner.left, units.left);
    EXPECT_EQ(banner.top, units.top);
    // Rounded here, unlike the list layout: 301 pixels at scale 1.5 give 451.5 and so 452.
    EXPECT_EQ(banner.Width(), static_cast<int>(std::lround(units.Width() * Scale())));
    EXPECT_EQ(banner.Height(), static_cast<int>(std::lround(units.Height() * Scale())));
    auto* picture = d.Current().ItemAs<ui::Picture>(kAboutBanner);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetBitmap(), nullptr);
    EXPECT_EQ(d.Text(kAboutProgramName), u"Vok pro File Viewer");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the version number open.
    EXPECT_EQ(d.Text(kAboutVersion).rfind(u"Version ", 0), 0u);
    Driver::Screenshot(d.Current(), "viewer_about_" + std::to_string(GetParam()));
    d.Click(ui::IDOK);
  });
}

INSTANTIATE_TEST_SUITE_P(Dpi, DetailDlgTest, testing::Values(96, 144));

}  // namespace
}  // namespace viewer
