// The settings page "Main Setting" of the plug-in, driven headless through the preferences host on
// a local-spooler printer: visibility and enabling by ink choice, the highlight rules, the
// estimate, the platen list, "Default", Apply and leaving, the help under the mouse, "Advanced"
// and the engineering library.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "PreferencesHost.h"
#include "driver/DevmodePrintOption.h"
#include "driver/StoredDevMode.h"
#include "options/PrintOptions.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

using preferences::PreferencesHost;
using ui::test::Driver;

// Builds the text of a platen file with `count` rows. Row i carries 200 + i, its name and 1000 +
// i, so Platens(4) ends with "203,Platen 3,1003,1200,0,0"; the tests tell the rows apart by name.
std::string Platens(int count) {
  std::ostringstream text;
  text << "Platens of the test\nNum:" << count << "\n";
  for (int i = 0; i < count; ++i) text << 200 + i << ",Platen " << i << "," << 1000 + i << ",1200,0,0\n";
  return text.str();
}

// The plug-in's page inside the host's active page, reached through its widgets.
class Page {
 public:
  // Borrows `root`, which belongs to the host's sheet, so a Page must not be used after the Run
  // that made it.
  explicit Page(QWidget* root) : root_(root) {}

  // Searches the whole tree below the root for the object name, such as "id1064". An unknown
  // number records a non-fatal failure and returns null; the methods below use the result at once,
  // so they need numbers that exist.
  QWidget* W(int id) const {
    auto* widget = root_->findChild<QWidget*>(QString("id%1").arg(id));
    if (widget == nullptr) ADD_FAILURE() << "no control " << id;
    return widget;
  }
  void Click(int id) const {
    // Near the left edge: a check box takes clicks only on its box and its text.
    QWidget* widget = W(id);
    // The smaller of 8 and half the width keeps the point inside a narrow control: at a width of
    // 10 the click lands at x = 5. The event goes to the widget itself, not through the window.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
  }
  // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
  // signal is sent by hand. It is sent even when `index` was already current.
  void Select(int id, int index) const {
    auto* combo = qobject_cast<QComboBox*>(W(id));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // Goes through the whole press, move and release, so that handlers of sliderPressed,
  // sliderMoved, valueChanged or sliderReleased see what a user's drag would send. Qt clamps
  // `position` to the slider's range.
  void Drag(int id, int position) const {
    auto* slider = qobject_cast<QAbstractSlider*>(W(id));
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
  }
  int Pos(int id) const { return qobject_cast<QAbstractSlider*>(W(id))->value(); }
  std::pair<int, int> Range(int id) const {
    auto* slider = qobject_cast<QAbstractSlider*>(W(id));
    return {slider->minimum(), slider->maximum()};
  }
  bool Checked(int id) const { return qobject_cast<QAbstractButton*>(W(id))->isChecked(); }
  // Asks whether the control would show if the root did, so the answer follows the page's own
  // hiding and not the state of the window around it.
  bool Visible(int id) const { return W(id)->isVisibleTo(root_); }
  bool Enabled(int id) const { return W(id)->isEnabled(); }
  // Reads labels and buttons only; a control of another kind gives the empty string rather than a
  // failure.
  std::string Text(int id) const {
    QWidget* widget = W(id);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    return {};
  }
  // Gives -1 when nothing is selected, as in an empty list.
  int Selection(int id) const { return qobject_cast<QComboBox*>(W(id))->currentIndex(); }
  std::vector<std::string> Items(int id) const {
    auto* combo = qobject_cast<QComboBox*>(W(id));
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    return items;
  }
  // A point of control `id` in the page's coordinates, and the mouse moved there.
  QPoint Centre(int id) const {
    QWidget* widget = W(id);
    return widget->mapTo(PageWidget(), widget->rect().center());
  }
  // Sends the move to the top-level window, so Qt itself finds the widget under the point, as with
  // a real mouse. `inPage` uses the coordinates Centre returns, and the events are processed
  // before the caller reads a text.
  void MoveTo(QPoint inPage) const {
    QWidget* top = root_->window();
    QTest::mouseMove(top->windowHandle(), PageWidget()->mapTo(top, inPage));
    QCoreApplication::processEvents();
  }
  // A click on the window at control `id` with modifiers held, through the window system.
  void ClickWithKeys(int id, Qt::KeyboardModifiers keys) const {
    QWidget* widget = W(id);
    QWidget* top = root_->window();
    const QPoint at = widget->mapTo(top, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, keys, at);
    QCoreApplication::processEvents();
  }
  // Takes the parent of the help text 1064 as the page; the points of Centre and MoveTo are
  // relative to it.
  QWidget* PageWidget() const { return W(1064)->parentWidget(); }

 private:
  QWidget* root_;
};

// Gives each test a configuration directory of its own with the one printer "Press" and a driver
// directory holding links to the plug-in and the "Advanced" library and a platen file. The usual
// course is to Store settings, then Run a script, which opens a new sheet on them. The engineering
// library is left out here, and the tests that call it add its link themselves.
class MainSettingPage : public testing::Test {
 protected:
  MainSettingPage() {
    config.WriteFile("printers.conf", "[Press]\ndriver = Quorvel Vok pro\nport = socket://192.0.2.10:9100\n");
    drivers = config.Path() / "drivers";
    std::filesystem::create_directories(drivers);
    std::filesystem::create_symlink(DUVIDU_PLUGIN_FILE, drivers / "libDuviduUi.so");
    std::filesystem::create_symlink(LUMADVUI_LIBRARY, drivers / "liblumadvui.so");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // sheet reads it.
    std::ofstream(drivers / "Duvidu.zkpi") << Platens(4);
    ::setenv("DUVIDU_DRIVER_DIR", drivers.c_str(), 1);
  }
  // The environment belongs to the process and outlives the fixture. A variable left set, such as
  // the list of dialog clicks, would reach the next test run in the same process.
  ~MainSettingPage() override {
    for (const char* name : {"DUVIDU_DRIVER_DIR", "DUVIDU_UI_TEST_CLICKS", "DUVIDU_TEST_ENGINEERING_LOG",
                             "DUVIDU_TEST_ENGINEERING_ANSWER", "DUVIDU_TEST_ENGINEERING_OPTION"}) {
      ::unsetenv(name);
    }
  }

