// A screenshot of the sample dialog for review: a PNG of the window's size with content.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "SampleDialog.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// The controls are filled first so that the picture has text, selections and positions in it. The
// file is then loaded back and compared with the live window, whose size is read while the dialog
// is still open.
TEST(Screenshot, SampleDialogIsWrittenAsAPngOfItsWindow) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    dialog.ItemAs<ui::ComboBox>(kSortedCombo)->AddString(u"Vok pro");
    dialog.ItemAs<ui::ComboBox>(kSortedCombo)->SetCurSel(0);
    for (auto text : {u"First item", u"Second item"}) dialog.ItemAs<ui::ListBox>(kList)->AddString(text);
    dialog.ItemAs<ui::ProgressBar>(kProgress)->SetPos(40);
    dialog.ItemAs<ui::Trackbar>(kTrackbar)->SetRange(0, 10);
    dialog.ItemAs<ui::Trackbar>(kTrackbar)->SetPos(4);
    dialog.ItemAs<ui::ScrollBar>(kScrollBar)->SetScrollRange(0, 100);
    dialog.ItemAs<ui::ScrollBar>(kScrollBar)->SetPage(20);
    d.Type(kNameEdit, u"Vok");
    d.Click(kFeatureCheck);
    d.Click(kSecondRadio);
    // Pending events are handled before the grab, so that it shows the state set above.
    d.ProcessEvents();

    const auto file = Driver::Screenshot(dialog, "sample-dialog");
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG"));
    EXPECT_EQ(image.width(), dialog.Widget()->width());
    EXPECT_EQ(image.height(), dialog.Widget()->height());
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    // Both loops stop at the first pixel that differs from the top-left one; an image of a single
    // colour leaves varied false and fails.
    for (int y = 0; y < image.height() && !varied; ++y) {
      for (int x = 0; x < image.width() && !varied; ++x) varied = image.pixel(x, y) != first;
    }
    EXPECT_TRUE(varied);
    d.Click(ui::IDOK);
  });
}

}  // namespace
