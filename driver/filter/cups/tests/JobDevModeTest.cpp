// The job's device mode: the printer description's options each reach their field, choices the
// description does not offer are ignored, a job's choice beats the queue's stored device mode and
// the description's defaults never do; the page's size picks the platen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cupsfilter/JobDevMode.h"
#include "cupsfilter/JobOptions.h"
#include "driver/StoredDevMode.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

using cupsfilter::JobOptionList;
using driver::OemPrivateDevmode;

// Parsed on the first call and shared by the tests for the rest of the run. If ReadPpdFile returns
// its other alternative, std::get throws, so an unreadable description fails the test instead of
// passing as an empty one.
const cupsfilter::PpdDescription& TestPpd() {
  static const cupsfilter::PpdDescription ppd =
      std::get<cupsfilter::PpdDescription>(cupsfilter::ReadPpdFile(std::string(DUVIDU_FILTER_TEST_DRIVER_DIR) + "/Duvidu.ppd"));
  return ppd;
}

// GoogleTest builds a new fixture object for each test, so a test adds its own queues through
// spooler_ before it stores or builds anything for them.
class JobDevMode : public ::testing::Test {
 protected:
  // EXPECT_TRUE rather than ASSERT_TRUE, because the fatal form needs a function returning void.
  // The name comes back even when adding the queue failed.
  std::string AddQueue(const std::string& name, const std::string& port) {
    EXPECT_TRUE(spooler_.AddPrinter({name, port, ""}));
    return name;
  }

  // Replaces the queue's stored device mode, and must run before the Build that is meant to see
  // it. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
  void Store(const std::string& queue, const OemPrivateDevmode& privateData) {
    auto printer = spooler_.OpenPrinter(queue, platform::SpoolerAccess::Administer);
    ASSERT_TRUE(printer);
    driver::StoredDevMode stored;
    stored.privateData = privateData;
    ASSERT_TRUE(driver::SaveStoredDevMode(**printer.value, stored));
  }

  // Runs the same steps for every options string: the text is parsed into a list, then laid over
  // what the named queue gives. An empty string therefore shows the queue's own result.
  OemPrivateDevmode Build(const std::string& queue, const std::string& options) {
    return cupsfilter::BuildJobDevMode(queue, &spooler_, TestPpd(), cupsfilter::ParseJobOptions(options));
  }

  // Declared before spooler_ so that it is constructed first and destroyed last; the spooler lives
  // entirely within the test's configuration directory.
  platform::TestConfigDirectory config_;
  platform::LocalSpooler spooler_;
};

