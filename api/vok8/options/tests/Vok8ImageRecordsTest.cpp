// Golden bytes of the three records the image-processing library is opened with: the 84-byte
// white-ink block, the 380-byte job descriptor and the 1864-byte parameter block, written here
// field by field from the documented layouts, for three records and three caller kinds.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "Vok8OptionTestSupport.h"
#include "access/HostInformation.h"

namespace vok8family_test {
namespace {

using namespace vok8family;

constexpr uint32_t kHostProgram = 0x01020304;
constexpr uint32_t kPlugin = 0x0A0B0C0D;

// Host facts of known values: the Vok8 build reports all ones for its own version.
FixedFacts Facts() { return FixedFacts(kHostProgram, 0x77777777, 8, kPlugin); }

const std::string kLongName(128, 'J');  // fills the field: no NUL follows

// 1: DTG colour and white, transfer layer 2, a job name without NUL, caller kind 0 with the
// version read from the program's file.
Vok8PrintOption ColourAndWhite() {
  return Record([](auto& r) {
    r.uiCopies = 3;
    SetText(r.szJobName, kLongName);
    r.byPlatenSize = 2;
    r.bPlatenHeight = 1;
    r.byPlatenHeight = 5;
    r.bEcoMode = 1;
    r.byHighlight = 9;
    r.byMask = 4;
    r.byInkVolume = 7;
    r.byDoublePrint = 2;
    r.bPause = 1;
    r.byPauseSpan = 15;
    r.byDivideSpan = 20;
    r.bMaterialBlack = 1;
    r.bTransColor = 1;
    r.colorTrans = 0x00123456;
    r.byMinWhite = 3;
    r.bySaturation = 5;
    r.byBrightness = 6;
    r.byContrast = 7;
    r.iCyanBalance = 1;
    r.iMagentaBalance = -2;
    r.iYellowBalance = 3;
    r.iBlackBalance = -4;
    r.bUniDirection = 1;
    r.byTransLayer = 2;
    SetText(r.szTransFile, "/tmp/layer.zktr");
    r.uiReserved1 = 0;
    r.uiReserved2 = 0xFFFFFFFF;
  });
}

// 2: DTF white only at PQ on the largest platen, making a transfer layer; caller kind 3 with a
// version of its own.
Vok8PrintOption DtfWhiteOnly() {
  return Record([](auto& r) {
    SetText(r.szJobName, "DTF");
    r.byPrintMethod = 2;
    r.byPlatenSize = 7;
    r.byInk = 1;
    r.byWhiteInkVer = 0;
    r.byResolution = 5;
    r.byMask = 2;
    r.byDoublePrint = 0;
    r.byChoke = 0;
    r.byTransLayer = 1;
    r.uiReserved1 = 0x00020003;  // caller kind 3 and the white-as-DTF bit
    r.uiReserved2 = 0x0C0D0E0F;
  });
}

// 3: colour only with a mask and a highlight outside the tables; another caller kind with a
// version of its own.
Vok8PrintOption ColourOnlyOutsideTables() {
  return Record([](auto& r) {
    r.byPlatenSize = 1;
    r.byInk = 0;
    r.byMask = 9;
    r.byHighlight = 200;
    r.uiReserved1 = 7;
    r.uiReserved2 = 0x05060708;
  });
}

TEST(Vok8ImageRecords, ColourAndWhite) {
  const FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8PrintOption record = ColourAndWhite();

  Bytes block(84);
  block.I32(0, 1).I32(4, 1).I32(8, 1).I32(16, 2).I32(20, 2).I32(24, 1).I32(28, 30).I32(32, 4);
  block.I32(36, 10);  // colour 4 + white 6 (R 1, highlight 9) with the pause
  block.I32(40, 9).I32(56, 600).I32(60, 3).I32(64, 4).I32(72, 1).I32(76, 1).I32(80, 0);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillImageParams(record)), block.Get()));

  Bytes descriptor(380);
  descriptor.I32(0, 2).Text(4, "14x16").I32(40, 8400).I32(44, 9600).I32(48, 0).I32(52, 0);
  descriptor.I32(56, 1).I32(60, 5).I32(64, 1).I32(68, 99).I32(72, 3).Text(205, kLongName);
  descriptor.I32(336, 1).I32(344, 1).I32(356, 1).I32(360, 1).I32(364, 0).I32(368, 2).I32(376, 0);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillPlatenParams(record)), descriptor.Get()));

  Bytes params(1864);
  params.I32(0, 3).I32(4, 3).I32(8, 1).I32(12, 0).I32(16, 2).I32(20, 1).Block(24, block.Get());
  params.I32(108, 1).I32(112, 0x00123456).I32(116, 31).I32(120, 5).I32(124, 6).I32(128, 7);
  params.I32(132, 1).I32(136, 15).I32(140, 0).I32(144, 20).I32(148, 1).I32(152, -2).I32(156, 3).I32(160, -4);
  params.I32(164, 3).I32(948, 180).I32(968, 1).I32(976, 2).Text(980, "/tmp/layer.zktr");
  params.Block(1788, HostBlock(4, kHostProgram, 0xFFFFFFFF, kPlugin));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillDriverParams(record, false)), params.Get()));
  // A file-output printer changes the output kind only.
  params.I32(16, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillDriverParams(record, true)), params.Get()));
}

