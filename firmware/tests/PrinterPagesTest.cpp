// The printer side of the updater: the document readers and message tables without a window, the
// queries against the printer simulator, and the wizard walked through its widgets from the file
// page to the finish page over a local spooler whose queue points at the simulator.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "firmware/PrinterDocuments.h"
#include "firmware/ResourceIds.h"
#include "platform/Clock.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "ui/Messages.h"
#include "ui/PropertySheet.h"
#include "ui/TestHooks.h"

#include <QWidget>

namespace firmware {
namespace {

using testing::SheetFixture;
using ui::test::Driver;

// The fixture file's versions: main 1.02.0003, part row r 1.00.000r.
constexpr uint32_t kFileMain = 0x01020003;
// Holds for rows 1 to 6, for example 0x01000006 for row 6; row 0 is kFileMain.
uint32_t FileRow(uint32_t row) { return 0x01000000 + row; }

// The printer's versions by the reply's part ids, as they come out of the document's nine keys.
struct PrinterVersions {
  // Nine versions for seven file rows: the maintenance board and the head control each report a
  // colour and a white version that share one row. An empty bottle means that the printer does not
  // list that part at all.
  uint32_t main, maintColour, maintWhite, message, testPrint, headColour, headWhite, lcd;
  std::optional<uint32_t> bottle;
};

// Versions equal to the fixture file's: nothing is newer.
constexpr PrinterVersions kSameAsFile{kFileMain, 0x01000001, 0x01000001, 0x01000002, 0x01000003,
                                      0x01000004, 0x01000004, 0x01000005, 0x01000006};

TEST(VersionDocument, ReadsTheTextsAndRefusesOtherForms) {
  struct Case {
    const char* document;
    int32_t result;
    uint32_t value;
  };
  // The text must be exactly ten characters, two, two and four hex digits of either case with dots
  // between. A text of ten characters with a leading space is refused too, though many number
  // parsers would skip the space. A missing key is no error: the result is 0 and the value becomes
  // kNotReported. A number instead of a text, an array, an unclosed object and an empty document
  // are unreadable.
  const Case cases[] = {
      {R"({"k":"01.02.0003"})", 0, 0x01020003},
      {R"({"k":"ff.AB.c0De"})", 0, 0xFFABC0DE},
      {R"({"other":"01.02.0003"})", 0, kNotReported},
      {R"({"k":"1.02.0003"})", kUnreadableDocument, 7},
      {R"({"k":"01.02.00031"})", kUnreadableDocument, 7},
      {R"({"k":"01-02.0003"})", kUnreadableDocument, 7},
      {R"({"k":"01.02.00g3"})", kUnreadableDocument, 7},
      {R"({"k":" 01.02.003"})", kUnreadableDocument, 7},
      {R"({"k":16909315})", kUnreadableDocument, 7},
      {R"(["01.02.0003"])", kUnreadableDocument, 7},
      {R"({"k":"01.02.0003")", kUnreadableDocument, 7},
      {"", kUnreadableDocument, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // A start value that no row expects from a successful read; an unreadable document must leave
    // it untouched.
    uint32_t value = 7;
    EXPECT_EQ(ReadVersionField(c.document, "k", value), c.result);
    EXPECT_EQ(value, c.value);
  }
}

TEST(ResultMessages, MapEveryResultToItsPageOrFinishMessage) {
  struct Case {
    int32_t result;
    uint32_t onPage;
    uint32_t onFinish;
  };
  // No result has both messages: it is either shown on the page, which stays open, or carried to
  // the finish page. Zero has neither. 130 is the finish message of the results without one of
  // their own, negative ones included.
  const Case cases[] = {
      {0, 0, 0},      {1, 155, 0},      {14, 155, 0},     {15, 155, 0},     {16, 155, 0},  {17, 155, 0},
      {18, 155, 0},   {1009, 158, 0},   {6, 0, 159},      {7, 0, 160},      {1002, 0, 161}, {1004, 0, 161},
      {1007, 0, 161}, {1010, 0, 161},   {2, 0, 130},      {13, 0, 130},     {19, 0, 130},  {1005, 0, 130},
      {1006, 0, 130}, {-1, 0, 130},     {-2, 0, 130},     {1000, 0, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(ErrorMessageForResult(c.result), c.onPage);
    EXPECT_EQ(FinishMessageForResult(c.result), c.onFinish);
  }
}

// One queue section of printers.conf; the name in brackets is what the printer list shows and what
// SetPrinterName takes.
std::string Entry(const std::string& name, const platform::Ipv4Address& address) {
  return "[" + name + "]\ndriver = Quorvel Vok pro\nport = socket://" + address.ToText() + ":9100\n";
}

// Runs the sheet against a printer simulator on a loopback address of its own. Tests change the
// simulator's state through SetIdentity and SetVersions, drive the pages, then read the state back
// through State. The defaults from SetUp are a supported model with nothing to update, so a test
// sets only what it wants to differ.
class PrinterSide : public SheetFixture {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    // Both queues lead to the same simulator, so which of them is listed depends on the name alone
    // and not on what the printer answers.
    config_.WriteFile("printers.conf", Entry("Vok Press", address_) + Entry("Vok Roll Press", address_));
    SetIdentity("VTRN451K0000000001", 0);
    SetVersions(kSameAsFile);
  }
  void TearDown() override {
    // The held keys and the timeout scale are not members of the fixture and would outlive the
    // test. They are reset here so that a test that stopped halfway does not pass them on to the
    // next.
    ui::SetKeysDownForTesting(std::nullopt);
    platform::SetTimeoutScaleForTesting(1.0);
    simulator_.Stop();
  }

  void SetIdentity(const std::string& code, uint8_t equipment) {
    simulator_.Update([&](printer_sim::PrinterState& s) {
      s.digits18Code = code;
      s.optionalEquipment = equipment;
    });
  }

  void SetVersions(const PrinterVersions& v) {
    simulator_.Update([&](printer_sim::PrinterState& s) {
      // The high byte of a key is the part id and the low byte tells the two halves of a pair
      // apart, as in 0x0200 and 0x0201. Id 4 has no row in the file's layout, so its value is
      // fixed and must not show up in a comparison.
      s.firmwareVersions = {{0x0100, v.main},      {0x0200, v.maintColour}, {0x0201, v.maintWhite},
                            {0x0300, v.message},   {0x0400, 0x01000000},    {0x0500, v.testPrint},
                            {0x0600, v.headColour}, {0x0601, v.headWhite},  {0x0700, v.lcd}};
      // Left out entirely instead of sent as 0, since the comparison treats a part that is not
      // reported differently from an old one.
      if (v.bottle) s.firmwareVersions.push_back({0x0800, *v.bottle});
    });
  }

  bool CancelEnabled() { return Sheet().Widget()->findChild<QWidget*>("IDCANCEL")->isEnabled(); }

  // Returns a snapshot, which does not follow later changes; call it again after each step to see
  // new jobs or parts.
  printer_sim::PrinterState State() const { return simulator_.Snapshot(); }

  // Stays in force until the hook is set to nullopt, so a test should hold the keys just for the
  // click it means.
  static void HoldCtrlShift() {
    ui::SetKeysDownForTesting([](unsigned key) { return key == ui::VK_CONTROL || key == ui::VK_SHIFT; });
  }

  // Lets deferred buttons show, then presses Next.
  static void Next(Driver& d) {
    // Buttons may be set by a timer after a page is shown, so a click right away could meet one
    // that is not there yet. The same wait after the click lets the new page settle before the
    // test looks at it.
    d.AdvanceTimers(50);
    d.ProcessEvents();
    d.ClickSheetButton(ui::ID_WIZNEXT);
    d.AdvanceTimers(50);
    d.ProcessEvents();
  }

  // From the file page to the printer page with the file at `path`.
  void ToPrinterPage(Driver& d, const std::u16string& path) {
    // Expects an empty path box and the sheet on its first page. As the ASSERTs return from this
    // helper alone, the caller goes on even when the walk stopped early.
    d.Type(kPathBox, path);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), 1);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Sheet().PageIndexOfTemplate(kSelectPrinterTemplate));
  }

