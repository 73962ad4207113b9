/* The job-information records of the extra-colour and Vok8e libraries as their public headers
 * declare them (packed, little-endian), with every offset asserted, so that the family's tables
 * are checked against the declared layouts before those headers exist here. */
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
typedef struct Vok8SPJobInfo {
  char szJobName[128];
  char szDate[20];          /* local time "%d/%m/%Y %H:%M"; empty without driver settings */
  uint8_t byPrintMethod;    /* 0 DTG, 1 DTF roll, 2 DTF cut sheet */
  char szPlatenName[8];
  int32_t bPlatenHeight;
  uint8_t byPlatenHeight;
  uint8_t byInk;            /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t bySubInk;         /* 1 when the ink byte is 0x40 to 0x5F */
  uint8_t byWhiteInkVer;
  uint8_t bySettings2Byte15;
  int32_t bEcoMode;
  uint8_t byResolution;
  uint8_t byHighlight;
  uint8_t byMask;
  uint8_t byInkVolume;
  uint8_t byDoublePrint;
  int32_t iPrintTime;
  int32_t iWhiteness;
  int32_t bDivide;
  uint8_t byDivideSpan;
  int32_t bPause;
  uint8_t byPauseSpan;
  int32_t bMaterialBlack;
  int32_t bMultiple;
  int32_t bTransColor;
  uint32_t colorTrans;      /* 0x00BBGGRR */
  uint8_t byTolerance;
  uint8_t byMinWhite;
  uint8_t byChoke;
  int32_t bDriver30Bit2;
  uint8_t bySaturation;
  uint8_t byBrightness;
  uint8_t byContrast;
  int32_t iCyanBalance;
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t iSettings2Byte7;
  int32_t iSettings2Byte8;
  int32_t bUniDirection;
  int32_t iColorInk;        /* 1/100 cc */
  int32_t iExtraInk;        /* command 0xA6 */
  int32_t iWhiteInk;        /* 1/100 cc */
  int32_t iPrintCount;
} Vok8SPJobInfo;

typedef struct Vok8eJobInfo {
  char szJobName[128];
  char szDate[20];
  uint8_t byCutSheet;       /* settings2 byte 14 as it stands */
  char szPlatenName[8];
  int32_t bPlatenHeight;
  uint8_t byPlatenHeight;
  uint8_t byInk;            /* 0 colour, 1 white, 2 colour and white, 3 black, 4 neither */
  uint8_t bySettings2Byte18;
  uint8_t byResolution;
  int32_t bEcoMode;
  uint8_t byInkVolume;
  uint8_t byDoublePrint;
  uint8_t byHighlight;
  uint8_t byMask;
  uint8_t bySettings2Byte20;
  uint8_t bySettings2Byte19;
  int32_t iPrintTime;
  int32_t iWhiteness;
  int32_t bDivide;
  uint8_t byDivideSpan;
  int32_t bPause;
  uint8_t byPauseSpan;
  int32_t bMaterialBlack;
  int32_t bMultiple;
  int32_t bTransColor;
  uint32_t colorTrans;
  uint8_t byTolerance;
  uint8_t byMinWhite;
  uint8_t byChoke;
  uint8_t bySaturation;
  uint8_t byBrightness;
  uint8_t byContrast;
  int32_t iCyanBalance;
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;
  int32_t iColorInk;
  int32_t iWhiteInk;
  int32_t iSecondExtraInk;  /* command 0xA7 */
  int32_t iPrintCount;
} Vok8eJobInfo;
#pragma pack(pop)