  // A failed opening is recorded as a non-fatal failure and gives null, while the callers
  // dereference the result.
  std::unique_ptr<platform::SpoolerPrinter> Open() {
    auto opened = platform::LocalSpooler().OpenPrinter("Press", platform::SpoolerAccess::Administer);
    EXPECT_TRUE(opened);
    return opened ? std::move(*opened.value) : nullptr;
  }
  // The assertion ends only this helper; the calling test goes on after a failure.
  void Store(const driver::StoredDevMode& settings) { ASSERT_TRUE(driver::SaveStoredDevMode(*Open(), settings)); }

  // Opens the document sheet on the stored settings and runs `script` on "Main Setting".
  void Run(const std::function<void(Driver&, Page&, PreferencesHost&)>& script) {
    // A new host for every call makes the sheet start from the settings stored last, so a test can
    // Store and Run several times.
    PreferencesHost host("Press", PreferencesHost::Mode::Document);
    std::string error;
    ASSERT_TRUE(host.Prepare(error)) << error;
    const int code = driver.RunSheet(host.Sheet(), [&](Driver& d) {
      // Index 1 is "Main Setting"; page 0 is where tests go to leave it. Assertions in this lambda
      // end the script only, and Run still checks the exit code afterwards.
      ASSERT_TRUE(d.WaitFor([&] { return host.Sheet().GetActiveIndex() == 1; }, 3000));
      Page page(host.Sheet().GetActivePage()->Widget());
      // Checked before the script starts because PageWidget, and with it every mouse coordinate,
      // hangs on this control.
      ASSERT_NE(page.W(1064), nullptr);
      script(d, page, host);
    });
    // The scripts leave the sheet open, so this code is the expected end; another one means that
    // the sheet closed in some other way.
    EXPECT_EQ(code, ui::test::kScriptLeftDialogOpen);
  }

  // Marks the active page as modified first, so the click on Apply does not depend on an earlier
  // control having done so.
  static void Apply(Driver& d, PreferencesHost& host) {
    host.Sheet().GetActivePage()->SetModified();
    d.ClickSheetButton(ui::ID_APPLY_NOW);
  }