  // Tests name pages by template id, so they do not depend on where a page stands in the sheet.
  int Page(int templateId) { return Sheet().PageIndexOfTemplate(templateId); }

  std::vector<uint8_t> FileBytes(const std::u16string& path) {
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  // Reads a word with its highest byte first: bytes 01 02 00 03 give 0x01020003, and word 104
  // starts at byte 416. It does not check the size, so the index must lie within the file.
  static uint32_t Word(const std::vector<uint8_t>& bytes, uint32_t index) {
    const size_t at = 4u * index;
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
  }

  platform::TestConfigDirectory config_;
  // Must stay above simulator_, whose initializer uses it; members are initialized in the order of
  // their declaration.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_}};
};

TEST_F(PrinterSide, CompareVersionsFlagsStrictlyNewerPartsOnly) {
  File("f.qwf");
  // The comparison needs a file and a printer, so both are set once here; in the loop just the
  // simulator's versions change.
  ASSERT_TRUE(Sheet().CheckFirmwareFile((folder_ / "f.qwf").u16string()));
  Sheet().SetPrinterName(u"Vok Press");
  struct Case {
    const char* name;
    PrinterVersions printer;
    std::array<int32_t, 7> flags;
    std::array<uint32_t, 7> printerVersions;
  };
  PrinterVersions maintDiffer = kSameAsFile;
  // The two halves now differ, 1.00.0001 and 1.00.0002, so the pair is taken as version 0. Any
  // real file version is greater than that, and row 1 is flagged.
  maintDiffer.maintWhite = 0x01000002;  // the same major and minor, another build
  PrinterVersions noBottle = kSameAsFile;
  // A part the printer does not report is never flagged. The LCD part is made one build older, so
  // the same row also shows that the other parts are still compared.
  noBottle.bottle.reset();
  noBottle.lcd = 0x01000004;
  PrinterVersions headDiffer = kSameAsFile;
  // One half is far newer than the file's 1.00.0004, but unequal halves still count as 0, so the
  // part is sent.
  headDiffer.headWhite = 0x02000000;
  PrinterVersions mainNewer = kSameAsFile;
  // Main is 1.02.0004 against the file's 1.02.0003 and must not be taken back, while the message
  // part, 1.00.0001 against 1.00.0002, is still flagged.
  mainNewer.main = 0x01020004;
  mainNewer.message = 0x01000001;
  const Case cases[] = {
      {"equal", kSameAsFile, {0, 0, 0, 0, 0, 0, 0},
       {kFileMain, 0x01000001, 0x01000002, 0x01000003, 0x01000004, 0x01000005, 0x01000006}},
      {"maintenance pair differs", maintDiffer, {0, 1, 0, 0, 0, 0, 0},
       {kFileMain, 0, 0x01000002, 0x01000003, 0x01000004, 0x01000005, 0x01000006}},
      {"no bottle", noBottle, {0, 0, 0, 0, 0, 1, 0},
       {kFileMain, 0x01000001, 0x01000002, 0x01000003, 0x01000004, 0x01000004, kNotReported}},
      {"head pair differs", headDiffer, {0, 0, 0, 0, 1, 0, 0},
       {kFileMain, 0x01000001, 0x01000002, 0x01000003, 0, 0x01000005, 0x01000006}},
      {"printer newer, file strictly greater", mainNewer, {0, 0, 1, 0, 0, 0, 0},
       {0x01020004, 0x01000001, 0x01000001, 0x01000003, 0x01000004, 0x01000005, 0x01000006}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetVersions(c.printer);
    // Neither 0 nor 1, so the test fails if the call leaves the out parameter unset.
    int32_t anyOlder = 7;
    ASSERT_EQ(Sheet().CompareVersions(anyOlder), 0);
    EXPECT_EQ(Sheet().m_updateFlags, c.flags);
    EXPECT_EQ(Sheet().m_printerVersions, c.printerVersions);
    EXPECT_EQ(Sheet().m_fileVersions, (std::array<uint32_t, 7>{kFileMain, FileRow(1), FileRow(2), FileRow(3),
                                                                 FileRow(4), FileRow(5), FileRow(6)}));
    const bool flagged = c.flags != std::array<int32_t, 7>{};
    EXPECT_EQ(anyOlder, flagged ? 1 : 0);
  }
}

TEST_F(PrinterSide, ModelCheckTakesTheFirstEightCharactersAndTheEquipment) {
  File("standard.qwf");
  qwf::Content rollSpec;
  rollSpec.roll = true;
  File("roll.qwf", rollSpec);
  Sheet().SetPrinterName(u"Vok Press");
  struct Case {
    const char* file;
    const char* code;
    uint8_t equipment;
    int32_t supported;
  };
  // Eight characters count, in either case, and both model codes fit; VTRN451 is one short. The
  // equipment must suit the file: 1 goes with the roll file, while 0 and 2 go with the standard
  // one.
  const Case cases[] = {
      {"standard.qwf", "VTRN451K0000000001", 0, 1}, {"standard.qwf", "vtrn452k0000000001", 0, 1},
      {"standard.qwf", "VTRN451", 0, 0},            {"standard.qwf", "VTRN453K0000000001", 0, 0},
      {"standard.qwf", "VTRN451K0000000001", 1, 0}, {"standard.qwf", "VTRN451K0000000001", 2, 1},
      {"roll.qwf", "VTRN452K0000000001", 1, 1},     {"roll.qwf", "VTRN452K0000000001", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.code + " " + std::to_string(c.equipment));
    ASSERT_TRUE(Sheet().CheckFirmwareFile((folder_ / c.file).u16string()));
    SetIdentity(c.code, c.equipment);
    int32_t supported = 7;
    // An unsupported model is not an error. The return value tells whether the query worked, and
    // the verdict comes in the out parameter.
    EXPECT_EQ(Sheet().CheckPrinterModel(supported), 0);
    EXPECT_EQ(supported, c.supported);
  }
}

TEST_F(PrinterSide, NameFilterFollowsTheFileKind) {
  for (const char16_t* name : {u"Vok Press", u"Vok Roll", u"my roll printer", u"TROLLEY", u"Vok Rol"}) {
    const std::u16string text(name);
    // The word is looked for anywhere and in either case, so TROLLEY counts as a roll printer,
    // while Vok Rol lacks the last letter.
    const bool hasRoll = text == u"Vok Roll" || text == u"my roll printer" || text == u"TROLLEY";
    Sheet().m_rollFile = 0;
    // True means that the queue suits the chosen file, not that it is a roll printer: with a
    // standard file the answer is the reverse.
    EXPECT_EQ(Sheet().MatchesRollPrinterName(text), !hasRoll);
    Sheet().m_rollFile = 1;
    EXPECT_EQ(Sheet().MatchesRollPrinterName(text), hasRoll);
  }
}

TEST_F(PrinterSide, UpdateWalkSendsTheFlaggedPartsAndFinishesWithSuccess) {
  const std::u16string path = File("update.qwf");
  PrinterVersions older = kSameAsFile;
  // Three parts fall behind the file: main 1.02.0002 against 1.02.0003, message 1.00.0000 against
  // 1.00.0002 and bottle 1.00.0005 against 1.00.0006. They are rows 0, 2 and 6.
  older.main = 0x01020002;
  older.message = 0x01000000;
  older.bottle = 0x01000005;
  SetVersions(older);
  const uint64_t jobsBefore = State().requestJobs;
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Vok Press"});
    EXPECT_EQ(d.Selection(kPrinterList), 0);
    EXPECT_EQ(d.Text(kReSearchButton), u"Re-search Printer");
    EXPECT_EQ(d.Text(kSelectPrinterText), u"1. Select the Printer that you're going to update.");
    EXPECT_EQ(d.SheetButtons(), "BN-");

    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    EXPECT_EQ(d.SheetButtons(), "BN-");
    EXPECT_EQ(d.Text(kPartNamesColumn), u"Start the update of the next firm.\r\n"
                                        u"    Main circuit board\r\n    Character string set\r\n    Bottle firm\r\n"
                                        u"\r\nThe next firm does not update.\r\n"
                                        u"    Maintenance circuit board\r\n    Test print data\r\n    Head control\r\n"
                                        u"    LCD control\r\n");
    // Lines up with the names column line by line. The first line is empty beside the heading, and
    // two empty lines stand beside the gap and the second heading. A line added to one column
    // needs its match in the other.
    EXPECT_EQ(d.Text(kPartVersionsColumn), u"\r\n1.02.0002 -> 1.02.0003\r\n1.00.0000 -> 1.00.0002\r\n"
                                           u"1.00.0005 -> 1.00.0006\r\n\r\n\r\n"
                                           u"1.00.0001 -> 1.00.0001\r\n1.00.0003 -> 1.00.0003\r\n"
                                           u"1.00.0004 -> 1.00.0004\r\n1.00.0005 -> 1.00.0005\r\n");
    // Counted after the model and version queries of the earlier page, so the difference below
    // belongs to this one Next.
    const uint64_t jobsAtUpdate = State().requestJobs;
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kConfirmTemplate));
    const printer_sim::PrinterState state = State();
    EXPECT_EQ(state.requestJobs, jobsAtUpdate + 2) << "the maintenance check, then the update";
    const std::vector<uint8_t> bytes = FileBytes(path);
    // Row and part id part ways because the layout has no part 4: row 2 is part 3, but row 6 is
    // part 8.
    const uint8_t ids[] = {1, 3, 8};
    const size_t rows[] = {0, 2, 6};
    ASSERT_EQ(state.firmwareParts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const printer_sim::FirmwarePart& part = state.firmwareParts[i];
      EXPECT_EQ(part.partId, ids[i]);
      EXPECT_EQ(part.reserved, 0);
      // Each part goes out under the file's main version, not its own; part 3, for example, is
      // 1.00.0002 in the file's table but is sent as 1.02.0003.
      EXPECT_EQ(part.version, kFileMain);
      EXPECT_TRUE(part.checksumMatches);
      // The expected bytes are cut from the file by the test itself, through the offset and length
      // words, so a part sent from the wrong place is noticed.
      const uint32_t offset = Word(bytes, kFirmwareParts[rows[i]].offsetWord);
      const uint32_t length = Word(bytes, kFirmwareParts[rows[i]].lengthWord);
      EXPECT_EQ(part.data, std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + length));
    }
    std::vector<uint16_t> updateCommands;
    for (const auto& received : state.commandLog) {
      // 0x1A is sent once per part, and all three travel in the single update job counted above.
      if (received.command.code == 0x1A) updateCommands.push_back(received.command.code);
    }
    EXPECT_EQ(updateCommands.size(), 3u);

    d.ProcessEvents();
    // Until the box is checked the user can neither go on nor cancel; unchecking it further down
    // takes both away again.
    EXPECT_EQ(d.SheetButtons(), "---");
    EXPECT_FALSE(CancelEnabled());
    EXPECT_FALSE(d.Checked(kConfirmBox));
    EXPECT_EQ(d.Text(kConfirmBox), u"Confirm");
    EXPECT_EQ(d.Text(kUpdatingText), u"Updating the firmware.");
    d.Click(kConfirmBox);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "-N-");
    EXPECT_TRUE(CancelEnabled());
    d.Click(kConfirmBox);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "---");
    EXPECT_FALSE(CancelEnabled());
    d.Click(kConfirmBox);

    // Plays the printer restarted with the new firmware. It must be set before Next, because
    // leaving the confirm page compares the versions again and that decides between success and
    // failure.
    SetVersions(kSameAsFile);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    EXPECT_EQ(d.Text(kFinishText), u"Firmware is successfully updated.");
    EXPECT_EQ(d.SheetButtons(), "--F");
    // After success Finish is the sole way out; the failed walks end with Next instead.
    EXPECT_FALSE(CancelEnabled());
    d.ClickSheetButton(ui::ID_WIZFINISH);
  });
  EXPECT_TRUE(Messages().empty());
  EXPECT_GT(State().requestJobs, jobsBefore);
}