TEST_F(JobDevMode, EveryOptionAtAnotherValueReachesItsField) {
  struct Case {
    const char* option;
    // A pointer to member lets one loop check a different field for each row. Only int32_t members
    // fit this type.
    int32_t OemPrivateDevmode::*field;
    int32_t expected;
  };
  // The stored number is not always the choice's keyword: DuviduInkVolume=3 stores 7,
  // DuviduTolerance=50 stores 51, and 1200x1200dpi stores 2. DuviduHighlight has two rows because
  // one choice sets two fields.
  const Case cases[] = {
      {"DuviduInk=WhiteOnly", &OemPrivateDevmode::bWhiteInkOnly, 1},
      {"DuviduInk=ColorOnly", &OemPrivateDevmode::bColorInkOnly, 1},
      {"DuviduMode=Eco", &OemPrivateDevmode::bEcoMode, 1},
      {"DuviduHighlight=11", &OemPrivateDevmode::iHighlight, 11},
      {"DuviduHighlight=11", &OemPrivateDevmode::iHighlightMemo, 11},
      {"DuviduMask=5", &OemPrivateDevmode::iMask, 5},
      {"DuviduInkVolume=3", &OemPrivateDevmode::iInkVolumeCut, 7},
      {"DuviduDoublePrint=3", &OemPrivateDevmode::iDoublePrint, 3},
      {"DuviduFastWhite=True", &OemPrivateDevmode::bFastMode, 1},
      {"DuviduTwoLayerWhite=True", &OemPrivateDevmode::bDivide, 1},
      {"DuviduTwoLayerWhiteInterval=45", &OemPrivateDevmode::iDivideSpan, 45},
      {"DuviduPause=True", &OemPrivateDevmode::bPause, 1},
      {"DuviduPauseInterval=0", &OemPrivateDevmode::iPauseSpan, 0},
      {"DuviduBlackBackground=True", &OemPrivateDevmode::bMaterialBlack, 1},
      {"DuviduMultiplePass=True", &OemPrivateDevmode::bMultiple, 1},
      {"DuviduPrintQuality=1200x1200dpi", &OemPrivateDevmode::iResolution, 2},
      {"DuviduPrintQuality=600x600dpi", &OemPrivateDevmode::iResolution, 0},
      {"DuviduTolerance=0", &OemPrivateDevmode::iToleranceStored, 1},
      {"DuviduTolerance=50", &OemPrivateDevmode::iToleranceStored, 51},
      {"DuviduChoke=10", &OemPrivateDevmode::iChoke, 10},
      {"DuviduMinWhite=6", &OemPrivateDevmode::iMinWhite, 6},
      {"DuviduSaturation=40", &OemPrivateDevmode::iSaturation, 40},
      {"DuviduBrightness=0", &OemPrivateDevmode::iBrightness, 0},
      {"DuviduContrast=12", &OemPrivateDevmode::iContrast, 12},
      {"DuviduCyanBalance=-5", &OemPrivateDevmode::iCyanBalance, -5},
      {"DuviduMagentaBalance=5", &OemPrivateDevmode::iMagentaBalance, 5},
      {"DuviduYellowBalance=-1", &OemPrivateDevmode::iYellowBalance, -1},
      {"DuviduBlackBalance=2", &OemPrivateDevmode::iBlackBalance, 2},
      {"DuviduUniDirection=True", &OemPrivateDevmode::bUniDirection, 1},
  };
  const std::string queue = AddQueue("Press", "socket://192.0.2.10:9100");
  const OemPrivateDevmode defaults = Build(queue, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const OemPrivateDevmode built = Build(queue, c.option);
    // Guards the table itself: a row expecting the default would pass even if its option were
    // ignored. DuviduSaturation=5 would prove nothing, since 5 is already the default.
    EXPECT_NE(defaults.*c.field, c.expected);
    EXPECT_EQ(built.*c.field, c.expected);
  }
  // The ink choices as the settings page codes them, each clearing the others.
  const OemPrivateDevmode black = Build(queue, "DuviduInk=WhiteOnly DuviduInk=BlackOnly");
  // The option is given twice and the later choice holds. BlackOnly sets the colour-only and
  // black-only flags together, and nothing of the earlier WhiteOnly remains.
  EXPECT_EQ(black.bColorInkOnly, 1);
  EXPECT_EQ(black.bBlackInkOnly, 1);
  EXPECT_EQ(black.bWhiteInkOnly, 0);
  EXPECT_EQ(Build(queue, "DuviduWhiteInkVer=0").byInkVer, 0);
  EXPECT_EQ(defaults.byInkVer, 1);

  // Every option of the table is in the description and each of its non-default choices applies.
  for (const cupsfilter::JobOption& option : cupsfilter::JobOptions()) {
    for (const cupsfilter::OptionChoice& choice : option.choices) {
      SCOPED_TRACE(std::string(option.keyword) + "=" + choice.keyword);
      // Checked apart from the value, because a choice that the description lacks is ignored by
      // the build. This tells a gap in the description from a choice that writes the wrong field.
      EXPECT_TRUE(TestPpd().HasChoice(option.keyword, choice.keyword));
      // Reads the value back through the option's own accessor, so an option added to the table is
      // covered here without a new row above.
      EXPECT_EQ(option.read(Build(queue, std::string(option.keyword) + "=" + choice.keyword)), choice.value);
    }
  }
}

TEST_F(JobDevMode, UnknownOptionsAndChoicesOutsideTheDescriptionAreIgnored) {
  const std::string queue = AddQueue("Press", "socket://192.0.2.10:9100");
  const OemPrivateDevmode defaults = Build(queue, "");
  // Covers an unknown keyword, values just outside the range (40 is accepted, 41 is not), keywords
  // and choices in the wrong letter case, a keyword without a value, and job options that have no
  // field in the device mode. The transfer mode and file belong here too: a job cannot set them.
  for (const char* options :
       {"DuviduNoSuchOption=1", "DuviduSaturation=41", "DuviduSaturation=-1", "DuviduSaturation=abc",
        "duvidusaturation=9", "DuviduInk=colorOnly", "DuviduFastWhite=yes", "DuviduTransMode=2",
        "DuviduTransFile=/tmp/x.zktr", "PageSize=P2x2", "copies=3", "DuviduHighlight"}) {
    SCOPED_TRACE(options);
    const OemPrivateDevmode built = Build(queue, options);
    // Compares the whole structure byte for byte, so a stray write to any field fails, not just
    // one to the field the option names.
    EXPECT_EQ(std::memcmp(&built, &defaults, sizeof built), 0);
  }
  // A choice the table knows but this queue's description does not offer.
  const cupsfilter::PpdDescription narrow = cupsfilter::ParsePpd(
      "*OpenUI *DuviduSaturation/Saturation: PickOne\n*DuviduSaturation 5/5: \"\"\n*DuviduSaturation 6/6: \"\"\n"
      "*CloseUI: *DuviduSaturation\n");
  // The narrow description offers saturation 5 and 6 and has no contrast option at all, so both 9s
  // are dropped and both fields keep their default of 5.
  const JobOptionList options = cupsfilter::ParseJobOptions("DuviduSaturation=9 DuviduContrast=9");
  const OemPrivateDevmode built = cupsfilter::BuildJobDevMode(queue, &spooler_, narrow, options);
  EXPECT_EQ(built.iSaturation, 5);
  EXPECT_EQ(built.iContrast, 5);
  // The counterpart: 6 is offered, so it applies. Without this check, a build that ignored every
  // option would pass the two above.
  EXPECT_EQ(cupsfilter::BuildJobDevMode(queue, &spooler_, narrow, cupsfilter::ParseJobOptions("DuviduSaturation=6"))
                .iSaturation,
            6);
}