TEST(Vok8ImageRecords, DtfWhiteOnly) {
  const FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8PrintOption record = DtfWhiteOnly();

  Bytes block(84);
  block.I32(0, 1).I32(4, 0).I32(8, 3).I32(24, 1).I32(28, 10).I32(32, 2).I32(36, 12).I32(40, 5);
  block.I32(56, 150).I32(60, 1).I32(64, 4).I32(72, 1).I32(76, 0).I32(80, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillImageParams(record)), block.Get()));

  Bytes descriptor(380);
  descriptor.I32(0, 1).Text(4, "24x34").I32(40, 14400).I32(44, 20400).I32(48, -3000).I32(52, -1169);
  descriptor.I32(64, 1).I32(68, 99).I32(72, 1).Text(205, "DTF");
  descriptor.I32(336, 1).I32(356, 1).I32(376, 2);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillPlatenParams(record)), descriptor.Get()));

  Bytes params(1864);
  params.I32(0, 3).I32(4, 3).I32(8, 2).I32(16, 0).I32(20, 1).Block(24, block.Get());
  params.I32(112, 0xFFFFFF).I32(116, 31).I32(120, 5).I32(124, 5).I32(128, 5).I32(136, 20).I32(144, 20);
  params.I32(164, 0).I32(948, 180).I32(968, 1).I32(976, 1);
  params.Block(1788, HostBlock(3, kHostProgram, 0, 0x0C0D0E0F));
  // The transfer-layer job has no output kind, file output or not.
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillDriverParams(record, true)), params.Get()));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillDriverParams(record, false)), params.Get()));
}

TEST(Vok8ImageRecords, ColourOnlyWithIndexesOutsideTheTables) {
  const FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8PrintOption record = ColourOnlyOutsideTables();
  ASSERT_EQ(Vok8CheckOptionRecord(record), 0);

  Bytes block(84);
  block.I32(0, 0).I32(4, 1).I32(8, 3).I32(16, 2).I32(20, 2).I32(24, 1).I32(28, 0).I32(32, 9);
  block.I32(36, 4).I32(40, 200).I32(56, 0).I32(60, 1).I32(64, 2).I32(72, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillImageParams(record)), block.Get()));

  Bytes descriptor(380);
  descriptor.I32(0, 0).Text(4, "16x18").I32(40, 9600).I32(44, 10800).I32(48, -600).I32(52, -600);
  descriptor.I32(64, 1).I32(68, 99).I32(72, 1).I32(336, 1).I32(356, 1).I32(368, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillPlatenParams(record)), descriptor.Get()));

  Bytes params(1864);
  params.I32(0, 3).I32(4, 3).I32(8, 1).I32(16, 2).I32(20, 1).Block(24, block.Get());
  params.I32(112, 0xFFFFFF).I32(116, 31).I32(120, 5).I32(124, 5).I32(128, 5).I32(136, 20).I32(144, 20);
  params.I32(164, 0).I32(948, 180).I32(968, 1).I32(976, 0);
  params.Block(1788, HostBlock(7, 0x05060708, 0xFFFFFFFF, kPlugin));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8FillDriverParams(record, false)), params.Get()));
}

// Caller kind 3 asking for the plug-in's version from its file.
TEST(Vok8ImageRecords, CallerKind3ReadsThePluginVersion) {
  const FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8PrintOption record = Record([](auto& r) {
    r.uiReserved1 = 3;
    r.uiReserved2 = 0xFFFFFFFF;
  });
  const Vok8ImgParams params = Vok8FillDriverParams(record, false);
  const std::vector<uint8_t> host(params.bytes + 1788, params.bytes + 1864);
  EXPECT_TRUE(SameBytes(host, HostBlock(3, kHostProgram, 0, kPlugin)));
}

// Every field of the record goes to its own bytes and comes back: loading and storing the whole
// record through the layout gives the same 739 bytes.
TEST(Vok8Record, LoadsAndStoresEveryByteOfItsFields) {
  Vok8PrintOption record;
  Options options;
  EXPECT_TRUE(EveryFieldRoundTrips(Vok8Build().record, record, options));
  const uint32_t reserved4 = record.uiReserved4;  // packed: read it into an aligned copy
  EXPECT_EQ(options.uiReserved4, reserved4);
  EXPECT_FALSE(options.byExtraColor.has_value());
  EXPECT_FALSE(options.byFFVolume.has_value());
  EXPECT_FALSE(options.iOrangeBalance.has_value());
  ASSERT_TRUE(options.byWhiteInkVer.has_value());
  EXPECT_EQ(*options.byWhiteInkVer, record.byWhiteInkVer);
}

TEST(Vok8Record, DefaultIsTheDialogsDefault) {
  EXPECT_TRUE(SameBytes(BytesOf(Vok8DefaultPrintOption()), BytesOf(DialogDefaults<Vok8PrintOption>())));
}

}  // namespace
}  // namespace vok8family_test