TEST_F(PrinterSide, OnlyTheBottleNewerSendsPartEightWithTheMainVersion) {
  const std::u16string path = File("bottle.qwf");
  PrinterVersions older = kSameAsFile;
  older.bottle = 0x01000005;
  SetVersions(older);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kConfirmTemplate));
    const printer_sim::PrinterState state = State();
    ASSERT_EQ(state.firmwareParts.size(), 1u);
    // A single flagged row, 6, gives a single part with id 8, again under the file's main version.
    EXPECT_EQ(state.firmwareParts[0].partId, 8);
    EXPECT_EQ(state.firmwareParts[0].version, kFileMain);

    // The printer restarted with its main part one lower: the update failed.
    PrinterVersions after = kSameAsFile;
    // The main part was never sent here, yet its being 1.02.0002 after the restart makes the whole
    // update count as failed, even with the bottle up to date.
    after.main = kFileMain - 1;
    SetVersions(after);
    d.Click(kConfirmBox);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    // Compares the first 30 characters, the heading line, and leaves the advice after it open.
    EXPECT_EQ(d.Text(kFinishText).substr(0, 30), u"The update procedures failed.\n");
    EXPECT_EQ(d.SheetButtons(), "-N-");
    // Next on the failure page starts the wizard over with the path kept. The finish message is
    // cleared, so the old failure cannot show at the end of the new try.
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), 0);
    EXPECT_EQ(d.Text(kPathBox), path);
    EXPECT_TRUE(Sheet().m_finishMessage.empty());
  });
}

