/* The printer API library Vok8eApi: C exports for application software that prints on a Vok-8e
 * printer (colour and white inks with a finishing fluid) without the printer driver. Wide strings
 * are NUL-terminated UTF-16 (char16_t); every export returns a 32-bit status, 0 or a documented
 * positive value on success, a negative code on failure. The header stands on its own: it shares
 * no header with the other API libraries. */
#ifndef VOK8E_API_H
#define VOK8E_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define VOK8E_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define VOK8E_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define VOK8E_API __attribute__((visibility("default")))

/* A bitmap handed to the library: the 40-byte bitmap-information header, a colour table of 256
 * entries (used by bitmaps of 1, 4 and 8 bits) and a pointer to the pixel rows, each row padded to
 * a multiple of 4 bytes, the bottom row first unless the height is negative. The caller owns the
 * descriptor and the pixels. Every public header of the API libraries carries this same text. */
#ifndef DUVIDU_BITMAP_DEFINED
#define DUVIDU_BITMAP_DEFINED
#pragma pack(push, 1)
typedef struct DuviduBitmapInfoHeader {
  uint32_t biSize; /* 40 */
  int32_t biWidth;
  int32_t biHeight;       /* negative: the top row comes first */
  uint16_t biPlanes;      /* 1 */
  uint16_t biBitCount;    /* 1, 4, 8, 16 (5-5-5), 24 or 32 */
  uint32_t biCompression; /* 0: none */
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
} DuviduBitmapInfoHeader;

typedef struct DuviduRgbQuad {
  uint8_t blue;
  uint8_t green;
  uint8_t red;
  uint8_t reserved;
} DuviduRgbQuad;
#pragma pack(pop)

typedef struct DuviduBitmap {
  DuviduBitmapInfoHeader header;
  DuviduRgbQuad colours[256];
  const void* pixels;
} DuviduBitmap;
#endif /* DUVIDU_BITMAP_DEFINED */

/* The print-option record of a Vok-8e print: 741 bytes, packed, little-endian, passed by value.
 * BOOL fields are 32-bit integers, 0 false and non-zero true; the text fields hold UTF-8 and end at
 * their first NUL or fill the whole field. */
#pragma pack(push, 1)
typedef struct Vok8ePrintOption {
  char szFileName[260];         /* empty: print to the printer; else write the job into this file */
  uint32_t uiCopies;            /* 1..999 */
  char szJobName[128];          /* empty: "No Name" */
  uint8_t byPrintMethod;        /* 0 DTG, 2 DTF cut sheet */
  uint8_t byPlatenSize;         /* platen index 1..6 */
  int32_t bPlatenHeight;        /* a platen height is given */
  uint8_t byPlatenHeight;       /* 0..7 (A..H); a DTF print is set to 18 */
  uint8_t byInk;                /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byFFVolume;           /* finishing fluid volume, 0 (none)..3 */
  uint8_t byResolution;         /* 1 1200 x 1200, 2 1200 x 900, 3 1200 x 600, 4 HQ; DTF 1 or 4 */
  int32_t bEcoMode;             /* white in eco mode */
  uint8_t byInkVolume;          /* 1..10 */
  uint8_t byDoublePrint;        /* 0..3 */
  uint8_t byHighlight;          /* 1..13, at most what the resolution allows */
  uint8_t byMask;               /* 1..5 */
  uint8_t byWhiteEnhance;       /* colour and white: 0..24, limited by the highlight */
  uint8_t byWhiteEnhanceNonBleed; /* colour and white: 0..3, at most byWhiteEnhance */
  int32_t bDivide;              /* two layers of white */
  uint8_t byDivideSpan;         /* seconds between them, 0..60 */
  int32_t bPause;               /* pause between white and colour */
  uint8_t byPauseSpan;          /* seconds, 0..60 */
  int32_t bMaterialBlack;       /* the garment's black is the background */
  int32_t bMultiple;            /* colour multiple-pass printing */
  int32_t bTransColor;          /* one colour is transparent */
  uint32_t colorTrans;          /* that colour, 0x00BBGGRR */
  uint8_t byTolerance;          /* 0..50 */
  uint8_t byMinWhite;           /* 1..6 (DTF 1..2); 0 allowed by SetupMode bit 1 */
  uint8_t byChoke;              /* 0..10, or 4..14 with bit 16 of uiReserved1 */
  uint8_t bySaturation;         /* 0..40 */
  uint8_t byBrightness;         /* 0..40 */
  uint8_t byContrast;           /* 0..40 */
  int32_t iCyanBalance;         /* -5..5 */
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;        /* print in one direction only */
  uint8_t byTransLayer;         /* 0 print, 1 make a transfer layer file, 2 print with szTransFile */
  char szTransFile[260];
  uint32_t uiReserved1;         /* low byte caller kind; bit 16 choke 4..14, bit 17 white as DTF, bit 18 DTG only */
  uint32_t uiReserved2;         /* caller version; 0xFFFFFFFF: the running program's file version */
  uint32_t uiReserved3;
  uint32_t uiReserved4;
} Vok8ePrintOption;

