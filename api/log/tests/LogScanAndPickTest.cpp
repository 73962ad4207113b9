// The pieces other models' log parsers are built on: the record scan, the pick of CSV files over
// any parser, and number formatting that does not follow the process locale.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "LogTestSupport.h"
#include "printerlog/LogProfile.h"
#include "printerlog/LogParser.h"
#include "printerlog/LogScan.h"

namespace printerlog_test {
namespace {

// Checks the scan, the pick and the number format separately. Scan runs ScanLogRecords over bytes
// in memory and copies a few values of each record into this struct, because the record area is
// cleared for the next one. TestParser stands in for a real parser and writes down the calls
// PickLogImpl makes, so order, range and cleanup can be compared as plain text. The last test
// switches the thread to a decimal comma and writes history lines with three profiles.
struct Scanned {
  uint32_t time;
  uint32_t code;
  size_t held;
  uint8_t firstByte;
  uint8_t lastHeldByte;
};

std::vector<Scanned> Scan(const std::vector<uint8_t>& bytes, bool expectRecords) {
  std::vector<uint8_t> copy = bytes;
  // Gives an empty input a real buffer as well, since data() of an empty vector may be null. The
  // stream length below leaves this byte out, so the scan doesn't see it.
  copy.push_back(0);
  FILE* stream = fmemopen(copy.data(), bytes.size(), "rb");
  EXPECT_NE(stream, nullptr);
  // The expectation above only records the failure and lets the function run on, so a null stream
  // has to be stopped here.
  if (stream == nullptr) return {};
  std::vector<Scanned> scanned;
  EXPECT_EQ(printerlog::ScanLogRecords(stream,
                                       [&](const printerlog::LogRecord& r) {
                                         scanned.push_back({r.Time(), r.Code(), r.held, r.Byte(0),
                                                            r.area[printerlog::kRecordAreaSize - 1]});
                                       }),
            expectRecords);
  // The scan leaves the stream open, and closing it is up to the caller.
  fclose(stream);
  return scanned;
}

TEST(LogScan, HandsOnEachWholeRecordAndNoneCutOff) {
  PrinterLogBuilder builder;
  builder.Filler(2).Record(1, 0x0100, Payload(4).Byte(0, 7));
  // The announced 250 bytes take up 252. Byte 243 is the last of the 244 held, so 0xAB ends up at
  // the end of the area, while 0xCD at 251 is read and dropped.
  builder.Record(2, 0x6212, Payload(252).Byte(0, 9).Byte(243, 0xAB).Byte(251, 0xCD), duviduapi_test::kKindNotLogged,
                 250);
  builder.Record(3, 0x0013);  // no payload: nothing of the record before shows
  builder.Raw({'E', 'd', 'G', 'e', 0, 0, 0, 4, 0, 0});  // a head cut off by the end
  const auto scanned = Scan(builder.Bytes(), true);
  ASSERT_EQ(scanned.size(), 3u);
  EXPECT_EQ(scanned[0].code, 0x0100u);
  EXPECT_EQ(scanned[0].held, 4u);
  EXPECT_EQ(scanned[0].firstByte, 7);
  EXPECT_EQ(scanned[1].time, 2u);
  EXPECT_EQ(scanned[1].held, printerlog::kHeldPayloadSize);
  EXPECT_EQ(scanned[1].lastHeldByte, 0xAB);  // byte 243 held, the rest read and dropped
  EXPECT_EQ(scanned[2].code, 0x0013u);
  EXPECT_EQ(scanned[2].held, 0u);
  EXPECT_EQ(scanned[2].firstByte, 0);
  // The record before it left 0xAB in this place, so zero proves that the whole area is cleared
  // and not just the start.
  EXPECT_EQ(scanned[2].lastHeldByte, 0);

  EXPECT_TRUE(Scan({'E', 'd', 'G', 'e', 0, 0, 0, 1}, false).empty());
}

// A parser that records what the pick asks of it and answers as told.
class TestParser : public printerlog::LogParser {
 public:
  bool opens = true;
  bool parses = true;
  // The CSV path whose write is answered with false. Empty means that no write fails, because the
  // pick skips empty paths.
  std::u16string failingCsv;
  // Mutable because the write methods are const and still have to record their call.
  mutable std::vector<std::string> calls;

  bool Open(const std::u16string& path) override { return Call("open " + Narrow(path), opens); }
  bool Parse() override { return Call("parse", parses); }
  bool WriteHistory(const std::u16string& path, int64_t from, int64_t to) const override {
    return Write("history", path, from, to);
  }
  bool WriteEvents(const std::u16string& path, int64_t from, int64_t to) const override {
    return Write("events", path, from, to);
  }
  bool WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const override {
    return Write("maintenance", path, from, to);
  }
  // Only adds to the list, so the calls made before it can still be compared afterwards.
  void Clear() override { calls.push_back("clear"); }