TEST_F(PrinterSide, RollQueueListedOnlyForARollFileAndItsModelCheck) {
  qwf::Content rollSpec;
  rollSpec.roll = true;
  const std::u16string path = File("roll.qwf", rollSpec);
  // The model code is a supported one, but equipment 0 does not suit a roll file, so the refusal
  // comes from the equipment alone.
  SetIdentity("VTRN452K0000000001", 0);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Vok Roll Press"});
    Next(d);
    EXPECT_EQ(Sheet().GetActiveIndex(), Page(kSelectPrinterTemplate));
    // Next is withdrawn after the refusal, so the user has to go back before trying again.
    EXPECT_EQ(d.SheetButtons(), "B--");
    // Shown anew, the page offers Next again; Ctrl+Shift held at Next skips the model check.
    d.ClickSheetButton(ui::ID_WIZBACK);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kSelectPrinterTemplate));
    // Held for one click and released right after it, so the keys affect no other page.
    HoldCtrlShift();
    Next(d);
    ui::SetKeysDownForTesting(std::nullopt);
    // Nothing is newer: the comparison ran and ends on the finish page with Finish.
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    EXPECT_EQ(d.Text(kFinishText), u"The version is already QWF data or above.\nNo Update is necessary.");
    EXPECT_EQ(d.SheetButtons(), "--F");
  });
  // One message for two tries: the second Next, with the keys held, did not ask about the model.
  EXPECT_EQ(Messages(), std::vector<std::u16string>{u"Not supported by this model."});
}