/* One platen: its name and its size and origin in 1/600 inch. */
typedef struct Vok8ePlatenEntry {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
} Vok8ePlatenEntry;
#pragma pack(pop)

/* One band of a job: its width in pixels and its line count. */
typedef struct Vok8eBandSize {
  int32_t width;
  int32_t lineCount;
} Vok8eBandSize;

/* Where a picture lies on the page, in page pixels (600 dpi), right and bottom included. */
typedef struct Vok8ePlacement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} Vok8ePlacement;

/* A job opened by Vok8eOpenPrinter, until Vok8eClosePrinter frees it. */
typedef struct ApiJobHandle ApiJobHandle;

/* Option errors: the first failing test of the option check. */
#define VOK8E_E_OPTION_FILE_IS_FOLDER (-1101)
#define VOK8E_E_OPTION_COPIES (-1102)
#define VOK8E_E_OPTION_PLATEN (-1105)
#define VOK8E_E_OPTION_INK (-1106)
#define VOK8E_E_OPTION_RESOLUTION (-1107)
#define VOK8E_E_OPTION_HIGHLIGHT (-1108)
#define VOK8E_E_OPTION_MASK (-1109)
#define VOK8E_E_OPTION_INK_VOLUME (-1110)
#define VOK8E_E_OPTION_DOUBLE_PRINT (-1111)
#define VOK8E_E_OPTION_TOLERANCE (-1116)
#define VOK8E_E_OPTION_MIN_WHITE (-1117)
#define VOK8E_E_OPTION_CHOKE (-1118)
#define VOK8E_E_OPTION_SATURATION (-1120)
#define VOK8E_E_OPTION_BRIGHTNESS (-1121)
#define VOK8E_E_OPTION_CONTRAST (-1122)
#define VOK8E_E_OPTION_CYAN_BALANCE (-1123)
#define VOK8E_E_OPTION_MAGENTA_BALANCE (-1124)
#define VOK8E_E_OPTION_YELLOW_BALANCE (-1125)
#define VOK8E_E_OPTION_TRANS_LAYER (-1127)
#define VOK8E_E_OPTION_TRANS_FILE_OPEN (-1128)
#define VOK8E_E_OPTION_TRANS_FILE_SHORT (-1129)
#define VOK8E_E_OPTION_TRANS_FILE_HEADER (-1130)
#define VOK8E_E_OPTION_TRANS_FILE_RESOLUTION (-1131)
#define VOK8E_E_OPTION_TRANS_FILE_PLATEN (-1132)
#define VOK8E_E_OPTION_BLACK_BALANCE (-1133)
#define VOK8E_E_OPTION_PAUSE_SPAN (-1135)
#define VOK8E_E_OPTION_DIVIDE_SPAN (-1137)
#define VOK8E_E_OPTION_PLATEN_HEIGHT (-1139)
#define VOK8E_E_OPTION_WHITE_ENHANCE (-1147)
#define VOK8E_E_OPTION_PRINT_METHOD (-1148)
#define VOK8E_E_OPTION_WHITE_ENHANCE_NON_BLEED (-1149)
#define VOK8E_E_OPTION_FF_VOLUME (-1150)

