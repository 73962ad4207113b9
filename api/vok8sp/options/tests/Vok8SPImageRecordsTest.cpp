// Golden bytes of the extra-colour build's records for the image-processing library: the 88-byte
// white-ink block, the 384-byte job descriptor and the 1880-byte parameter block, written here
// field by field from the documented layouts; the host block with this library's own version.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "Vok8SPOptionTestSupport.h"
#include "access/HostInformation.h"
#include "vok8family/OptionRules.h"

namespace vok8sp_test {
namespace {

using namespace vok8family;
using vok8family_test::Bytes;
using vok8family_test::BytesOf;
using vok8family_test::HostBlock;
using vok8family_test::SameBytes;

constexpr uint32_t kHostProgram = 0x0A000001;
constexpr uint32_t kOwnLibrary = 0x01020304;  // 1.2.3.4
constexpr uint32_t kSpPlugin = 0x0B0C0D0E;

// Host facts of known values, this library's own version among them.
vok8family_test::FixedFacts Facts() { return vok8family_test::FixedFacts(kHostProgram, kOwnLibrary, 16, kSpPlugin); }

const std::string kLongName(128, 'J');  // fills the field: no NUL follows

// DTG colour and white with the extra inks, bleed reduction, natural colour mode and both extra
// balances; transfer layer 2; caller kind 0 with the version read from the program's file.
Vok8SPPrintOption ColourAndWhite() {
  return Record([](auto& r) {
    r.uiCopies = 3;
    SetText(r.szJobName, kLongName);
    r.byPlatenSize = 2;
    r.bPlatenHeight = 1;
    r.byPlatenHeight = 5;
    r.byExtraColor = 1;
    r.byColorMode = 1;
    r.bBleedReduce = 1;
    r.byHighlight = 9;
    r.byMask = 4;
    r.byInkVolume = 7;
    r.byDoublePrint = 2;
    r.bPause = 1;
    r.byPauseSpan = 15;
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
    r.iOrangeBalance = 2;
    r.iGreenBalance = -3;
    r.bUniDirection = 1;
    r.byTransLayer = 2;
    SetText(r.szTransFile, "/tmp/layer.zktr");
    r.uiReserved1 = 0;
    r.uiReserved2 = 0xFFFFFFFF;
  });
}

TEST(Vok8SPImageRecords, ColourAndWhiteWithTheExtraInks) {
  const vok8family_test::FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8SPPrintOption record = ColourAndWhite();

  Bytes block(88);
  block.I32(0, 1).I32(4, 1).I32(8, 1).I32(16, 2).I32(20, 2).I32(24, 1).I32(28, 30).I32(32, 4);
  block.I32(36, 10).I32(40, 9).I32(56, 600).I32(60, 3).I32(64, 4).I32(72, 1).I32(76, 0);
  block.I32(80, 1).I32(84, 0);  // bleed reduction, then the DTF flag
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillImageParams(record)), block.Get()));

  Bytes descriptor(384);
  descriptor.I32(0, 2).I32(4, 1).Text(8, "14x16").I32(44, 8400).I32(48, 9600).I32(52, 0).I32(56, 0);
  descriptor.I32(60, 1).I32(64, 5).I32(68, 1).I32(72, 99).I32(76, 3).Text(209, kLongName);
  descriptor.I32(340, 1).I32(348, 1).I32(360, 1).I32(364, 1).I32(368, 0).I32(372, 2).I32(376, 0).I32(380, 0);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillPlatenParams(record)), descriptor.Get()));

  Bytes params(1880);
  params.I32(0, 3).I32(4, 3).I32(8, 1).I32(12, 0).I32(16, 2).I32(20, 1).Block(24, block.Get());
  params.I32(112, 1).I32(116, 0x00123456).I32(120, 31).I32(124, 5).I32(128, 6).I32(132, 7);
  params.I32(136, 1).I32(140, 15).I32(144, 0).I32(148, 20);
  params.I32(152, 1).I32(156, -2).I32(160, 3).I32(164, -4).I32(168, 2).I32(172, -3).I32(176, 1).I32(180, 3);
  params.I32(964, 180).I32(976, 0).I32(984, 1).I32(992, 2).Text(996, "/tmp/layer.zktr");
  // Caller kind 0 (reported as 4): the program's version, this library's own, the plug-in's.
  params.Block(1804, HostBlock(4, kHostProgram, kOwnLibrary, kSpPlugin));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillDriverParams(record, false)), params.Get()));
  params.I32(16, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillDriverParams(record, true)), params.Get()));
}