static_assert(sizeof(Vok8SPJobInfo) == 263);
static_assert(offsetof(Vok8SPJobInfo, szJobName) == 0);
static_assert(offsetof(Vok8SPJobInfo, szDate) == 128);
static_assert(offsetof(Vok8SPJobInfo, byPrintMethod) == 148);
static_assert(offsetof(Vok8SPJobInfo, szPlatenName) == 149);
static_assert(offsetof(Vok8SPJobInfo, bPlatenHeight) == 157);
static_assert(offsetof(Vok8SPJobInfo, byPlatenHeight) == 161);
static_assert(offsetof(Vok8SPJobInfo, byInk) == 162);
static_assert(offsetof(Vok8SPJobInfo, bySubInk) == 163);
static_assert(offsetof(Vok8SPJobInfo, byWhiteInkVer) == 164);
static_assert(offsetof(Vok8SPJobInfo, bySettings2Byte15) == 165);
static_assert(offsetof(Vok8SPJobInfo, bEcoMode) == 166);
static_assert(offsetof(Vok8SPJobInfo, byResolution) == 170);
static_assert(offsetof(Vok8SPJobInfo, byHighlight) == 171);
static_assert(offsetof(Vok8SPJobInfo, byMask) == 172);
static_assert(offsetof(Vok8SPJobInfo, byInkVolume) == 173);
static_assert(offsetof(Vok8SPJobInfo, byDoublePrint) == 174);
static_assert(offsetof(Vok8SPJobInfo, iPrintTime) == 175);
static_assert(offsetof(Vok8SPJobInfo, iWhiteness) == 179);
static_assert(offsetof(Vok8SPJobInfo, bDivide) == 183);
static_assert(offsetof(Vok8SPJobInfo, byDivideSpan) == 187);
static_assert(offsetof(Vok8SPJobInfo, bPause) == 188);
static_assert(offsetof(Vok8SPJobInfo, byPauseSpan) == 192);
static_assert(offsetof(Vok8SPJobInfo, bMaterialBlack) == 193);
static_assert(offsetof(Vok8SPJobInfo, bMultiple) == 197);
static_assert(offsetof(Vok8SPJobInfo, bTransColor) == 201);
static_assert(offsetof(Vok8SPJobInfo, colorTrans) == 205);
static_assert(offsetof(Vok8SPJobInfo, byTolerance) == 209);
static_assert(offsetof(Vok8SPJobInfo, byMinWhite) == 210);
static_assert(offsetof(Vok8SPJobInfo, byChoke) == 211);
static_assert(offsetof(Vok8SPJobInfo, bDriver30Bit2) == 212);
static_assert(offsetof(Vok8SPJobInfo, bySaturation) == 216);
static_assert(offsetof(Vok8SPJobInfo, byBrightness) == 217);
static_assert(offsetof(Vok8SPJobInfo, byContrast) == 218);
static_assert(offsetof(Vok8SPJobInfo, iCyanBalance) == 219);
static_assert(offsetof(Vok8SPJobInfo, iMagentaBalance) == 223);
static_assert(offsetof(Vok8SPJobInfo, iYellowBalance) == 227);
static_assert(offsetof(Vok8SPJobInfo, iBlackBalance) == 231);
static_assert(offsetof(Vok8SPJobInfo, iSettings2Byte7) == 235);
static_assert(offsetof(Vok8SPJobInfo, iSettings2Byte8) == 239);
static_assert(offsetof(Vok8SPJobInfo, bUniDirection) == 243);
static_assert(offsetof(Vok8SPJobInfo, iColorInk) == 247);
static_assert(offsetof(Vok8SPJobInfo, iExtraInk) == 251);
static_assert(offsetof(Vok8SPJobInfo, iWhiteInk) == 255);
static_assert(offsetof(Vok8SPJobInfo, iPrintCount) == 259);

static_assert(sizeof(Vok8eJobInfo) == 251);
static_assert(offsetof(Vok8eJobInfo, szJobName) == 0);
static_assert(offsetof(Vok8eJobInfo, szDate) == 128);
static_assert(offsetof(Vok8eJobInfo, byCutSheet) == 148);
static_assert(offsetof(Vok8eJobInfo, szPlatenName) == 149);
static_assert(offsetof(Vok8eJobInfo, bPlatenHeight) == 157);
static_assert(offsetof(Vok8eJobInfo, byPlatenHeight) == 161);
static_assert(offsetof(Vok8eJobInfo, byInk) == 162);
static_assert(offsetof(Vok8eJobInfo, bySettings2Byte18) == 163);
static_assert(offsetof(Vok8eJobInfo, byResolution) == 164);
static_assert(offsetof(Vok8eJobInfo, bEcoMode) == 165);
static_assert(offsetof(Vok8eJobInfo, byInkVolume) == 169);
static_assert(offsetof(Vok8eJobInfo, byDoublePrint) == 170);
static_assert(offsetof(Vok8eJobInfo, byHighlight) == 171);
static_assert(offsetof(Vok8eJobInfo, byMask) == 172);
static_assert(offsetof(Vok8eJobInfo, bySettings2Byte20) == 173);
static_assert(offsetof(Vok8eJobInfo, bySettings2Byte19) == 174);
static_assert(offsetof(Vok8eJobInfo, iPrintTime) == 175);
static_assert(offsetof(Vok8eJobInfo, iWhiteness) == 179);
static_assert(offsetof(Vok8eJobInfo, bDivide) == 183);
static_assert(offsetof(Vok8eJobInfo, byDivideSpan) == 187);
static_assert(offsetof(Vok8eJobInfo, bPause) == 188);
static_assert(offsetof(Vok8eJobInfo, byPauseSpan) == 192);
static_assert(offsetof(Vok8eJobInfo, bMaterialBlack) == 193);
static_assert(offsetof(Vok8eJobInfo, bMultiple) == 197);
static_assert(offsetof(Vok8eJobInfo, bTransColor) == 201);
static_assert(offsetof(Vok8eJobInfo, colorTrans) == 205);
static_assert(offsetof(Vok8eJobInfo, byTolerance) == 209);
static_assert(offsetof(Vok8eJobInfo, byMinWhite) == 210);
static_assert(offsetof(Vok8eJobInfo, byChoke) == 211);
static_assert(offsetof(Vok8eJobInfo, bySaturation) == 212);
static_assert(offsetof(Vok8eJobInfo, byBrightness) == 213);
static_assert(offsetof(Vok8eJobInfo, byContrast) == 214);
static_assert(offsetof(Vok8eJobInfo, iCyanBalance) == 215);
static_assert(offsetof(Vok8eJobInfo, iMagentaBalance) == 219);
static_assert(offsetof(Vok8eJobInfo, iYellowBalance) == 223);
static_assert(offsetof(Vok8eJobInfo, iBlackBalance) == 227);
static_assert(offsetof(Vok8eJobInfo, bUniDirection) == 231);
static_assert(offsetof(Vok8eJobInfo, iColorInk) == 235);
static_assert(offsetof(Vok8eJobInfo, iWhiteInk) == 239);
static_assert(offsetof(Vok8eJobInfo, iSecondExtraInk) == 243);
static_assert(offsetof(Vok8eJobInfo, iPrintCount) == 247);