VOK8E_STATIC_ASSERT(sizeof(Vok8ePrintOption) == 741, "Vok8ePrintOption size");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, szFileName) == 0, "szFileName");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, uiCopies) == 260, "uiCopies");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, szJobName) == 264, "szJobName");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byPrintMethod) == 392, "byPrintMethod");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byPlatenSize) == 393, "byPlatenSize");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bPlatenHeight) == 394, "bPlatenHeight");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byPlatenHeight) == 398, "byPlatenHeight");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byInk) == 399, "byInk");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byFFVolume) == 400, "byFFVolume");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byResolution) == 401, "byResolution");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bEcoMode) == 402, "bEcoMode");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byInkVolume) == 406, "byInkVolume");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byDoublePrint) == 407, "byDoublePrint");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byHighlight) == 408, "byHighlight");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byMask) == 409, "byMask");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byWhiteEnhance) == 410, "byWhiteEnhance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byWhiteEnhanceNonBleed) == 411, "byWhiteEnhanceNonBleed");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bDivide) == 412, "bDivide");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byDivideSpan) == 416, "byDivideSpan");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bPause) == 417, "bPause");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byPauseSpan) == 421, "byPauseSpan");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bMaterialBlack) == 422, "bMaterialBlack");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bMultiple) == 426, "bMultiple");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bTransColor) == 430, "bTransColor");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, colorTrans) == 434, "colorTrans");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byTolerance) == 438, "byTolerance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byMinWhite) == 439, "byMinWhite");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byChoke) == 440, "byChoke");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bySaturation) == 441, "bySaturation");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byBrightness) == 442, "byBrightness");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byContrast) == 443, "byContrast");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, iCyanBalance) == 444, "iCyanBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, iMagentaBalance) == 448, "iMagentaBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, iYellowBalance) == 452, "iYellowBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, iBlackBalance) == 456, "iBlackBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, bUniDirection) == 460, "bUniDirection");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, byTransLayer) == 464, "byTransLayer");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, szTransFile) == 465, "szTransFile");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, uiReserved1) == 725, "uiReserved1");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, uiReserved2) == 729, "uiReserved2");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, uiReserved3) == 733, "uiReserved3");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePrintOption, uiReserved4) == 737, "uiReserved4");

VOK8E_STATIC_ASSERT(sizeof(Vok8ePlatenEntry) == 52, "Vok8ePlatenEntry size");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePlatenEntry, width) == 36, "Vok8ePlatenEntry width");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePlatenEntry, height) == 40, "Vok8ePlatenEntry height");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePlatenEntry, xOffset) == 44, "Vok8ePlatenEntry xOffset");
VOK8E_STATIC_ASSERT(offsetof(Vok8ePlatenEntry, yOffset) == 48, "Vok8ePlatenEntry yOffset");

/* What a saved print file holds, filled by Vok8eExtractData: 251 bytes, packed, little-endian. The
 * texts are 8-bit and NUL-terminated; BOOL fields are 32-bit, 1 or 0. */
#pragma pack(push, 1)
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