  Driver driver;
  platform::TestConfigDirectory config;
  std::filesystem::path drivers;
};

TEST_F(MainSettingPage, VisibilityAndEnablingFollowTheInkChoiceAndTheBoxes) {
  // The flags follow from the inks in use. White serves choices 0 and 1, which show the highlight
  // group and enable the ink version; 2 and 3 show the volume group instead. Mode, fast print,
  // pause and black background need colour and white together, so only choice 0 has them. Multiple
  // pass needs colour, so only choice 1 lacks it.
  struct Row {
    int ink;
    bool white;       // highlight, mask, estimate, "2 Layer White"
    bool colourOnly;  // volume, double printing
    bool inkVersion;  // enabled
    bool eco;         // enabled
    bool fastPauseBlack;
    bool multiple;
    const char* settingsLabel;
    const char* levelLabel;
  };
  const Row rows[] = {
      {0, true, false, true, true, true, true, "White Ink Settings :", "Highlight :"},
      {1, true, false, true, false, false, false, "White Ink Settings :", "Highlight :"},
      {2, false, true, false, false, false, true, "Color Ink Settings :", "Ink Volume :"},
      {3, false, true, false, false, false, true, "Color Ink Settings :", "Ink Volume :"},
  };
  Run([&](Driver& d, Page& page, PreferencesHost&) {
    EXPECT_EQ(page.Items(1069), (std::vector<std::string>{"Color+White Ink", "White Ink Only", "Color Ink Only", "Black Ink Only"}));
    EXPECT_EQ(page.Items(1097), (std::vector<std::string>{"0", "1"}));
    for (const Row& row : rows) {
      SCOPED_TRACE(row.ink);
      page.Select(1069, row.ink);
      d.ProcessEvents();
      for (int id : {1035, 1026, 1032, 1050, 1041, 1045, 1039, 1054, 1056, 1057, 1059, 1061, 1068, 1062, 1076, 1089, 1095}) {
        EXPECT_EQ(page.Visible(id), row.white) << id;
      }
      for (int id : {1036, 1016, 1025, 1051, 1046, 1049, 1040}) EXPECT_EQ(page.Visible(id), row.colourOnly) << id;
      for (int id : {1096, 1097}) EXPECT_EQ(page.Enabled(id), row.inkVersion) << id;
      for (int id : {1070, 1071, 1072}) EXPECT_EQ(page.Enabled(id), row.eco) << id;
      for (int id : {1073, 1077, 1074, 1078, 1080, 1081, 1060}) EXPECT_EQ(page.Visible(id), row.fastPauseBlack) << id;
      EXPECT_EQ(page.Visible(1063), row.multiple);
      EXPECT_EQ(page.Text(1014), row.settingsLabel);
      EXPECT_EQ(page.Text(1015), row.levelLabel);
      // This value label is shared: it shows the highlight's position while white is used and the
      // ink volume's otherwise, so no choice of ink hides it.
      EXPECT_TRUE(page.Visible(1038));
      EXPECT_TRUE(page.Visible(1053));
    }
    // "Color Ink Only": the volume 1..10 and double printing 0..3, their values beside them.
    page.Select(1069, 2);
    EXPECT_EQ(page.Range(1036), std::make_pair(1, 10));
    EXPECT_EQ(page.Range(1051), std::make_pair(0, 3));
    page.Drag(1036, 7);
    page.Drag(1051, 2);
    EXPECT_EQ(page.Text(1038), "7");
    EXPECT_EQ(page.Text(1053), "2");

    // The interval controls follow their boxes.
    page.Select(1069, 0);
    for (bool on : {true, false}) {
      // A click toggles the box, so it is sent only when the state differs from the wanted one.
      if (page.Checked(1061) != on) page.Click(1061);
      if (page.Checked(1077) != on) page.Click(1077);
      // Both boxes were put in the same state, so one loop can check the intervals of both.
      for (int id : {1068, 1062, 1076, 1089, 1074, 1078, 1080, 1081}) EXPECT_EQ(page.Enabled(id), on) << id << " " << on;
    }
    EXPECT_FALSE(page.Visible(1065)) << "the mouse position stays hidden";
  });
}

TEST_F(MainSettingPage, HighlightCapRememberedValueAndBlackBackgroundMask) {
  driver::StoredDevMode settings;
  // The stored 12 lies above 9, the highest highlight without "2 Layer White". The memo holds the
  // uncapped value, which comes back when the box is checked.
  settings.privateData.iHighlight = 12;
  settings.privateData.iHighlightMemo = 12;
  settings.privateData.bDivide = 0;
  settings.privateData.iMask = 5;
  Store(settings);
  Run([&](Driver&, Page& page, PreferencesHost&) {
    EXPECT_EQ(page.Pos(1035), 9) << "12 without \"2 Layer White\"";
    EXPECT_EQ(page.Text(1038), "9");
    page.Click(1061);
    EXPECT_EQ(page.Pos(1035), 12) << "the remembered highlight";
    // With the box checked the drag also replaces the remembered value. Unchecking then shows 9,
    // the smaller of 11 and the cap, and checking again gives 11, so capping must not overwrite
    // the memory.
    page.Drag(1035, 11);
    page.Click(1061);
    EXPECT_EQ(page.Pos(1035), 9) << "11 remembered, capped again";
    page.Click(1061);
    EXPECT_EQ(page.Pos(1035), 11);
    page.Click(1061);
    // A drag under the cap is remembered too: checking the box now has to leave 4 and not bring
    // back the earlier 11.
    page.Drag(1035, 4);
    page.Click(1061);
    EXPECT_EQ(page.Pos(1035), 4);

    EXPECT_EQ(page.Pos(1050), 5);
    page.Click(1060);
    EXPECT_EQ(page.Pos(1050), 3) << "\"Use background black color\" sets the mask";
    // Moves the mask away from 3 first; otherwise the second reset could not be told from no
    // change.
    page.Drag(1050, 1);
    page.Click(1060);
    EXPECT_EQ(page.Pos(1050), 3) << "unchecking too";
  });
}

TEST_F(MainSettingPage, EstimateShowsTheTimeFactorAndTheWhiteness) {
  driver::StoredDevMode settings;
  settings.privateData.iMask = 0;  // read as 3
  Store(settings);
  Run([&](Driver&, Page& page, PreferencesHost&) {
    EXPECT_EQ(page.Pos(1050), 3);
    EXPECT_EQ(page.Text(1056), "x 1");
    // Every step of the highlight adds 50 % in the values tested here: 5 gives 400 %, 6 gives 450
    // %, 8 gives 550 %.
    EXPECT_EQ(page.Text(1059), "400 %") << "the default whiteness";
    // Colour and white at 1200 x 600: the larger of 4 colour passes and the white passes of the
    // highlight; multiple-pass printing doubles the colour passes.
    struct Case {
      int highlight;
      bool multiple;
      const char* time;
      const char* whiteness;
    };
    // The factors fit the passes divided by the plain 4: 5/4 for highlight 6, 6/4 for highlight 8,
    // and 8/4 once multiple pass doubles the colour passes. The highlights stay below 9, so the
    // cap without "2 Layer White" does not change them.
    const Case cases[] = {{6, false, "x 1.25", "450 %"}, {8, false, "x 1.5", "550 %"}, {5, true, "x 2", "400 %"}};
    for (const Case& c : cases) {
      if (page.Checked(1063) != c.multiple) page.Click(1063);
      page.Drag(1035, c.highlight);
      EXPECT_EQ(page.Text(1056), c.time) << c.highlight;
      EXPECT_EQ(page.Text(1059), c.whiteness) << c.highlight;
    }
  });
}

TEST_F(MainSettingPage, PlatenListTakesElevenEntriesAndSelectsTheFormOfTheTree) {
  // Replaces the fixture's four rows with twelve, one more than the list takes, so "Platen 11" has
  // to be missing.
  std::ofstream(drivers / "Duvidu.zkpi", std::ios::trunc) << Platens(12);
  driver::StoredDevMode settings;
  // The two stored indexes differ on purpose: the list must follow the form index 7, and the
  // private record's 1 is brought into line with it on opening.
  settings.head.iFormIndex = 7;
  settings.privateData.iPlatenForm = 1;
  Store(settings);
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    const auto items = page.Items(1006);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items.front(), "Platen 0");
    EXPECT_EQ(items.back(), "Platen 10");
    EXPECT_EQ(page.Selection(1006), 7) << "the form item's selection";
    EXPECT_EQ(host.DevMode().privateData.iPlatenForm, 7);
    page.Select(1006, 4);
    // Switching to the other page is what writes the new selection; Apply is not clicked here.
    ASSERT_TRUE(host.Sheet().SetActivePage(0));
    d.ProcessEvents();
    EXPECT_EQ(host.DevMode().privateData.iPlatenForm, 4) << "leaving the page";
    EXPECT_EQ(host.DevMode().privateData.iResolution, 1) << "leaving leaves the resolution alone";
  });
}

