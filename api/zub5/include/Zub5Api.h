/* The printer API library Zub5Api: C exports for application software that prints on a Zub-5
 * printer without the printer driver. Every export returns a 32-bit status: 0 or a documented
 * count on success, a negative code on failure. No export lets an exception escape. This header
 * stands alone: it includes no other library's header. */
#ifndef ZUB5_API_H
#define ZUB5_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define ZUB5_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define ZUB5_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define ZUB5_API __attribute__((visibility("default")))

/* The print-option record: 664 bytes, packed, little-endian. BOOL fields are 32-bit integers, 0
 * false and any other value true. Text fields hold UTF-8 and end at their first NUL or fill the
 * whole field. */
#pragma pack(push, 1)
typedef struct Zub5PrintOption {
  char szFileName[260];  /* empty: print to the printer; else write the job into this file */
  uint32_t uiCopies;     /* 1..999 */
  uint8_t byMachineMode; /* 0 "Zub-541", 1 "Zub-561", 2 "Zub-581" */
  char szJobComment[31]; /* at most 30 characters */
  char szJobName[64];    /* the spool document's name */
  uint8_t byPlatenSize;  /* 0 "14x16", 1 "10x12", 2 "7x8", 3 "16x18" (where four platens exist) */
  uint8_t byResolution;  /* 0 600 x 600 dpi, 1 1200 x 1200 dpi */
  uint8_t byInk;         /* 0 colour only, 1 white only, 2 colour and white */
  uint8_t byInkVolume;   /* 1..10, colour only */
  uint8_t byHighlight;   /* 1..10, white inks */
  uint8_t byMask;        /* 1..5, white inks */
  int32_t bBlackInk;
  int32_t bCMYGray;
  int32_t bMultiple; /* colour multiple-pass printing */
  int32_t bTransColor;
  uint32_t colorTrans;  /* 0x00BBGGRR */
  uint8_t byTolerance;  /* 0..50 */
  uint8_t byChoke;      /* 0..10 */
  int32_t bPause;       /* pause between white and colour */
  uint8_t bySaturation; /* 0..40 */
  uint8_t byContrast;   /* 0..40 */
  uint8_t byTransLayer; /* 0 normal, 1 mask pass writing a layer file, 2 colour pass reading szTransFile */
  char szTransFile[260];
  int32_t bUniDirection;
  int32_t bMultipleMemo; /* the settings dialog's remembered multiple-pass choice */
  uint8_t byBrightness;  /* 0..40 */
} Zub5PrintOption;
#pragma pack(pop)

ZUB5_STATIC_ASSERT(sizeof(Zub5PrintOption) == 664, "Zub5PrintOption size");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, szFileName) == 0, "szFileName");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, uiCopies) == 260, "uiCopies");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byMachineMode) == 264, "byMachineMode");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, szJobComment) == 265, "szJobComment");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, szJobName) == 296, "szJobName");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byPlatenSize) == 360, "byPlatenSize");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byResolution) == 361, "byResolution");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byInk) == 362, "byInk");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byInkVolume) == 363, "byInkVolume");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byHighlight) == 364, "byHighlight");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byMask) == 365, "byMask");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bBlackInk) == 366, "bBlackInk");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bCMYGray) == 370, "bCMYGray");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bMultiple) == 374, "bMultiple");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bTransColor) == 378, "bTransColor");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, colorTrans) == 382, "colorTrans");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byTolerance) == 386, "byTolerance");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byChoke) == 387, "byChoke");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bPause) == 388, "bPause");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bySaturation) == 392, "bySaturation");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byContrast) == 393, "byContrast");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byTransLayer) == 394, "byTransLayer");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, szTransFile) == 395, "szTransFile");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bUniDirection) == 655, "bUniDirection");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, bMultipleMemo) == 659, "bMultipleMemo");
ZUB5_STATIC_ASSERT(offsetof(Zub5PrintOption, byBrightness) == 663, "byBrightness");

