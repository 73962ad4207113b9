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

/* One band of a job: its width in pixels and its line count. */
typedef struct Vok8BandSize {
  int32_t width;
  int32_t lineCount;
} Vok8BandSize;

/* Where a picture lies on the page, in page pixels (600 dpi), right and bottom included. */
typedef struct Vok8Placement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} Vok8Placement;

/* A job opened by Vok8OpenPrinter, until Vok8ClosePrinter frees it. */
typedef struct ApiJobHandle ApiJobHandle;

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

/* What a saved print file holds, filled by Vok8ExtractData: 245 bytes, packed, little-endian. The
 * texts are 8-bit and NUL-terminated; BOOL fields are 32-bit, 1 or 0. */
#pragma pack(push, 1)
typedef struct Vok8JobInfo {
  char szJobName[128];
  char szDate[20];          /* local time "%d/%m/%Y %H:%M"; empty without driver settings */
  uint8_t byPrintMethod;    /* 0 DTG, 1 DTF roll, 2 DTF cut sheet */
  char szPlatenName[8];
  int32_t bPlatenHeight;    /* the file holds a platen height */
  uint8_t byPlatenHeight;
  uint8_t byInk;            /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byWhiteInkVer;
  int32_t bEcoMode;
  uint8_t byResolution;     /* 0 600 x 600, 1 1200 x 1200, 2 y 900, 3 y 600, 4 and 5 quality modes */
  uint8_t byHighlight;
  uint8_t byMask;
  uint8_t byInkVolume;
  uint8_t byDoublePrint;
  int32_t iPrintTime;
  int32_t iWhiteness;
  int32_t bDivide;          /* two layers of white */
  uint8_t byDivideSpan;
  int32_t bPause;           /* pause between white and colour */
  uint8_t byPauseSpan;
  int32_t bMaterialBlack;
  int32_t bMultiple;
  int32_t bTransColor;
  uint32_t colorTrans;      /* 0x00BBGGRR */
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
  int32_t iColorInk;        /* 1/100 cc */
  int32_t iWhiteInk;        /* 1/100 cc */
  int32_t iPrintCount;
} Vok8JobInfo;
#pragma pack(pop)

VOK8_STATIC_ASSERT(sizeof(Vok8JobInfo) == 245, "Vok8JobInfo size");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, szJobName) == 0, "szJobName");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, szDate) == 128, "szDate");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byPrintMethod) == 148, "byPrintMethod");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, szPlatenName) == 149, "szPlatenName");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bPlatenHeight) == 157, "bPlatenHeight");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byPlatenHeight) == 161, "byPlatenHeight");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byInk) == 162, "byInk");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byWhiteInkVer) == 163, "byWhiteInkVer");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bEcoMode) == 164, "bEcoMode");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byResolution) == 168, "byResolution");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byHighlight) == 169, "byHighlight");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byMask) == 170, "byMask");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byInkVolume) == 171, "byInkVolume");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byDoublePrint) == 172, "byDoublePrint");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iPrintTime) == 173, "iPrintTime");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iWhiteness) == 177, "iWhiteness");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bDivide) == 181, "bDivide");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byDivideSpan) == 185, "byDivideSpan");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bPause) == 186, "bPause");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byPauseSpan) == 190, "byPauseSpan");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bMaterialBlack) == 191, "bMaterialBlack");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bMultiple) == 195, "bMultiple");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bTransColor) == 199, "bTransColor");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, colorTrans) == 203, "colorTrans");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byTolerance) == 207, "byTolerance");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byMinWhite) == 208, "byMinWhite");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byChoke) == 209, "byChoke");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bySaturation) == 210, "bySaturation");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byBrightness) == 211, "byBrightness");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, byContrast) == 212, "byContrast");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iCyanBalance) == 213, "iCyanBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iMagentaBalance) == 217, "iMagentaBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iYellowBalance) == 221, "iYellowBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iBlackBalance) == 225, "iBlackBalance");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, bUniDirection) == 229, "bUniDirection");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iColorInk) == 233, "iColorInk");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iWhiteInk) == 237, "iWhiteInk");
VOK8_STATIC_ASSERT(offsetof(Vok8JobInfo, iPrintCount) == 241, "iPrintCount");

/* The model image-processing library libvok8imgproc.so was not found in the driver directory,
 * could not be loaded, answered another interface version than 5, or lacks the entry a call
 * needs. */