TEST_F(MainSettingPage, AMissingPlatenFileLeavesTheListEmptyAndTheRestWorks) {
  std::filesystem::remove(drivers / "Duvidu.zkpi");
  driver::StoredDevMode settings;
  settings.head.iFormIndex = 3;
  Store(settings);
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    EXPECT_TRUE(page.Items(1006).empty());
    EXPECT_EQ(page.Text(1056), "x 1");
    page.Drag(1035, 8);
    EXPECT_EQ(page.Text(1056), "x 1.5");
    ASSERT_TRUE(host.Sheet().SetActivePage(0));
    d.ProcessEvents();
    // An empty combo box reports index -1. Were that written on leaving, it would replace the 3
    // that came from the form index.
    EXPECT_EQ(host.DevMode().privateData.iPlatenForm, 3) << "no platen selected: the form stays";
  });
}

// Offsets of the private record that Apply writes, with their widths.
const std::pair<size_t, size_t> kApplyFields[] = {
    {680, 4}, {352, 4}, {356, 4}, {676, 4}, {700, 4}, {684, 4}, {688, 4}, {368, 4}, {692, 4}, {296, 4},
    {372, 4}, {656, 4}, {332, 4}, {336, 4}, {696, 4}, {276, 4}, {364, 4}, {660, 4}, {668, 4}, {724, 4},
    {344, 4}, {340, 4}, {2508, 1},
    // The advanced words 4 to 20.
    {320, 4}, {300, 4}, {304, 4}, {316, 4}, {312, 4}, {308, 4}, {324, 4}, {328, 4}, {664, 4}, {288, 4},
    {292, 4}, {272, 4}, {644, 4}, {648, 4}, {652, 4}, {672, 4}, {284, 4},
    // Not the page's: the document tree's apply clears the sheet's scratch flags of the user's
    // default settings (dwPageState, dwCallerFlags).
    {736, 4}, {740, 4}};

// Each range includes its start and excludes its end: {680, 4} covers 680 to 683, and {2508, 1}
// covers 2508 alone.
bool InApplyFields(size_t offset) {
  for (const auto& [start, width] : kApplyFields) {
    if (offset >= start && offset < start + width) return true;
  }
  return false;
}

