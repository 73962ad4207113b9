// The log procedure walked through its widgets against the simulator: the file filled chunk by
// chunk with the bar advanced by posted steps, a transfer cut off, folders that cannot hold the
// file, the close box during the transfer, the folder choice, and demonstration mode.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProcedureFixture.h"
#include "maintenance/LogPages.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"

namespace maintenance {
namespace {

using ui::test::Driver;
namespace fs = std::filesystem;

// Fills the simulator with a numbered log, lets the pages copy it into a temporary folder, and
// compares the file, the progress bar and the status text with what was planted. The name of the
// file depends on the serial number and the clock, and SetUp fixes both so that LogPath can
// predict it. A transfer reports back through the event loop: nothing on the page changes until
// events run, and WaitForEnd takes Cancel being enabled again as the sign that it is over. Results
// are therefore read after that call.
std::u16string U16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A file that is missing or cannot be opened yields an empty string, so a test that must tell it
// from an empty file has to check for existence separately.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogPages : public testing::ProcedureFixture {
 protected:
  void SetUp() override {
    ProcedureFixture::SetUp();
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/lumcare-logs-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    // The file name shows only the last four digits, as xxxx1234.
    simulator_.Update([](printer_sim::PrinterState& s) { s.serialNumber = "A0001234"; });
    clock_.SetUnixSeconds(1797377700);  // 2026-12-15 23:35 UTC
  }
  void TearDown() override {
    ProcedureFixture::TearDown();
    fs::remove_all(folder_);
  }

  // A log of `packets` packets "<n>;" in order.
  void SetLog(int packets) {
    // SetLog(3) gives "0;", "1;" and "2;", with only the third marked as last. As every packet
    // carries its number, a lost, repeated or swapped one changes the text of the file.
    simulator_.Update([&](printer_sim::PrinterState& s) {
      s.printerLog.clear();
      for (int i = 0; i < packets; ++i) {
        const std::string text = std::to_string(i) + ";";
        s.printerLog.push_back({static_cast<uint32_t>(i), i == packets - 1, {text.begin(), text.end()}});
      }
    });
  }
  static std::string ExpectedLog(int packets) {
    std::string text;
    for (int i = 0; i < packets; ++i) text += std::to_string(i) + ";";
    return text;
  }
  std::string Folder() const { return folder_.string() + "/"; }
  // The parts after the masked serial number are the date and time SetUp put on the clock: 261215
  // and 2335.
  fs::path LogPath() const { return folder_ / "Duvidu_xxxx1234_261215_2335.log"; }

  // From the main page to the folder page with `folder` typed into it.
  void OpenFolderPage(Driver& d, const std::u16string& folder) {
    EnterFromMainPage(d, kLogRadio);
    ASSERT_EQ(ActiveTemplate(), kLogFolderTemplate);
    // The page opens with a folder already filled in and Type adds to the text, so the field is
    // emptied first.
    d.Current().Item(kLogFolderEdit)->SetText(u"");
    d.Type(kLogFolderEdit, folder);
  }
  int Bar(Driver& d) const { return d.Current().ItemAs<ui::ProgressBar>(kLogProgress)->GetPos(); }
  // Waits on the event loop until the transfer has ended (Cancel is enabled again).
  bool WaitForEnd(Driver& d) { return d.WaitFor([&] { return CancelEnabled(); }, kWaitRounds); }

  fs::path folder_;
  testing::TestClock clock_;
};

TEST_F(LogPages, TheFileReceivesEveryChunkAndTheBarAdvancesOncePerChunk) {
  constexpr int kPackets = 300;
  SetLog(kPackets);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenFolderPage(d, U16(Folder()));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kLogTransferTemplate);
    ASSERT_TRUE(WaitForEnd(d));
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    // The bar stands at its full range and not at 300: the end of a transfer fills it whatever the
    // number of chunks.
    EXPECT_EQ(Bar(d), CLog2Page::kProgressSteps);
    EXPECT_EQ(d.Text(kLogStatus), U16(LogPath().string()) +
                                      u"\nA Log File was successfully created. Thanks for your cooperation.");
  });
  EXPECT_EQ(Contents(LogPath()), ExpectedLog(kPackets));
  EXPECT_EQ(sheet_->GetLogFilePath(), U16(LogPath().string()));
  EXPECT_TRUE(sheet_->logFolder.empty()) << "a typed folder is not kept in the sheet";
}