/* The codes of the option check, in the order the check tests them. */
#define ZUB5_E_FILE_NAME_IS_FOLDER (-1101)
#define ZUB5_E_COPIES (-1102)
#define ZUB5_E_MACHINE_MODE (-1103)
#define ZUB5_E_PLATEN_SIZE (-1106)
#define ZUB5_E_RESOLUTION (-1107)
#define ZUB5_E_INK (-1108)
#define ZUB5_E_INK_VOLUME (-1109)
#define ZUB5_E_HIGHLIGHT (-1110)
#define ZUB5_E_MASK (-1111)
#define ZUB5_E_TOLERANCE (-1117)
#define ZUB5_E_CHOKE (-1118)
#define ZUB5_E_SATURATION (-1120)
#define ZUB5_E_CONTRAST (-1121)
#define ZUB5_E_TRANS_LAYER (-1122)
#define ZUB5_E_TRANS_FILE_CANNOT_OPEN (-1123)
#define ZUB5_E_TRANS_FILE_SHORT (-1124)
#define ZUB5_E_TRANS_FILE_BAD_HEADER (-1125)
#define ZUB5_E_TRANS_FILE_OTHER_RESOLUTION (-1126)
#define ZUB5_E_TRANS_FILE_OTHER_PLATEN (-1127)
#define ZUB5_E_BRIGHTNESS (-1129)
/* An unexpected failure inside an export that has no code of its own for it. */
#define ZUB5_E_UNEXPECTED (-9000)

/* A bitmap handed to the library: the 40-byte bitmap-information header, a colour table of 256
 * entries (for bitmaps of 1, 4 and 8 bits) and a pointer to the pixel rows, each padded to a
 * multiple of 4 bytes, the bottom row first unless the height is negative. The caller owns it. */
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

/* The band-by-band job, opaque to its callers: valid from its Zub5OpenPrinter to its
 * Zub5ClosePrinter. */
typedef struct Zub5JobHandle Zub5JobHandle;

/* The size of a band: its width in pixels and its line count. */
typedef struct Zub5BandSize {
  int32_t width;
  int32_t lines;
} Zub5BandSize;

/* The job codes. */
#define ZUB5_E_NOT_LOADED (-1001)
#define ZUB5_E_OPEN_NOT_LOADED (-1401)
#define ZUB5_E_OPEN_NO_MEMORY (-1402)
#define ZUB5_E_OPEN_NO_PRINTER (-1403)
#define ZUB5_E_OPEN_NO_DOCUMENT (-1404)
#define ZUB5_E_OPEN_NO_PAGE (-1405)
#define ZUB5_E_OPEN_NO_TEMP_STREAMS (-1406)
#define ZUB5_E_CLOSE_NOT_LOADED (-1501)
#define ZUB5_E_CLOSE_BAD_HANDLE (-1502)
#define ZUB5_E_CLOSE_END_PAGE (-1503)
#define ZUB5_E_CLOSE_END_DOCUMENT (-1504)
#define ZUB5_E_BAND_NOT_LOADED (-1601)
#define ZUB5_E_BAND_BAD_HANDLE (-1602)
#define ZUB5_E_BAND_BAD_SIZE (-1603)
#define ZUB5_E_BAND_EXCEPTION (-1604)
#define ZUB5_E_BITMAP_NOT_LOADED (-1701)
#define ZUB5_E_BITMAP_BAD_HANDLE (-1702)
#define ZUB5_E_BITMAP_NOT_BITMAP (-1703)
#define ZUB5_E_BITMAP_BAD_SIZE (-1704)
#define ZUB5_E_BITMAP_NO_MEMORY (-1705)
/* The write callback: the spooler refused job data; a temporary folder cannot be used; a flush of
 * a stream that is not open (stream 1; 2 and 3), that cannot be reread, whose copy the spooler
 * refused, of no stream; a write to a stream that is closed; a stream file that cannot take its
 * bytes. */
#define ZUB5_E_JOB_WRITE (-401)
#define ZUB5_E_TEMP_FOLDER (-402)
#define ZUB5_E_FLUSH_STREAM1_NOT_OPEN (-490)
#define ZUB5_E_FLUSH_STREAM_NOT_OPEN (-491)
#define ZUB5_E_FLUSH_REOPEN (-492)
#define ZUB5_E_FLUSH_COPY (-493)
#define ZUB5_E_STREAM_NOT_OPEN (-494)
#define ZUB5_E_FLUSH_BAD_STREAM (-495)
#define ZUB5_E_STREAM_WRITE (-496)

/* 0 when the image-processing library libzub5imgproc.so (version 2.5.0.x, in the driver
 * directory) is loaded, else ZUB5_E_NOT_LOADED. */