TEST_F(MainSettingPage, ApplyWritesExactlyTheListedFieldsAndRecomputesPassesAndWhiteness) {
  driver::StoredDevMode settings;
  // These starting values differ from what Apply has to leave: 0 becomes 1 in both reserved fields
  // and the resolution goes from 2 to 1. The two 77s would remain if passes and whiteness were not
  // computed anew.
  settings.privateData.reserved660 = 0;
  settings.privateData.reserved668 = 0;
  settings.privateData.iResolution = 2;
  settings.privateData.iPassCount = 77;
  settings.privateData.iWhiteness = 77;
  Store(settings);
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    // `dm` refers to the host's live record and shows what Apply writes; `before` is a copy and
    // has to be taken before the first control changes.
    driver::OemPrivateDevmode& dm = host.DevMode().privateData;
    const driver::OemPrivateDevmode before = dm;
    page.Select(1097, 0);
    page.Click(1072);
    page.Click(1073);
    page.Click(1061);
    page.Drag(1062, 33);
    page.Click(1077);
    page.Drag(1078, 44);
    page.Click(1063);
    // 11 is possible only because "2 Layer White" was checked above; without it the highlight
    // stops at 9.
    page.Drag(1035, 11);
    page.Drag(1050, 2);
    // Volume and double printing show only without white ink, so the script changes the ink for
    // them and then returns. Their values must survive the return and be stored with choice 0.
    page.Select(1069, 2);
    page.Drag(1036, 6);
    page.Drag(1051, 3);
    page.Select(1069, 0);
    Apply(d, host);

    const auto* old = reinterpret_cast<const uint8_t*>(&before);
    const auto* now = reinterpret_cast<const uint8_t*>(&dm);
    // Compares every byte, so a write to padding or to a field without its own check is caught as
    // well. It proves only that nothing outside the list changed; the checks below prove the
    // values.
    for (size_t offset = 0; offset < sizeof dm; ++offset) {
      if (old[offset] != now[offset]) {
        EXPECT_TRUE(InApplyFields(offset)) << "offset " << offset;
      }
    }
    EXPECT_EQ(dm.byInkVer, 0);
    EXPECT_EQ(dm.bEcoMode, 1);
    EXPECT_EQ(dm.bFastMode, 1);
    EXPECT_EQ(dm.bDivide, 1);
    EXPECT_EQ(dm.iDivideSpan, 33);
    EXPECT_EQ(dm.bPause, 1);
    EXPECT_EQ(dm.iPauseSpan, 44);
    EXPECT_EQ(dm.bMultiple, 1);
    EXPECT_EQ(dm.bMultipleShown, 1);
    EXPECT_EQ(dm.iHighlight, 11);
    EXPECT_EQ(dm.iHighlightMemo, 11);
    EXPECT_EQ(dm.iMask, 2);
    // The record keeps the cut and not the volume: 10 less the slider's 6 is 4.
    EXPECT_EQ(dm.iInkVolumeCut, 4);
    EXPECT_EQ(dm.iDoublePrint, 3);
    EXPECT_EQ(dm.bColorInkOnly, 0);
    EXPECT_EQ(dm.reserved660, 1);
    EXPECT_EQ(dm.reserved668, 1);
    EXPECT_EQ(dm.iResolution, 1);
    // Colour and white, highlight 11 with both pause and two layers: 8 colour passes (multiple)
    // plus twice the 4 white passes of highlight 0; whiteness of highlight 11: 700 %.
    EXPECT_EQ(dm.iPassCount, 16);
    EXPECT_EQ(dm.iWhiteness, 700);
    EXPECT_EQ(page.Text(1059), "700 %");

    // Black ink only: the three bools.
    page.Select(1069, 3);
    Apply(d, host);
    // Black only sets the colour-only flag as well as its own, so bColorInkOnly alone does not
    // tell choice 2 from choice 3.
    EXPECT_EQ(dm.bColorInkOnly, 1);
    EXPECT_EQ(dm.bBlackInkOnly, 1);
    EXPECT_EQ(dm.bWhiteInkOnly, 0);
    // No white ink is used, so the whiteness is 0 whatever the highlight says.
    EXPECT_EQ(dm.iWhiteness, 0);
    page.Select(1069, 1);
    Apply(d, host);
    EXPECT_EQ(dm.bColorInkOnly, 0);
    EXPECT_EQ(dm.bBlackInkOnly, 0);
    EXPECT_EQ(dm.bWhiteInkOnly, 1);
  });
  // Read back through the spooler after the host is gone, which shows that Apply reached the store
  // and not just the record in memory.
  const driver::StoredDevMode stored = driver::LoadStoredDevMode(*Open());
  EXPECT_EQ(stored.privateData.bWhiteInkOnly, 1) << "the host stored the applied record";
  EXPECT_EQ(stored.privateData.iDivideSpan, 33);
}

