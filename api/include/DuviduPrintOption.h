/* The print-option record of the Vok pro API library: every print is described by one PrintOption,
 * passed by value (739 bytes, packed, little-endian), and the platen table its platen index selects.
 * BOOL fields are 32-bit integers, 0 false and non-zero true; the text fields hold UTF-8 and end at
 * their first NUL or fill the whole field. */
#ifndef DUVIDU_PRINT_OPTION_H
#define DUVIDU_PRINT_OPTION_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#define DUVIDU_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define DUVIDU_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#pragma pack(push, 1)
typedef struct PrintOption {
  char szFileName[260];    /* empty: print to the printer; else write the job into this file */
  uint32_t uiCopies;       /* 1..999 */
  char szJobName[128];     /* empty: "No Name" */
  uint8_t byPrintMethod;   /* 0 DTG, 1 DTF-Roll, 2 DTF Cut Sheet */
  uint8_t byPlatenSize;    /* index into the platen table */
  uint8_t byInk;           /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byWhiteInkVer;   /* 0 or 1 */
  uint8_t byResolution;    /* 1 1200 x 1200 dpi, 4 HQ, 5 PQ */
  int32_t bEcoMode;
  uint8_t byQuality;       /* 0 High Speed .. 4 Premium Quality */
  uint8_t byHighlight;     /* 1..13 */
  uint8_t byMask;          /* 1..5 */
  uint8_t byInkVolume;     /* 1..10 */
  uint8_t byDoublePrint;   /* 0..3 */
  int32_t bFastMode;
  int32_t bDivide;         /* two layers of white */
  uint8_t byDivideSpan;    /* seconds between them, 0..60 */
  int32_t bPause;          /* pause between white and colour */
  uint8_t byPauseSpan;     /* seconds, 0..60 */
  int32_t bMaterialBlack;  /* black garment */
  int32_t bMultiple;       /* colour multiple-pass printing */
  int32_t bTransColor;     /* one colour is transparent */
  uint32_t colorTrans;     /* that colour, 0x00BBGGRR */
  uint8_t byTolerance;     /* 0..50 */
  uint8_t byMinWhite;      /* 0..6 */
  uint8_t byChoke;         /* 0..10, or 4..14 with bit 16 of uiReserved1 */
  uint8_t bySaturation;    /* 0..40 */
  uint8_t byBrightness;    /* 0..40 */
  uint8_t byContrast;      /* 0..40 */
  int32_t iCyanBalance;    /* -5..5 */
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;
  uint8_t byTransLayer;    /* 0 print, 1 make transfer data, 2 print with the mask of szTransFile */
  char szTransFile[260];
  uint32_t uiReserved1;    /* bit 16 choke 4..14, bit 17 film print, bit 18 DTG only; low byte host kind */
  uint32_t uiReserved2;    /* host version word */
  uint32_t uiReserved3;
  uint32_t uiReserved4;
} PrintOption;

/* One platen: its name and its size and offsets in 1/100 inch. */
typedef struct PlatenEntry {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
} PlatenEntry;
#pragma pack(pop)