ZUB5_API int32_t Zub5CheckStatus(void);

/* Checks the record and starts a job on the printer (a RAW document named after szJobName, or
 * "No Name"), or into szFileName when it is not empty. The handle is stored only on success. */
ZUB5_API int32_t Zub5OpenPrinter(Zub5JobHandle** job, const char16_t* printerName, Zub5PrintOption option);

/* Ends the page and the image processing, delivers the job and frees the handle; the last failing
 * step's code. */
ZUB5_API int32_t Zub5ClosePrinter(Zub5JobHandle* job);

/* A band of the page starting at page line firstLine: RGB rows (3 bytes a pixel) or RGBA rows
 * (4 bytes), top row first, as wide as the job. Lines above and below the page are cut off, gaps
 * before a band are sent as blank lines. With whiteFlag set on a job with white ink, pure white
 * pixels of the band become 254 grey in the caller's buffer. */
ZUB5_API int32_t Zub5ProcessImage(Zub5JobHandle* job, Zub5BandSize size, const uint8_t* rgb,
                                  int32_t firstLine);
ZUB5_API int32_t Zub5ProcessImage_RGBA(Zub5JobHandle* job, Zub5BandSize size, uint8_t* rgba,
                                       int32_t firstLine, int32_t whiteFlag);

/* A bitmap of any bit count as a band at page line firstLine, as wide as the job. */
ZUB5_API int32_t Zub5ProcessBitmap(Zub5JobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);

/* 1 when the file's owner may not write it, 0 when it may, -1 when the file cannot be examined. */
ZUB5_API int32_t Zub5IsReadonly(const char16_t* path);

/* Where a picture lands on the platen, in printer pixels of the job's resolution from the
 * platen's top-left corner; right and bottom are included. */
typedef struct Zub5Placement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} Zub5Placement;

/* The one-shot printing codes. Zub5PrintData: the file cannot be opened; the printer cannot be
 * opened; the document or the page cannot be started; a read error; the spooler refused data or
 * took fewer bytes; the page or the document cannot be ended. Zub5PrintBitmap: no bitmap; a band
 * cannot be made. Zub5PrintFile: not a PNG file; the PNG cannot be loaded; the picture cannot be
 * split into colour and mask; pure white cannot be replaced (a picture that is not 24-bit). */
#define ZUB5_E_DATA_FILE (-1801)
#define ZUB5_E_DATA_PRINTER (-1802)
#define ZUB5_E_DATA_DOCUMENT (-1803)
#define ZUB5_E_DATA_PAGE (-1804)
#define ZUB5_E_DATA_READ (-1805)
#define ZUB5_E_DATA_WRITE (-1806)
#define ZUB5_E_DATA_SHORT_WRITE (-1807)
#define ZUB5_E_DATA_END_PAGE (-1808)
#define ZUB5_E_DATA_END_DOCUMENT (-1809)
#define ZUB5_E_BITMAP_NONE (-1901)
#define ZUB5_E_BITMAP_NO_BAND (-1903)
#define ZUB5_E_FILE_NOT_PNG (-2001)
#define ZUB5_E_FILE_UNREADABLE (-2002)
#define ZUB5_E_FILE_NOT_SPLIT (-2003)
#define ZUB5_E_FILE_NO_WHITE_REPLACEMENT (-2004)

/* Sends a saved print-data file to the printer as it is, as a RAW document named after the path,
 * in blocks of 1024 bytes. A document that failed part-way is cancelled. */
ZUB5_API int32_t Zub5PrintData(const char16_t* printerName, const char16_t* path);

/* Prints the bitmap stretched over the placement as one job (bands of 600 lines from the
 * placement's top, or line 0, down to its bottom or the platen's end). The result is the first
 * failing step's code, else the close's. */
ZUB5_API int32_t Zub5PrintBitmap(const char16_t* printerName, Zub5PrintOption option, Zub5Placement placement,
                                 const DuviduBitmap* bitmap);

/* Prints a PNG file over the placement. A picture with alpha prints as a mask pass into a
 * temporary layer file (beside szFileName, or in the temporary folder) and a colour pass with it;
 * the layer file is removed on every path. With whiteFlag set, pure white becomes 254 grey. */
ZUB5_API int32_t Zub5PrintFile(const char16_t* printerName, Zub5PrintOption option, Zub5Placement placement,
                               const char16_t* pngPath, int32_t whiteFlag);

