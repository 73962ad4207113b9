// Sending a print file from the main dialog: the printers offered (count, roll names, Vok-2
// printers for ".zkx2" files), the selection dialog, the roll-equipment check and the job as the
// simulator's raw-job port receives it, with the Send button driven headless. Printers come from
// the local spooler of a test configuration directory.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "PUXQuickDlg.h"
#include "PrintFileModel.h"
#include "Printer.h"
#include "PrinterDlg.h"
#include "ViewerIds.h"
#include "ViewerTestJobs.h"
#include "ViewerTexts.h"
#include "access/JobFrames.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace viewer {
namespace {

using ui::test::Driver;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kRawPort = 9100;

// The text of an error box with entry `id` and `code`.
std::u16string Message(uint32_t id, int code) {
  std::u16string text;
  // ASSERT_EQ needs a function returning void, so a failed lookup is only recorded with its id and
  // the text is still returned.
  EXPECT_EQ(LoadViewerString(id, text), 0) << id;
  // Code 0 adds nothing; -6 appends " (-6)". std::to_string gives only ASCII here, so each char
  // widens to one UTF-16 unit.
  if (code != 0) {
    text += u" (";
    for (char c : std::to_string(code)) text.push_back(static_cast<char16_t>(c));
    text += u")";
  }
  return text;
}

// One section of printers.conf, written by WritePrinters. A shorter initialiser such as {"Vok pro
// A", "usb"} keeps the default driver.
struct Listed {
  std::string name;
  std::string kind;  // "sim": network port on the simulator; "usb": local port; "denied": sim port, no administration
  std::string driver = "Quorvel Vok pro";
};

// Each Send overwrites boxes_, unexpected_ and rollFlag_, so a test checks them before it sends
// again. The simulator lives as long as the fixture, so the raw jobs it holds add up over the
// sends of one test.
class SendTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }
  // The timeout scale and the viewer arguments are set through free functions and outlast the
  // fixture. Without the reset the next test would start with them.
  void TearDown() override {
    simulator_.Stop();
    platform::SetTimeoutScaleForTesting(1.0);
    SetViewerArgumentsForTesting(std::nullopt);
  }

  // Builds the text of all sections first and writes it in one go; an empty list writes an empty
  // text. {"Vok pro net", "sim"} becomes the section "[Vok pro net]" with its driver line and a
  // socket port on address_ and 9100.
  void WritePrinters(const std::vector<Listed>& printers) {
    std::string text;
    for (const Listed& p : printers) {
      text += "[" + p.name + "]\ndriver = " + p.driver + "\n";
      if (p.kind == "usb") {
        text += "port = /dev/usb/lp0\ndata.QvPuxCheck = t3-AA==\n";  // one 0 byte
      } else {
        text += "port = socket://" + address_.ToText() + ":" + std::to_string(kRawPort) + "\n";
        // A denied printer keeps the simulator's port, so its failure comes from the refusal and
        // not from an address nobody answers.
        if (p.kind == "denied") text += "deny = admin\n";
      }
    }
    config_.WriteFile("printers.conf", text);
  }

  // `count` printers on local ports named "Vok pro 1", "Vok pro 2", ...
  void WriteLocalPrinters(int count) {
    std::vector<Listed> printers;
    for (int i = 1; i <= count; ++i) printers.push_back({"Vok pro " + std::to_string(i), "usb"});
    WritePrinters(printers);
  }

  // Call it before Send, because the fitting is checked during the send. 0 goes with a plain job
  // and 1 with a roll job; any other pairing tried here ends in the mismatch box.
  void SetEquipment(uint8_t value) {
    simulator_.Update([value](printer_sim::PrinterState& s) { s.optionalEquipment = value; });
  }

  // Opens `name` with the job in a new main dialog and clicks Send once. `prepare` sets the
  // driver up (nested dialogs, answers); `after` runs inside the dialog after the click. The
  // boxes shown are kept for Boxes().
  void Send(const std::string& name, const Bytes& job, const std::function<void(Driver&)>& prepare = {},
            const std::function<void(Driver&, CPUXQuickDlg&)>& after = {}) {
    // The path is kept in a member because the test of the received job rebuilds the file-name
    // record from it.
    path_ = folder_.Write(name, job);
    SetViewerArgumentsForTesting(std::vector<std::u16string>{u"lumview", path_});
    Driver driver;
    CPUXQuickDlg dialog;
    // Handlers have to be in place before Run: the click on Send opens the nested dialogs and
    // boxes while it is still being carried out.
    if (prepare) prepare(driver);
    driver.Run(dialog, [&](Driver& d) {
      d.Click(kSendButton);
      if (after) after(d, dialog);
      d.Click(ui::IDCANCEL);
    });
    // The driver and the dialog are local, so what the tests check is copied out before they go.
    // Requests of other kinds, such as file dialogs, are left out of boxes_.
    boxes_.clear();
    for (const auto& request : driver.Requests()) {
      if (request.kind == ui::CommonDialogKind::MessageBox) boxes_.push_back(request.text);
    }
    unexpected_ = driver.UnexpectedDialogs();
    rollFlag_ = dialog.RollFlag();
  }

  const std::vector<std::u16string>& Boxes() const { return boxes_; }

  // The jobs the raw-job port received, once `count` arrived (the port keeps a job once its
  // connection ends, which can follow the sender's return).
  std::vector<Bytes> RawJobs(size_t count) {
    // 2000 rounds of 5 ms make the 10 s. When the time runs out the jobs so far are returned, and
    // the caller's size check fails. With a count of 0 the loop never sleeps.
    for (int round = 0; round < 2000 && simulator_.Snapshot().rawJobs.size() < count; ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polling, bounded to 10 s
    }
    return simulator_.Snapshot().rawJobs;
  }

  // Has to stay above simulator_: members are initialised in the order of declaration, and the
  // simulator's initialiser reads this address.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = kRawPort}};
  platform::TestConfigDirectory config_;
  test::TempFolder folder_;
  std::u16string path_;
  std::vector<std::u16string> boxes_;
  std::vector<int> unexpected_;
  bool rollFlag_ = false;
};