TEST_F(PrinterSide, AnotherModelStaysWithBackAlone) {
  const std::u16string path = File("f.qwf");
  // Eight characters of the right form but neither of the two known codes; the equipment would
  // suit the file.
  SetIdentity("VTRN453K0000000001", 0);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Next(d);
    EXPECT_EQ(Sheet().GetActiveIndex(), Page(kSelectPrinterTemplate));
    EXPECT_EQ(d.SheetButtons(), "B--");
  });
  EXPECT_EQ(Messages(), std::vector<std::u16string>{u"Not supported by this model."});
}

TEST_F(PrinterSide, RefusedMaintenanceModeShowsTheBusyMessageAndSendsNothing) {
  const std::u16string path = File("f.qwf");
  PrinterVersions older = kSameAsFile;
  older.lcd = 0x01000004;
  SetVersions(older);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    // Set after the update page has opened, so the model and version queries got their normal
    // answers. Byte 3 of the reply holds the result, 15, which the message repeats in brackets.
    simulator_.Update([](printer_sim::PrinterState& s) {
      std::vector<uint8_t> reply(16, 0);
      reply[3] = 15;
      s.presetReplies[0x16] = reply;
    });
    const uint64_t jobs = State().requestJobs;
    Next(d);
    EXPECT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    // One job is the maintenance check. In the full walk the update job would follow as the
    // second; here it must not.
    EXPECT_EQ(State().requestJobs, jobs + 1);
    EXPECT_TRUE(State().firmwareParts.empty());
  });
  EXPECT_EQ(Messages(), std::vector<std::u16string>{u"The printer is operating.\nAfter the operation stops, press \"Next\". (15)"});
}

