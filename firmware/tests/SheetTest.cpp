// The sheet: its pages in order, the About item of the system menu (left out when its string is
// empty) and the About box, the deferred wizard buttons, the finish message and the file path
// kept by the check.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

#include <vector>

#include "SheetFixture.h"
#include "firmware/ResourceIds.h"
#include "ui/Messages.h"
#include "ui/Module.h"
#include "ui/Screen.h"

namespace firmware {
namespace {

using testing::SheetFixture;
using ui::test::Driver;

// The program's resources with string 101 empty in every language.
class ModuleWithoutAboutString {
 public:
  // Copies the module, then rebuilds its string blocks in two passes: the first copies the blocks
  // and collects the edited texts in data_, the second attaches those texts to their blocks.
  explicit ModuleWithoutAboutString(const ui::Module& original) : module_(original) {
    // String tables hold 16 strings to a block, with blocks numbered from 1: string 101 is in
    // block 101 / 16 + 1 = 7, at entry 101 % 16 = 5.
    constexpr uint16_t kBlock = kAboutMenuString / 16 + 1;
    constexpr size_t kEntry = kAboutMenuString % 16;
    for (const ui::StringBlock& block : original.strings) {
      if (block.number != kBlock) {
        blocks_.push_back(block);
        continue;
      }
      std::vector<char16_t> data;
      size_t at = 0;
      for (size_t entry = 0; entry < 16; ++entry) {
        // Each entry is a length followed by that many UTF-16 units, with no terminator, so an
        // empty string still takes one unit.
        const size_t length = block.data[at];
        if (entry == kEntry) {
          // A zero length keeps the slot. Dropping the entry altogether would shift strings 102 to
          // 111 down by one number.
          data.push_back(0);
        } else {
          data.insert(data.end(), block.data.begin() + static_cast<std::ptrdiff_t>(at),
                      block.data.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
        }
        // Steps by the original length even for the emptied entry, since the position is in the
        // source block: an entry of length 5 at 0 puts the next one at 6.
        at += 1 + length;
      }
      data_.push_back(std::move(data));
      blocks_.push_back({block.language, block.number, {}});
    }
    // Both passes meet the matching blocks in the same order, one per language, so a running index
    // is enough to pair each block with its own text.
    size_t next = 0;
    for (ui::StringBlock& block : blocks_) {
      if (block.number == kBlock) block.data = data_[next++];
    }
    // Comes last, when the blocks already have their texts.
    module_.strings = blocks_;
  }
  // Refers to a member, so this object must outlive the use of the reference.
  const ui::Module& Get() const { return module_; }

 private:
  ui::Module module_;
  std::vector<ui::StringBlock> blocks_;
  std::vector<std::vector<char16_t>> data_;
};

// The items of the sheet's system menu as its context menu shows them.
std::vector<std::string> SystemMenuItems(CFirmUpSheet& sheet) {
  // Sends the event straight to the widget, so the menu can be looked up by object name right
  // afterwards. When no menu is found the list stays empty, and the texts are copied out before
  // the menu is closed.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), sheet.Widget()->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(sheet.Widget(), &click);
  std::vector<std::string> items;
  if (auto* menu = sheet.Widget()->findChild<QMenu*>("systemMenu")) {
    for (QAction* action : menu->actions()) items.push_back(action->text().toStdString());
    menu->close();
  }
  return items;
}

using WizardSheet = SheetFixture;

TEST_F(WizardSheet, PagesInTheWizardsOrder) {
  // The position in this array is the expected page index, for example 4 for kFinishTemplate.
  const int templates[] = {kSelectFileTemplate, kFirstTemplate,  kSelectPrinterTemplate,
                           kOneTimeTemplate,    kFinishTemplate, kConfirmTemplate};
  EXPECT_EQ(Sheet().GetPageCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Sheet().PageIndexOfTemplate(templates[i]), i);
  EXPECT_EQ(Sheet().m_rollFile, 0);
  EXPECT_EQ(Sheet().m_finishIsError, 0);
}

TEST_F(WizardSheet, NoAboutItemWhenItsStringIsEmpty) {
  const ModuleWithoutAboutString resources(Resources());
  // Replaces the texts set by the fixture's constructor. It has to come before the first call of
  // Sheet(), which creates the sheet.
  kit::SetProgramTexts(resources.Get(), 1033, kMessageTitle);
  driver_.RunSheet(Sheet(), [&](Driver&) {
    EXPECT_FALSE(Sheet().ShowSystemMenu(QPoint(5, 5))) << "the system menu has no item";
    EXPECT_TRUE(SystemMenuItems(Sheet()).empty());
  });
}

TEST_F(WizardSheet, TheAboutItemOpensTheBoxWithItsTextsAndTheBannerScaled) {
  // Counts the openings, because the expectations inside the handler would pass unnoticed if the
  // box never appeared.
  int opened = 0;
  driver_.OnModal(kAboutTemplate, [&](Driver& d) {
    ++opened;
    EXPECT_EQ(d.Text(kAboutName), u"Vok pro Firmware Update ver 3.3.0");
    EXPECT_EQ(d.Text(kAboutNotice), u"Updates the firmware of Vok pro printers from a QWF file.");
    // The picture's place is given in dialog units and converted to pixels by the box itself. Only
    // width and height are then multiplied by the screen scale, the corner stays put, and one
    // pixel is allowed for rounding.
    const ui::Rect mapped = d.Current().MapDialogRect(ui::Rect{0, 0, 220, 28});
    const ui::Rect shown = d.Geometry(kAboutPicture);
    const double scale = ui::ScreenScale();
    EXPECT_EQ(shown.left, mapped.left);
    EXPECT_EQ(shown.top, mapped.top);
    EXPECT_NEAR(shown.Width(), mapped.Width() * scale, 1.0) << scale;
    EXPECT_NEAR(shown.Height(), mapped.Height() * scale, 1.0) << scale;
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    for (int dpi : {96, 144}) {
      ui::SetScreenDpiForTesting(dpi);
      // The menu is opened here rather than through SystemMenuItems, which closes it and returns
      // only texts, while this test has to trigger the action.
      QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), Sheet().Widget()->mapToGlobal(QPoint(5, 5)));
      QCoreApplication::sendEvent(Sheet().Widget(), &click);
      auto* menu = Sheet().Widget()->findChild<QMenu*>("systemMenu");
      ASSERT_NE(menu, nullptr);
      ASSERT_EQ(menu->actions().size(), 1);
      EXPECT_EQ(menu->actions().front()->text().toStdString(), "About Vok pro Firmware Update...");
      menu->actions().front()->trigger();
      menu->close();
      d.ProcessEvents();
    }
    // The DPI is set outside the fixture, so it is put back to 96 for whatever runs next.
    ui::SetScreenDpiForTesting(96);
  });
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

// Timeline in driver time: the first call is at 0 ms and the second at 10 ms, so their timers fire
// at 20 and 30 ms.
TEST_F(WizardSheet, DeferredButtonsClearAtOnceAndEachTimerShowsItsOwnFlags) {
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "-N-") << "the file page's Next, posted at once";
    Sheet().SetWizardButtonsDeferred(ui::PSWIZB_BACK | ui::PSWIZB_NEXT);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "---");
    d.AdvanceTimers(10);
    d.ProcessEvents();
    // Made while the first timer is still pending. It must neither cancel that timer nor change
    // its flags, or "BN-" would not appear at 20 ms.
    Sheet().SetWizardButtonsDeferred(ui::PSWIZB_FINISH);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "---");
    // Now at 19 ms, one short of the first timer.
    d.AdvanceTimers(9);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "---");
    d.AdvanceTimers(1);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "BN-") << "the first timer, 20 ms after its call";
    d.AdvanceTimers(10);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "--F") << "the second timer";
    d.AdvanceTimers(100);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "--F") << "each timer fires once";
  });
}