// Neither count lets the user choose: 0 and 11 each end in one message. No handler for the
// selection dialog is registered, so its opening would show up in unexpected_.
TEST_F(SendTest, TheNumberOfMatchingPrintersDecidesWhetherTheDialogOpens) {
  struct Case {
    int printers;
    std::vector<std::u16string> boxes;
  };
  const std::vector<Case> cases = {
      {0, {Message(kStrPrinterNotFound, 0)}},
      {11, {Message(kStrTooManyPrinters, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printers);
    WriteLocalPrinters(c.printers);
    Send("job.zkxp", test::ColourJob());
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(unexpected_.empty());
  }
}

// The equipment has to be 0 because ColourJob makes a plain job by default; with 1 the send would
// end in the mismatch box. The selection dialog has no handler here, so the empty unexpected_
// shows that it stayed closed.
TEST_F(SendTest, OnePrinterIsTakenWithoutAskingAndReceivesTheJob) {
  WritePrinters({{"Vok pro net", "sim"}});
  SetEquipment(0);
  Send("job.zkxp", test::ColourJob());
  EXPECT_TRUE(unexpected_.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(RawJobs(1).size(), 1u);
}

TEST_F(SendTest, ThreePrintersAreListedInOrderAndTheChosenOneReceivesTheJob) {
  // Only B leads to the simulator. One raw job therefore proves that list index 1 was mapped to
  // the right printer, not just that something was sent.
  WritePrinters({{"Vok pro A", "usb"}, {"Vok pro B", "sim"}, {"Vok pro C", "usb"}});
  SetEquipment(0);
  Send("job.zkxp", test::ColourJob(), [](Driver& driver) {
    driver.OnModal(kPrinterTemplate, [](Driver& d) {
      EXPECT_EQ(d.Current().GetText(), u"Select Printer.");
      EXPECT_EQ(d.Items(kPrinterList), (std::vector<std::u16string>{u"Vok pro A", u"Vok pro B", u"Vok pro C"}));
      // Nothing is preselected, which is why OK without a choice is a case of its own in the next
      // test.
      EXPECT_EQ(d.Selection(kPrinterList), -1);
      d.Select(kPrinterList, 1);
      d.Click(ui::IDOK);
    });
  });
  EXPECT_TRUE(unexpected_.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(RawJobs(1).size(), 1u);
}

TEST_F(SendTest, CancellingTheSelectionIsSilentAndOkWithoutAChoiceSaysSo) {
  WriteLocalPrinters(3);
  struct Case {
    const char* name;
    std::function<void(Driver&)> end;
    std::vector<std::u16string> boxes;
  };
  const std::vector<Case> cases = {
      {"Escape", [](Driver& d) { d.PressEscape(); }, {}},
      {"close box", [](Driver& d) { d.CloseBox(); }, {}},
      {"OK without a selection", [](Driver& d) { d.Click(ui::IDOK); }, {Message(kStrPrinterNotSelected, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Send makes a new Driver each time, so the handler is registered again for every case.
    Send("job.zkxp", test::ColourJob(), [&](Driver& driver) { driver.OnModal(kPrinterTemplate, c.end); });
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(unexpected_.empty());
  }
}




// "roll" in a printer's name is found whatever its case, and it splits the list: plain jobs get
// the names without it, roll jobs those with it. A ".zkx2" file adds the Vok-2 printer to the
// plain list only; "Vok-2 roll" is offered in none of the four cases. The order is that of the
// configuration.
TEST_F(SendTest, RollJobsAndZkx2FilesAreOfferedTheirPrinters) {
  WritePrinters({{"Vok pro Roll 1", "usb"},
                 {"Vok pro A", "usb"},
                 {"vok pro rOLL 2", "usb"},
                 {"Vok pro B", "usb"},
                 {"Vok-2 X", "usb", "Quorvel Vok-2"},
                 {"Vok-2 roll", "usb", "Quorvel Vok-2"}});
  struct Case {
    const char* file;
    bool roll;
    std::vector<std::u16string> listed;
  };
  const std::vector<Case> cases = {
      {"normal.zkxp", false, {u"Vok pro A", u"Vok pro B"}},
      {"roll.zkxp", true, {u"Vok pro Roll 1", u"vok pro rOLL 2"}},
      {"normal.zkx2", false, {u"Vok pro A", u"Vok pro B", u"Vok-2 X"}},
      {"roll.zkx2", true, {u"Vok pro Roll 1", u"vok pro rOLL 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Filled inside the dialog's handler. If the dialog never opened, it stays empty and the
    // comparison below fails.
    std::vector<std::u16string> listed;
    test::JobOptions options;
    options.roll = c.roll;
    Send(c.file, test::ColourJob(options), [&](Driver& driver) {
      driver.OnModal(kPrinterTemplate, [&](Driver& d) {
        listed = d.Items(kPrinterList);
        d.PressEscape();
      });
    });
    EXPECT_EQ(rollFlag_, c.roll);
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(Boxes().empty());
  }
}

// The job counts are totals over the whole test, since one simulator receives all sends: two
// refusals leave 0, then the matching pairs bring 1 and 2. Reordering the cases means recounting
// them.
TEST_F(SendTest, TheRollFittingMustMatchTheJob) {
  WritePrinters({{"Vok pro net", "sim"}, {"Vok pro Roll net", "sim"}});
  struct Case {
    uint8_t equipment;
    bool roll;
    std::vector<std::u16string> boxes;
    size_t jobs;
  };
  const std::vector<Case> cases = {
      {1, false, {Message(kStrNotSupported, 1)}, 0},
      {0, true, {Message(kStrNotSupported, 1)}, 0},
      {0, false, {}, 1},
      {1, true, {}, 2},
  };
  for (const Case& c : cases) {
    // int{} makes the uint8_t print as a number; streamed as it is, it would print as a character.
    SCOPED_TRACE(testing::Message() << int{c.equipment} << " roll " << c.roll);
    SetEquipment(c.equipment);
    test::JobOptions options;
    options.roll = c.roll;
    // Two printers: the dialog takes the one whose name fits the job.
    Send("job.zkxp", test::ColourJob(options));
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(RawJobs(c.jobs).size(), c.jobs);
  }
}

// Both ways of failing, an unknown name and a reply cut off midway, end in the same message and
// code. The path names no file, yet the result is not kStrOpenFileError, so the status query comes
// before the file matters.
TEST_F(SendTest, PrintersThatCannotBeQueriedGiveCommunicationErrors) {
  WritePrinters({{"Vok pro net", "sim"}});
  {
    // The communication library opens a printer lazily: an unknown name fails at the status query.
    CPrinter printer;
    printer.SetName(u"No such printer");
    int code = 0;
    EXPECT_EQ(printer.SendFile(0, u"/nonexistent.zkxp", code), kStrCommunicationError);
    EXPECT_EQ(code, kStatusNotFetched);
  }
  {
    // Shortens the timeouts to 3 % so that the broken reply fails quickly. TearDown sets the scale
    // back to 1.0.
    platform::SetTimeoutScaleForTesting(0.03);
    simulator_.SetFault(printer_sim::Fault::CloseMidReply);
    CPrinter printer;
    printer.SetName(u"Vok pro net");
    int code = 0;
    EXPECT_EQ(printer.SendFile(0, u"/nonexistent.zkxp", code), kStrCommunicationError);
    EXPECT_EQ(code, kStatusNotFetched);
  }
  EXPECT_TRUE(simulator_.Snapshot().rawJobs.empty());
}

// Only a value equal to 1 counts as fitted, so 1.0 and true do, while 2 reads as 0. A string,
// null, a missing key, an array or text that is not JSON gives kStatusNotFetched, which keeps
// "unknown" apart from "no roll fitting".
TEST(RollFitting, StatusTextsReadAsTheFitting) {
  struct Case {
    const char* text;
    int fitting;
  };
  const Case cases[] = {
      {R"({"optional_equipment":1})", 1},  {R"({"optional_equipment":0})", 0},
      {R"({"optional_equipment":2})", 0},  {R"({"optional_equipment":1.0})", 1},
      {R"({"optional_equipment":true})", 1}, {R"({"optional_equipment":false})", 0},
      {R"({"optional_equipment":"1"})", kStatusNotFetched}, {R"({"optional_equipment":null})", kStatusNotFetched},
      {R"({"other":1})", kStatusNotFetched}, {"not json", kStatusNotFetched},
      {"[1]", kStatusNotFetched}, {nullptr, kStatusNotFetched},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RollFittingFromStatus(c.text), c.fitting) << (c.text ? c.text : "null");
  }
}

// The code shown is not simply the result: -2, -3 and -4 shift by one to -3, -4 and -5, and -6 and
// -7 share -6. Results -5, 0 and 3 give no message and code 0.
TEST(SendResult, EachResultHasItsMessageAndCode) {
  struct Case {
    int32_t r;
    int message;
    int code;
  };
  const Case cases[] = {
      {-1, kStrOpenFileError, -1},      {-2, kStrCommunicationError, -3}, {-3, kStrCommunicationError, -4},
      {-4, kStrCommunicationError, -5}, {-5, 0, 0},                       {-6, kStrCommunicationError, -6},
      {-7, kStrCommunicationError, -6}, {-8, kStrCommunicationError, -8}, {-9, kStrCommunicationError, -9},
      {0, 0, 0},                        {3, 0, 0},
  };
  for (const Case& c : cases) {
    // No case expects 77, so the check shows that the code is written even when there is no
    // message.
    int code = 77;
    EXPECT_EQ(SendResultMessage(c.r, code), c.message) << c.r;
    EXPECT_EQ(code, c.code) << c.r;
  }
}

TEST_F(SendTest, TheJobCarriesTheFileNameAndHostRecordsAndItsTail) {
  WritePrinters({{"Vok pro net", "sim"}});
  SetEquipment(0);
  test::JobOptions options;
  // At 300 bytes per inch of width, 12 inches give raster lines of 3600 bytes against 1200 for the
  // default job.
  options.widthInches = 12;
  options.heightInches = 14;
  const Bytes job = test::ColourJob(options);
  Send("large job.zkxp", job);
  ASSERT_TRUE(Boxes().empty());
  const auto jobs = RawJobs(1);
  // Has to stop the test here, because jobs[0] is read below and must not be taken from an empty
  // vector.
  ASSERT_EQ(jobs.size(), 1u);
  printeraccess::FrameList frames;
  // The expected stream is built from the same job and these two records, file name first, then
  // host information. The order counts because the whole streams are compared.
  printeraccess::AppendFileNameFrame(frames, path_);
  printeraccess::AppendHostInfoFrame(frames);
  // Both sides go through the same masking, so the comparison does not hang on the host's memory
  // figure.
  EXPECT_EQ(printeraccess_test::MaskedHostMemory(jobs[0]),
            printeraccess_test::MaskedHostMemory(printeraccess_test::Model(job, frames)));
  const uint8_t option[4] = {'#', '#', 0, 0x76};
  // std::search returns the end of the range when nothing is found, so this demands that the four
  // bytes occur nowhere in the job.
  EXPECT_EQ(std::search(jobs[0].begin(), jobs[0].end(), std::begin(option), std::end(option)), jobs[0].end());
}

TEST_F(SendTest, APrinterTheUserMayNotAdministerIsReachedByItsNameAndFails) {
  WritePrinters({{"Vok pro denied", "denied"}});
  SetEquipment(0);
  Send("job.zkxp", test::ColourJob());
  // -6 is the code that SendResultMessage gives for the results -6 and -7.
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{Message(kStrCommunicationError, -6)});
  EXPECT_TRUE(simulator_.Snapshot().rawJobs.empty());
}

TEST_F(SendTest, TheButtonSaysSendingDuringTheSendAndWaitsForTimer2) {
  WritePrinters({{"Vok pro net", "sim"}});
  SetEquipment(1);  // the box of the mismatch shows while the send runs
  std::u16string during;
  // The answer callback runs while the mismatch box is open, that is, in the middle of the send.
  // That is the moment to read the button, as its caption is back to normal once the click
  // returns.
  auto prepare = [&](Driver& driver) {
    driver.AnswerDialogs([&during, &driver](const ui::CommonDialogRequest&) {
      during = driver.Text(kSendButton);
      return ui::CommonDialogAnswer{ui::IDOK, u""};
    });
  };
  Send("job.zkxp", test::ColourJob(), prepare, [&](Driver& d, CPUXQuickDlg&) {
    EXPECT_EQ(d.Text(kSendButton), u"Send to Printer");
    EXPECT_FALSE(d.Enabled(kSendButton));
    d.Click(kSendButton);  // a queued click finds the button disabled
    // Pins the limit from both sides: still disabled after 49, enabled at 50.
    d.AdvanceTimers(49);
    EXPECT_FALSE(d.Enabled(kSendButton));
    d.AdvanceTimers(1);
    EXPECT_TRUE(d.Enabled(kSendButton));
  });
  EXPECT_EQ(during, u"Sending...");
  // A second box would mean that the click on the disabled button had started another send.
  EXPECT_EQ(Boxes().size(), 1u);
}

// Fills the dialog directly instead of going through Send, so no print file or configured printer
// is needed.
TEST_F(SendTest, ScreenshotOfTheSelectionDialog) {
  Driver driver;
  CPrinterDlg printers(0);
  for (const char16_t* name : {u"Vok pro A", u"Vok pro B", u"Vok pro C"}) ASSERT_TRUE(printers.AddPrinter(name, 0x40000004));
  driver.Run(printers, [](Driver& d) {
    auto* list = d.Current().Widget()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "Vok pro B");
    const auto path = Driver::Screenshot(d.Current(), "viewer-select-printer");
    QImage image(QString::fromStdString(path.string()));
    ASSERT_FALSE(image.isNull());
    // The picture is in device pixels: at a ratio of 2, a 300 by 200 widget gives 600 by 400.
    EXPECT_EQ(image.size(), d.Current().Widget()->size() * image.devicePixelRatio());
    // A blank rendering has the same colour everywhere. The search ends at the first pixel that
    // differs from the top left one.
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y) {
      for (int x = 0; x < image.width() && !varied; ++x) varied = image.pixel(x, y) != image.pixel(0, 0);
    }
    EXPECT_TRUE(varied);
    d.Click(ui::IDOK);
  });
}

// The callback's result steers the walk over the printers: nonzero goes on, 0 stops it. Equal
// names are not merged, so the same name fills the list up to kMaxPrinters.
TEST(PrinterDlg, TenPrintersAreListedAndTheEleventhStopsTheWalk) {
  CPrinterDlg dialog(0);
  for (int i = 0; i < CPrinterDlg::kMaxPrinters; ++i) {
    EXPECT_TRUE(PrinterListCallback(0x40000004, u"Vok pro", &dialog) != 0);
  }
  // The list is full and this name would fit, so the walk stops and the count stays as it is.
  EXPECT_EQ(PrinterListCallback(0x40000004, u"Vok pro", &dialog), 0);
  EXPECT_NE(PrinterListCallback(0x40000004, u"Vok pro ROLL", &dialog), 0);  // skipped, the walk goes on
  EXPECT_EQ(dialog.Count(), CPrinterDlg::kMaxPrinters);
}

}  // namespace
}  // namespace viewer
