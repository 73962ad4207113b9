/* The printer API library Vok8Api: C exports for application software that prints on a Vok-8
 * printer without the printer driver. Wide strings are NUL-terminated UTF-16 (char16_t); every
 * export returns a 32-bit status, 0 or a documented positive value on success, a negative code on
 * failure. The header stands on its own: it shares no header with the other API libraries. */
#ifndef VOK8_API_H
#define VOK8_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define VOK8_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define VOK8_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define VOK8_API __attribute__((visibility("default")))

/* The print-option record of a Vok-8 print: 739 bytes, packed, little-endian, passed by value.
 * BOOL fields are 32-bit integers, 0 false and non-zero true; the text fields hold UTF-8 and end at
 * their first NUL or fill the whole field. */
#pragma pack(push, 1)
typedef struct Vok8PrintOption {
  char szFileName[260];     /* empty: print to the printer; else write the job into this file */
  uint32_t uiCopies;        /* 1..999 */
  char szJobName[128];      /* empty: "No Name" */
  uint8_t byPrintMethod;    /* 0 DTG, 2 DTF cut sheet */
  uint8_t byPlatenSize;     /* platen index 1..7 */
  int32_t bPlatenHeight;    /* a platen height is given */
  uint8_t byPlatenHeight;   /* 0..7 (A..H), 18 "A-" (DTF only) */
  uint8_t byInk;            /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byWhiteInkVer;    /* 0 or 1 */
  uint8_t byResolution;     /* 1 1200 x 1200, 2 1200 x 900, 3 1200 x 600, 4 HQ, 5 PQ */
  int32_t bEcoMode;         /* white in eco mode */
  uint8_t byHighlight;      /* 1..13, at most what the resolution allows */
  uint8_t byMask;           /* 1..5 */
  uint8_t byInkVolume;      /* 1..10 */
  uint8_t byDoublePrint;    /* 0..3 */
  int32_t bDivide;          /* two layers of white */
  uint8_t byDivideSpan;     /* seconds between them, 0..60 */
  int32_t bPause;           /* pause between white and colour */
  uint8_t byPauseSpan;      /* seconds, 0..60 */
  int32_t bMaterialBlack;   /* the garment's black is the background */
  int32_t bMultiple;        /* colour multiple-pass printing */
  int32_t bTransColor;      /* one colour is transparent */
  uint32_t colorTrans;      /* that colour, 0x00BBGGRR */
  uint8_t byTolerance;      /* 0..50 */
  uint8_t byMinWhite;       /* 0..6 */
  uint8_t byChoke;          /* 0..10, or 4..14 with bit 16 of uiReserved1 */
  uint8_t bySaturation;     /* 0..40 */
  uint8_t byBrightness;     /* 0..40 */
  uint8_t byContrast;       /* 0..40 */
  int32_t iCyanBalance;     /* -5..5 */
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;    /* print in one direction only */
  uint8_t byTransLayer;     /* 0 print, 1 make a transfer layer file, 2 print with szTransFile */
  char szTransFile[260];
  uint32_t uiReserved1;     /* low byte caller kind; bit 16 choke 4..14, bit 17 white as DTF, bit 18 DTG only */
  uint32_t uiReserved2;     /* caller version; 0xFFFFFFFF: the running program's file version */
  uint32_t uiReserved3;
  uint32_t uiReserved4;
} Vok8PrintOption;

/* One platen: its name and its size and origin in 1/600 inch. */
typedef struct Vok8PlatenEntry {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
} Vok8PlatenEntry;
#pragma pack(pop)