TEST_F(MainSettingPage, DefaultRestoresEveryValueAndClearsTheOverrideBlock) {
  driver::StoredDevMode settings;
  // The fields set here are moved off their defaults, so a value that "Default" or the following
  // Apply forgets is found by its check.
  driver::OemPrivateDevmode& s = settings.privateData;
  s.bWhiteInkOnly = 1;
  s.byInkVer = 0;
  s.bEcoMode = 1;
  s.bFastMode = s.bDivide = s.bPause = s.bMaterialBlack = s.bMultiple = s.bMultipleShown = 1;
  s.iHighlight = s.iHighlightMemo = 8;
  s.iInkVolumeCut = 4;
  s.iDoublePrint = 3;
  s.iDivideSpan = s.iPauseSpan = 50;
  s.iMask = 5;
  s.bTransColor = 1;
  s.iTransColorIndex = 3;
  s.colorTrans = 0x123456;
  s.bCustomTransSelected = s.bHasCustomTrans = 1;
  s.colorCustomTrans = 0x654321;
  s.iToleranceStored = 9;
  s.iChoke = 7;
  s.iMinWhite = 4;
  s.iSaturation = s.iBrightness = s.iContrast = 20;
  s.iCyanBalance = s.iMagentaBalance = s.iYellowBalance = s.iBlackBalance = -3;
  s.bUniDirection = 1;
  s.overrides.bEnable1 = s.overrides.bEnable2 = 1;
  s.overrides.iModeIndex = 3;
  std::memset(s.overrides.szSettingFile168, 'x', 10);
  s.overrides.fParam964 = 2.5f;
  Store(settings);
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    page.Click(1066);
    // The default platen is the third row, which the fixture's file of four rows provides.
    EXPECT_EQ(page.Selection(1006), 2);
    EXPECT_EQ(page.Selection(1069), 0);
    EXPECT_EQ(page.Selection(1097), 1);
    EXPECT_TRUE(page.Checked(1071));
    EXPECT_FALSE(page.Checked(1072));
    for (int id : {1073, 1061, 1077, 1060, 1063}) EXPECT_FALSE(page.Checked(id)) << id;
    EXPECT_EQ(page.Pos(1035), 5);
    // The full volume of 10 corresponds to a stored cut of 0, checked after Apply below.
    EXPECT_EQ(page.Pos(1036), 10);
    EXPECT_EQ(page.Pos(1051), 1);
    EXPECT_EQ(page.Pos(1062), 20);
    EXPECT_EQ(page.Pos(1078), 20);
    EXPECT_EQ(page.Pos(1050), 3);

    driver::OemPrivateDevmode& dm = host.DevMode().privateData;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&dm);
    // Runs before Apply because "Default" clears this block in the host's record at once, while
    // the values checked further down are read after Apply. The size field is part of the range
    // and becomes 0 too; offset 2508 itself is excluded.
    for (size_t offset = offsetof(driver::OemPrivateDevmode, dwOverrideSize); offset < 2508; ++offset) {
      ASSERT_EQ(bytes[offset], 0) << "offset " << offset;
    }
    Apply(d, host);
    const driver::OemPrivateDevmode defaults = driver::DefaultOemDevmode();
    EXPECT_EQ(dm.bWhiteInkOnly, 0);
    EXPECT_EQ(dm.byInkVer, 1);
    EXPECT_EQ(dm.bEcoMode, 0);
    for (int32_t value : {dm.bFastMode, dm.bDivide, dm.bPause, dm.bMaterialBlack, dm.bMultiple, dm.bMultipleShown}) {
      EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(dm.iHighlight, 5);
    EXPECT_EQ(dm.iHighlightMemo, 5);
    EXPECT_EQ(dm.iInkVolumeCut, 0);
    EXPECT_EQ(dm.iDoublePrint, 1);
    EXPECT_EQ(dm.iDivideSpan, 20);
    EXPECT_EQ(dm.iPauseSpan, 20);
    EXPECT_EQ(dm.iMask, 3);
    EXPECT_EQ(dm.iToleranceStored, 31);
    EXPECT_EQ(dm.iChoke, 2);
    EXPECT_EQ(dm.iMinWhite, 1);
    EXPECT_EQ(dm.iSaturation, 5);
    EXPECT_EQ(dm.iBrightness, 5);
    EXPECT_EQ(dm.iContrast, 5);
    for (int32_t value : {dm.bTransColor, dm.iTransColorIndex, dm.bCustomTransSelected, dm.bHasCustomTrans,
                          dm.iCyanBalance, dm.iMagentaBalance, dm.iYellowBalance, dm.iBlackBalance, dm.bUniDirection}) {
      EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(dm.colorTrans, 0u);
    EXPECT_EQ(dm.colorCustomTrans, 0u);
    // Ties the numbers above to DefaultOemDevmode; when a default changes, both the function and
    // the literals here need the change.
    EXPECT_EQ(dm.iSaturation, defaults.iSaturation);
    EXPECT_EQ(dm.iPassCount, defaults.iPassCount);
    EXPECT_EQ(dm.iWhiteness, defaults.iWhiteness);
  });
}

TEST_F(MainSettingPage, TheMouseShowsTheHelpOfTheAreaUnderIt) {
  // One control of each area, the area's number, and the heading it shows.
  struct Spot {
    int control;
    int area;
    const char* heading;
  };
  const Spot spots[] = {
      {1006, 2, "Platen Size :"},        {1072, 3, "Mode :"},          {1069, 5, "Select Ink :"},
      {1067, 6, "Advanced :"},           {1066, 7, "Default :"},       {1097, 8, "White Ink Ver. :"},
      {1063, 11, "Color Multiple Pass Printing :"}, {1014, 12, "White Ink Settings :"},
      {1015, 13, "Highlight :"},         {1039, 14, "Mask :"},         {1054, 15, "Print Time :"},
      {1057, 16, "Whiteness :"},         {1061, 17, "2 Layer White :"},
      {1068, 18, "Interval (sec.) (White / White) :"},                 {1073, 19, "Fast White Print Mode:"},
      {1077, 20, "White/Color Pause :"}, {1074, 21, "Interval (sec.) (White / Color) :"},
      {1060, 22, "Use background black color :"},
  };
  // Takes the text up to the first line break, or all of it when there is none.
  const auto heading = [](const std::string& text) { return text.substr(0, text.find('\n')); };
  Run([&](Driver&, Page& page, PreferencesHost&) {
    const QPoint outside(2, page.Centre(1014).y() - 6);  // between the rows, in no area
    for (const Spot& spot : spots) {
      const QPoint at = page.Centre(spot.control);
      // Passing through a point in no area makes every spot a fresh entry, even when it lies next
      // to the one before.
      page.MoveTo(outside);
      page.MoveTo(at);
      EXPECT_EQ(heading(page.Text(1064)), spot.heading) << spot.control;
      // The position label is hidden but still kept up to date, in the page's coordinates.
      EXPECT_EQ(page.Text(1065), "X = " + std::to_string(at.x()) + "\nY = " + std::to_string(at.y()));
    }
    EXPECT_LE(page.Text(1064).size(), 600u);

    // "White Only": areas 11 and from 19 on show nothing new.
    page.Select(1069, 1);
    // Puts a known heading in place first. The areas visited next must leave it standing, which
    // could not be seen with an unknown text.
    page.MoveTo(page.Centre(1061));
    ASSERT_EQ(heading(page.Text(1064)), "2 Layer White :");
    for (int control : {1063, 1073, 1060}) {
      page.MoveTo(page.Centre(control));
      EXPECT_EQ(heading(page.Text(1064)), "2 Layer White :") << control;
    }
    // Colour or black only: areas above 11 count 12 higher.
    for (int ink : {2, 3}) {
      page.Select(1069, ink);
      // Area 2 lies in between, so the heading read next comes from entering the area again and
      // not from the previous ink.
      page.MoveTo(page.Centre(1006));
      page.MoveTo(page.Centre(1014));
      EXPECT_EQ(heading(page.Text(1064)), "Color Ink Settings :") << ink;
      page.MoveTo(page.Centre(1015));
      EXPECT_EQ(heading(page.Text(1064)), "Ink Volume :") << ink;
      // The mask's caption is hidden for these inks, yet its place still gives a point in area 14,
      // which counts as 14 + 12 = 26. The help therefore follows the position and not the visible
      // control.
      page.MoveTo(page.Centre(1039));
      EXPECT_EQ(heading(page.Text(1064)), "Double Printing :") << ink;
      page.MoveTo(page.Centre(1063));
      EXPECT_EQ(heading(page.Text(1064)), "Color Multiple Pass Printing :") << "area 11 stays";
    }
  });
}

