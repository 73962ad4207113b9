// Golden bytes of the Vok8e records for the image-processing library: the 108-byte white-ink
// block, the 388-byte job descriptor and the 1900-byte parameter block, written here field by
// field from the documented layouts; the host block of model bit 256 with all ones for this
// library's version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBytes.h"
#include "Vok8eOptionTestSupport.h"
#include "vok8family/OptionRules.h"

namespace vok8e_test {
namespace {

using namespace vok8family;
using vok8family_test::Bytes;
using vok8family_test::BytesOf;
using vok8family_test::HostBlock;
using vok8family_test::SameBytes;

constexpr uint32_t kHostProgram = 0x0A000001;
constexpr uint32_t kPlugin = 0x0B0C0D0E;

const std::string kLongName(128, 'J');  // fills the field: no NUL follows

// DTG colour and white with FF 3, white enhance 6 and border 2, a pause and the garment's black,
// transfer layer 2; caller kind 0 with the version read from the program's file.
Vok8ePrintOption ColourAndWhite() {
  return Record([](auto& r) {
    r.uiCopies = 3;
    SetText(r.szJobName, kLongName);
    r.byPlatenSize = 2;
    r.bPlatenHeight = 1;
    r.byPlatenHeight = 5;
    r.byFFVolume = 3;
    r.bEcoMode = 1;
    r.byInkVolume = 7;
    r.byDoublePrint = 2;
    r.byHighlight = 5;
    r.byMask = 4;
    r.byWhiteEnhance = 6;
    r.byWhiteEnhanceNonBleed = 2;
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
    r.bUniDirection = 1;
    r.byTransLayer = 2;
    SetText(r.szTransFile, "/tmp/layer.zktr");
    r.uiReserved1 = 0;
    r.uiReserved2 = 0xFFFFFFFF;
  });
}

TEST(Vok8eImageRecords, ColourAndWhiteWithFluidAndEnhance) {
  const vok8family_test::FixedFacts facts(kHostProgram, 0x77777777, 256, kPlugin);
  printeraccess::ScopedHostFacts fixed(facts);
  const Vok8ePrintOption record = ColourAndWhite();

  // Passes: column 5 + (6 + 1) / 2 = 8 gives 6 white passes; with the pause 4 + 6 and 2 of the
  // fluid. Whiteness 400 + 25 x 6; at 104 with the enhance min(6, 3) - 2 = 1: 425.
  Bytes block(108);
  block.I32(0, 1).I32(4, 1).I32(8, 1).I32(16, 2).I32(20, 2).I32(24, 1).I32(28, 30).I32(32, 4);
  block.I32(36, 12).I32(40, 5).I32(56, 550).I32(60, 3).I32(64, 4).I32(72, 1).I32(76, 1);
  block.I32(80, 0).I32(84, 0).I32(88, 6).I32(92, 2).I32(96, 100).I32(100, 100).I32(104, 425);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillImageParams(record)), block.Get()));

  Bytes descriptor(388);
  descriptor.I32(0, 2).I32(4, 3).Text(8, "14x16").I32(44, 8400).I32(48, 9600).I32(52, 0).I32(56, 0);
  descriptor.I32(60, 1).I32(64, 5).I32(68, 1).I32(72, 99).I32(76, 3).Text(209, kLongName);
  descriptor.I32(340, 1).I32(348, 1).I32(352, 0).I32(360, 1).I32(364, 1).I32(368, 0).I32(372, 2);
  descriptor.I32(376, 3).I32(380, 0).I32(384, 0);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillPlatenParams(record)), descriptor.Get()));

  Bytes params(1900);
  params.I32(0, 3).I32(4, 3).I32(8, 1).I32(12, 0).I32(16, 2).I32(20, 1).Block(24, block.Get());
  params.I32(132, 1).I32(136, 0x00123456).I32(140, 31).I32(144, 5).I32(148, 6).I32(152, 7);
  params.I32(156, 1).I32(160, 15).I32(164, 0).I32(168, 20);
  params.I32(172, 1).I32(176, -2).I32(180, 3).I32(184, -4).I32(188, 0).I32(196, 0).I32(200, 3);
  params.I32(984, 180).I32(996, 0).I32(1004, 1).I32(1012, 2).Text(1016, "/tmp/layer.zktr");
  // Caller kind 0 (reported as 4): the program's version, all ones, the Vok8e plug-in's.
  params.Block(1824, HostBlock(4, kHostProgram, 0xFFFFFFFF, kPlugin));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillDriverParams(record, false)), params.Get()));
  params.I32(16, 1);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillDriverParams(record, true)), params.Get()));
}