/* Option errors: the first failing test of the option check. */
#define VOK8_E_OPTION_FILE_IS_FOLDER (-1101)
#define VOK8_E_OPTION_COPIES (-1102)
#define VOK8_E_OPTION_PLATEN (-1105)
#define VOK8_E_OPTION_INK (-1106)
#define VOK8_E_OPTION_RESOLUTION (-1107)
#define VOK8_E_OPTION_HIGHLIGHT (-1108)
#define VOK8_E_OPTION_MASK (-1109)
#define VOK8_E_OPTION_INK_VOLUME (-1110)
#define VOK8_E_OPTION_DOUBLE_PRINT (-1111)
#define VOK8_E_OPTION_TOLERANCE (-1116)
#define VOK8_E_OPTION_MIN_WHITE (-1117)
#define VOK8_E_OPTION_CHOKE (-1118)
#define VOK8_E_OPTION_SATURATION (-1120)
#define VOK8_E_OPTION_BRIGHTNESS (-1121)
#define VOK8_E_OPTION_CONTRAST (-1122)
#define VOK8_E_OPTION_CYAN_BALANCE (-1123)
#define VOK8_E_OPTION_MAGENTA_BALANCE (-1124)
#define VOK8_E_OPTION_YELLOW_BALANCE (-1125)
#define VOK8_E_OPTION_TRANS_LAYER (-1127)
#define VOK8_E_OPTION_TRANS_FILE_OPEN (-1128)
#define VOK8_E_OPTION_TRANS_FILE_SHORT (-1129)
#define VOK8_E_OPTION_TRANS_FILE_HEADER (-1130)
#define VOK8_E_OPTION_TRANS_FILE_RESOLUTION (-1131)
#define VOK8_E_OPTION_TRANS_FILE_PLATEN (-1132)
#define VOK8_E_OPTION_BLACK_BALANCE (-1133)
#define VOK8_E_OPTION_PAUSE_SPAN (-1135)
#define VOK8_E_OPTION_DIVIDE_SPAN (-1137)
#define VOK8_E_OPTION_PLATEN_HEIGHT (-1139)
#define VOK8_E_OPTION_PRINT_METHOD (-1148)
#define VOK8_E_OPTION_WHITE_INK_VERSION (-1151)

VOK8_STATIC_ASSERT(sizeof(Vok8PrintOption) == 739, "Vok8PrintOption size");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, szFileName) == 0, "szFileName");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, uiCopies) == 260, "uiCopies");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, szJobName) == 264, "szJobName");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byPrintMethod) == 392, "byPrintMethod");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byPlatenSize) == 393, "byPlatenSize");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bPlatenHeight) == 394, "bPlatenHeight");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byPlatenHeight) == 398, "byPlatenHeight");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byInk) == 399, "byInk");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byWhiteInkVer) == 400, "byWhiteInkVer");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byResolution) == 401, "byResolution");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bEcoMode) == 402, "bEcoMode");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byHighlight) == 406, "byHighlight");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byMask) == 407, "byMask");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byInkVolume) == 408, "byInkVolume");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byDoublePrint) == 409, "byDoublePrint");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bDivide) == 410, "bDivide");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byDivideSpan) == 414, "byDivideSpan");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bPause) == 415, "bPause");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byPauseSpan) == 419, "byPauseSpan");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bMaterialBlack) == 420, "bMaterialBlack");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bMultiple) == 424, "bMultiple");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bTransColor) == 428, "bTransColor");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, colorTrans) == 432, "colorTrans");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byTolerance) == 436, "byTolerance");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byMinWhite) == 437, "byMinWhite");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byChoke) == 438, "byChoke");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bySaturation) == 439, "bySaturation");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byBrightness) == 440, "byBrightness");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byContrast) == 441, "byContrast");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, iCyanBalance) == 442, "iCyanBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, iMagentaBalance) == 446, "iMagentaBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, iYellowBalance) == 450, "iYellowBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, iBlackBalance) == 454, "iBlackBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, bUniDirection) == 458, "bUniDirection");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, byTransLayer) == 462, "byTransLayer");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, szTransFile) == 463, "szTransFile");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, uiReserved1) == 723, "uiReserved1");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, uiReserved2) == 727, "uiReserved2");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, uiReserved3) == 731, "uiReserved3");
VOK8_STATIC_ASSERT(offsetof(Vok8PrintOption, uiReserved4) == 735, "uiReserved4");

VOK8_STATIC_ASSERT(sizeof(Vok8PlatenEntry) == 52, "Vok8PlatenEntry size");
VOK8_STATIC_ASSERT(offsetof(Vok8PlatenEntry, width) == 36, "Vok8PlatenEntry width");
VOK8_STATIC_ASSERT(offsetof(Vok8PlatenEntry, height) == 40, "Vok8PlatenEntry height");
VOK8_STATIC_ASSERT(offsetof(Vok8PlatenEntry, xOffset) == 44, "Vok8PlatenEntry xOffset");
VOK8_STATIC_ASSERT(offsetof(Vok8PlatenEntry, yOffset) == 48, "Vok8PlatenEntry yOffset");

#ifdef __cplusplus
}
#endif

#endif /* VOK8_API_H */