#define VOK8_E_NOT_LOADED (-1001)
/* Job exports without the image-processing library. */
#define VOK8_E_OPEN_NOT_LOADED (-1401)
#define VOK8_E_CLOSE_NOT_LOADED (-1501)
#define VOK8_E_BAND_NOT_LOADED (-1601)
#define VOK8_E_BITMAP_NOT_LOADED (-1701)
/* An unexpected failure inside an export that has no code of its own for it. */
#define VOK8_E_UNEXPECTED (-9000)

/* Called with each installed Vok-8 printer's name; non-zero goes on, 0 stops. */
typedef int32_t (*Vok8EnumPrintersCallback)(const char16_t* printerName);

/* 0 when the image-processing library is loaded, else VOK8_E_NOT_LOADED. */
VOK8_API int32_t Vok8CheckStatus(void);
/* 0 when the record passes the option check, else its first VOK8_E_OPTION_ code. */
VOK8_API int32_t Vok8CheckOption(Vok8PrintOption option);
/* Calls back for each Vok-8 printer on a network, local or file-output port; 0 after the last,
 * else a code of -1301 to -1304. */
VOK8_API int32_t Vok8EnumPrinters(Vok8EnumPrintersCallback callback);
/* The "SetupMode" value of the Vok-8 tools key, 0 when it is missing; the argument is not used. */
VOK8_API int32_t Vok8GetCustom(int32_t ignored);

/* The two figures the print-settings dialog shows: the print time in hundredths (125: 1.25 times
 * as long) and the whiteness in percent. The record's first VOK8_E_OPTION_ code when it fails the
 * option check, with nothing written; else 0, with the figures written into the outputs that are
 * not null. */
VOK8_API int32_t Vok8CalcOption(Vok8PrintOption option, int32_t* printTime, int32_t* whiteness);

/* The print-settings dialog: shows the record in a modal dialog owned by `owner` (null, or a
 * window handle the library's dialog layer gave out in this process) and writes the edited values
 * into it when the user presses OK; the file name, job name, transfer file and reserved words are
 * never changed. Returns 1 after OK and 0 after Cancel; the record's first VOK8_E_OPTION_ code
 * when it fails the option check; VOK8_E_CONFIG_NOT_WINDOW for any other owner;
 * VOK8_E_CONFIG_FAILED for a null record, a call from a thread other than the one that started
 * the library's windows, a process with no display, a call while another of its dialogs is open,
 * or a failure while the dialog ran. No window is shown in those cases. With bit 18 of
 * uiReserved1 set the method is fixed to DTG: byPrintMethod becomes 0 also after Cancel. */
#define VOK8_E_CONFIG_NOT_WINDOW (-1201)
#define VOK8_E_CONFIG_FAILED (-1202)
VOK8_API int32_t Vok8ConfigOption(void* owner, Vok8PrintOption* option);

/* A job band by band: open it on a printer (or into szFileName), feed its page top to bottom in
 * bands of RGB rows, RGBA rows or bitmaps, and close it, which delivers the job and frees the
 * handle. On failure *job is left as it was. */
VOK8_API int32_t Vok8OpenPrinter(ApiJobHandle** job, const char16_t* printer, Vok8PrintOption option);
VOK8_API int32_t Vok8ProcessImage(ApiJobHandle* job, Vok8BandSize size, uint8_t* rgb, int32_t firstLine);
/* With white ink and a non-zero flag pure white pixels become (254, 254, 254); without white ink
 * every pixel is laid over white by its alpha. The caller's pixels are changed. */
VOK8_API int32_t Vok8ProcessImage_RGBA(ApiJobHandle* job, Vok8BandSize size, uint8_t* rgba, int32_t firstLine,
                                       int32_t flag);
VOK8_API int32_t Vok8ProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);
VOK8_API int32_t Vok8ClosePrinter(ApiJobHandle* job);

/* Whole pictures as one job of one page: a bitmap, or a PNG file (with alpha in two passes, the
 * alpha as a transfer layer first). */
VOK8_API int32_t Vok8PrintBitmap(const char16_t* printer, Vok8PrintOption option, Vok8Placement placement,
                                 const DuviduBitmap* bitmap);
VOK8_API int32_t Vok8PrintFile(const char16_t* printer, Vok8PrintOption option, Vok8Placement placement,
                               const char16_t* png, int32_t flag);

/* A saved print file sent unchanged as one job (document name empty: "Zub DATA"), or an
 * adjustment file with the sender's frames; the low byte of `option` is the sender's option.
 * 0, or the sender's code less 1800. */
VOK8_API int32_t Vok8PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName);
VOK8_API int32_t Vok8PrintData_AJD(const char16_t* printer, const char16_t* file, int32_t option);