// DTF white only at PQ on the largest platen, making a transfer layer; caller kind 3 with a
// version of its own: byte 8 of the host block stays 0.
TEST(Vok8SPImageRecords, DtfWhiteOnlyCallerKind3) {
  const vok8family_test::FixedFacts facts = Facts();
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8SPPrintOption record = Record([](auto& r) {
    SetText(r.szJobName, "DTF");
    r.byPrintMethod = 2;
    r.byPlatenSize = 7;
    r.byInk = 1;
    r.byExtraColor = 0;
    r.byWhiteInkVer = 0;
    r.byResolution = 5;
    r.byMask = 2;
    r.byDoublePrint = 0;
    r.byChoke = 0;
    r.byTransLayer = 1;
    r.uiReserved1 = 0x00020003;  // caller kind 3 and the white-as-DTF bit
    r.uiReserved2 = 0x0C0D0E0F;
  });

  Bytes block(88);
  block.I32(0, 1).I32(4, 0).I32(8, 3).I32(24, 1).I32(28, 10).I32(32, 2).I32(36, 12).I32(40, 5);
  block.I32(56, 150).I32(60, 1).I32(64, 4).I32(72, 1).I32(76, 0).I32(80, 0).I32(84, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillImageParams(record)), block.Get()));

  Bytes descriptor(384);
  descriptor.I32(0, 1).I32(4, 0).Text(8, "24x34").I32(44, 14400).I32(48, 20400).I32(52, -3000).I32(56, -1169);
  descriptor.I32(68, 1).I32(72, 99).I32(76, 1).Text(209, "DTF");
  descriptor.I32(340, 1).I32(360, 1).I32(380, 2);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillPlatenParams(record)), descriptor.Get()));

  Bytes params(1880);
  params.I32(0, 3).I32(4, 3).I32(8, 2).I32(16, 0).I32(20, 1).Block(24, block.Get());
  params.I32(116, 0xFFFFFF).I32(120, 31).I32(124, 5).I32(128, 5).I32(132, 5).I32(140, 20).I32(148, 20);
  params.I32(180, 0).I32(964, 180).I32(984, 1).I32(992, 1);
  params.Block(1804, HostBlock(3, kHostProgram, 0, 0x0C0D0E0F));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPFillDriverParams(record, false)), params.Get()));
}

// Every field goes to its own bytes and comes back through the build's layout.
TEST(Vok8SPRecord, LoadsAndStoresEveryByteOfItsFields) {
  Vok8SPPrintOption record;
  Options options;
  EXPECT_TRUE(vok8family_test::EveryFieldRoundTrips(Vok8SPBuild().record, record, options));
  ASSERT_TRUE(options.byExtraColor && options.byColorMode && options.bBleedReduce && options.iOrangeBalance &&
              options.iGreenBalance);
  EXPECT_EQ(*options.byExtraColor, record.byExtraColor);
  EXPECT_FALSE(options.byFFVolume.has_value());
}

TEST(Vok8SPRecord, DefaultIsTheDialogsDefaultWithTheExtraInksOn) {
  Vok8SPPrintOption expected = vok8family_test::DialogDefaults<Vok8SPPrintOption>();
  expected.byExtraColor = 1;
  EXPECT_TRUE(SameBytes(BytesOf(Vok8SPDefaultPrintOption()), BytesOf(expected)));
}

}  // namespace
}  // namespace vok8sp_test