TEST_F(LogPages, EachChunkIsOneStepOfTheBarAndTheCloseBoxDoesNothingDuringTheTransfer) {
  constexpr int kPackets = 40;
  SetLog(kPackets);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenFolderPage(d, U16(folder_.string()));  // no "/": one is put in the file's path
    ShowButtons(d);
    // Next pressed without running the event loop afterwards: the transfer's end cannot have
    // been handled yet, whatever the worker has done.
    QTest::mouseClick(sheet_->Widget()->findChild<QAbstractButton*>("ID_WIZNEXT"), Qt::LeftButton);
    // The page is already active although no result of the transfer has been handled; the checks
    // up to the bar at 0 depend on that.
    ASSERT_EQ(ActiveTemplate(), kLogTransferTemplate);
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(d.Text(kLogStatus).substr(0, 24), u"Reading the printer Log.");
    d.CloseBox();
    d.PressEscape();
    EXPECT_EQ(ActiveTemplate(), kLogTransferTemplate) << "the close box and Escape do nothing";
    EXPECT_EQ(Bar(d), 0);
    // Every value the bar takes from here on: one step per chunk, then the full bar.
    std::vector<int> values;
    auto* bar = qobject_cast<QProgressBar*>(d.Control(kLogProgress).Widget());
    ASSERT_NE(bar, nullptr);
    // Connected while the bar is still at 0 and before events run, so no step is missed. The
    // lambda refers to the local vector, which is why the connection is cut before the vector goes
    // out of scope.
    const QMetaObject::Connection watching =
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&values](int value) { values.push_back(value); });
    ASSERT_TRUE(WaitForEnd(d));
    EXPECT_EQ(Bar(d), CLog2Page::kProgressSteps);
    // 1, 2, ..., 40 and then one jump to the full range. A step handled twice or two steps merged
    // into one would change this list.
    std::vector<int> expected;
    for (int step = 1; step <= kPackets; ++step) expected.push_back(step);
    expected.push_back(CLog2Page::kProgressSteps);
    EXPECT_EQ(values, expected);
    QObject::disconnect(watching);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
  EXPECT_EQ(Contents(LogPath()), ExpectedLog(kPackets));
}

TEST_F(LogPages, ATransferCutOffShowsTheFailureWithTheButtonsBackAndKeepsWhatArrived) {
  SetLog(5);
  simulator_.Update([](printer_sim::PrinterState& s) {
    // The packets sent before the cut: a second message that never arrives whole.
    s.printerLog.back().last = false;
    // Packets 5 to 8 belong to the later message and contain "x", which occurs nowhere in
    // ExpectedLog, so any of them reaching the file would be noticed.
    for (uint32_t i = 5; i < 9; ++i) s.printerLogLater.push_back({i, i == 8, {'x'}});
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenFolderPage(d, U16(Folder()));
    ShowButtons(d);
    // The fault is tied to command 0x23, the log transfer, so other commands the page sends on the
    // way are answered as usual.
    simulator_.SetFaultFor(printer_sim::Fault::CloseMidReply, 0x23);
    d.ClickSheetButton(ui::ID_WIZNEXT);
    ASSERT_EQ(ActiveTemplate(), kLogTransferTemplate);
    ASSERT_TRUE(WaitForEnd(d));
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    // A failure sets the bar back to 0 even though some chunks had arrived.
    EXPECT_EQ(Bar(d), 0);
    EXPECT_EQ(d.Text(kLogStatus), u"Log acquisition failed. Turn OFF the Printer and the back ON, and then try again.");
    simulator_.SetFault(printer_sim::Fault::None);
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kLogFolderTemplate);
    EXPECT_EQ(sheet_->GetReturnPage(), kLogTransferTemplate);
  });
  // Checked separately because the comparison below also holds for an empty string, which is what
  // a missing file would give.
  EXPECT_TRUE(fs::exists(LogPath()));
  const std::string kept = Contents(LogPath());
  // Cuts the expected "0;1;2;3;4;" to the length of the file. A file longer than those ten bytes
  // fails too, since substr cannot grow the text.
  EXPECT_EQ(kept, ExpectedLog(5).substr(0, kept.size())) << "what arrived before the cut, nothing else";
}

