// The descriptor and the parameter block filled from option records, compared byte for byte with
// records built here from the offsets and values of the conversion's tables, every byte not named
// zero; each pair then opens a real image-processing context with the build's setting files.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "OptionTestSupport.h"
#include "access/HostInformation.h"
#include "options/FixedText.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/TestConfigDirectory.h"

namespace printoptions_test {
namespace {

using namespace printoptions;

// No byte value repeats across the three versions, so a swapped word or a reversed byte order
// shows up in the byte comparison.
constexpr uint32_t kHostProgram = 0x01020304;
constexpr uint32_t kOwnLibrary = 0x05060708;
constexpr uint32_t kUiPlugin = 0x090A0B0C;

// Besides answering with constants, it notes which file versions were looked up, so a test can
// also check that no needless lookup happens.
class FixedHostFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 1, 0}; }
  // The 24 characters fill the front of the array without a terminator; the zeros after them come
  // from the empty initialiser.
  std::array<char, 48> CpuBrand() const override {
    std::array<char, 48> brand{};
    std::memcpy(brand.data(), "Test processor @ 1.00GHz", 24);
    return brand;
  }
  // 0x8000 and 0xFEDC have their top bit set, so a sign extension while copying would change the
  // bytes that follow.
  std::array<uint16_t, 3> MemoryMiB() const override { return {0x8000, 0x1234, 0xFEDC}; }
  // The comma operator runs Asked first and then yields the constant as the return value.
  uint32_t HostProgramVersion() const override { return Asked("host"), kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return Asked("own"), kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return Asked("ui"), kUiPlugin; }

  // Mutable because the overrides that fill it are const. Being a set, it counts a repeated lookup
  // once.
  mutable std::set<std::string> asked;

 private:
  void Asked(const char* which) const { asked.insert(which); }
};

// A record built at byte offsets.
class Bytes {
 public:
  // Starting from zeros makes each byte that no call writes an expected zero. All writes use at(),
  // so a wrong offset throws instead of writing past the end.
  explicit Bytes(size_t size) : bytes_(size, 0) {}
  // The 64-bit parameter takes both negative balances and unsigned words. A balance of -2 is
  // written as FE FF FF FF.
  void Le32(size_t offset, int64_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<uint8_t>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
  }
  void Le16(size_t offset, uint16_t value) { bytes_.at(offset) = value & 0xFF, bytes_.at(offset + 1) = value >> 8; }
  void Byte(size_t offset, uint8_t value) { bytes_.at(offset) = value; }
  // Writes no terminator and relies on the zero fill. The length comes from the view, so text may
  // contain zero bytes.
  void Text(size_t offset, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) bytes_.at(offset + i) = static_cast<uint8_t>(text[i]);
  }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// The values of a row worked out by hand.
struct Platen {
  const char* name;
  int32_t width, height, x, y;
};
// Holds the results that need a table or a calculation. Fields merely copied from the record are
// read from the normalised record by the two Expected functions.
struct Expected {
  Platen platen;
  // DTG rows hold 254. In the film rows the record's quality passes through, except that 0 becomes
  // 1 and 1 becomes 0.
  int32_t qualityCode;     // descriptor 372
  int32_t resolutionCode;  // parameters 8
  int32_t outputKind;      // parameters 16
  int32_t inkMode;         // white block 8
  // Ten times one less than the mask setting in these rows: mask 1 gives 0, 2 gives 10, 3 gives 20
  // and 5 gives 40.
  int32_t maskWidth;       // white block 28
  int32_t passes;          // white block 36
  // With white ink, DTG rows fit 150 + 50 x highlight (400 at 5, 800 at 13) and film rows fit 25 +
  // 25 x highlight (150 at 5, 200 at 7). Without white ink it is 0.
  int32_t whiteness;       // white block 56
  // 4 in the rows whose whiteness is 500 or more, 2 in the others.
  int32_t whiteKey;        // white block 64
  uint8_t hostKind;
  uint32_t versions[3];
};

struct ParamsRow {
  const char* name;
  Change change;
  bool fileOutput;
  Expected expected;
};