TEST_F(MainSettingPage, AdvancedEditsTheBlockThatApplyStores) {
  // The dialog checks "Transparent Color" (enabled only while white is used) and leaves with OK.
  ::setenv("DUVIDU_UI_TEST_CLICKS", "1002,1091", 1);
  // Plain variables rather than a structured binding: the lambda below captures them, and clang 14
  // refuses to capture the names a structured binding introduces.
  for (const auto& inkCase : {std::pair<int, int32_t>{0, 1}, {2, 0}}) {
    const int ink = inkCase.first;
    const int32_t expected = inkCase.second;
    SCOPED_TRACE(ink);
    // Starts each ink from fresh settings; otherwise the 1 applied in the first round would still
    // be stored in the second, which expects 0.
    Store(driver::StoredDevMode{});
    Run([&](Driver& d, Page& page, PreferencesHost& host) {
      page.Select(1069, ink);
      page.Click(1067);
      d.ProcessEvents();
      // The page keeps the dialog's result to itself until Apply copies it into the record.
      EXPECT_EQ(host.DevMode().privateData.bTransColor, 0) << "stored only on Apply";
      Apply(d, host);
      EXPECT_EQ(host.DevMode().privateData.bTransColor, expected);
    });
  }
  // Without the library the button does nothing. A library once loaded stays in the process, so
  // the sheet opens on a driver directory of its own that lacks it.
  const std::filesystem::path bare = config.Path() / "bare";
  std::filesystem::create_directories(bare);
  // Only the plug-in is linked here, so this directory lacks the platen file as well as the
  // "Advanced" library.
  std::filesystem::create_symlink(DUVIDU_PLUGIN_FILE, bare / "libDuviduUi.so");
  ::setenv("DUVIDU_DRIVER_DIR", bare.c_str(), 1);
  Store(driver::StoredDevMode{});
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    page.Click(1067);
    Apply(d, host);
    EXPECT_EQ(host.DevMode().privateData.bTransColor, 0);
    EXPECT_EQ(page.Text(1056), "x 1");
  });
}

TEST_F(MainSettingPage, ShiftControlDefaultCallsTheEngineeringLibraryOfTheDriverDirectory) {
  const std::filesystem::path log = config.Path() / "engineering.log";
  ::setenv("DUVIDU_TEST_ENGINEERING_LOG", log.c_str(), 1);
  driver::StoredDevMode settings;
  // A block size of 0 is stored so that the 1756 seen later, in the record and in the library's
  // log, must have been set on the way to the call.
  settings.privateData.dwOverrideSize = 0;
  settings.privateData.iHighlight = 7;
  settings.privateData.iChoke = 4;
  Store(settings);
  const Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier;
  // Without the library nothing happens: neither the call nor "Default".
  Run([&](Driver&, Page& page, PreferencesHost&) {
    page.ClickWithKeys(1066, keys);
    // "Default" would have moved the highlight to 5, so the stored 7 shows that the held keys kept
    // it from running.
    EXPECT_EQ(page.Pos(1035), 7);
  });
  EXPECT_FALSE(std::filesystem::exists(log));

  // Linked only now, since the first sheet had to open without the library.
  std::filesystem::create_symlink(ENGINEERING_LIBRARY, drivers / "libDuviduddlg.so");
  for (const char* answer : {"0", "1"}) {
    SCOPED_TRACE(answer);
    ::setenv("DUVIDU_TEST_ENGINEERING_ANSWER", answer, 1);
    // Removes the log of the previous answer, so the line read below must come from this round.
    std::filesystem::remove(log);
    Run([&](Driver&, Page& page, PreferencesHost& host) {
      EXPECT_EQ(page.Text(1056), "x 1.25");
      // A change the page was not told of: only a refresh shows its estimate.
      auto* slider = qobject_cast<QAbstractSlider*>(page.W(1035));
      // With its signals blocked the slider moves to 8 unseen, and the shown factor stays that of
      // highlight 7. Answer "1" makes the page compute again, giving x 1.5; answer "0" leaves x
      // 1.25.
      slider->blockSignals(true);
      slider->setValue(8);
      slider->blockSignals(false);
      page.ClickWithKeys(1066, keys);
      EXPECT_EQ(page.Text(1056), std::string(answer) == "1" ? "x 1.5" : "x 1.25");
      EXPECT_EQ(page.Pos(1035), 8) << "not the defaults";
      EXPECT_EQ(host.DevMode().privateData.dwOverrideSize, 1756u);
    });
    std::ifstream in(log);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // The library receives the settings the page knew of, so the log has highlight 7 and not the
    // slider's 8. Its whiteness fits the steps of 50: 400 for highlight 5 plus two steps is 500.
    EXPECT_EQ(line, "size=1756 enable1=0 white=1 whiteOnly=0 black=0 whiteness=500 tolerance=31 choke=4 highlight=7");
  }
}

