// The print-option record made from the device mode, field by field, and what the API library's
// normalisation and fill make of the fields the driver maps on its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DevmodePrintOption.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"

namespace {

using driver::OemPrivateDevmode;
using zokununi::PrintOptionFromDevmode;

// Reads a parameter by its byte offset. memcpy avoids any alignment or aliasing trouble; the
// caller must keep offset + 4 within the struct.
int32_t ParamWord(const ZkImgProcessParams& params, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&params) + offset, sizeof value);
  return value;
}

// Takes the option by value, so the normalisation changes only this copy and the caller can still
// check its own. The fill has to come second to see the normalised fields.
ZkImgProcessParams ParamsOf(PrintOption option) {
  printoptions::NormalizeOption(option);
  return printoptions::FillDriverParams(option, false);
}

TEST(DevmodePrintOption, EveryFieldOfTheMapping) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  int32_t next = 1;
  // The fields get 1 to 14 in list order, all different, so two swapped fields show up. The
  // expected record below repeats these numbers: iHighlight is 1, iBlackBalance 14. Reordering the
  // list changes those expectations.
  for (int32_t* field : {&dm.iHighlight, &dm.iMask, &dm.iDoublePrint, &dm.iDivideSpan, &dm.iPauseSpan, &dm.iMinWhite,
                         &dm.iChoke, &dm.iSaturation, &dm.iBrightness, &dm.iContrast, &dm.iCyanBalance,
                         &dm.iMagentaBalance, &dm.iYellowBalance, &dm.iBlackBalance}) {
    *field = next++;
  }
  dm.bEcoMode = 1;
  dm.bFastMode = 1;
  dm.bDivide = 1;
  dm.bPause = 1;
  dm.bMaterialBlack = 1;
  dm.bMultiple = 1;
  dm.bTransColor = 1;
  dm.bUniDirection = 1;
  dm.colorTrans = 0x00123456;
  dm.iInkVolumeCut = 3;
  dm.iToleranceStored = 12;
  dm.byInkVer = 0;
  dm.iTransMode = 2;  // acts elsewhere, never in this record
  std::strcpy(dm.szTransFile, "/srv/t.zktr");

  const PrintOption option = PrintOptionFromDevmode(dm, "Shirt front.png");

  PrintOption expected;
  // Clears padding as well as fields, since the comparison at the end is bytewise. It also means
  // that a field not set below is expected to be zero.
  std::memset(&expected, 0, sizeof expected);
  std::strcpy(expected.szJobName, "Shirt front.png");
  // None of the three ink-only flags is set in the defaults, which gives 2.
  expected.byInk = 2;
  expected.byWhiteInkVer = 0;
  expected.byResolution = 1;
  expected.bEcoMode = 1;
  expected.byHighlight = 1;
  expected.byMask = 2;
  // The option holds what is left of ten after the cut: 10 - 3 = 7.
  expected.byInkVolume = 7;
  expected.byDoublePrint = 3;
  expected.bFastMode = 1;
  expected.bDivide = 1;
  expected.byDivideSpan = 4;
  expected.bPause = 1;
  expected.byPauseSpan = 5;
  expected.bMaterialBlack = 1;
  expected.bMultiple = 1;
  expected.bTransColor = 1;
  expected.colorTrans = 0x00123456;
  // The stored tolerance is one higher than the option's: 12 gives 11.
  expected.byTolerance = 11;
  expected.byMinWhite = 6;
  expected.byChoke = 7;
  expected.bySaturation = 8;
  expected.byBrightness = 9;
  expected.byContrast = 10;
  expected.iCyanBalance = 11;
  expected.iMagentaBalance = 12;
  expected.iYellowBalance = 13;
  expected.iBlackBalance = 14;
  expected.bUniDirection = 1;
  EXPECT_EQ(std::memcmp(&option, &expected, sizeof option), 0);
}