 private:
  // Cuts each UTF-16 unit down to one char, which is enough for the ASCII paths used here.
  static std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
  bool Call(const std::string& what, bool answer) const {
    calls.push_back(what);
    return answer;
  }
  bool Write(const std::string& what, const std::u16string& path, int64_t from, int64_t to) const {
    // Gives texts such as "history h 5-9", with the range as the parser received it, after the
    // pick has replaced an end of 0.
    return Call(what + " " + Narrow(path) + " " + std::to_string(from) + "-" + std::to_string(to), path != failingCsv);
  }
};

// The pick stops at the first failure, so a failed history means that no events call follows.
// Clear comes last on each path, even for a null log, where Open isn't called at all.
TEST(PickLogOverAParser, CodesFileOrderAndClearingOnEveryWayOut) {
  using Calls = std::vector<std::string>;
  struct Case {
    const char* what;
    // A raw pointer, so that a case can pass null.
    const char16_t* log;
    bool opens;
    bool parses;
    std::u16string failing;
    // An end of 0 must reach the parser as 32535244799, and any other value unchanged.
    int64_t to;
    int expected;
    Calls calls;
  };
  const Case cases[] = {
      {"all three, to 0 the whole range", u"l", true, true, u"", 0, 0,
       {"open l", "parse", "history h 5-32535244799", "events e 5-32535244799", "maintenance m 5-32535244799",
        "clear"}},
      {"a range end", u"l", true, true, u"", 9, 0,
       {"open l", "parse", "history h 5-9", "events e 5-9", "maintenance m 5-9", "clear"}},
      {"null log", nullptr, true, true, u"", 0, -2601, {"clear"}},
      {"not opened", u"l", false, true, u"", 0, -2601, {"open l", "clear"}},
      {"no record", u"l", true, false, u"", 0, -2602, {"open l", "parse", "clear"}},
      {"history fails", u"l", true, true, u"h", 0, -2603,
       {"open l", "parse", "history h 5-32535244799", "clear"}},
      {"events fail", u"l", true, true, u"e", 9, -2604, {"open l", "parse", "history h 5-9", "events e 5-9", "clear"}},
      {"maintenance fails", u"l", true, true, u"m", 9, -2605,
       {"open l", "parse", "history h 5-9", "events e 5-9", "maintenance m 5-9", "clear"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestParser parser;
    parser.opens = c.opens;
    parser.parses = c.parses;
    parser.failingCsv = c.failing;
    EXPECT_EQ(printerlog::PickLogImpl(parser, c.log, u"h", u"e", u"m", 5, c.to), c.expected);
    // Comparing the whole list catches a missing, extra or misplaced call, which the return code
    // alone would not show.
    EXPECT_EQ(parser.calls, c.calls);
  }
  // Null and empty CSV paths are skipped.
  TestParser parser;
  EXPECT_EQ(printerlog::PickLogImpl(parser, u"l", nullptr, u"", u"m", 0, 7), 0);
  EXPECT_EQ(parser.calls, (Calls{"open l", "parse", "maintenance m 0-7", "clear"}));
}

// Puts the calling thread under a locale whose LC_NUMERIC is `name` while it lives (a thread
// locale rather than setlocale, whose loading of a locale leaves an allocation behind).
class NumericLocale {
 public:
  // newlocale returns a zero handle when the locale isn't installed. The thread then keeps its
  // current one, and Set tells the caller.
  explicit NumericLocale(const char* name) : locale_(newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0))) {
    if (locale_ != static_cast<locale_t>(0)) previous_ = uselocale(locale_);
  }
  ~NumericLocale() {
    if (locale_ == static_cast<locale_t>(0)) return;
    // The thread has to go back to its earlier locale before this one is freed, because freeing a
    // locale that is still in use is undefined.
    uselocale(previous_);
    freelocale(locale_);
  }
  // A copy would free the same handle a second time.
  NumericLocale(const NumericLocale&) = delete;
  NumericLocale& operator=(const NumericLocale&) = delete;
  bool Set() const { return locale_ != static_cast<locale_t>(0); }

 private:
  locale_t locale_;
  locale_t previous_ = static_cast<locale_t>(0);
};

TEST(LogCsvLocale, AHistoryLineKeepsItsDecimalPointUnderADecimalCommaLocale) {
  // Called directly because this test has no LogCsv fixture to do it.
  UseUtc();
  NumericLocale german("de_DE.UTF-8");
  if (!german.Set()) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  // Without this check the test could pass while the thread still formatted with a decimal point.
  ASSERT_STREQ(probe, "1,5");  // the locale is in force

  PrinterLogBuilder builder;
  JobPayloads job;
  // The field counts hundredths, so 1234 is 12.34. The fraction is needed to make the decimal sign
  // visible.
  job.settings.BE32(192, 1234);  // colour ink 12.34
  AddJob(builder, job, 100, 200);
  for (const printerlog::LogProfile* profile :
       {&printerlog::DuviduLogProfile(), &printerlog::Vok2LogProfile(), &printerlog::Vok500LogProfile()}) {
    printerlog::LogFile log(*profile);
    ParseBytes(log, builder.Bytes());
    const auto lines = Lines(log.HistoryCsv(0, printerlog::kWholeRangeEnd));
    ASSERT_EQ(lines.size(), 2u);
    const auto columns = Columns(lines[1]);
    ASSERT_GT(columns.size(), 9u);
    // With a decimal comma the amount would split into "12" and "340000" and push the later
    // columns along, so the next check would fail as well.
    EXPECT_EQ(columns[7], "12.340000");
    EXPECT_EQ(columns[8], "2.500000");
  }
}

}  // namespace
}  // namespace printerlog_test