TEST_F(JobDevMode, TheJobBeatsTheStoredDeviceModeAndTheDescriptionsDefaultsNever) {
  const std::string queue = AddQueue("Press", "socket://192.0.2.10:9100");
  OemPrivateDevmode stored = driver::DefaultOemDevmode();
  // The stored values differ from the defaults, so a result shows which source it came from: 5 is
  // the default, 17 the stored mode and 9 the job.
  stored.iSaturation = 17;
  stored.bColorInkOnly = 1;
  stored.iTransMode = 2;
  std::strcpy(stored.szTransFile, "/tmp/absent.zktr");
  Store(queue, stored);

  // The job-uuid entry has no field to reach and must not disturb the choice after it. Only the
  // highlight changes; the other stored fields come through.
  const OemPrivateDevmode plain = Build(queue, "job-uuid=urn:uuid:1 DuviduHighlight=7");
  EXPECT_EQ(plain.iSaturation, 17);  // the description's default 5 stays out
  EXPECT_EQ(plain.bColorInkOnly, 1);
  EXPECT_EQ(plain.iHighlight, 7);
  EXPECT_EQ(plain.iTransMode, 2);
  EXPECT_STREQ(plain.szTransFile, "/tmp/absent.zktr");

  const OemPrivateDevmode chosen = Build(queue, "DuviduSaturation=9 DuviduInk=ColorWhite");
  EXPECT_EQ(chosen.iSaturation, 9);
  // ColorWhite has to write a 0 over the stored 1. A choice that only set flags and never cleared
  // them would fail here.
  EXPECT_EQ(chosen.bColorInkOnly, 0);
  EXPECT_EQ(chosen.iTransMode, 2);
}

TEST_F(JobDevMode, TheQueuesPortDecidesTheFileOutputFlagWhateverWasStored) {
  const std::string file = AddQueue("File", "DuviduFPort");
  const std::string net = AddQueue("Net", "socket://192.0.2.10:9100");
  OemPrivateDevmode stored = driver::DefaultOemDevmode();
  // Stored as 1 on a network queue, so the 0 expected below can only come from the port. The file
  // queue has nothing stored and still gets 1.
  stored.bFileOutputPort = 1;
  Store(net, stored);
  EXPECT_EQ(Build(file, "").bFileOutputPort, 1);
  EXPECT_EQ(Build(net, "").bFileOutputPort, 0);
  // A queue the spooler does not know prints with the defaults.
  const OemPrivateDevmode unknown = Build("NoSuchQueue", "DuviduMask=4");
  // The job's options still apply to an unknown queue: the mask is 4, while the untouched
  // saturation is the default 5.
  EXPECT_EQ(unknown.iMask, 4);
  EXPECT_EQ(unknown.iSaturation, 5);
}

TEST(PlatenIndex, PageSizeNamesAndSizesPickThePlaten) {
  struct Case {
    const char* name;
    double width, height;
    std::optional<int> expected;
  };
  // A known name decides alone; otherwise the size in points does, with a little tolerance: 1008.4
  // x 1151.6 still matches 1008 x 1152 (14 x 16 inches at 72 points). "Custom.2x2in" is not parsed
  // for its numbers, so its size picks platen 2. Names are case-sensitive, and no match gives
  // nullopt.
  const Case cases[] = {
      {"P16x21", 0, 0, 0},        {"P7x8", 0, 0, 4},
      {"P2x2", 0, 0, 5},          {"P2x2", 1152, 1512, 5},  // the name wins over the size
      {"", 144, 144, 5},          {"Custom.2x2in", 1008, 1152, 2},
      {"", 1008.4, 1151.6, 2},    {"A4", 595, 842, std::nullopt},
      {"", 0, 0, std::nullopt},   {"p2x2", 10, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(TestPpd().PlatenIndexOf(c.name, c.width, c.height), c.expected);
  }
}

}  // namespace