TEST(DevmodePrintOption, InkChoices) {
  // Black counts only together with colour: both give 3, colour alone 0. Black without colour
  // gives 2, the same as no flag at all, and white alone gives 1.
  struct Case {
    int32_t colour, black, white;
    uint8_t ink;
  } const cases[] = {{1, 1, 0, 3}, {1, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, 2}, {0, 1, 0, 2}};
  for (const Case& c : cases) {
    OemPrivateDevmode dm = driver::DefaultOemDevmode();
    dm.bColorInkOnly = c.colour;
    dm.bBlackInkOnly = c.black;
    dm.bWhiteInkOnly = c.white;
    EXPECT_EQ(PrintOptionFromDevmode(dm, "").byInk, c.ink) << c.colour << c.black << c.white;
  }
}

TEST(DevmodePrintOption, ToleranceAndInkVolumeReachTheParameters) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  // 31 becomes 30 by the usual step of one down. A stored 0 would fall below zero by that step,
  // yet it must give 30 too. The parameter word then reads 31 for both.
  for (int32_t stored : {31, 0}) {
    dm.iToleranceStored = stored;
    const PrintOption option = PrintOptionFromDevmode(dm, "");
    EXPECT_EQ(option.byTolerance, 30) << stored;
    EXPECT_EQ(ParamWord(ParamsOf(option), 116), 31) << stored;
  }
  dm.bColorInkOnly = 1;  // with white ink on a garment the normalisation sets the full volume
  // The cut is turned round twice: 9 becomes a volume of 1 in the option, and the parameter word
  // is 9 again.
  for (int32_t cut : {0, 9}) {
    dm.iInkVolumeCut = cut;
    const PrintOption option = PrintOptionFromDevmode(dm, "");
    EXPECT_EQ(option.byInkVolume, 10 - cut);
    EXPECT_EQ(ParamWord(ParamsOf(option), 164), cut);
  }
}

TEST(DevmodePrintOption, OverrideModePicksMethodAndQuality) {
  // Indexed by mode: modes 1 to 3 share method 1 and differ in quality, so mode 3 expects method 1
  // with quality 2.
  const uint8_t methods[] = {0, 1, 1, 1, 2}, qualities[] = {0, 0, 1, 2, 0};
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  dm.overrides.bEnable1 = 1;
  dm.overrides.bEnable2 = 1;
  for (int32_t mode = 0; mode <= 5; ++mode) {
    dm.overrides.iModeIndex = mode;
    const PrintOption option = PrintOptionFromDevmode(dm, "");
    const int expectedMode = mode <= 4 ? mode : 0;  // outside 0..4 reads as 0
    EXPECT_EQ(option.byPrintMethod, methods[expectedMode]) << mode;
    EXPECT_EQ(option.byQuality, qualities[expectedMode]) << mode;
  }
  // Mode 4 would give method 2, so the 0 expected below shows that the block was ignored. A size
  // of 1755 is one short of the default 1756.
  dm.overrides.iModeIndex = 4;
  dm.dwOverrideSize = 1755;  // inactive
  EXPECT_EQ(PrintOptionFromDevmode(dm, "").byPrintMethod, 0);
}

TEST(DevmodePrintOption, TheDocumentNameIsCutAtACharacter) {
  const OemPrivateDevmode dm = driver::DefaultOemDevmode();
  // 127 bytes and a two-byte character make 129 for a field of 128. The first byte of the é would
  // still fit, but must be left out with the second.
  std::string name(127, 'a');
  name += "\xC3\xA9";  // é across the field's end
  PrintOption option = PrintOptionFromDevmode(dm, name);
  // The length is bounded because a full field has no terminating zero, as the next case shows.
  EXPECT_EQ(std::string(option.szJobName, strnlen(option.szJobName, 128)), std::string(127, 'a'));
  option = PrintOptionFromDevmode(dm, std::string(128, 'b'));
  EXPECT_EQ(std::string(option.szJobName, 128), std::string(128, 'b'));  // fills the field
}

}  // namespace