/* The largest picture Zub5ResizeImage writes, in pixels. */
typedef struct Zub5MaxSize {
  int32_t width;
  int32_t height;
} Zub5MaxSize;

/* The resize codes: the input cannot be read as PNG or JPEG; the input's extension is not ".png",
 * ".jpg" or ".jpeg"; the scaled picture cannot be made (also for a maximum below 1, or a picture
 * that would scale to nothing); the output cannot be written (also a JPEG of a picture with
 * alpha); the output's extension is not one of the three. */
#define ZUB5_E_RESIZE_CANNOT_READ (-2301)
#define ZUB5_E_RESIZE_INPUT_KIND (-2302)
#define ZUB5_E_RESIZE_CANNOT_SCALE (-2303)
#define ZUB5_E_RESIZE_CANNOT_WRITE (-2304)
#define ZUB5_E_RESIZE_OUTPUT_KIND (-2305)

/* Reads a PNG or JPEG picture (by its extension, in any letter case), stores its size in
 * thousandths of an inch in size[0] and size[1] (a picture without a density counts as 72 dpi),
 * scales it down with its density to fit the maximum when it is larger, and writes it as PNG or
 * JPEG by the output's extension. Colours keep their places across formats. */
ZUB5_API int32_t Zub5ResizeImage(Zub5MaxSize maximum, const char16_t* input, const char16_t* output,
                                 int32_t* size);

/* 0 when the record is acceptable, else the first failing ZUB5_E_ code. A flag other than 0
 * allows all four platens without reading the platen table file. */
ZUB5_API int32_t Zub5CheckOption(Zub5PrintOption option, int32_t flag);

/* The number of platens the model offers: the "Num:" count of the driver directory's Zub5.zkpi,
 * less one unless bit 0 of the tools key's "PlatenMode" is set (so a file without that line gives
 * -1, or 0); 0 when the file cannot be read. */
ZUB5_API int32_t Zub5GetPlatenNum(void);

/* The print-settings dialog's codes: the owner is not a window of this process; no record. */
#define ZUB5_E_CONFIG_NOT_WINDOW (-1201)
#define ZUB5_E_CONFIG_NO_RECORD (-1202)

/* Shows the print-settings dialog on the record, owned by the window `owner` (null, or a window
 * of this process's dialog layer). 1 after OK (the record holds the user's settings), 0 after
 * Cancel or when the dialog cannot be shown (no display, not the thread that started the dialog
 * layer, another of this library's dialogs open); ZUB5_E_CONFIG_NOT_WINDOW, ZUB5_E_CONFIG_NO_RECORD
 * or the code of Zub5CheckOption (flag 0), each without a window shown. */
ZUB5_API int32_t Zub5ConfigOption(void* owner, Zub5PrintOption* record);

/* A caller's callback for the lists: one NUL-terminated name per call, valid only during the
 * call. */
typedef int32_t (*Zub5NameCallback)(const char16_t* name);

/* The printer list's codes: the printers or the ports cannot be listed; the callback is null or
 * failed (the walk ended); the callback answered 0 for some printer (the walk went on). */
#define ZUB5_E_PRINTERS_LIST (-1301)
#define ZUB5_E_PRINTERS_PORTS (-1302)
#define ZUB5_E_PRINTERS_CALLBACK (-1303)
#define ZUB5_E_PRINTERS_ANSWERED_ZERO (-1304)

/* Calls back with the name of each installed Zub-5 printer that can take a job now, in the
 * spooler's order: one that prints to a file, one on a network port that answers an echo, or a
 * local one its driver marked ready. */
ZUB5_API int32_t Zub5EnumPrinters(Zub5NameCallback callback);

/* The callback answered 0, it is null, or the fonts cannot be listed. */
#define ZUB5_E_FONTS_STOPPED (-2101)

/* Calls back with each installed TrueType font family on the library's list of family names,
 * each once; a callback answer of 0 stops. */
ZUB5_API int32_t Zub5EnumFonts(Zub5NameCallback callback);

/* The job-information record of a saved print file: 179 bytes, packed, little-endian, cleared
 * before it is filled. Texts end in NUL. "Driver byte n" is byte n of the job's driver settings,
 * "graphics byte n" byte n of its last graphics start. */