// DTF white only at HQ on the 18x22 platen as the normalisation leaves it (platen height 18, the
// ink volume kept), making a transfer layer; caller kind 3 with a version of its own.
TEST(Vok8eImageRecords, DtfWhiteOnlyCallerKind3) {
  const vok8family_test::FixedFacts facts(kHostProgram, 0x77777777, 256, kPlugin);
  printeraccess::ScopedHostFacts fixed(facts);
  Vok8ePrintOption record = Record([](auto& r) {
    SetText(r.szJobName, "DTF");
    r.byPrintMethod = 2;
    r.byPlatenSize = 6;
    r.byInk = 1;
    r.byResolution = 4;
    r.byMask = 2;
    r.byInkVolume = 3;
    r.byWhiteEnhanceNonBleed = 3;
    r.byTransLayer = 1;
    r.uiReserved1 = 3;
    r.uiReserved2 = 0x0C0D0E0F;
  });
  ASSERT_EQ(Vok8eCheckOptionRecord(record), 0);
  Vok8eNormalizeOptionRecord(record);

  Bytes block(108);
  block.I32(0, 1).I32(4, 1).I32(8, 3).I32(24, 1).I32(28, 10).I32(32, 2).I32(36, 8).I32(40, 5);
  block.I32(56, 150).I32(60, 1).I32(64, 4).I32(72, 1).I32(84, 1).I32(104, 150);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillImageParams(record)), block.Get()));

  Bytes descriptor(388);
  descriptor.I32(0, 1).I32(4, 0).Text(8, "18x22").I32(44, 10800).I32(48, 13200).I32(52, -1200).I32(56, -694);
  descriptor.I32(60, 1).I32(64, 18).I32(68, 1).I32(72, 99).I32(76, 1).Text(209, "DTF");
  descriptor.I32(340, 1).I32(360, 1).I32(376, 0).I32(384, 2);
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillPlatenParams(record)), descriptor.Get()));

  Bytes params(1900);
  params.I32(0, 3).I32(4, 3).I32(8, 0).I32(16, 0).I32(20, 1).Block(24, block.Get());
  params.I32(136, 0xFFFFFF).I32(140, 31).I32(144, 5).I32(148, 5).I32(152, 5).I32(160, 20).I32(168, 20);
  params.I32(200, 7).I32(984, 180).I32(1004, 1).I32(1012, 1);
  params.Block(1824, HostBlock(3, kHostProgram, 0, 0x0C0D0E0F));
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eFillDriverParams(record, false)), params.Get()));
}

// Every field goes to its own bytes and comes back through the build's layout.
TEST(Vok8eRecord, LoadsAndStoresEveryByteOfItsFields) {
  Vok8ePrintOption record;
  Options options;
  EXPECT_TRUE(vok8family_test::EveryFieldRoundTrips(Vok8eBuild().record, record, options));
  ASSERT_TRUE(options.byFFVolume && options.byWhiteEnhance && options.byWhiteEnhanceNonBleed);
  EXPECT_EQ(*options.byFFVolume, record.byFFVolume);
  EXPECT_FALSE(options.byWhiteInkVer || options.byExtraColor || options.bBleedReduce);
}

TEST(Vok8eRecord, DefaultIsTheDialogsDefaultWithFluidVolume2) {
  Vok8ePrintOption expected{};
  expected.uiCopies = 1;
  expected.byPlatenSize = 2;
  expected.byInk = 2;
  expected.byFFVolume = 2;
  expected.byResolution = 1;
  expected.byInkVolume = 10;
  expected.byDoublePrint = 1;
  expected.byHighlight = 5;
  expected.byMask = 3;
  expected.byDivideSpan = 20;
  expected.byPauseSpan = 20;
  expected.colorTrans = 0xFFFFFF;
  expected.byTolerance = 30;
  expected.byMinWhite = 1;
  expected.byChoke = 2;
  expected.bySaturation = 5;
  expected.byBrightness = 5;
  expected.byContrast = 5;
  EXPECT_TRUE(SameBytes(BytesOf(Vok8eDefaultPrintOption()), BytesOf(expected)));
}

// Six platens, the Vok8's first seven entries; the build's facts.
TEST(Vok8eRecord, ProfileFacts) {
  const Build& build = Vok8eBuild();
  EXPECT_EQ(build.modelBit, 256u);
  EXPECT_EQ(build.tempStreamCount, 4);
  ASSERT_EQ(build.platens.size(), 7u);
  EXPECT_STREQ(build.platens[6].name, "18x22");
  EXPECT_EQ(std::vector<uint8_t>(build.colourPasses.begin(), build.colourPasses.end()),
            (std::vector<uint8_t>{2, 4, 3, 2, 4}));
  EXPECT_EQ(build.whitePasses.size(), 5u);
}

}  // namespace
}  // namespace vok8e_test