TEST_F(LogPages, AFailedWriteEndsInTheFailureTextNotInSuccess) {
  // Forty packets make 10 * 2 + 30 * 3 = 110 bytes, well above the limit of 16 set below, so a
  // write is bound to fail.
  SetLog(40);
  // Files of this process may grow to 16 bytes; a longer write fails (EFBIG) instead of killing it.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignored before the limit is lowered, because the default action of this signal ends the
  // process.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenFolderPage(d, U16(Folder()));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kLogTransferTemplate);
    ASSERT_TRUE(WaitForEnd(d));
    EXPECT_EQ(Bar(d), 0);
    EXPECT_EQ(d.Text(kLogStatus), u"Log acquisition failed. Turn OFF the Printer and the back ON, and then try again.");
  });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Put back after the limit, so that there is no moment with the small limit and the default
  // action together.
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_LE(fs::file_size(LogPath()), 16u);
}

TEST_F(LogPages, AFileThatCannotBeOpenedStartsNoTransferAndShowsTheFailure) {
  SetLog(3);
  // A plain file used as a folder: no path below it can be opened, whatever the permissions are.
  std::ofstream(folder_ / "plain") << "";
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    // The path is set and the page activated directly, because the folder page would refuse such a
    // folder and the transfer page would not be reached.
    sheet_->SetLogFilePath(U16((folder_ / "plain" / "Duvidu.log").string()));
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kLogTransferTemplate)));
    EXPECT_EQ(ActiveTemplate(), kLogTransferTemplate) << "the page is shown, not declined";
    ShowButtons(d);
    EXPECT_EQ(d.SheetButtons(), "BN-");
    // No waiting is needed here: with no transfer started, Cancel is available as soon as the page
    // shows.
    EXPECT_TRUE(CancelEnabled());
    EXPECT_EQ(Bar(d), 0);
    EXPECT_EQ(d.Text(kLogStatus), u"Log acquisition failed. Turn OFF the Printer and the back ON, and then try again.");
  });
  EXPECT_TRUE(ReceivedOf(0x23).empty()) << "no transfer started";
}

TEST_F(LogPages, AFolderThatCannotHoldTheFileOrAPlantedLinkKeepsTheFolderPage) {
  std::ofstream(folder_ / "plain") << "a file, not a folder";
  std::ofstream(folder_ / "target") << "kept";
  // The link carries exactly the name the program is about to create, and its target exists and is
  // writable, so following it would overwrite "kept".
  fs::create_symlink(folder_ / "target", LogPath());
  SetLog(1);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    const std::u16string cannotMake =
        u"Cannot make a log file.\nSelect the folder where the log file can be written.";
    // Three refusals in turn: a path that is a file, a folder where the name is taken by the link,
    // and an empty text.
    for (const std::u16string& folder : {U16((folder_ / "plain").string()), U16(Folder()), std::u16string()}) {
      // Only the first round starts on the main page. A refusal stays on the folder page, so later
      // rounds just replace the text.
      if (ActiveTemplate() == kMainPageTemplate) {
        OpenFolderPage(d, folder);
      } else {
        d.Current().Item(kLogFolderEdit)->SetText(u"");
        d.Type(kLogFolderEdit, folder);
      }
      const size_t shown = Messages().size();
      Next(d);
      EXPECT_EQ(ActiveTemplate(), kLogFolderTemplate) << std::string(folder.begin(), folder.end());
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back(), cannotMake);
    }
  });
  EXPECT_EQ(Contents(folder_ / "target"), "kept") << "the link was not followed";
  // The link itself must survive as well, neither deleted nor replaced by a new file.
  EXPECT_TRUE(fs::is_symlink(LogPath()));
}