#pragma pack(push, 1)
typedef struct Zub5JobInfo {
  uint8_t byWhiteAccumulation;  /* driver byte 22 */
  char szPrintTime[20];         /* "%m/%d/%Y %H:%M" in local time; empty without driver settings */
  char szJobComment[31];        /* at most 30 bytes */
  char szJobName[64];
  char szPlatenName[8];
  uint8_t byResolutions;  /* 1 a 600-dpi page, 2 a 1200-dpi page, 3 both */
  uint8_t byInkSet;       /* 0 colour only, 1 below, 2 above (the job start's ink byte against 16) */
  uint8_t byDriver8;
  uint8_t byDriver15;
  uint8_t byDriver13;
  uint8_t byDriver14;
  uint32_t uiDriver23;     /* driver bytes 23 (high) and 24 (low) */
  int32_t bDriver11;       /* driver byte 11 is not 0 */
  int32_t bDriver12Zero;   /* driver byte 12 is 0 */
  int32_t bGraphics10;     /* graphics byte 10 is above 1 */
  int32_t bDriverColour;   /* driver byte 16 is not 0 */
  uint32_t uiDriverColour; /* driver bytes 17, 18, 19 as 0x00BBGGRR */
  uint8_t byDriver20;
  uint8_t byDriver21;
  int32_t bGraphics11; /* graphics byte 11 is not 0 */
  uint8_t byDriver6;
  uint8_t byDriver25;
  uint8_t byDriver7;
  int32_t bDriver10; /* driver byte 10 is not 0 */
  uint32_t uiDotTotal2;
  uint32_t uiDotTotal1;
  uint32_t uiPrintCount;
} Zub5JobInfo;
#pragma pack(pop)

ZUB5_STATIC_ASSERT(sizeof(Zub5JobInfo) == 179, "job information size");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byWhiteAccumulation) == 0, "byWhiteAccumulation");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, szPrintTime) == 1, "szPrintTime");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, szJobComment) == 21, "szJobComment");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, szJobName) == 52, "szJobName");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, szPlatenName) == 116, "szPlatenName");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byResolutions) == 124, "byResolutions");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byInkSet) == 125, "byInkSet");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver8) == 126, "byDriver8");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver15) == 127, "byDriver15");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver13) == 128, "byDriver13");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver14) == 129, "byDriver14");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, uiDriver23) == 130, "uiDriver23");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bDriver11) == 134, "bDriver11");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bDriver12Zero) == 138, "bDriver12Zero");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bGraphics10) == 142, "bGraphics10");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bDriverColour) == 146, "bDriverColour");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, uiDriverColour) == 150, "uiDriverColour");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver20) == 154, "byDriver20");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver21) == 155, "byDriver21");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bGraphics11) == 156, "bGraphics11");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver6) == 160, "byDriver6");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver25) == 161, "byDriver25");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, byDriver7) == 162, "byDriver7");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, bDriver10) == 163, "bDriver10");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, uiDotTotal2) == 167, "uiDotTotal2");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, uiDotTotal1) == 171, "uiDotTotal1");
ZUB5_STATIC_ASSERT(offsetof(Zub5JobInfo, uiPrintCount) == 175, "uiPrintCount");

/* Zub5ExtractData: the print file cannot be read (an empty or too long path, a missing file, a
 * parse error, or a null record or bitmap pointer); the job has no picture to render; the
 * preview bitmap cannot be made. */
#define ZUB5_E_EXTRACT_UNREADABLE (-2201)
#define ZUB5_E_EXTRACT_NO_PICTURE (-2202)
#define ZUB5_E_EXTRACT_NO_BITMAP (-2203)

/* Reads a saved print file: fills *info and sets *bitmap to a 32-bit bottom-up preview of the
 * whole job (blue, green, red and an opacity byte a cell, 150 cells an inch), which the caller
 * releases with Zub5FreeBitmap. */
ZUB5_API int32_t Zub5ExtractData(const char16_t* path, Zub5JobInfo* info, DuviduBitmap** bitmap);

/* Releases a bitmap of Zub5ExtractData; null is accepted. Returns 0. */
ZUB5_API int32_t Zub5FreeBitmap(DuviduBitmap* bitmap);

#ifdef __cplusplus
}
#endif

#endif /* ZUB5_API_H */