// The page's estimate is the record the rendering plug-in opens the job with, from the applied
// device mode, but for the platen on the list, the stored tolerance, the garment method and the
// override quality of the page's own rule; the engineering library receives it.
TEST_F(MainSettingPage, TheEstimateIsTheJobsRecordButForThePagesOwnFields) {
  const std::filesystem::path optionFile = config.Path() / "option.bin";
  ::setenv("DUVIDU_TEST_ENGINEERING_OPTION", optionFile.c_str(), 1);
  std::filesystem::create_symlink(ENGINEERING_LIBRARY, drivers / "libDuviduddlg.so");
  struct Case {
    const char* name;
    uint32_t overrideSize;
    int32_t enable1, enable2, mode, toleranceStored;
    int platen, ink;
    uint8_t pageQuality;  // what the page's estimate must carry
  };
  // In these rows the quality is the mode less one while there is a block and bEnable1 is set: 3
  // gives 2, and 2 gives 1. It is 0 without a block, without bEnable1, and for mode 4. bEnable2
  // does not matter: the second row has it off and still expects 2.
  const Case cases[] = {
      {"no override block", 0, 1, 1, 3, 0, 1, 0, 0},
      {"first switch only", 1756, 1, 0, 3, 51, 3, 2, 2},
      {"overrides active, cut sheet", 1756, 1, 1, 4, 20, 0, 3, 0},
      {"overrides active, roll", 1756, 1, 1, 2, 1, 2, 1, 1},
      {"second switch only", 1756, 0, 1, 3, 31, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a missed call would go unnoticed, because the file of the previous case would
    // be read instead.
    std::filesystem::remove(optionFile);
    driver::StoredDevMode settings;
    driver::OemPrivateDevmode& stored = settings.privateData;
    stored.dwOverrideSize = c.overrideSize;
    stored.overrides.bEnable1 = c.enable1;
    stored.overrides.bEnable2 = c.enable2;
    stored.overrides.iModeIndex = c.mode;
    stored.iToleranceStored = c.toleranceStored;
    Store(settings);
    Run([&](Driver& d, Page& page, PreferencesHost& host) {
      page.Select(1006, c.platen);
      page.Select(1069, c.ink);
      page.Drag(1035, 6);
      Apply(d, host);
      // Copied before the click below, because calling the engineering library can itself change
      // the block size from 0 to 1756.
      const driver::OemPrivateDevmode dm = host.DevMode().privateData;
      // The expected record is built from these two fields, so the comparison means something only
      // if Apply kept them as stored.
      ASSERT_EQ(dm.dwOverrideSize, c.overrideSize);
      ASSERT_EQ(dm.iToleranceStored, c.toleranceStored);

      PrintOption expected = driver::PrintOptionFromDevmode(dm, "");
      expected.byPlatenSize = static_cast<uint8_t>(c.platen);
      expected.byTolerance = static_cast<uint8_t>(c.toleranceStored);
      expected.byPrintMethod = 0;
      expected.byQuality = c.pageQuality;
      // Normalizing comes last, so that it works on the page's own values and not on those they
      // replaced.
      printoptions::NormalizeOption(expected);

      page.ClickWithKeys(1066, Qt::ShiftModifier | Qt::ControlModifier);
      PrintOption shown;
      std::ifstream in(optionFile, std::ios::binary);
      ASSERT_TRUE(in.read(reinterpret_cast<char*>(&shown), sizeof shown)) << "the engineering library was not called";
      const auto* want = reinterpret_cast<const uint8_t*>(&expected);
      const auto* got = reinterpret_cast<const uint8_t*>(&shown);
      for (size_t offset = 0; offset < sizeof shown; ++offset) {
        // Widened to int so that a failure prints numbers and not characters.
        EXPECT_EQ(int{got[offset]}, int{want[offset]}) << "offset " << offset;
      }
    });
  }
}

TEST_F(MainSettingPage, ScreenshotAndTextsOfTheSheetOnMainSetting) {
  Run([&](Driver& d, Page& page, PreferencesHost& host) {
    EXPECT_EQ(page.Text(1005), "Platen Size :");
    EXPECT_EQ(page.Text(1010), "Select Ink :");
    EXPECT_EQ(page.Text(1067), "Advanced");
    EXPECT_EQ(page.Text(1066), "Default");
    EXPECT_EQ(page.Text(1056).substr(0, 2), "x ");
    page.MoveTo(page.Centre(1069));
    EXPECT_EQ(page.Text(1064).substr(0, 12), "Select Ink :");
    // Lets the changed help text be painted before the picture is taken.
    d.ProcessEvents();
    const auto shot = Driver::Screenshot(host.Sheet(), "settings-page-main-setting");
    QImage image(QString::fromStdString(shot.string()));
    // An image that could not be loaded has the size 0 x 0 and fails here.
    EXPECT_EQ(image.size(), host.Sheet().Widget()->size());
    std::set<QRgb> colours;
    // Every fourth pixel in both directions is enough to tell a drawn page from a blank one.
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 10u) << "not of one colour";
  });
}

}  // namespace