TEST_F(WizardSheet, FinishMessageAndCancelButton) {
  // Takes a string number and an error flag; GetFinishMessage returns the flag and fills in the
  // text. A later call replaces the earlier message, and clearing resets both parts.
  Sheet().SetFinishMessage(133, 0);
  std::u16string text;
  EXPECT_EQ(Sheet().GetFinishMessage(text), 0);
  EXPECT_EQ(text, u"Firmware is successfully updated.");
  Sheet().SetFinishMessage(134, 1);
  EXPECT_EQ(Sheet().GetFinishMessage(text), 1);
  // Compares just the first line, which is 30 units long with its line break.
  EXPECT_EQ(text.substr(0, 30), u"The update procedures failed.\n");
  Sheet().ClearFinishMessage();
  EXPECT_EQ(Sheet().GetFinishMessage(text), 0);
  EXPECT_TRUE(text.empty());

  driver_.RunSheet(Sheet(), [&](Driver& d) {
    Sheet().EnableCancelButton(false);
    d.ClickSheetButton(ui::IDCANCEL);
    EXPECT_TRUE(Sheet().IsVisible()) << "a disabled Cancel does nothing";
    Sheet().EnableCancelButton(true);
    d.ClickSheetButton(ui::IDCANCEL);
  });
}

TEST_F(WizardSheet, TheCheckStoresThePathAndTheKindOfFile) {
  qwf::Content roll;
  roll.roll = true;
  const std::u16string rollFile = File("roll.qwf", roll);
  EXPECT_TRUE(Sheet().CheckFirmwareFile(rollFile));
  EXPECT_EQ(Sheet().m_rollFile, 1);
  EXPECT_EQ(Sheet().GetFileFirmwareVersion(), 0x01020003u);

  // The content is the default one, not a roll, so m_rollFile must go from 1 back to 0. The path
  // and the kind are thus stored even when the check fails on the CRC.
  const std::u16string broken = File("broken.qwf", {}, qwf::Defect::CrcOffByOne);
  EXPECT_FALSE(Sheet().CheckFirmwareFile(broken));
  EXPECT_EQ(Sheet().m_firmwarePath, broken);
  EXPECT_EQ(Sheet().m_rollFile, 0) << "the standard header was read";

  const std::u16string missing = u"/nonexistent/none.qwf";
  EXPECT_FALSE(Sheet().CheckFirmwareFile(missing));
  EXPECT_EQ(Sheet().m_firmwarePath, missing);
  // After a file that can't be opened, the header reads as zeros, with nothing left over from the
  // files checked before.
  EXPECT_EQ(Sheet().ReadHeaderWord(0), 0u);
  EXPECT_EQ(Sheet().GetFileFirmwareVersion(), 0u);
  uint8_t byte = 0;
  EXPECT_FALSE(Sheet().ReadFileBytes(0, 1, &byte));
}

}  // namespace
}  // namespace firmware
