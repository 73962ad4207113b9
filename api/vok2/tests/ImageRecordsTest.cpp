// The records libvok2imgproc.so is opened with: every byte of both records for whole records
// (offsets as the model library's call defines them, all other bytes zero), then the rules of the
// derived fields as tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FixedHostFacts.h"
#include "ImageRecords.h"
#include "Vok2TestRecords.h"

namespace {

using Bytes = std::vector<uint8_t>;
using vok2_test::Record;

// Writes the least significant byte first, so 1000 at offset 40 becomes E8 03 00 00 in bytes 40 to
// 43. The index is not checked: the caller keeps offset + 4 within the vector.
void Put32(Bytes& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
void Put16(Bytes& bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}
// Copies the letters without a terminator. The expected vectors start as zeros, so the bytes after
// a short text already read as its end.
void PutText(Bytes& bytes, size_t offset, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.data(), text.size());
}
uint32_t Get32(const Bytes& bytes, size_t offset) {
  uint32_t value = 0;
  // The byte is widened to uint32_t before the shift; as a promoted int, a top byte of 0x80 or
  // more would be shifted into the sign bit.
  for (int i = 0; i < 4; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

// Padding is copied along with the fields, so a comparison with an expected vector also requires
// the padding to be zero. Within this template, Record is the type parameter and hides the
// function of that name.
template <class Record>
Bytes BytesOf(const Record& record) {
  Bytes bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

// The record a job opens with: the open has raised the machine mode to 1.
PrintOption Opened(PrintOption r) {
  // The record came in by value, so the test's own copy keeps its mode. The three helpers below
  // all go through here; a test that raised the mode itself would raise it twice.
  r.byMachineMode += 1;
  return r;
}

Bytes Descriptor(const PrintOption& r) { return BytesOf(vok2::FillDescriptor(Opened(r))); }
Bytes Params(const PrintOption& r, vok2::OutputKind kind = vok2::OutputKind::kPrinter) {
  return BytesOf(vok2::FillParameterBlock(Opened(r), kind));
}
// The print-mode record on its own. The parameter block holds it from byte 20, so offset 36 here
// is 56 in the result of Params.
Bytes PrintMode(const PrintOption& r) { return BytesOf(vok2::FillPrintMode(Opened(r))); }

class ImageRecords : public ::testing::Test {
 protected:
  // Must stay declared before fixed_, which is built from a reference to it and is destroyed
  // first.
  vok2_test::FixedHostFacts facts_;
  printeraccess::ScopedHostFacts fixed_{facts_};
};

TEST_F(ImageRecords, DescriptorOfAColourAndWhiteRecordByteForByte) {
  const PrintOption r = Record([](PrintOption& r) {
    r.uiCopies = 12;
    r.byPlatenSize = 3;
    r.bUniDirection = 1;
    r.bMaterialBlack = 1;
    r.bMultiple = 1;
    r.byDoublePrint = 2;
    r.uiReserved1 = 0x20000;  // bit 17 with colour and white: the double printing is handed on
    std::memset(r.szJobName, 'j', sizeof r.szJobName);  // a name filling its field
  });
  // The vector comparison covers the length too, so a record that grows or shrinks fails here even
  // if its fields keep their values.
  Bytes expected(368, 0);
  Put32(expected, 0, 2);
  PutText(expected, 4, "10x12");
  // The platen in hundredths of an inch: 10 x 12 inches gives 1000 and 1200, matching the text at
  // offset 4.
  Put32(expected, 40, 1000);
  Put32(expected, 44, 1200);
  Put32(expected, 48, 200);
  Put32(expected, 52, 200);
  Put32(expected, 56, 1);
  Put32(expected, 60, 99);
  Put32(expected, 64, 12);
  // The 128 letters take bytes 197 to 324. Byte 325 is expected to stay zero, so even a name that
  // fills its field is ended.
  PutText(expected, 197, std::string(128, 'j'));
  Put32(expected, 328, 1);
  Put32(expected, 336, 1);
  Put32(expected, 348, 1);
  Put32(expected, 352, 1);
  Put32(expected, 356, 1);
  Put32(expected, 360, 2);
  EXPECT_EQ(Descriptor(r), expected);
}

TEST_F(ImageRecords, ParameterBlockOfAWhiteRecordByteForByte) {
  const PrintOption r = Record([](PrintOption& r) {
    r.byInk = 1;
    r.byHighlight = 7;
    r.byMask = 4;
    r.byMinWhite = 3;
    r.bTransColor = 1;
    r.colorTrans = 0x00123456;
    r.byTolerance = 9;
    r.bySaturation = 11;
    r.byBrightness = 12;
    r.byContrast = 13;
    r.bPause = 1;
    r.byPauseSpan = 30;
    r.bDivide = 1;
    r.byDivideSpan = 40;
    r.iCyanBalance = -1;
    r.iMagentaBalance = 2;
    r.iYellowBalance = -3;
    r.iBlackBalance = 4;
    // Leaves no trace in the expected bytes: with white ink alone, the eco field at 20 + 76 stays
    // 0, as the EcoWhiteOnly case below also checks.
    r.bEcoMode = 1;
    r.byTransLayer = 2;
    r.uiReserved1 = 0x00010005;  // caller kind 5, wide choke
    r.uiReserved2 = 0x42;
    vok2_test::SetText(r.szTransFile, "/tmp/layer.zktr");
  });
  Bytes expected(1332, 0);
  Put32(expected, 0, 3);
  Put32(expected, 4, 3);
  // The output kind; a printer is 2.
  Put32(expected, 12, 2);
  Put32(expected, 16, 1);
  // The print-mode record at 20.
  Put32(expected, 20 + 0, 1);
  expected[20 + 4] = 1;
  // White alone gives 3, as colour alone does. With both inks the garment decides: 1 for black, 2
  // for another.
  Put32(expected, 20 + 8, 3);
  Put32(expected, 20 + 24, 1);
  // Ten for each mask step above the first: byMask 4 gives (4 - 1) * 10 = 30.
  Put32(expected, 20 + 28, 30);
  Put32(expected, 20 + 32, 4);
  Put32(expected, 20 + 36, 8);  // divided white alone: row 3 column 0, twice
  Put32(expected, 20 + 40, 7);
  Put32(expected, 20 + 56, 500);
  Put32(expected, 20 + 60, 3);
  Put32(expected, 20 + 64, 4);
  Put32(expected, 20 + 72, 1);
  Put32(expected, 100, 1);
  Put32(expected, 104, 0x00123456);
  // The tolerance goes in one higher, 9 becoming 10, while saturation, brightness and contrast
  // after it are handed on unchanged.
  Put32(expected, 108, 10);
  Put32(expected, 112, 11);
  Put32(expected, 116, 12);
  Put32(expected, 120, 13);
  Put32(expected, 124, 1);
  Put32(expected, 128, 30);
  Put32(expected, 132, 1);
  Put32(expected, 136, 40);
  // The balances are signed; a negative one is expected as its two's complement, so -1 fills all
  // four bytes with FF.
  Put32(expected, 140, static_cast<uint32_t>(-1));
  Put32(expected, 144, 2);
  Put32(expected, 148, static_cast<uint32_t>(-3));
  Put32(expected, 152, 4);
  Put32(expected, 940, 180);
  Put32(expected, 960, 1);
  Put32(expected, 968, 2);
  PutText(expected, 972, "/tmp/layer.zktr");
  // The driver record at 1256.
  expected[1256] = 5;
  Put32(expected, 1260, 0x42);
  Put32(expected, 1264, vok2_test::kOwnLibrary);
  Put32(expected, 1268, vok2_test::kVok2Plugin);
  // The four system version bytes 0, 6, 8, 0 lie at 1272 to 1275; the outer two are zero already.
  expected[1273] = 6;
  expected[1274] = 8;
  PutText(expected, 1276, "Test CPU");
  // The processor text has 48 bytes from 1276, so the three 16-bit memory sizes begin at 1324.
  // They end at 1330, and two zero bytes fill the block to 1332.
  Put16(expected, 1324, 16000);
  Put16(expected, 1326, 8000);
  Put16(expected, 1328, 4000);
  EXPECT_EQ(Params(r), expected);
}

// The driver record's caller words: kind 0 is 4; a version word of 0 is the program's file
// version; kind 3 is laid out like any other.
TEST_F(ImageRecords, DriverRecordCallerWords) {
  struct Case {
    uint32_t reserved1, reserved2;
    uint8_t kind;
    uint32_t version;
  };
  for (const Case& c : {Case{0, 0, 4, vok2_test::kHostProgram}, Case{0x2000003, 7, 3, 7},
                        Case{3, 0, 3, vok2_test::kHostProgram}, Case{0xFF, 0xFFFFFFFF, 0xFF, 0xFFFFFFFF}}) {
    const Bytes params = Params(Record([&](PrintOption& r) { r.uiReserved1 = c.reserved1, r.uiReserved2 = c.reserved2; }));
    SCOPED_TRACE(c.reserved1);
    EXPECT_EQ(params[1256], c.kind);
    EXPECT_EQ(Get32(params, 1260), c.version);
    EXPECT_EQ(Get32(params, 1264), vok2_test::kOwnLibrary);
    EXPECT_EQ(Get32(params, 1268), vok2_test::kVok2Plugin);
    // Bit 17 is handed on in its place, not as 0 or 1. The case 0x2000003 sets bit 25 instead, so
    // 0 is expected for it as for the others.
    EXPECT_EQ(Get32(params, 1252), c.reserved1 & 0x20000);
  }
}

struct PassCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  void (*change)(PrintOption&);
  uint32_t passes;
};

// Each row changes the default record, which has colour and white ink at 1200. Colour alone takes
// 2 passes at 600 and 4 at 1200, and bMultiple doubles the latter to 8. A pause adds to the count:
// highlight 8 with bMultiple goes from 8 to 14. The last row shows that a highlight of 200 has no
// effect where no white is printed.
const PassCase kPassCases[] = {
    {"ColourAt600", [](PrintOption& r) { r.byInk = 0, r.byResolution = 0; }, 2},
    {"ColourAt1200Multiple", [](PrintOption& r) { r.byInk = 0, r.bMultiple = 1; }, 8},
    {"BlackAt600Multiple", [](PrintOption& r) { r.byInk = 3, r.byResolution = 0, r.bMultiple = 1; }, 4},
    {"BothHighlight8Multiple", [](PrintOption& r) { r.byHighlight = 8, r.bMultiple = 1; }, 8},
    {"BothHighlight8MultiplePause", [](PrintOption& r) { r.byHighlight = 8, r.bMultiple = 1, r.bPause = 1; }, 14},
    {"BothHighlight10", [](PrintOption& r) { r.byHighlight = 10; }, 8},
    {"BothHighlight6Divided", [](PrintOption& r) { r.byHighlight = 6, r.bDivide = 1; }, 8},
    {"BothPauseAndDivide", [](PrintOption& r) { r.byHighlight = 12, r.bPause = 1, r.bDivide = 1; }, 12},
    {"BothBit17RowOne", [](PrintOption& r) { r.byHighlight = 12, r.uiReserved1 = 0x20000; }, 4},
    {"WhiteHighlight9", [](PrintOption& r) { r.byInk = 1, r.byHighlight = 9; }, 6},
    {"WhiteDividedAt1200", [](PrintOption& r) { r.byInk = 1, r.byHighlight = 9, r.bDivide = 1; }, 8},
    {"WhiteBit17Divided", [](PrintOption& r) { r.byInk = 1, r.bDivide = 1, r.uiReserved1 = 0x20000; }, 8},
    {"ColourIgnoresUncheckedHighlight", [](PrintOption& r) { r.byInk = 0, r.byHighlight = 200; }, 4},
};

class PassCount : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassCount, AtPrintModeOffset36) {
  EXPECT_EQ(Get32(PrintMode(Record(GetParam().change)), 36), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Table, PassCount, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields of the print-mode record and the block that depend on the ink and the flags.
TEST_F(ImageRecords, DerivedFieldsByInkAndFlags) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture. It is null where the default record
    // is wanted.
    void (*change)(PrintOption&);
    size_t offset;  // in the parameter block
    uint32_t value;
  };
  // Offsets written as 20 + n lie in the print-mode record. Highlight has two scales: 13 gives 800
  // in a divided job but 350 under bit 17. An ink volume of 3 becomes 7 for colour alone, and for
  // both inks only under bit 17; otherwise the field is 0. A transparent colour that does not
  // apply reads as 0xFFFFFF, not as the colour set.
  const Case cases[] = {
      {"HighlightLevelB13", [](PrintOption& r) { r.byHighlight = 13, r.bDivide = 1; }, 20 + 56, 800},
      {"HighlightLevelA13", [](PrintOption& r) { r.byHighlight = 13, r.uiReserved1 = 0x20000; }, 20 + 56, 350},
      {"HighlightLevelA1", [](PrintOption& r) { r.byHighlight = 1, r.uiReserved1 = 0x20000; }, 20 + 56, 50},
      {"MaskLevel1", [](PrintOption& r) { r.byMask = 1; }, 20 + 28, 0},
      {"MaskLevel5", [](PrintOption& r) { r.byMask = 5; }, 20 + 28, 40},
      {"ChokeDoubledAt1200", [](PrintOption& r) { r.byChoke = 7; }, 20 + 16, 14},
      {"ChokeAt600", [](PrintOption& r) { r.byChoke = 7, r.byResolution = 0; }, 20 + 20, 7},
      {"ChokeWhiteOnly", [](PrintOption& r) { r.byInk = 1, r.byChoke = 7; }, 20 + 16, 0},
      {"BlackGarment", [](PrintOption& r) { r.bMaterialBlack = 1; }, 20 + 8, 1},
      {"OtherGarment", nullptr, 20 + 8, 2},
      {"ColourOnlyMode", [](PrintOption& r) { r.byInk = 0, r.bMaterialBlack = 1; }, 20 + 8, 3},
      {"StrongWhite", [](PrintOption& r) { r.byHighlight = 6; }, 20 + 64, 4},
      {"StrongWhiteMultiple", [](PrintOption& r) { r.byHighlight = 6, r.bMultiple = 1; }, 20 + 64, 2},
      {"StrongWhiteMultipleDivided", [](PrintOption& r) { r.byHighlight = 6, r.bMultiple = 1, r.bDivide = 1; }, 20 + 64, 4},
      {"StrongWhiteColourOnly", [](PrintOption& r) { r.byInk = 0, r.byHighlight = 6; }, 20 + 64, 2},
      {"EcoBoth", [](PrintOption& r) { r.bEcoMode = 1; }, 20 + 76, 1},
      {"EcoWhiteOnly", [](PrintOption& r) { r.byInk = 1, r.bEcoMode = 1; }, 20 + 76, 0},
      {"WhiteFlagColourOnly", [](PrintOption& r) { r.byInk = 0; }, 20 + 0, 0},
      {"Resolution600", [](PrintOption& r) { r.byInk = 0, r.byResolution = 0; }, 4, 0},
      {"TransparentColourOff", [](PrintOption& r) { r.byInk = 0, r.bTransColor = 1, r.colorTrans = 5; }, 104, 0xFFFFFF},
      {"TransparentFlagOff", [](PrintOption& r) { r.byInk = 3, r.bTransColor = 1; }, 100, 0},
      {"InkVolumeColour", [](PrintOption& r) { r.byInk = 0, r.byInkVolume = 3; }, 156, 7},
      {"InkVolumeBoth", [](PrintOption& r) { r.byInkVolume = 3; }, 156, 0},
      {"InkVolumeBothBit17", [](PrintOption& r) { r.byInkVolume = 3, r.uiReserved1 = 0x20000; }, 156, 7},
      {"InkVolumeWhiteBit17", [](PrintOption& r) { r.byInk = 1, r.byInkVolume = 3, r.uiReserved1 = 0x20000; }, 156, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get32(Params(Record(c.change)), c.offset), c.value) << c.name;
  }
}

TEST_F(ImageRecords, DoublePrintHandedOnForColourJobsOrUnderBit17) {
  struct Case {
    uint8_t ink;
    uint32_t reserved1;
    uint32_t value;
  };
  // Without bit 17, inks 0 and 3 pass the 3 on and inks 1 and 2 give 0. Bit 17 adds ink 2, while
  // white alone stays at 0 either way.
  for (const Case& c : {Case{0, 0, 3}, Case{3, 0, 3}, Case{1, 0, 0}, Case{2, 0, 0}, Case{0, 0x20000, 3},
                        Case{1, 0x20000, 0}, Case{2, 0x20000, 3}, Case{3, 0x20000, 3}}) {
    const Bytes descriptor = Descriptor(Record([&](PrintOption& r) {
      r.byInk = c.ink, r.uiReserved1 = c.reserved1, r.byDoublePrint = 3;
    }));
    EXPECT_EQ(Get32(descriptor, 360), c.value) << int(c.ink) << " " << c.reserved1;
  }
}

TEST(OutputKind, PortAndTransferLayer) {
  struct Case {
    uint8_t layer;
    std::optional<std::string_view> port;
    vok2::OutputKind kind;
  };
  using vok2::OutputKind;
  // Transfer layer 1 decides before the port is looked at; layer 2 does not. The port name must
  // match exactly: a trailing colon or lower case makes it an ordinary printer, as does having no
  // port, which stands for a network printer.
  for (const Case& c : {Case{0, "Vok2FPort", OutputKind::kFileOutputPort}, Case{2, "Vok2FPort", OutputKind::kFileOutputPort},
                        Case{0, "Vok2FPort:", OutputKind::kPrinter}, Case{0, "vok2fport", OutputKind::kPrinter},
                        Case{0, "socket://127.0.0.2", OutputKind::kPrinter}, Case{0, std::nullopt, OutputKind::kPrinter},
                        Case{1, "Vok2FPort", OutputKind::kTransferData}, Case{1, std::nullopt, OutputKind::kTransferData}}) {
    EXPECT_EQ(vok2::OutputKindOf(Record([&](PrintOption& r) { r.byTransLayer = c.layer; }), c.port), c.kind)
        << int(c.layer) << " " << c.port.value_or("(network)");
  }
}

TEST(PageSize, PlatenTimesSixOrTwelve) {
  // Sizes are hundredths of an inch, so 1200 dots per inch is a factor of 12: the default 7 inch
  // width gives 8400 dots.
  EXPECT_EQ(vok2::PageWidth(Record()), 700 * 12);
  EXPECT_EQ(vok2::PageHeight(Record()), 800 * 12);
  // At 600 the factor is 6, so the 16 x 21 inch platen gives 9600 x 12600 dots.
  const PrintOption at600 = Record([](PrintOption& r) { r.byInk = 0, r.byResolution = 0, r.byPlatenSize = 0; });
  EXPECT_EQ(vok2::PageWidth(at600), 1600 * 6);
  EXPECT_EQ(vok2::PageHeight(at600), 2100 * 6);
}

}  // namespace