VOK8E_STATIC_ASSERT(sizeof(Vok8eJobInfo) == 251, "Vok8eJobInfo size");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, szJobName) == 0, "szJobName");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, szDate) == 128, "szDate");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byCutSheet) == 148, "byCutSheet");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, szPlatenName) == 149, "szPlatenName");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bPlatenHeight) == 157, "bPlatenHeight");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byPlatenHeight) == 161, "byPlatenHeight");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byInk) == 162, "byInk");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bySettings2Byte18) == 163, "bySettings2Byte18");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byResolution) == 164, "byResolution");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bEcoMode) == 165, "bEcoMode");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byInkVolume) == 169, "byInkVolume");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byDoublePrint) == 170, "byDoublePrint");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byHighlight) == 171, "byHighlight");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byMask) == 172, "byMask");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bySettings2Byte20) == 173, "bySettings2Byte20");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bySettings2Byte19) == 174, "bySettings2Byte19");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iPrintTime) == 175, "iPrintTime");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iWhiteness) == 179, "iWhiteness");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bDivide) == 183, "bDivide");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byDivideSpan) == 187, "byDivideSpan");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bPause) == 188, "bPause");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byPauseSpan) == 192, "byPauseSpan");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bMaterialBlack) == 193, "bMaterialBlack");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bMultiple) == 197, "bMultiple");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bTransColor) == 201, "bTransColor");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, colorTrans) == 205, "colorTrans");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byTolerance) == 209, "byTolerance");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byMinWhite) == 210, "byMinWhite");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byChoke) == 211, "byChoke");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bySaturation) == 212, "bySaturation");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byBrightness) == 213, "byBrightness");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, byContrast) == 214, "byContrast");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iCyanBalance) == 215, "iCyanBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iMagentaBalance) == 219, "iMagentaBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iYellowBalance) == 223, "iYellowBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iBlackBalance) == 227, "iBlackBalance");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, bUniDirection) == 231, "bUniDirection");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iColorInk) == 235, "iColorInk");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iWhiteInk) == 239, "iWhiteInk");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iSecondExtraInk) == 243, "iSecondExtraInk");
VOK8E_STATIC_ASSERT(offsetof(Vok8eJobInfo, iPrintCount) == 247, "iPrintCount");

/* The model image-processing library libvok8eimgproc.so was not found in the driver directory,
 * could not be loaded, answered another interface version than 4, or lacks the entry a call
 * needs. */
#define VOK8E_E_NOT_LOADED (-1001)
/* Job exports without the image-processing library. */
#define VOK8E_E_OPEN_NOT_LOADED (-1401)
#define VOK8E_E_CLOSE_NOT_LOADED (-1501)
#define VOK8E_E_BAND_NOT_LOADED (-1601)
#define VOK8E_E_BITMAP_NOT_LOADED (-1701)
/* Band exports: a handle no open job has, a band that does not fit the page, a failure inside the
 * image-processing library or no memory for the band. */
#define VOK8E_E_BAND_BAD_HANDLE (-1602)
#define VOK8E_E_BAND_BAD_SIZE (-1603)
#define VOK8E_E_BAND_FAILED (-1604)
/* An unexpected failure inside an export that has no code of its own for it. */
#define VOK8E_E_UNEXPECTED (-9000)

/* Called with each installed Vok-8e printer's name; non-zero goes on, 0 stops. */
typedef int32_t (*Vok8eEnumPrintersCallback)(const char16_t* printerName);

/* 0 when the image-processing library is loaded, else VOK8E_E_NOT_LOADED. */
VOK8E_API int32_t Vok8eCheckStatus(void);
/* 0 when the record passes the option check, else its first VOK8E_E_OPTION_ code. */
VOK8E_API int32_t Vok8eCheckOption(Vok8ePrintOption option);

/* The two figures the print-settings dialog shows: the print time in hundredths (125: 1.25 times
 * as long) and the whiteness in percent. The record's first VOK8E_E_OPTION_ code when it fails
 * the option check, with nothing written; else 0, with the figures written into the outputs that
 * are not null. */
VOK8E_API int32_t Vok8eCalcOption(Vok8ePrintOption option, int32_t* printTime, int32_t* whiteness);

/* The print-settings dialog with the finishing fluid and the white enhance: shows the record in a
 * modal dialog owned by `owner` (null, or a window handle the library's dialog layer gave out in
 * this process) and writes the edited values into it when the user presses OK; the file name, job
 * name, transfer file and reserved words are never changed. Returns 1 after OK and 0 after
 * Cancel; the record's first VOK8E_E_OPTION_ code when it fails the option check;
 * VOK8E_E_CONFIG_NOT_WINDOW for any other owner; VOK8E_E_CONFIG_FAILED for a null record, a call
 * from a thread other than the one that started the library's windows, a process with no display,
 * a call while another of its dialogs is open, or a failure while the dialog ran. No window is
 * shown in those cases. With bit 18 of uiReserved1 set the method is fixed to DTG: byPrintMethod
 * becomes 0 also after Cancel. */
