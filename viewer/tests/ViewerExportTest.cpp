// The export run in process through RunViewer and lumview: the modes and results, the transfer-
// file check with its Save-As offer and copy, the saving mode on a print file, and the viewing
// mode with and without a file argument. The request's second word changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostilePaths.h"
#include "PUXQuickDlg.h"
#include "ViewerApp.h"
#include "ViewerExport.h"
#include "ViewerIds.h"
#include "ViewerTestJobs.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace viewer {
namespace {

using ui::test::Driver;

// Compared with the offer character by character, so the order of the two entries and the closing
// bar count as well.
constexpr char16_t kTransferFilter[] = u"Vok pro Trans File (*.zktr)|*.zktr|All Files (*.*)|*.*|";

// The request starts zeroed, so a path shorter than LUMVIEW_PATH_UNITS ends in a NUL. One of
// exactly that length has none, which RequestPath copes with, and a longer one is cut.
ViewerRequest Request(int32_t mode, const std::u16string& path = {}, int32_t word = 0) {
  ViewerRequest request{};
  request.mode = mode;
  request.word = word;
  for (size_t i = 0; i < path.size() && i < LUMVIEW_PATH_UNITS; ++i) request.path[i] = path[i];
  return request;
}

// A file that cannot be opened reads as empty, so a missing copy shows as a difference from the
// expected bytes.
std::vector<uint8_t> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One driver serves all runs of a test, and its requests pile up. The tests therefore compare
// totals or look at the last request.
class ViewerExportTest : public testing::Test {
 protected:
  void TearDown() override { SetViewerArgumentsForTesting(std::nullopt); }

  // Returns copies in the order of the requests, so back() is the latest one of its kind.
  std::vector<ui::CommonDialogRequest> Of(ui::CommonDialogKind kind) const {
    std::vector<ui::CommonDialogRequest> found;
    for (const auto& request : driver.Requests()) {
      if (request.kind == kind) found.push_back(request);
    }
    return found;
  }