TEST_F(LogPages, TheDocumentsFolderComesFirstThenTheBrowsedFolderIsKeptACancelChangesNothing) {
  const fs::path chosen = folder_ / "chosen";
  fs::create_directory(chosen);
  int browsed = 0;
  driver_.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    // Requests other than the folder browser are answered with OK and not counted.
    if (request.kind != ui::CommonDialogKind::Folder) return ui::CommonDialogAnswer{ui::IDOK, {}, 0};
    ++browsed;
    EXPECT_EQ(request.caption, u"Select a folder to where you wish for the log data to be saved.");
    // The first browser returns a folder without a closing slash, the second one is cancelled.
    if (browsed == 1) {
      EXPECT_EQ(request.initialPath, ui::DocumentsFolder()) << "the browser opens at the current text";
      return ui::CommonDialogAnswer{ui::IDOK, U16(chosen.string()), 0};
    }
    return ui::CommonDialogAnswer{ui::IDCANCEL, {}, 0};
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kLogRadio);
    ASSERT_EQ(ActiveTemplate(), kLogFolderTemplate);
    EXPECT_EQ(d.Text(kLogFolderEdit), ui::DocumentsFolder());
    EXPECT_EQ(d.Text(kLogBrowseButton), u"Browse...");
    d.Click(kLogBrowseButton);
    // The page adds the slash that the browser's answer lacks.
    EXPECT_EQ(d.Text(kLogFolderEdit), U16(chosen.string() + "/"));
    EXPECT_EQ(sheet_->logFolder, U16(chosen.string() + "/"));
    d.Click(kLogBrowseButton);
    EXPECT_EQ(d.Text(kLogFolderEdit), U16(chosen.string() + "/")) << "a cancelled browser changes nothing";
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_EQ(sheet_->GetReturnPage(), kLogFolderTemplate);
    // Entering again fills the field from the sheet, where the first visit showed the documents
    // folder.
    EnterFromMainPage(d, kLogRadio);
    EXPECT_EQ(d.Text(kLogFolderEdit), U16(chosen.string() + "/")) << "kept for the next visit";
  });
  // Confirms that the cancelled browser really opened; the unchanged text alone would not show it.
  EXPECT_EQ(browsed, 2);
}

TEST_F(LogPages, DemonstrationMakesNoFileRunsTheBarThroughEveryStepAndSucceeds) {
  app_.EnableDemoMode();
  // Counting starts before the transfer page is reached, so the rest after step 0 is included.
  clock_.CountSleeps();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    OpenFolderPage(d, U16(Folder()));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kLogTransferTemplate);
    ASSERT_TRUE(WaitForEnd(d));
    EXPECT_EQ(Bar(d), CLog2Page::kProgressSteps);
    // The digits are 0000 and not the 1234 of the simulator, as no printer is asked for its serial
    // number.
    EXPECT_EQ(d.Text(kLogStatus), U16(folder_.string() + "/Duvidu_xxxx0000_261215_2335.log") +
                                      u"\nA Log File was successfully created. Thanks for your cooperation.");
  });
  // One rest for every 32 steps: 10496 / 32 = 328, and one more for step 0.
  EXPECT_EQ(clock_.Sleeps(), 329) << "a rest after steps 0, 32, ..., 10496";
  EXPECT_TRUE(fs::is_empty(folder_)) << "no file is made";
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

}  // namespace
}  // namespace maintenance