#define VOK8E_E_CONFIG_NOT_WINDOW (-1201)
#define VOK8E_E_CONFIG_FAILED (-1202)
VOK8E_API int32_t Vok8eConfigOption(void* owner, Vok8ePrintOption* option);
/* Calls back for each Vok-8e printer on a network, local or file-output port; 0 after the last,
 * else a code of -1301 to -1304. */
VOK8E_API int32_t Vok8eEnumPrinters(Vok8eEnumPrintersCallback callback);
/* The "SetupMode" value of the Vok-8e tools key, 0 when it is missing; the argument is not used. */
VOK8E_API int32_t Vok8eGetCustom(int32_t ignored);

/* A job band by band: open it on a printer (or into szFileName), feed its page top to bottom in
 * bands of RGB rows, RGBA rows or bitmaps, and close it, which delivers the job and frees the
 * handle. On failure *job is left as it was. */
VOK8E_API int32_t Vok8eOpenPrinter(ApiJobHandle** job, const char16_t* printer, Vok8ePrintOption option);
VOK8E_API int32_t Vok8eProcessImage(ApiJobHandle* job, Vok8eBandSize size, uint8_t* rgb, int32_t firstLine);
/* With white ink and a non-zero flag pure white pixels become (254, 254, 254); without white ink
 * every pixel is laid over white by its alpha. The caller's pixels are changed. */
VOK8E_API int32_t Vok8eProcessImage_RGBA(ApiJobHandle* job, Vok8eBandSize size, uint8_t* rgba, int32_t firstLine,
                                        int32_t flag);
/* An RGBA band with an image of extra-ink amounts of the same size (RGBA, rows not padded). An
 * extra-ink pixel whose first two bytes are 254 or more gives the first extra ink 255 - its third
 * byte, one whose first and third bytes are gives the second 255 - its second byte (without white
 * ink scaled by its alpha); the colour pixel under it is blanked. The colour pixels are then
 * changed as Vok8eProcessImage_RGBA changes them; the extra-ink image is only read. 0, -1601 to
 * -1604, or a negative code of the image-processing library. */
VOK8E_API int32_t Vok8eProcessImage_RGBA_SP(ApiJobHandle* job, Vok8eBandSize size, uint8_t* rgba,
                                            const uint8_t* extraInk, int32_t firstLine, int32_t flag);
VOK8E_API int32_t Vok8eProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);
VOK8E_API int32_t Vok8eClosePrinter(ApiJobHandle* job);

/* Whole pictures as one job of one page: a bitmap, or a PNG file (with alpha in two passes, the
 * alpha as a transfer layer first). */
VOK8E_API int32_t Vok8ePrintBitmap(const char16_t* printer, Vok8ePrintOption option, Vok8ePlacement placement,
                                  const DuviduBitmap* bitmap);
VOK8E_API int32_t Vok8ePrintFile(const char16_t* printer, Vok8ePrintOption option, Vok8ePlacement placement,
                                const char16_t* png, int32_t flag);

/* A saved print file sent unchanged as one job (document name empty: "Zub DATA"), or an
 * adjustment file with the sender's frames; the low byte of `option` is the sender's option.
 * 0, or the sender's code less 1800. */
VOK8E_API int32_t Vok8ePrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName);
VOK8E_API int32_t Vok8ePrintData_AJD(const char16_t* printer, const char16_t* file, int32_t option);

/* The printer's log into a file: 0, -2501 (printer not opened), -2502 (file not created), -2503. */
VOK8E_API int32_t Vok8eGetLog(const char16_t* printer, const char16_t* outputPath);