// In these five platens x is (1400 - width) / 2, so 1600 gives -100 and 700 gives 350. The y
// values follow no such rule and must be entered by hand.
constexpr Platen k16x21{"16x21", 1600, 2100, -100, -100};
constexpr Platen k16x18{"16x18", 1600, 1800, -100, -100};
constexpr Platen k14x16{"14x16", 1400, 1600, 0, 0};
constexpr Platen k10x12{"10x12", 1000, 1200, 200, 200};
constexpr Platen k7x8{"7 x 8", 700, 800, 350, 300};

// Copied with memcpy and no terminator, so the reader must stop at the field's end. In the
// descriptor it covers bytes 197 to 324, and 325 to 327 stay zero.
const std::string kLongJobName(128, 'J');

const ParamsRow kRows[] = {
    {"DtgBoth", nullptr, false, {k14x16, 254, 1, 2, 2, 20, 4, 400, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"DtgBlackGarment",
     [](PrintOption& r) {
       // The pause adds the white passes to the colour passes: 4 + 5 at highlight 7 gives 9.
       r.bMaterialBlack = 1, r.byHighlight = 7, r.byPlatenSize = 3, r.bPause = 1, r.byPauseSpan = 30;
       r.bUniDirection = 1, r.uiCopies = 7, r.bTransColor = 1, r.colorTrans = 0x00332211, r.byTolerance = 50;
       r.iCyanBalance = 1, r.iMagentaBalance = -2, r.iYellowBalance = 3, r.iBlackBalance = -4;
       r.bySaturation = 10, r.byBrightness = 20, r.byContrast = 30, r.bEcoMode = 1, r.byChoke = 9;
       SetText(r.szJobName, "Shirt");
       r.uiReserved1 = 3, r.uiReserved2 = 0xFFFFFFFF;
     },
     true,
     {k10x12, 254, 1, 1, 1, 20, 9, 500, 4, 3, {kHostProgram, 0, kUiPlugin}}},
    {"DtgColourVolume1",
     [](PrintOption& r) {
       // Normalisation turns DTG resolution 5 into 1, so multiple pass doubles 4 passes to 8, not
       // 12.
       r.byInk = 0, r.byInkVolume = 1, r.byDoublePrint = 2, r.byResolution = 5, r.bMultiple = 1;
       r.uiReserved1 = 0x10002, r.uiReserved2 = 0xFFFFFFFF;
     },
     false,
     {k14x16, 254, 1, 2, 3, 20, 8, 0, 2, 2, {kHostProgram, kOwnLibrary, kUiPlugin}}},
    {"DtgWhiteLongName",
     [](PrintOption& r) {
       // Normalisation clears multiple pass for DTG white ink, so the 6 passes come from highlight
       // 9 alone.
       r.byInk = 1, r.byMask = 1, r.byHighlight = 9, r.bMultiple = 1, r.uiReserved2 = 0x11223344;
       std::memcpy(r.szJobName, kLongJobName.data(), 128);
     },
     false,
     {k14x16, 254, 1, 2, 3, 0, 6, 600, 4, 4, {0x11223344, kOwnLibrary, kUiPlugin}}},
    {"DtgBlackInk", [](PrintOption& r) { r.byInk = 3, r.byPlatenSize = 4, r.byMask = 5, r.byDoublePrint = 3; }, false,
     {k7x8, 254, 1, 2, 3, 40, 4, 0, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"DtgDivideHl13", [](PrintOption& r) { r.bDivide = 1, r.byHighlight = 13, r.byDivideSpan = 45, r.bMultiple = 1; },
     false, {k14x16, 254, 1, 2, 2, 20, 12, 800, 4, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"RollBothQ0", [](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 0, r.byQuality = 0, r.bEcoMode = 1; },
     false, {k16x21, 1, 1, 2, 2, 20, 5, 150, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"RollBothQ2Hl7", [](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 0, r.byQuality = 2, r.byHighlight = 7; },
     false, {k16x21, 2, 1, 2, 2, 20, 8, 200, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"SheetWhiteRes5Q4",
     [](PrintOption& r) {
       // A cut sheet keeps resolution 5, hence code 2 and 12 passes, while normalisation clears
       // the black material flag.
       r.byPrintMethod = 2, r.byPlatenSize = 1, r.byInk = 1, r.byResolution = 5, r.byQuality = 4, r.byMask = 2;
       r.bMaterialBlack = 1;
     },
     false, {k16x18, 4, 2, 2, 3, 10, 12, 150, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"SheetRes4Q1", [](PrintOption& r) { r.byPrintMethod = 2, r.byResolution = 4, r.byQuality = 1; }, false,
     {k14x16, 0, 0, 2, 2, 20, 8, 150, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"SheetQ7", [](PrintOption& r) { r.byPrintMethod = 2, r.byQuality = 7, r.bMultiple = 1; }, false,
     {k14x16, 7, 1, 2, 2, 20, 16, 150, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"Layer1File", [](PrintOption& r) { r.byTransLayer = 1; }, true,
     {k14x16, 254, 1, 0, 2, 20, 4, 400, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
    {"Layer2File", [](PrintOption& r) { r.byTransLayer = 2; }, true,
     {k14x16, 254, 1, 1, 2, 20, 4, 400, 2, 4, {0, kOwnLibrary, kUiPlugin}}},
};

// The descriptor as the conversion's table lays it out.
std::vector<uint8_t> ExpectedDescriptor(const PrintOption& r, const Expected& e) {
  Bytes d(376);
  d.Le32(0, r.byInk);
  d.Text(4, e.platen.name);
  d.Le32(40, e.platen.width);
  d.Le32(44, e.platen.height);
  d.Le32(48, e.platen.x);
  d.Le32(52, e.platen.y);
  d.Le32(56, 1);
  d.Le32(60, 99);
  d.Le32(64, r.uiCopies);
  d.Text(197, FixedText(r.szJobName));
  d.Le32(328, 1);
  d.Le32(336, r.bUniDirection);
  d.Le32(348, 1);
  d.Le32(352, r.bMaterialBlack);
  d.Le32(356, r.bMultiple);
  d.Le32(360, r.byDoublePrint);
  d.Le32(368, r.byPrintMethod);
  d.Le32(372, e.qualityCode);
  return d.Get();
}

// The parameter block as the conversion's tables lay it out, with the fixed host facts.
std::vector<uint8_t> ExpectedParams(const PrintOption& r, const Expected& e) {
  // The last value ends at byte 1862, and the two bytes after it must stay zero.
  Bytes p(1864);
  p.Le32(0, 3);
  p.Le32(4, 3);
  p.Le32(8, e.resolutionCode);
  p.Le32(16, e.outputKind);
  p.Le32(20, 1);
  const bool white = r.byInk == 1 || r.byInk == 2;
  // The white block starts at byte 24, so these offsets read as 24 plus the offset inside the
  // block.
  p.Le32(24 + 0, white ? 1 : 0);
  p.Byte(24 + 4, r.byWhiteInkVer);
  p.Le32(24 + 8, e.inkMode);
  p.Le32(24 + 16, r.byChoke);
  p.Le32(24 + 20, r.byChoke);
  p.Le32(24 + 24, 1);
  p.Le32(24 + 28, e.maskWidth);
  p.Le32(24 + 32, r.byMask);
  p.Le32(24 + 36, e.passes);
  p.Le32(24 + 40, r.byHighlight);
  p.Le32(24 + 56, e.whiteness);
  p.Le32(24 + 60, r.byMinWhite);
  p.Le32(24 + 64, e.whiteKey);
  p.Le32(24 + 72, 1);
  p.Le32(24 + 76, r.bEcoMode);
  p.Le32(24 + 80, r.bFastMode);
  p.Le32(108, r.bTransColor);
  p.Le32(112, r.colorTrans);
  // Stored one higher than the record's value: the default 30 becomes 31.
  p.Le32(116, r.byTolerance + 1);
  p.Le32(120, r.bySaturation);
  p.Le32(124, r.byBrightness);
  p.Le32(128, r.byContrast);
  p.Le32(132, r.bPause);
  p.Le32(136, r.byPauseSpan);
  p.Le32(140, r.bDivide);
  p.Le32(144, r.byDivideSpan);
  p.Le32(148, r.iCyanBalance);
  p.Le32(152, r.iMagentaBalance);
  p.Le32(156, r.iYellowBalance);
  p.Le32(160, r.iBlackBalance);
  // The scale is inverted: volume 10 is stored as 0 and volume 1 as 9.
  p.Le32(164, 10 - r.byInkVolume);
  p.Le32(948, 180);
  p.Le32(968, 1);
  p.Le32(976, r.byTransLayer);
  p.Text(980, FixedText(r.szTransFile));
  p.Byte(1788, e.hostKind);
  p.Le32(1792, e.versions[0]);
  p.Le32(1796, e.versions[1]);
  p.Le32(1800, e.versions[2]);
  // The explicit length is needed because the first byte is zero, where a plain C string would
  // end.
  p.Text(1804, std::string_view("\0\6\1\0", 4));
  p.Text(1808, "Test processor @ 1.00GHz");
  p.Le16(1856, 0x8000);
  p.Le16(1858, 0x1234);
  p.Le16(1860, 0xFEDC);
  return p.Get();
}

template <class Record>
std::vector<uint8_t> BytesOf(const Record& record) {
  // Copies the whole object including any padding, so the fill functions must leave padding zero
  // too.
  const auto* p = reinterpret_cast<const uint8_t*>(&record);
  return {p, p + sizeof record};
}

// The size check returns from this helper only, before any index can run past the shorter vector;
// the calling test goes on. The casts make a failure print numbers instead of characters.
void ExpectSameBytes(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(static_cast<int>(got[i]), static_cast<int>(want[i])) << what << " byte " << i;
  }
}

class Params : public ::testing::TestWithParam<ParamsRow> {
 protected:
  platform::TestConfigDirectory config_;
  TempFolder folder_;
  FixedHostFacts facts_;
};

TEST_P(Params, Row) {
  const ParamsRow& row = GetParam();
  PrintOption record = Record(row.change);
  // Layer 2 needs an existing transfer file, made here for the same platen before the record is
  // checked.
  if (record.byTransLayer == 2) {
    const auto file = MakeTransferFile(folder_, record.byPlatenSize);
    ASSERT_FALSE(file.empty());
    SetText(record.szTransFile, file.string());
  }
  ASSERT_EQ(CheckOptionRecord(record, 0), 0);
  // Must come before the fills and the expected bytes, since both read the normalised record.
  NormalizeOption(record);

  printeraccess::ScopedHostFacts fixed(facts_);
  const ZkImgProcessDescriptor descriptor = FillPlatenParams(record);
  const ZkImgProcessParams params = FillDriverParams(record, row.fileOutput);
  ExpectSameBytes(BytesOf(descriptor), ExpectedDescriptor(record, row.expected), "descriptor");
  ExpectSameBytes(BytesOf(params), ExpectedParams(record, row.expected), "parameters");
  // The white block filled on its own must equal the one embedded in the parameters.
  const WhiteInkBlock white = FillImageParams(record);
  EXPECT_EQ(std::memcmp(white.data(), reinterpret_cast<const uint8_t*>(&params) + 24, white.size()), 0);

  JobBytes job;
  // Starts non-zero so that the check for 0 proves the open call wrote it.
  int error = 1;
  ZkImgProcessHandle context =
      OpenZkImgProcessParam(descriptor, &params, PageWidth(descriptor), &job, &JobBytes::Write, &error);
  EXPECT_EQ(error, 0);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, Params, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ParamsRow>& info) { return std::string(info.param.name); });

// The host block asks only for the file versions its kind uses.
TEST(HostBlock, LooksUpOnlyTheVersionsItsKindNeeds) {
  struct Case {
    uint32_t reserved1, reserved2;
    std::set<std::string> asked;
  };
  // With kind 3 the library's own version is not looked up, and the plug-in's only when the
  // version word is all ones; a word of 0x42 is used as given.
  const Case cases[] = {
      {0, 0x42, {"own", "ui"}},
      {0, 0xFFFFFFFF, {"host", "own", "ui"}},
      {3, 0x42, {"host"}},
      {3, 0xFFFFFFFF, {"host", "ui"}},
      {0x20005, 7, {"own", "ui"}},
  };
  for (const Case& c : cases) {
    FixedHostFacts facts;
    printeraccess::ScopedHostFacts fixed(facts);
    const ZkHostInformation host =
        FillHostInformation(Record([&](PrintOption& r) { r.uiReserved1 = c.reserved1, r.uiReserved2 = c.reserved2; }));
    // Comparing whole sets fails on an extra lookup as well as on a missing one.
    EXPECT_EQ(facts.asked, c.asked) << c.reserved1 << " " << c.reserved2;
    EXPECT_EQ(host.kind, c.reserved1 == 0 ? 4 : c.reserved1 & 0xFF);
  }
}

}  // namespace
}  // namespace printoptions_test