/* Option errors: the first failing test of the option check. */
#define DUVIDU_E_OPTION_FILE_IS_FOLDER (-1101)
#define DUVIDU_E_OPTION_COPIES (-1102)
#define DUVIDU_E_OPTION_PLATEN (-1105)
#define DUVIDU_E_OPTION_INK (-1106)
#define DUVIDU_E_OPTION_RESOLUTION (-1107)
#define DUVIDU_E_OPTION_HIGHLIGHT (-1108)
#define DUVIDU_E_OPTION_MASK (-1109)
#define DUVIDU_E_OPTION_INK_VOLUME (-1110)
#define DUVIDU_E_OPTION_DOUBLE_PRINT (-1111)
#define DUVIDU_E_OPTION_TOLERANCE (-1116)
#define DUVIDU_E_OPTION_MIN_WHITE (-1117)
#define DUVIDU_E_OPTION_CHOKE (-1118)
#define DUVIDU_E_OPTION_SATURATION (-1120)
#define DUVIDU_E_OPTION_BRIGHTNESS (-1121)
#define DUVIDU_E_OPTION_CONTRAST (-1122)
#define DUVIDU_E_OPTION_CYAN_BALANCE (-1123)
#define DUVIDU_E_OPTION_MAGENTA_BALANCE (-1124)
#define DUVIDU_E_OPTION_YELLOW_BALANCE (-1125)
#define DUVIDU_E_OPTION_TRANS_LAYER (-1127)
#define DUVIDU_E_OPTION_TRANS_FILE_OPEN (-1128)
#define DUVIDU_E_OPTION_TRANS_FILE_SHORT (-1129)
#define DUVIDU_E_OPTION_TRANS_FILE_HEADER (-1130)
#define DUVIDU_E_OPTION_TRANS_FILE_PLATEN (-1132)
#define DUVIDU_E_OPTION_BLACK_BALANCE (-1133)
#define DUVIDU_E_OPTION_PAUSE_SPAN (-1135)
#define DUVIDU_E_OPTION_DIVIDE_SPAN (-1137)
#define DUVIDU_E_OPTION_QUALITY (-1145)
#define DUVIDU_E_OPTION_PRINT_METHOD (-1148)
#define DUVIDU_E_OPTION_WHITE_INK_VERSION (-1151)

DUVIDU_STATIC_ASSERT(sizeof(PrintOption) == 739, "PrintOption size");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, szFileName) == 0, "szFileName");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, uiCopies) == 260, "uiCopies");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, szJobName) == 264, "szJobName");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byPrintMethod) == 392, "byPrintMethod");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byPlatenSize) == 393, "byPlatenSize");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byInk) == 394, "byInk");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byWhiteInkVer) == 395, "byWhiteInkVer");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byResolution) == 396, "byResolution");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bEcoMode) == 397, "bEcoMode");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byQuality) == 401, "byQuality");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byHighlight) == 402, "byHighlight");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byMask) == 403, "byMask");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byInkVolume) == 404, "byInkVolume");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byDoublePrint) == 405, "byDoublePrint");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bFastMode) == 406, "bFastMode");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bDivide) == 410, "bDivide");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byDivideSpan) == 414, "byDivideSpan");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bPause) == 415, "bPause");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byPauseSpan) == 419, "byPauseSpan");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bMaterialBlack) == 420, "bMaterialBlack");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bMultiple) == 424, "bMultiple");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bTransColor) == 428, "bTransColor");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, colorTrans) == 432, "colorTrans");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byTolerance) == 436, "byTolerance");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byMinWhite) == 437, "byMinWhite");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byChoke) == 438, "byChoke");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bySaturation) == 439, "bySaturation");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byBrightness) == 440, "byBrightness");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byContrast) == 441, "byContrast");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, iCyanBalance) == 442, "iCyanBalance");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, iMagentaBalance) == 446, "iMagentaBalance");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, iYellowBalance) == 450, "iYellowBalance");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, iBlackBalance) == 454, "iBlackBalance");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, bUniDirection) == 458, "bUniDirection");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, byTransLayer) == 462, "byTransLayer");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, szTransFile) == 463, "szTransFile");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, uiReserved1) == 723, "uiReserved1");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, uiReserved2) == 727, "uiReserved2");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, uiReserved3) == 731, "uiReserved3");
DUVIDU_STATIC_ASSERT(offsetof(PrintOption, uiReserved4) == 735, "uiReserved4");

DUVIDU_STATIC_ASSERT(sizeof(PlatenEntry) == 52, "PlatenEntry size");
DUVIDU_STATIC_ASSERT(offsetof(PlatenEntry, width) == 36, "PlatenEntry width");
DUVIDU_STATIC_ASSERT(offsetof(PlatenEntry, height) == 40, "PlatenEntry height");
DUVIDU_STATIC_ASSERT(offsetof(PlatenEntry, xOffset) == 44, "PlatenEntry xOffset");
DUVIDU_STATIC_ASSERT(offsetof(PlatenEntry, yOffset) == 48, "PlatenEntry yOffset");

#ifdef __cplusplus
}
#endif

#endif /* DUVIDU_PRINT_OPTION_H */