TEST_F(PrinterSide, BadFilesAtTheUpdateEndWithCheckConnectionAndSendNothing) {
  PrinterVersions older = kSameAsFile;
  older.bottle = 0x01000005;  // the last part, the one the broken fixture lets pass the end
  SetVersions(older);
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced by a broken file" : "a part past the end");
    // Drops the sheet of the round before, so the second file is walked from the first page with
    // no state left over.
    sheet_.reset();
    // The part past the end gets through the file page, since the check there does not look at the
    // part table; the fault can come up only when the part is read for sending. In the other round
    // the file starts out sound.
    const std::u16string path = File("bad.qwf", {}, replaced ? qwf::Defect::None : qwf::Defect::PartPastEnd);
    const uint64_t jobs = State().requestJobs;
    driver_.RunSheet(Sheet(), [&](Driver& d) {
      ToPrinterPage(d, path);
      Next(d);
      ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
      // Swapped when the file page and the version comparison are already behind, so it is caught
      // only if the file is checked once more at the update.
      if (replaced) File("bad.qwf", {}, qwf::Defect::CrcOffByOne);
      const uint64_t before = State().requestJobs;
      Next(d);
      ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
      // Not even the maintenance check may go out, so a bad file leaves the printer in its normal
      // mode.
      EXPECT_EQ(State().requestJobs, before) << "nothing sent";
      EXPECT_EQ(d.Text(kFinishText).substr(0, 32), u"Check Connection and try again.\n");
      EXPECT_EQ(d.SheetButtons(), "-N-");
      d.ClickSheetButton(ui::IDCANCEL);
    });
    // Shows that the printer was reached earlier in this round, so the empty part list is not due
    // to a lost connection.
    EXPECT_GT(State().requestJobs, jobs);
    EXPECT_TRUE(State().firmwareParts.empty());
  }
}