  Driver driver;
  test::TempFolder folder;
};

TEST_F(ViewerExportTest, RefusedRequestsShowNothing) {
  int shown = 0;
  // Nothing should open. The handler is there so that a window opened by mistake is counted and
  // closed again.
  driver.OnModal(kMainTemplate, [&](Driver& d) {
    ++shown;
    d.Click(ui::IDCANCEL);
  });
  const std::u16string empty = folder.Write("empty.zkxp", {});
  const std::u16string missing = (folder.Path() / "missing.zkxp").u16string();
  const std::u16string directory = folder.Path().u16string();
  const std::u16string print = folder.Write("print.zkxp", test::ColourJob());
  struct Case {
    const char* what;
    ViewerRequest request;
  };
  // The two wrong modes carry a good print file, so only the mode can be the reason. The other
  // four carry mode 1, so only the path can be.
  const Case cases[] = {
      {"mode 2", Request(2, print)},          {"mode -1", Request(-1, print)},
      {"empty path", Request(1)},             {"empty file", Request(1, empty)},
      {"missing file", Request(1, missing)}, {"a folder", Request(1, directory)},
  };
  for (const Case& c : cases) {
    // The table is const and lumview takes a pointer to a request it may change, hence the copy.
    ViewerRequest request = c.request;
    EXPECT_EQ(lumview(&request), -1) << c.what;
  }
  EXPECT_EQ(lumview(nullptr), -1);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(driver.Requests().empty());
  EXPECT_TRUE(driver.UnexpectedDialogs().empty());
}

TEST_F(ViewerExportTest, TransferFilesAreOfferedForSavingAndCopied) {
  const std::filesystem::path target = folder.Path() / "saved.zktr";
  // saveAs captures this by reference, so assigning a new path later redirects the same callback.
  std::u16string answer = target.u16string();
  // The Save-As dialog names `answer`, and replacing the file there is confirmed.
  const auto saveAs = [&](const ui::CommonDialogRequest& request) {
    return request.kind == ui::CommonDialogKind::FileSave ? ui::CommonDialogAnswer{ui::IDOK, answer}
                                                          : ui::CommonDialogAnswer{ui::IDYES, {}};
  };
  driver.AnswerDialogs(saveAs);
  // None of these starts with four 0 bytes: they are too short, or another value comes first, as
  // in 0, 0, 0, 1. In contrast, the unreadable file 0, 0, 0, 0, '?' in the saving-mode test is
  // taken as a print file.
  const std::vector<std::vector<uint8_t>> transfers = {
      {7}, {0, 0}, {0, 0, 0}, {'Z', 'K', 'T', 'R', 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}};
  size_t offers = 0;
  for (const std::vector<uint8_t>& bytes : transfers) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // viewer runs. Being longer than each transfer, it would leave a tail if the copy did not
    // truncate the file.
    std::ofstream(target, std::ios::binary) << "an earlier file, longer than any of the transfers";
    ViewerRequest request = Request(1, folder.Write("job.zktr", bytes), 1);
    // The result is -1 even though the file gets copied: no print file was opened, and the copy
    // does not change that.
    EXPECT_EQ(RunViewer(TheViewerApp(), request), -1) << bytes.size();
    // Each run adds exactly one offer to the total. The ASSERT also protects the back() below from
    // an empty list.
    ASSERT_EQ(Of(ui::CommonDialogKind::FileSave).size(), ++offers);
    const ui::CommonDialogRequest offer = Of(ui::CommonDialogKind::FileSave).back();
    EXPECT_EQ(offer.filter, kTransferFilter);
    EXPECT_EQ(offer.defaultExtension, u"zktr");
    EXPECT_TRUE(offer.confirmOverwrite);
    EXPECT_EQ(Read(target), bytes);
    // The file was there: replacing it was asked.
    EXPECT_EQ(driver.Requests().back().kind, ui::CommonDialogKind::MessageBox);
  }
  // Cancelled: nothing copied.
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDCANCEL, {}}; });
  std::ofstream(target, std::ios::binary) << "kept";
  ViewerRequest request = Request(1, folder.Write("job.zktr", {1, 2, 3}));
  EXPECT_EQ(RunViewer(TheViewerApp(), request), -1);
  EXPECT_EQ(Read(target), (std::vector<uint8_t>{'k', 'e', 'p', 't'}));
  // A copy that cannot be made is said ("File Error"), never passed over.
  answer = (folder.Path() / "no-such-folder" / "x.zktr").u16string();
  // The cancelling callback is still installed from the step before and has to be replaced.
  driver.AnswerDialogs(saveAs);
  EXPECT_EQ(RunViewer(TheViewerApp(), request), -1);
  const auto boxes = Of(ui::CommonDialogKind::MessageBox);
  // Each of the five transfers asked once about replacing the file, and the failed copy adds one
  // error box, six in all. The cancelled run adds none.
  ASSERT_EQ(boxes.size(), transfers.size() + 1);
  // rfind from position 0 can only match at the start, so this tests the prefix and leaves the
  // code in the brackets open.
  EXPECT_EQ(boxes.back().text.rfind(u"File Error (", 0), 0u);
}

// The user names a device, FIFO, socket, folder or symbolic link and agrees to replace it: the
// copy fails with its message, and what stands there is left as it was.
TEST_F(ViewerExportTest, ATransferFileIsNeverSavedOntoWhatIsNotARegularFile) {
  const std::u16string job = folder.Write("job.zktr", {1, 2, 3});
  std::u16string answer;
  driver.AnswerDialogs([&](const ui::CommonDialogRequest& request) {
    return request.kind == ui::CommonDialogKind::FileSave ? ui::CommonDialogAnswer{ui::IDOK, answer}
                                                          : ui::CommonDialogAnswer{ui::IDYES, {}};
  });
  for (const test_support::HostilePath& target : test_support::MakeNonRegularOutputs(folder.Path(), ".zktr")) {
    SCOPED_TRACE(target.kind);
    answer = target.path.u16string();
    // Taken once the target and the job file exist and compared after the run, so a replaced
    // target, or a leftover beside it, would show up as far as the description covers it.
    const std::string before = test_support::DescribeFolder(folder.Path());
    ViewerRequest request = Request(1, job);
    EXPECT_EQ(RunViewer(TheViewerApp(), request), -1);
    const auto boxes = Of(ui::CommonDialogKind::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text.rfind(u"File Error (", 0), 0u);
    EXPECT_EQ(test_support::DescribeFolder(folder.Path()), before);
  }
}