/* Reads a log saved by Vok8eGetLog and writes the print history, the event log and the maintenance
 * log of the records with from <= time <= to as CSV files (times in seconds since 2000-01-01; to =
 * 0 takes everything). A null or empty CSV path is skipped. 0, -2601 (log not opened), -2602 (no
 * record in it), -2603, -2604, -2605 (a CSV could not be written; the files before it stay). */
VOK8E_API int32_t Vok8ePickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                             const char16_t* maintenanceCsv, int64_t from, int64_t to);

/* The printer's status record as three texts of named values, one line each: the status, the
 * settings and the information file (the ink versions appended to the last). A null path skips
 * that text, an empty one is the standard output. 0; -2701 no connection, -2702 the request
 * failed, -2703 no or a bad reply; -2704, -2705, -2706 the status, settings or information text
 * not written, -2707 the ink versions not appended. */
VOK8E_API int32_t Vok8eGetStatus(const char16_t* printer, const char16_t* status, const char16_t* settings,
                                const char16_t* information);
/* The printer's 18-digit code, serial number and MAC address, each into its file (null: skipped,
 * empty: standard output): 0; -3201 printer not opened, -3202 identifiers not read, -3203 to -3205
 * the first, second or third output failed. */
VOK8E_API int32_t Vok8eGetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                                const char16_t* macPath);

/* Commands 0 to 7 over the control port (-2400 to -2403). Behind the "ServiceGuardWord" value of
 * the Vok-8e tools key, when `guard` matches it: 10 starts printing and writes the printer's answer
 * on the standard output as eight hexadecimal digits, 101 adjusts the platen height, 102 drives
 * the platen unit, 103 presses the push button, each with `value`; -2900 another command, -2901
 * the printer not opened, -2902 failed, -2904 refused. */
VOK8E_API int32_t Vok8eControlPrinter(const char16_t* printer, int32_t command, int32_t value, uint32_t guard);

/* Reads a saved print file: fills *info and, when `png` is given, writes the preview of the whole
 * job as a PNG file (its name ending in ".png", any case) fitted into `size` (low 32 bits width,
 * high 32 bits height, 0 for the preview's own). 0; -2201 the file could not be read (info
 * untouched; the reader's message replaces the text of `path`, never longer than it was), -2202
 * no preview (info untouched); with info filled: -2303 the picture could not be scaled, -2304 the
 * PNG file not written, -2305 not a ".png" name. */
VOK8E_API int32_t Vok8eExtractData(char16_t* path, Vok8eJobInfo* info, const char16_t* png, uint64_t size);

/* The print-data editor: saved print files rewritten without printing. A null path is the empty
 * path, which cannot be opened. Results 0 or the operation's codes: MergeData and StackData(_MMB)
 * -2800 ... -2810, SeparateData -2900 ... -2905, ModifyDivide2 -3000 ... -3005, PolyEData
 * -3100 ... -3105, ReversalData -3400 ... -3405; PrintTime writes the estimate in seconds to its
 * text file (null or empty: the standard output). */
VOK8E_API int32_t Vok8eMergeData(const char16_t* input1, const char16_t* input2, const char16_t* output);
VOK8E_API int32_t Vok8eStackData(const char16_t* input1, const char16_t* input2, int32_t value,
                                 const char16_t* output);
VOK8E_API int32_t Vok8eStackData_MMB(const char16_t* input1, const char16_t* input2, int32_t value, int32_t level,
                                     const char16_t* output);
VOK8E_API int32_t Vok8eSeparateData(const char16_t* input, const char16_t* output1, const char16_t* output2);
VOK8E_API int32_t Vok8eModifyDivide2(const char16_t* input, const char16_t* output, int32_t first,
                                     int32_t second);
VOK8E_API int32_t Vok8ePolyEData(const char16_t* input, const char16_t* output, int32_t level);
VOK8E_API int32_t Vok8eReversalData(const char16_t* input, const char16_t* output, int32_t value);
VOK8E_API int32_t Vok8ePrintTime(const char16_t* input, const char16_t* output);

#ifdef __cplusplus
}
#endif

#endif /* VOK8E_API_H */