/* The printer's log into a file: 0, -2501 (printer not opened), -2502 (file not created), -2503. */
VOK8_API int32_t Vok8GetLog(const char16_t* printer, const char16_t* outputPath);

/* Reads a log saved by Vok8GetLog and writes the print history, the event log and the maintenance
 * log of the records with from <= time <= to as CSV files (times in seconds since 2000-01-01; to =
 * 0 takes everything). A null or empty CSV path is skipped. 0, -2601 (log not opened), -2602 (no
 * record in it), -2603, -2604, -2605 (a CSV could not be written; the files before it stay). */
VOK8_API int32_t Vok8PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                             const char16_t* maintenanceCsv, int64_t from, int64_t to);

/* Reads a saved print file: fills *info and, when `png` is given, writes the preview of the whole
 * job as a PNG file (its name ending in ".png", any case) fitted into `size` (low 32 bits width,
 * high 32 bits height, 0 for the preview's own). 0; -2201 the file could not be read (info
 * untouched; the reader's message replaces the text of `path`, never longer than it was), -2202
 * no preview (info untouched); with info filled: -2303 the picture could not be scaled, -2304 the
 * PNG file not written, -2305 not a ".png" name. */
VOK8_API int32_t Vok8ExtractData(char16_t* path, Vok8JobInfo* info, const char16_t* png, uint64_t size);

/* The printer's status record as three texts of named values, one line each: the status, the
 * settings and the information file (the ink versions appended to the last). A null path skips
 * that text, an empty one is the standard output. 0; -2701 no connection, -2702 the request
 * failed, -2703 no or a bad reply; -2704, -2705, -2706 the status, settings or information text
 * not written, -2707 the ink versions not appended. */
VOK8_API int32_t Vok8GetStatus(const char16_t* printer, const char16_t* status, const char16_t* settings,
                               const char16_t* information);
/* The printer's 18-digit code, serial number and MAC address, each into its file (null: skipped,
 * empty: standard output): 0; -3201 printer not opened, -3202 identifiers not read, -3203 to -3205
 * the first, second or third output failed. */
VOK8_API int32_t Vok8GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                               const char16_t* macPath);

/* Commands 0 to 7 over the control port (-2400 to -2403). Behind the "ServiceGuardWord" value of
 * the Vok-8 tools key, when `guard` matches it: 10 starts printing and writes the printer's answer
 * on the standard output as eight hexadecimal digits, 101 adjusts the platen height, 102 drives
 * the platen unit, 103 presses the push button, each with `value`; -2900 another command, -2901
 * the printer not opened, -2902 failed, -2904 refused. */
VOK8_API int32_t Vok8ControlPrinter(const char16_t* printer, int32_t command, int32_t value, uint32_t guard);

/* The print-data editor: saved print files rewritten without printing. A null path is the empty
 * path, which cannot be opened. Results 0 or the operation's codes: AddPreview -3500 ... -3503
 * (the output stays as written), GatherData -3300 ... -3315, MergeData and StackData(_MMB)
 * -2800 ... -2810, SeparateData -2900 ... -2905, ModifyDivide2 -3000 ... -3005, PolyEData
 * -3100 ... -3105, ReversalData -3400 ... -3405; PrintTime writes the estimate in seconds to its
 * text file (null or empty: the standard output). */
VOK8_API int32_t Vok8AddPreview(const char16_t* input, const char16_t* png, const char16_t* output);
VOK8_API int32_t Vok8GatherData(const char16_t* input1, const char16_t* input2, const char16_t* output);
VOK8_API int32_t Vok8MergeData(const char16_t* input1, const char16_t* input2, const char16_t* output);
VOK8_API int32_t Vok8StackData(const char16_t* input1, const char16_t* input2, int32_t value,
                               const char16_t* output);
VOK8_API int32_t Vok8StackData_MMB(const char16_t* input1, const char16_t* input2, int32_t value, int32_t level,
                                   const char16_t* output);
VOK8_API int32_t Vok8SeparateData(const char16_t* input, const char16_t* output1, const char16_t* output2);
VOK8_API int32_t Vok8ModifyDivide2(const char16_t* input, const char16_t* output, int32_t first,
                                   int32_t second);
VOK8_API int32_t Vok8PolyEData(const char16_t* input, const char16_t* output, int32_t level);
VOK8_API int32_t Vok8ReversalData(const char16_t* input, const char16_t* output, int32_t value);
VOK8_API int32_t Vok8PrintTime(const char16_t* input, const char16_t* output);

#ifdef __cplusplus
}
#endif

#endif /* VOK8_API_H */