// The result tells the kind of job: 1 for a plain one, 257 for a roll job, which is 256 more. The
// second word is tried with 0, 1, the largest value and -1 and makes no difference.
TEST_F(ViewerExportTest, APrintFileOpensTheSavingModeWhateverTheSecondWord) {
  const std::u16string print = folder.Write("print.zkxp", test::ThreeImageJob());
  test::JobOptions roll;
  roll.roll = true;
  const std::u16string rollPrint = folder.Write("roll.zkxp", test::ThreeImageJob(roll));
  int shown = 0;
  driver.OnModal(kMainTemplate, [&](Driver& d) {
    ++shown;
    EXPECT_EQ(d.Text(kBrowseButton), u"Save");
    // The application points to the main window only while the dialog runs; the check after the
    // runs finds it null again.
    EXPECT_EQ(TheViewerApp().MainWindow(), &d.Current());
    d.Click(kBrowseButton);
  });
  for (int32_t word : {0, 1, 0x7FFFFFFF, -1}) {
    ViewerRequest request = Request(1, print, word);
    EXPECT_EQ(lumview(&request), 1) << word;
  }
  ViewerRequest request = Request(1, rollPrint);
  EXPECT_EQ(lumview(&request), 257);
  // Four runs with the words and one with the roll job.
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(TheViewerApp().MainWindow(), nullptr);
  EXPECT_TRUE(Of(ui::CommonDialogKind::FileSave).empty());

  // A print file the viewer cannot read closes at once with 2, and says nothing.
  ViewerRequest bad = Request(1, folder.Write("bad.zkxp", {0, 0, 0, 0, '?'}));
  EXPECT_EQ(lumview(&bad), 2);
  // Still 5: the dialog's handler was not reached for the unreadable file.
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(driver.Requests().empty());
}

TEST_F(ViewerExportTest, TheViewingModeOpensTheArgumentOrAsksForAFile) {
  const std::u16string print = folder.Write("print.zkxp", test::ThreeImageJob());
  std::vector<std::u16string> captions, sendTexts;
  // Collects one entry per run, so the comparison at the end also shows that the window opened
  // exactly twice.
  driver.OnModal(kMainTemplate, [&](Driver& d) {
    captions.push_back(d.Current().GetText());
    sendTexts.push_back(d.Text(kSendButton));
    d.Click(ui::IDCANCEL);
  });
  SetViewerArgumentsForTesting(std::vector<std::u16string>{u"lumview", print});
  ViewerRequest request = Request(0);
  EXPECT_EQ(lumview(&request), 2);
  // With a file argument there is no Open dialog. This has to be checked before the second run,
  // which adds a request.
  EXPECT_TRUE(driver.Requests().empty());

  // Without an argument the Open dialog comes first; cancelled, the viewer stays empty.
  driver.AnswerDialogs([](const ui::CommonDialogRequest&) { return ui::CommonDialogAnswer{ui::IDCANCEL, {}}; });
  SetViewerArgumentsForTesting(std::vector<std::u16string>{u"lumview"});
  EXPECT_EQ(lumview(&request), 2);
  ASSERT_EQ(driver.Requests().size(), 1u);
  EXPECT_EQ(driver.Requests()[0].kind, ui::CommonDialogKind::FileOpen);

  // With a file, the caption is its full path. With none, it is the viewer's own title and the
  // Send button has no text.
  EXPECT_EQ(captions, (std::vector<std::u16string>{print, u"Quorvel Vok pro File Viewer"}));
  EXPECT_EQ(sendTexts, (std::vector<std::u16string>{u"Send to Printer", u""}));
}

TEST(ViewerRequest, ThePathIsReadUpToItsNulOrWhole) {
  ViewerRequest request{};
  EXPECT_EQ(RequestPath(request), u"");
  for (auto& unit : request.path) unit = u'a';
  // All 260 units are filled and no NUL is left, so the reader has to stop at the end of the array
  // by itself.
  EXPECT_EQ(RequestPath(request), std::u16string(260, u'a'));
  request.path[3] = u'\0';
  EXPECT_EQ(RequestPath(request), u"aaa");
  // Two 32-bit words and 260 units of 2 bytes: 4 + 4 + 520 = 528, with no padding. Callers that
  // fill the structure depend on this layout.
  static_assert(sizeof(ViewerRequest) == 528);
}

}  // namespace
}  // namespace viewer