TEST_F(PrinterSide, StoppedPrinterEndsWithTheUnexpectedErrorMessage) {
  const std::u16string path = File("f.qwf");
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    // Stopped with the printer page open, so the first query after Next fails. This ends on the
    // finish page with a general error, unlike an unsupported model, which keeps the page open.
    simulator_.Stop();
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    EXPECT_EQ(d.Text(kFinishText).substr(0, 35), u"An unexpected error has occurred.\n\n");
    EXPECT_EQ(d.SheetButtons(), "-N-");
  });
}

TEST_F(PrinterSide, SilentPrinterAtTheUpdateEndsWithCheckConnection) {
  const std::u16string path = File("f.qwf");
  PrinterVersions older = kSameAsFile;
  older.main = 0x01000000;
  SetVersions(older);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    // Shrinks the waits ten thousandfold so the silence is noticed at once. It is set this late
    // because the earlier pages need real answers, which such short timeouts could cut off;
    // TearDown sets the scale back to 1.
    platform::SetTimeoutScaleForTesting(0.0001);
    simulator_.SetFault(printer_sim::Fault::Silence);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    EXPECT_EQ(d.Text(kFinishText).substr(0, 32), u"Check Connection and try again.\n");
    EXPECT_EQ(d.SheetButtons(), "-N-");
  });
  EXPECT_TRUE(State().firmwareParts.empty());
}

TEST_F(PrinterSide, ScreenshotsOfThePrinterSidePages) {
  const std::u16string path = File("f.qwf");
  // Main one build behind and no bottle, so the update page in the picture has a part to update
  // and one that the printer does not report.
  PrinterVersions older = kSameAsFile;
  older.main = 0x01020002;
  older.bottle.reset();
  SetVersions(older);
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Driver::Screenshot(Sheet(), "lumfwup-printer-page");
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    Driver::Screenshot(Sheet(), "lumfwup-update-page");
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kConfirmTemplate));
    d.ProcessEvents();
    Driver::Screenshot(Sheet(), "lumfwup-confirm-page");
    d.Click(kConfirmBox);
    PrinterVersions after = kSameAsFile;
    // Main stays one build below the file's, which leads to the failure form of the finish page.
    after.main = kFileMain - 1;
    SetVersions(after);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    Driver::Screenshot(Sheet(), "lumfwup-finish-failed");
  });
  // A new sheet is needed for the second walk, which runs in demonstration mode and gives the
  // success form without setting up the simulator again.
  sheet_.reset();
  app_.SetDemoMode();
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    Next(d);
    Next(d);
    d.Click(kConfirmBox);
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    Driver::Screenshot(Sheet(), "lumfwup-finish-success");
  });
}

TEST_F(PrinterSide, DemonstrationWalkNeedsNoPrinter) {
  // With the simulator gone any attempt to reach it would fail, so a walk that gets through shows
  // that this mode does without it. TearDown calls Stop once more on the stopped simulator.
  simulator_.Stop();
  app_.SetDemoMode();
  const std::u16string path = File("f.qwf");
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    ToPrinterPage(d, path);
    // Takes the place of both queues from printers.conf, which are still configured.
    EXPECT_EQ(d.Items(kPrinterList), std::vector<std::u16string>{u"Virtual printer"});
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kOneTimeTemplate));
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kConfirmTemplate));
    // The update page leads on to the confirm page though no versions were asked for, and the box
    // must be checked here just as in a real update.
    EXPECT_EQ(d.SheetButtons(), "---");
    d.Click(kConfirmBox);
    d.ProcessEvents();
    EXPECT_EQ(d.SheetButtons(), "-N-");
    Next(d);
    ASSERT_EQ(Sheet().GetActiveIndex(), Page(kFinishTemplate));
    EXPECT_EQ(d.Text(kFinishText), u"Firmware is successfully updated.");
    EXPECT_EQ(d.SheetButtons(), "--F");
  });
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace firmware
