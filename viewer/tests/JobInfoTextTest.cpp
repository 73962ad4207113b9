// The job-information texts over reader fields: one table of cases, each setting fields on a
// reader and naming the text and what it must read; then the date of parsed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "JobInfoText.h"
#include "ReaderTestSupport.h"
#include "ZkpFile.h"

namespace viewer {
namespace {

using printfile::CZkpFile;
using Text = std::u16string (JobInfoText::*)() const;

// One expectation: a change to a new reader, the text to ask for and what it must read. A case
// sets just the fields its text depends on and leaves the others at the reader's starting values.
struct Case {
  // Appears in the failure message, since the cases share one test and one expectation line.
  const char* name;
  // Runs on the reader before the JobInfoText is built from it.
  std::function<void(CZkpFile&)> set;
  // Pointer to a const member function without arguments that returns a UTF-16 string. A text
  // function with another signature cannot go into this table.
  Text text;
  std::u16string expected;
};

// Ink sets: bits 4-7 colour, bits 0-3 white.
constexpr int kColour = 16, kWhite = 1, kBoth = 17;


// Some rules are easy to miss here. Black only needs an ink set of exactly 16 and the flag, so 20
// and 32 ignore the flag. A blackBackground of 0 reads "On" and 1 reads "Off". Minimum whiteness
// shows only with both inks and blackBackground 1. A colour amount without colour ink is a dash,
// yet a white amount without white ink is still printed. A print time base of 6 gives 25 x 6 = 150
// and "x 1.5". For a roll job a base of 8 gives 800 / 6, cut to 133, and "x 1.33".
const Case kCases[] = {
    // Ink selection.
    {"colour only", [](CZkpFile& r) { r.inkSet = 0x30; }, &JobInfoText::InkSelection, u"Color Ink Only"},
    {"white only", [](CZkpFile& r) { r.inkSet = 0x04; }, &JobInfoText::InkSelection, u"White Ink Only"},
    {"both", [](CZkpFile& r) { r.inkSet = kBoth; }, &JobInfoText::InkSelection, u"Color+White Ink"},
    {"black only", [](CZkpFile& r) { r.inkSet = 16; r.blackOnly = 1; }, &JobInfoText::InkSelection,
     u"Black Ink Only"},
    {"16 without flag", [](CZkpFile& r) { r.inkSet = 16; }, &JobInfoText::InkSelection, u"Color Ink Only"},
    {"20 with flag", [](CZkpFile& r) { r.inkSet = 20; r.blackOnly = 1; }, &JobInfoText::InkSelection,
     u"Color+White Ink"},
    {"32 with flag", [](CZkpFile& r) { r.inkSet = 32; r.blackOnly = 1; }, &JobInfoText::InkSelection,
     u"Color Ink Only"},
    // Printing method; the cut-sheet kind wins over the roll kind.
    {"cut sheet 2", [](CZkpFile& r) { r.cutSheetKind = 2; r.rollKind = 2; }, &JobInfoText::PrintingMethod,
     u"DTF Cut Sheet"},
    {"cut sheet 1", [](CZkpFile& r) { r.cutSheetKind = 1; r.rollKind = 1; }, &JobInfoText::PrintingMethod,
     u"DTF Cut Sheet*"},
    {"roll 2", [](CZkpFile& r) { r.rollKind = 2; }, &JobInfoText::PrintingMethod, u"DTF-Roll"},
    {"roll 1", [](CZkpFile& r) { r.rollKind = 1; }, &JobInfoText::PrintingMethod, u"DTF-Roll*"},
    {"roll 254", [](CZkpFile& r) { r.rollKind = 254; }, &JobInfoText::PrintingMethod, u"DTG"},
    {"roll 0", [](CZkpFile& r) { r.rollKind = 0; }, &JobInfoText::PrintingMethod, u"DTG"},
    // Mode and resolution.
    {"eco on", [](CZkpFile& r) { r.ecoMode = 1; }, &JobInfoText::Mode, u"Eco-Mode"},
    {"eco off", [](CZkpFile& r) { r.ecoMode = 0; }, &JobInfoText::Mode, u"Normal"},
    {"resolution 0", [](CZkpFile& r) { r.resolutionCode = 0; }, &JobInfoText::Resolution, u"600dpi x 600dpi"},
    {"resolution 1", [](CZkpFile& r) { r.resolutionCode = 1; }, &JobInfoText::Resolution, u"1200dpi x 1200dpi"},
    {"resolution 5", [](CZkpFile& r) { r.resolutionCode = 5; }, &JobInfoText::Resolution,
     u"1200dpi x 1200dpi PQ"},
    {"resolution 4", [](CZkpFile& r) { r.resolutionCode = 4; }, &JobInfoText::Resolution,
     u"1200dpi x 1200dpi HQ"},
    {"resolution 7", [](CZkpFile& r) { r.resolutionCode = 7; }, &JobInfoText::Resolution,
     u"1200dpi x 1200dpi HQ"},
    // Print time: the reader's factor (a sheet job gives 25 x the base, a roll job 100 / 6).
    {"factor 150", [](CZkpFile& r) { r.printTimeBase = 6; }, &JobInfoText::PrintTime, u"x 1.5"},
    {"factor 200", [](CZkpFile& r) { r.printTimeBase = 8; }, &JobInfoText::PrintTime, u"x 2"},
    {"factor 125", [](CZkpFile& r) { r.printTimeBase = 5; }, &JobInfoText::PrintTime, u"x 1.25"},
    {"factor 133", [](CZkpFile& r) { r.printTimeBase = 8; r.rollKind = 1; }, &JobInfoText::PrintTime, u"x 1.33"},
    {"factor 0", [](CZkpFile& r) { r.printTimeBase = 0; }, &JobInfoText::PrintTime, u"x 0"},
    // Whiteness and amounts.
    {"whiteness 80", [](CZkpFile& r) { r.whiteness = 80; }, &JobInfoText::Whiteness, u"80 %"},
    {"colour amount", [](CZkpFile& r) { r.inkSet = kColour; r.colorInkAmount = 1234; },
     &JobInfoText::ColorInkAmount, u"12.34 cc"},
    {"colour amount 0", [](CZkpFile& r) { r.inkSet = kBoth; r.colorInkAmount = 0; }, &JobInfoText::ColorInkAmount,
     u"0.00 cc"},
    {"colour amount no colour", [](CZkpFile& r) { r.inkSet = kWhite; r.colorInkAmount = 1234; },
     &JobInfoText::ColorInkAmount, u"-"},
    {"white amount", [](CZkpFile& r) { r.inkSet = kWhite; r.whiteInkAmount = 1234; }, &JobInfoText::WhiteInkAmount,
     u"12.34 cc"},
    {"white amount no white", [](CZkpFile& r) { r.inkSet = kColour; r.whiteInkAmount = 5; },
     &JobInfoText::WhiteInkAmount, u"0.05 cc"},
    {"colour volume", [](CZkpFile& r) { r.inkSet = kColour; r.colorInkVolume = 13; }, &JobInfoText::ColorInkVolume,
     u"13"},
    {"colour volume no colour", [](CZkpFile& r) { r.inkSet = kWhite; r.colorInkVolume = 13; },
     &JobInfoText::ColorInkVolume, u"-"},
    // Print count.
    {"count 0", [](CZkpFile& r) { r.printCount = 0; }, &JobInfoText::PrintCount, u"0 piece"},
    {"count 1", [](CZkpFile& r) { r.printCount = 1; }, &JobInfoText::PrintCount, u"1 piece"},
    {"count 3", [](CZkpFile& r) { r.printCount = 3; }, &JobInfoText::PrintCount, u"3 pieces"},
    // Transparent colour and tolerance.
    {"transparent on", [](CZkpFile& r) { r.transColorOn = 1; r.transColor = 0x030201; },
     &JobInfoText::TransparentColor, u"R=1, G=2, B=3"},
    {"transparent off", [](CZkpFile& r) { r.transColor = 0x030201; }, &JobInfoText::TransparentColor, u"Off"},
    {"tolerance on", [](CZkpFile& r) { r.transColorOn = 1; r.tolerance = 9; }, &JobInfoText::Tolerance, u"9"},
    {"tolerance off", [](CZkpFile& r) { r.tolerance = 9; }, &JobInfoText::Tolerance, u"-"},
    // Background black.
    {"black background both sheet 2", [](CZkpFile& r) { r.inkSet = kBoth; r.cutSheetKind = 2; },
     &JobInfoText::BackgroundBlack, u"-"},
    {"black background used", [](CZkpFile& r) { r.inkSet = kBoth; r.blackBackground = 0; },
     &JobInfoText::BackgroundBlack, u"On"},
    {"black background unused", [](CZkpFile& r) { r.inkSet = kBoth; r.blackBackground = 1; },
     &JobInfoText::BackgroundBlack, u"Off"},
    {"black background white only", [](CZkpFile& r) { r.inkSet = kWhite; }, &JobInfoText::BackgroundBlack, u"-"},
    // Minimum whiteness and choke.
    {"min whiteness", [](CZkpFile& r) { r.inkSet = kBoth; r.blackBackground = 1; r.minWhiteness = 30; },
     &JobInfoText::MinWhiteness, u"30"},
    {"min whiteness background used", [](CZkpFile& r) { r.inkSet = kBoth; r.minWhiteness = 30; },
     &JobInfoText::MinWhiteness, u"-"},
    {"min whiteness white only", [](CZkpFile& r) { r.inkSet = kWhite; r.blackBackground = 1; r.minWhiteness = 30; },
     &JobInfoText::MinWhiteness, u"-"},
    {"choke both", [](CZkpFile& r) { r.inkSet = kBoth; r.chokeWidth = 3; }, &JobInfoText::ChokeWidth, u"3"},
    {"choke white only", [](CZkpFile& r) { r.inkSet = kWhite; r.chokeWidth = 3; }, &JobInfoText::ChokeWidth, u"-"},
    // Fast white, two-layer white and the pause.
    {"fast white kind 3", [](CZkpFile& r) { r.mode = 3; r.fastWhitePrintMode = 1; },
     &JobInfoText::FastWhitePrintMode, u"-"},
    {"fast white on", [](CZkpFile& r) { r.mode = 2; r.fastWhitePrintMode = 1; }, &JobInfoText::FastWhitePrintMode,
     u"On"},
    {"fast white off", [](CZkpFile& r) { r.mode = 2; }, &JobInfoText::FastWhitePrintMode, u"Off"},
    {"two-layer on", [](CZkpFile& r) { r.twoLayerWhite = 1; }, &JobInfoText::TwoLayerWhite, u"On"},
    {"two-layer off", [](CZkpFile& r) { r.twoLayerWhite = 0; }, &JobInfoText::TwoLayerWhite, u"Off"},
    {"two-layer interval", [](CZkpFile& r) { r.twoLayerWhite = 1; r.twoLayerWhiteInterval = 5; },
     &JobInfoText::TwoLayerWhiteInterval, u"5"},
    {"two-layer interval off", [](CZkpFile& r) { r.twoLayerWhiteInterval = 5; }, &JobInfoText::TwoLayerWhiteInterval,
     u"-"},
    {"pause on", [](CZkpFile& r) { r.whiteColorPause = 2; }, &JobInfoText::WhiteColorPause, u"On"},
    {"pause interval", [](CZkpFile& r) { r.whiteColorPause = 1; r.whiteColorPauseInterval = 7; },
     &JobInfoText::WhiteColorPauseInterval, u"7"},
    {"pause interval off", [](CZkpFile& r) { r.whiteColorPauseInterval = 7; },
     &JobInfoText::WhiteColorPauseInterval, u"-"},
    // Multiple pass, unidirectional printing.
    {"multi-pass 2", [](CZkpFile& r) { r.multiPass = 2; }, &JobInfoText::MultiPass, u"On"},
    {"multi-pass 1", [](CZkpFile& r) { r.multiPass = 1; }, &JobInfoText::MultiPass, u"Off"},
    {"unidirectional", [](CZkpFile& r) { r.uniDirection = 1; }, &JobInfoText::UniDirection, u"On"},
    {"bidirectional", [](CZkpFile& r) { r.uniDirection = 0; }, &JobInfoText::UniDirection, u"Off"},
    // Numbers, negative balances among them.
    {"cyan -5", [](CZkpFile& r) { r.cyanBalance = -5; }, &JobInfoText::CyanBalance, u"-5"},
    {"magenta 3", [](CZkpFile& r) { r.magentaBalance = 3; }, &JobInfoText::MagentaBalance, u"3"},
    {"yellow -128", [](CZkpFile& r) { r.yellowBalance = -128; }, &JobInfoText::YellowBalance, u"-128"},
    {"black -1", [](CZkpFile& r) { r.blackBalance = -1; }, &JobInfoText::BlackBalance, u"-1"},
    {"saturation", [](CZkpFile& r) { r.saturation = 11; }, &JobInfoText::Saturation, u"11"},
    {"brightness", [](CZkpFile& r) { r.brightness = 21; }, &JobInfoText::Brightness, u"21"},
    {"contrast", [](CZkpFile& r) { r.contrast = 12; }, &JobInfoText::Contrast, u"12"},
    {"highlight", [](CZkpFile& r) { r.highlight = 16; }, &JobInfoText::Highlight, u"16"},
    {"mask", [](CZkpFile& r) { r.mask = 4; }, &JobInfoText::Mask, u"4"},
    {"double printing", [](CZkpFile& r) { r.doublePrinting = 3; }, &JobInfoText::DoublePrinting, u"3"},
    {"white ink version", [](CZkpFile& r) { r.whiteInkVersion = 2; }, &JobInfoText::WhiteInkVersion, u"2"},
    // Print quality: roll jobs only, codes 0-4.
    {"quality 0", [](CZkpFile& r) { r.rollKind = 2; r.printQualityCode = 0; }, &JobInfoText::PrintQuality,
     u"Standard"},
    {"quality 1", [](CZkpFile& r) { r.rollKind = 2; r.printQualityCode = 1; }, &JobInfoText::PrintQuality,
     u"High Speed"},
    {"quality 2", [](CZkpFile& r) { r.rollKind = 1; r.printQualityCode = 2; }, &JobInfoText::PrintQuality,
     u"High Quality"},
    {"quality 3", [](CZkpFile& r) { r.rollKind = 1; r.printQualityCode = 3; }, &JobInfoText::PrintQuality,
     u"Excellent Quality"},
    {"quality 4", [](CZkpFile& r) { r.rollKind = 1; r.printQualityCode = 4; }, &JobInfoText::PrintQuality,
     u"Best Quality"},
    {"quality 7", [](CZkpFile& r) { r.rollKind = 1; r.printQualityCode = 7; }, &JobInfoText::PrintQuality, u"-"},
    {"quality not roll", [](CZkpFile& r) { r.rollKind = 254; r.printQualityCode = 2; }, &JobInfoText::PrintQuality,
     u"-"},
    // Texts of the file, valid and invalid UTF-8, a field filled to its end without a NUL.
    {"job name", [](CZkpFile& r) { std::strcpy(r.jobName, "Poster \xc3\xa9t\xc3\xa9"); }, &JobInfoText::JobName,
     u"Poster \u00e9t\u00e9"},
    {"job name invalid", [](CZkpFile& r) { std::strcpy(r.jobName, "a\xff" "b"); }, &JobInfoText::JobName,
     u"a\uFFFDb"},
    {"comment", [](CZkpFile& r) { std::strcpy(r.jobComment, "\xe6\x97\xa5 note"); }, &JobInfoText::JobComment,
     u"\u65e5 note"},
    {"comment invalid", [](CZkpFile& r) { std::strcpy(r.jobComment, "x\xe6\x97"); }, &JobInfoText::JobComment,
     u"x\uFFFD\uFFFD"},
    {"platen", [](CZkpFile& r) { std::strcpy(r.platenName, "14x16 \xc3\x9c"); }, &JobInfoText::PlatenName,
     u"14x16 \u00dc"},
    {"platen invalid", [](CZkpFile& r) { std::strcpy(r.platenName, "\xc3" "16"); }, &JobInfoText::PlatenName,
     u"\uFFFD16"},
    {"platen full field", [](CZkpFile& r) { std::memset(r.platenName, 'P', sizeof r.platenName); },
     &JobInfoText::PlatenName, std::u16string(32, u'P')},
};

// Among the file texts, each bad byte of a cut-off UTF-8 sequence becomes its own U+FFFD, so "x"
// and two stray bytes read as three characters. The full platen field has no NUL, so reading must
// stop at the end of the array, after 32 characters. Literals such as "a\xff" "b" are written in
// two pieces because a hex escape takes in each hex digit that follows, and "b" is one.
TEST(JobInfoText, TextsOfReaderFields) {
  for (const Case& c : kCases) {
    // Built anew for each case, so no field set by an earlier one remains. Cases such as
    // "transparent off" depend on this: they set the colour but not its switch, and expect the
    // switch to start at off.
    CZkpFile reader(u"job.zkxp");
    c.set(reader);
    // Created after the fields are set, so the texts are asked for on the finished reader.
    const JobInfoText info(reader);
    // The dot binds tighter than the pointer-to-member operator, so c.text is read first and then
    // applied to info. The outer parentheses are needed because a call would bind tighter still.
    // EXPECT and not ASSERT lets the remaining cases run after a failure.
    EXPECT_EQ((info.*c.text)(), c.expected) << c.name;
  }
}

// The multiple-pass row has two possible labels. Label 595 needs white ink alone and mode 3
// together, and each other combination listed here gives 533.
TEST(JobInfoText, MultiPassLabel) {
  // The second and third entries each change one condition of the first, the mode and then the ink
  // set. Either change alone is enough to go back to 533.
  const struct {
    int inkSet, mode, expected;
  } cases[] = {{kWhite, 3, 595}, {kWhite, 2, 533}, {kBoth, 3, 533}, {kColour, 3, 533}, {kColour, 1, 533}};
  for (const auto& c : cases) {
    CZkpFile reader(u"job.zkxp");
    reader.inkSet = c.inkSet;
    reader.mode = c.mode;
    // Ink set and mode go into the message because these cases have no names.
    EXPECT_EQ(JobInfoText(reader).MultiPassLabelId(), c.expected) << c.inkSet << " kind " << c.mode;
  }
}

// Sets TZ for one test and puts the previous value back.
class TimeZone {
 public:
  // The old value has to be saved before TZ is overwritten. The C library takes over a changed TZ
  // at tzset, so the call follows the change. The setting belongs to the whole process, so two of
  // these objects must not overlap in different threads.
  explicit TimeZone(const char* zone) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv that follows.
    if (const char* value = std::getenv("TZ")) previous_ = value;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so later tests
  // do not inherit the zone.
  ~TimeZone() {
    // A variable that was not set is removed again, not set to an empty string, because unset and
    // empty are different states for the time functions.
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was not set, which is not the same as holding an empty string.
  std::optional<std::string> previous_;
};

// Checks that the stored job time is taken as seconds since 1970 in UTC and shown in local time.
// 1970 has 365 days, so 365 x 86400 seconds lead to the first day of 1971, and 13 hours and 7
// minutes are added to that.
TEST(JobInfoText, DateOfParsedFiles) {
  using namespace printfile::test;
  // 1 January 1971, 13:07:00 UTC.
  const uint32_t seconds = 86400 * 365 + 13 * 3600 + 7 * 60;
  // In a TZ string the number is what must be added to local time to reach UTC, so its sign is the
  // reverse of the usual notation. EST5 is five hours behind UTC and turns 13:07 into 08:07, while
  // JST-9 is nine hours ahead and gives 22:07. Neither string names a summer time, so the offsets
  // hold all year, and the three results fall on the same day.
  const struct {
    const char* zone;
    std::u16string expected;
  } zones[] = {{"UTC0", u"01/01/1971 13:07"}, {"EST5", u"01/01/1971 08:07"}, {"JST-9", u"01/01/1971 22:07"}};
  // Shared by the parses with and without the settings record, so that record is what differs
  // between them.
  ParseOptions options;
  options.headerOnly = true;
  for (const auto& zone : zones) {
    // Lives until the end of the loop body and so covers both the parse and the call of Date,
    // whichever of them does the conversion. The old zone is back before the next one is set.
    const TimeZone scope(zone.zone);
    // Started afresh for each zone, so the settings record of the previous round is not in the
    // bytes.
    PrintFileBuilder job = SmallJob();
    DriverSettings settings;
    // The time goes into the settings before they are handed to the builder as a record.
    settings.JobTime(seconds);
    job.DriverSettingsRecord(settings);
    const ParseOutcome outcome = Parse(job.bytes, options);
    // ASSERT, because the reader is dereferenced next and needs a parse that succeeded. The
    // outcome's own text explains a failure.
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    // Names the zone, because the same file bytes are expected to read differently in each round.
    EXPECT_EQ(JobInfoText(*outcome.reader).Date(), zone.expected) << zone.zone;
  }
  // Without the settings record there is no job time.
  const ParseOutcome outcome = Parse(SmallJob().bytes, options);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  // The job time is a pointer, and null stands for "not in the file". That keeps a missing time
  // apart from a stored time of 0 seconds.
  EXPECT_EQ(outcome.reader->jobTime, nullptr);
  // With no job time the text is empty, not a date in 1970, and Date has to check for null before
  // it reads the time. No zone is set here, as the result does not depend on one.
  EXPECT_EQ(JobInfoText(*outcome.reader).Date(), u"");
}

}  // namespace
}  // namespace viewer
