// The procedures' rules without a window: schedule times, intervals and start-time lists, the
// log file's name and how the log file is made.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "maintenance/LogPages.h"
#include "maintenance/TimePages.h"
#include "maintenance/Variant.h"

namespace maintenance {
namespace {

using Schedule = CCirculationSchedule2Page;

// Digits are split from the right: the last two are minutes and the two before them hours, so 800
// gives 8 * 256 = 2048 and 12345 loses its 1 and gives 23:45. A missing side of a colon counts as
// 0. The failures are -1 for an hour or minute out of range, -2 for a character that is neither
// digit nor colon, -3 for a second colon and -4 for an empty text.
TEST(ScheduleTimes, ParseGivesMinutePlus256TimesHourOrTheFailureCode) {
  const struct {
    std::u16string_view text;
    int32_t expected;
  } rows[] = {
      {u"800", 8 * 256},       {u"0800", 8 * 256},      {u"8:00", 8 * 256},     {u":5", 5},
      {u"08:", 8 * 256},       {u"2359", 23 * 256 + 59}, {u"0", 0},              {u"12345", 23 * 256 + 45},
      {u"2400", -1},           {u"1260", -1},           {u"24:00", -1},         {u"12:60", -1},
      {u"12:3x", -2},          {u"8.00", -2},           {u" 800", -2},          {u"1:2:3", -3},
      {u"::", -3},             {u"", -4},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Schedule::ParseScheduleTime(row.text), row.expected)
        << std::string(row.text.begin(), row.text.end());
  }
}

// The length wraps round midnight: 23:30 to 00:30 is 30 - 1410 = -1380 minutes, and adding 1440
// makes 60, which is allowed. Both limits belong to the range, so 60 and 360 minutes pass while 59
// and 361 fail. An empty or out-of-range time makes the interval invalid.
TEST(ScheduleTimes, AnIntervalLastsOneToSixHoursAcrossMidnightToo) {
  const struct {
    std::u16string_view from, to;
    bool valid;
  } rows[] = {
      {u"04:00", u"08:00", true},  {u"05:00", u"00:00", false},  // 19 hours
      {u"23:30", u"00:30", true},  {u"02:00", u"08:00", true},   // exactly 6 hours
      {u"02:00", u"08:01", false}, {u"10:00", u"10:59", false},  // 59 minutes
      {u"10:00", u"11:00", true},  {u"10:00", u"10:00", false},
      {u"10:00", u"", false},      {u"25:00", u"02:00", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Schedule::IsIntervalValid(row.from, row.to), row.valid)
        << std::string(row.from.begin(), row.from.end()) << " -> " << std::string(row.to.begin(), row.to.end());
  }
}

// The radio is a zero-based index into the entries, empty ones included: radio 3 marks the fourth
// entry, 12:00. Radio -1 means that none is chosen and gives the asterisk, while a radio beside an
// empty entry gives an empty text.
TEST(ScheduleTimes, StartTimesAreSortedWithoutRepeatsAndTheMarkedTimeFollowsTheRadio) {
  const struct {
    Schedule::Entries entries;
    int radio;
    std::vector<std::u16string> times;
    std::u16string marked;
  } rows[] = {
      {{u"12:00", u"", u"04:00", u"12:00", u"00:00", u"", u"20:00", u"08:00"},
       3,
       {u"00:00", u"04:00", u"08:00", u"12:00", u"20:00"},
       u"12:00"},
      {{u"12:00", u"04:00"}, -1, {u"04:00", u"12:00"}, u"*"},
      {{u"12:00", u"04:00"}, 5, {u"04:00", u"12:00"}, u""},  // the radio of an empty entry
      {{}, -1, {}, u"*"},
  };
  for (const auto& row : rows) {
    // Both outputs start with old content, so the test also shows that the call replaces them; in
    // the row without entries, a call that only appended would leave the old time behind.
    std::vector<std::u16string> times{u"left over"};
    std::u16string marked = u"left over";
    Schedule::CollectStartTimes(row.entries, row.radio, times, marked);
    EXPECT_EQ(times, row.times);
    EXPECT_EQ(marked, row.marked);
  }
}

// 23:35:00 UTC on 15 December 2026, which the names below carry as 261215_2335: two digits each
// for year, month and day, then hour and minute.
constexpr int64_t kDecember15At2335Utc = 1797377700;

// The serial's first four characters are masked as xxxx and up to four that follow are kept:
// A0001234567 gives 1234, A00012 gives 12 and A00 nothing. The dot, slash, accented letter, space
// and asterisk among the kept ones become underscores, so a serial such as A0/../1 adds no folder
// to the path.
TEST(LogFileName, TakesFourCharactersOfTheSerialAndTheUtcTime) {
  const struct {
    std::u16string_view folder, prefix, serial;
    std::u16string expected;
  } rows[] = {
      {u"/logs/", u"", u"A0001234", u"/logs/Duvidu_xxxx1234_261215_2335.log"},
      {u"/logs/", u"", u"A0001234567", u"/logs/Duvidu_xxxx1234_261215_2335.log"},
      {u"/logs/", u"", u"A00012", u"/logs/Duvidu_xxxx12_261215_2335.log"},
      {u"/logs/", u"", u"A00", u"/logs/Duvidu_xxxx_261215_2335.log"},
      {u"/logs/", u"", u"A0/../1", u"/logs/Duvidu_xxxx__1_261215_2335.log"},
      {u"/logs/", u"", u"ABCD\u00e9 *z", u"/logs/Duvidu_xxxx___z_261215_2335.log"},
      {u"/logs/", u"Roll_", u"A0001234", u"/logs/Roll_Duvidu_xxxx1234_261215_2335.log"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(MakeLogFileName(row.folder, row.prefix, row.serial, kDecember15At2335Utc), row.expected);
  }
}

TEST(LogFileName, TheVariantsPrefixComesFirst) {
  Variant roll = LumcareVariant();
  roll.logFilePrefix = u"Roll_";
  EXPECT_EQ(MakeLogFileName(u"/d/", roll.logFilePrefix, u"A0001234", kDecember15At2335Utc),
            u"/d/Roll_Duvidu_xxxx1234_261215_2335.log");
  EXPECT_EQ(MakeLogFileName(u"/d/", LumcareVariant().logFilePrefix, u"A0001234", kDecember15At2335Utc),
            u"/d/Duvidu_xxxx1234_261215_2335.log");
}

// The separator added is a forward slash. An empty folder stays empty, since a slash would turn it
// into the root folder.
TEST(LogFileName, AFolderEndsInASlash) {
  EXPECT_EQ(EnsureTrailingBackslash(u"/tmp/logs"), u"/tmp/logs/");
  EXPECT_EQ(EnsureTrailingBackslash(u"/tmp/logs/"), u"/tmp/logs/");
  EXPECT_EQ(EnsureTrailingBackslash(u""), u"");
}

class LogFile : public ::testing::Test {
 protected:
  LogFile() {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/lumcare-log-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  ~LogFile() override { std::filesystem::remove_all(folder_); }

  // Each byte becomes one UTF-16 unit, which is right only for ASCII paths such as the ones used
  // here.
  std::u16string Path(const std::string& name) const {
    const std::string path = (folder_ / name).string();
    return std::u16string(path.begin(), path.end());
  }
  std::filesystem::path folder_;
};

TEST_F(LogFile, IsCreatedWithMode0644OrEmptiedWhenItExists) {
  const int made = OpenLogFile(Path("new.log"));
  ASSERT_GE(made, 0);
  ::close(made);
  struct stat info {};
  ASSERT_EQ(::stat((folder_ / "new.log").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0644u);

  std::ofstream(folder_ / "old.log") << "earlier log";
  const int emptied = OpenLogFile(Path("old.log"));
  ASSERT_GE(emptied, 0);
  EXPECT_EQ(::write(emptied, "x", 1), 1);
  ::close(emptied);
  // The old text had 11 bytes, so a file opened without being emptied would keep that size after
  // the one-byte write.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "old.log"), 1u);
}

TEST_F(LogFile, RefusesEveryOutputThatIsNotARegularFileAndLeavesItAsItWas) {
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder_, ".log")) {
    SCOPED_TRACE(output.kind);
    // Taken anew in each round, right before the call, so that a difference points to this
    // output's attempt.
    const std::string before = test_support::DescribeFolder(folder_);
    EXPECT_EQ(OpenLogFile(Path(output.path.filename().string())), -1);
    EXPECT_EQ(test_support::DescribeFolder(folder_), before);
  }
}

TEST_F(LogFile, RefusesALinkAFifoAFolderAndAPathBelowAFile) {
  std::ofstream(folder_ / "target") << "kept";
  std::filesystem::create_symlink(folder_ / "target", folder_ / "link.log");
  std::filesystem::create_symlink(folder_ / "missing", folder_ / "dangling.log");
  // A plain blocking open for writing would wait here, as the FIFO has no reader; the call has to
  // come back with -1 instead.
  ASSERT_EQ(::mkfifo((folder_ / "fifo.log").c_str(), 0644), 0);
  std::filesystem::create_directory(folder_ / "folder.log");
  std::ofstream(folder_ / "plain") << "";
  for (const char* name : {"link.log", "dangling.log", "fifo.log", "folder.log", "plain/below.log"}) {
    EXPECT_EQ(OpenLogFile(Path(name)), -1) << name;
  }
  EXPECT_EQ(OpenLogFile(u""), -1);
  std::ifstream target(folder_ / "target");
  std::string kept;
  target >> kept;
  EXPECT_EQ(kept, "kept") << "the link's target is untouched";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing")) << "nothing made through a dangling link";
}

}  // namespace
}  // namespace maintenance
