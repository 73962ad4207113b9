// lumclear's windows driven offscreen: the language choice, the localized texts, the main
// dialog converting dropped files, the About box from the system menu with its banner at the
// screen's scale, and screenshots of both dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "ClearIds.h"
#include "ImageFixtures.h"
#include "ImgConvApp.h"
#include "ImgConvDlg.h"
#include "platform/FileVersion.h"
#include "platform/PngReader.h"
#include "platform/Registry.h"
#include "ui/Bitmap.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"

namespace lumclear {
namespace {

namespace fs = std::filesystem;
namespace fx = image_fixtures;
using ui::test::Driver;

// A new folder for each object, removed with its contents by the destructor, which also runs when
// a failed ASSERT leaves the test early.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lumclear-ui-XXXXXX";
    path_ = ::mkdtemp(name);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Neither registry file exists beforehand: the first stays empty, so names without a code must
// give 1033, and the second is filled value by value. Among the stored values 3082 is treated like
// the unknown 99 and gives 1033, although 10 and 1034 lead to 3082.
TEST(UiLanguageOf, NameCodesThenTheRegistry) {
  TempFolder folder;
  platform::Registry empty(folder.Path() / "empty.ini");
  const std::pair<std::u16string, uint16_t> names[] = {
      {u"/opt/lumclear_eng", 1033}, {u"lumclear_chi", 2052}, {u"lumclear_fre", 1036}, {u"lumclear_ger", 1031},
      {u"lumclear_spn", 3082},      {u"lumclear_ita", 1040}, {u"lumclear_jpn", 1041}, {u"lumclear_kor", 1042},
      {u"lumclear_rus", 1049},      {u"lumclear_tur", 1055},
      // The first code in the table's order decides, wherever it stands in the name.
      {u"tur-ger-chi", 2052},       {u"lumclearGER", 1033},  {u"/ger/lumclear", 1033}, {u"lumclear", 1033}};
  for (const auto& [name, language] : names) {
    // Copying char16_t to char one by one is enough for the failure message because the names are
    // plain ASCII.
    EXPECT_EQ(UiLanguageOf(name, empty), language) << std::string(name.begin(), name.end());
  }

  platform::Registry registry(folder.Path() / "registry.ini");
  const std::string key = "SOFTWARE\\Quorvel\\Duvidu Tools";
  const std::pair<uint32_t, uint16_t> values[] = {{10, 3082}, {1034, 3082}, {7, 1031}, {2052, 2052}, {31, 1055},
                                                  {22, 1033}, {1046, 1033}, {3082, 1033}, {99, 1033}};
  for (const auto& [value, language] : values) {
    ASSERT_TRUE(registry.SetDword(key, "SetupLangID", value));
    EXPECT_EQ(UiLanguageOf(u"/usr/bin/lumclear", registry), language) << value;
  }
  // A name code beats the registry.
  ASSERT_TRUE(registry.SetDword(key, "SetupLangID", 10));
  // The stored 10 alone would give 3082, so 1031 shows that the name was asked first.
  EXPECT_EQ(UiLanguageOf(u"/usr/bin/lumclear_ger", registry), 1031);
  // Only a REG_DWORD counts.
  ASSERT_TRUE(registry.SetValue(key, "SetupLangID", {platform::RegistryType::Binary, {10, 0, 0, 0}}));
  // These bytes are 10 as a little-endian number; if the type were ignored, the result would be
  // 3082.
  EXPECT_EQ(UiLanguageOf(u"/usr/bin/lumclear", registry), 1033);
}

// Covers both ways to get -100, an id without an entry (999) and a language without a table
// (1046), and the separate code for a missing window.
TEST(LocalizedText, LookupsAndWindowTexts) {
  std::u16string text;
  EXPECT_EQ(LoadLocalizedString(1033, kTitleString, text), 0);
  EXPECT_EQ(text, u"Quorvel Zub Transparency");
  EXPECT_EQ(LoadLocalizedString(3082, kDropString, text), 0);
  EXPECT_EQ(text, u"Drop the image file.");
  EXPECT_EQ(LoadLocalizedString(1033, 999, text), -100);
  EXPECT_EQ(LoadLocalizedString(1046, kTitleString, text), -100);  // no Portuguese table
  EXPECT_EQ(SetLocalizedText(nullptr, 1033, kTitleString), kWindowMissing);
}

// Sends the two events of a drag by hand. The enter event must be accepted first, as Qt delivers a
// drop only to a widget that took the drag. The events keep just a pointer to the mime data, so it
// has to live until both are sent. A failed ASSERT leaves this helper only, not the test that
// called it.
void Drop(Driver& d, const std::vector<fs::path>& files) {
  QList<QUrl> urls;
  for (const fs::path& file : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  QMimeData data;
  data.setUrls(urls);
  QWidget* target = d.Current().Widget();
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

TEST(ClearDialog, MainDialogShowsItsTextsAndConvertsEveryDroppedPicture) {
  TempFolder folder;
  fx::WriteFile(folder.Path() / "one.png", fx::Png(fx::Reference()));
  // The text file is dropped between the two pictures, so the second output also proves that an
  // unreadable file does not end the run.
  fx::WriteFile(folder.Path() / "notes.txt", {'n', 'o', '\n'});
  fx::WriteFile(folder.Path() / "two.bmp", fx::Bmp(fx::Reference(), {}));
  Driver driver;
  CImgConvDlg dialog(1033);
  driver.Run(dialog, [&](Driver& d) {
    EXPECT_EQ(d.Current().GetText(), u"Quorvel Zub Transparency");
    EXPECT_EQ(d.Text(kFirstTextId), u"Drop the image file.");
    EXPECT_EQ(d.Text(kSecondTextId), u"Make the white color of RGB (255.255.255) transparent, and save as a PNG.");
    EXPECT_TRUE(d.Current().Widget()->acceptDrops());
    Drop(d, {folder.Path() / "one.png", folder.Path() / "notes.txt", folder.Path() / "two.bmp"});
    const auto shot = Driver::Screenshot(d.Current(), "lumclear_main");
    EXPECT_TRUE(fs::exists(shot));
    d.CloseBox();
  });
  EXPECT_TRUE(fs::exists(folder.Path() / "one.png_out.png"));
  EXPECT_TRUE(fs::exists(folder.Path() / "two.bmp_out.png"));
  EXPECT_FALSE(fs::exists(folder.Path() / "notes.txt_out.png"));
  // Three inputs and two outputs: nothing else may be left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 5);
  const auto out = platform::ReadPngFile(folder.Path() / "two.bmp_out.png");
  ASSERT_TRUE(out);
  // Four bytes a pixel with alpha last: 3 * 4 + 3 = 15 is the alpha of the fourth pixel, and byte
  // 3 below is that of the first, which must stay opaque.
  EXPECT_EQ(out->bgra[size_t(3 * 4 + 3)], 0);  // the white pixel (bottom left) is clear
  EXPECT_EQ(out->bgra[3], 255);
}

// The parameter is the screen density in dpi. TearDown runs after a failed assertion too, so a
// case's density does not carry over into later tests.
class AboutTest : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { ui::SetScreenDpiForTesting(0); }
};

// The handler for the About box is registered before the main dialog runs, because the box opens
// while that dialog is still up. The checks on the box sit inside the handler and would be skipped
// unnoticed if it never ran; aboutShown rules that out.
TEST_P(AboutTest, OpensFromTheSystemMenuWithItsBannerAtTheScreenScale) {
  Driver driver;  // fixes 96 dpi; the case's density comes after it
  ui::SetScreenDpiForTesting(GetParam());
  bool aboutShown = false;
  driver.OnModal(kAboutDialogId, [&](Driver& d) {
    aboutShown = true;
    EXPECT_EQ(d.Current().GetText(), u"Quorvel Zub Transparency");
    EXPECT_EQ(d.Text(kFirstTextId), u"Quorvel Zub Transparency");
    EXPECT_EQ(d.Text(kSecondTextId), u"Makes the pure white of dropped images transparent.");
    const ui::Rect banner = d.Geometry(kBannerId);
    // The banner's rectangle as the About template gives it, turned into pixels. It has to be
    // changed along with the template. The expected size repeats the dialog's integer arithmetic,
    // so rounding matches exactly.
    const ui::Rect units = d.Current().MapDialogRect({0, 0, 220, 28});
    EXPECT_EQ(banner.left, units.left);
    EXPECT_EQ(banner.top, units.top);
    EXPECT_EQ(banner.Width(), units.Width() * GetParam() / 96);
    EXPECT_EQ(banner.Height(), units.Height() * GetParam() / 96);
    auto* picture = d.Current().ItemAs<ui::Picture>(kBannerId);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetBitmap(), nullptr);
    Driver::Screenshot(d.Current(), "lumclear_about_" + std::to_string(GetParam()));
    // Ends the modal box so that control can return to the main dialog.
    d.Click(ui::IDOK);
  });
  CImgConvDlg dialog(1033);
  driver.Run(dialog, [&](Driver& d) {
    QWidget* widget = d.Current().Widget();
    // A right-click on the dialog brings up its system menu, which is then found by its object
    // name.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &click);
    auto* menu = widget->findChild<QMenu*>("systemMenu");
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    // Separators have no useful text, so they are listed as "-".
    for (QAction* action : menu->actions()) texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_TRUE(texts.contains("&About Quorvel Zub Transparency..."));
    for (QAction* action : menu->actions()) {
      if (action->text() == "&About Quorvel Zub Transparency...") action->trigger();
    }
    menu->close();
    // Events still queued by the menu action are handled while the main dialog is open, before it
    // is closed.
    d.ProcessEvents();
    d.CloseBox();
  });
  EXPECT_TRUE(aboutShown);
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

// At 96 the factor is 1 and the banner would pass unscaled; 144 tests the scaling, and also the
// order of the arithmetic, since 144 / 96 in integers is 1.
INSTANTIATE_TEST_SUITE_P(Dpi, AboutTest, testing::Values(96, 144));

// LUMCLEAR_PROGRAM has to be defined by the build. The test asks only that a version can be read,
// not which one it is.
TEST(ClearProgram, CarriesItsFileVersion) { EXPECT_TRUE(platform::ReadFileVersion(LUMCLEAR_PROGRAM).has_value()); }

}  // namespace
}  // namespace lumclear
