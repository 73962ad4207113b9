/* The printer API library Vok2Api: C exports for application software that prints on a Vok2
 * printer without the printer driver. The image processing is the model's own library,
 * libvok2imgproc.so in the driver directory. Wide strings are NUL-terminated UTF-16 (char16_t);
 * every export returns a 32-bit status, 0 or a documented value on success, a negative code on
 * failure; nothing thrown inside an export reaches its caller. This header needs no other. */
#ifndef VOK2_API_H
#define VOK2_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define VOK2_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define VOK2_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define VOK2_API __attribute__((visibility("default")))

/* The print settings of one job, passed by value: 726 bytes, packed, little-endian. Texts are
 * UTF-8 and end at their first NUL or fill their field; BOOL fields are 32-bit, 0 or 1. */
#pragma pack(push, 1)
typedef struct Vok2PrintOption {
  char szFileName[260];     /* empty: print to the printer; else the job is written into this file */
  uint32_t uiCopies;        /* 1..999 */
  uint8_t byMachineMode;    /* 0 */
  char szJobName[128];      /* the document name; empty: "No Name" */
  uint8_t byPlatenSize;     /* 0 "16x21", 1 "16x18", 2 "14x16", 3 "10x12", 4 "7x8" */
  uint8_t byInk;            /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byWhiteInkVer;    /* 0 or 1 */
  uint8_t byResolution;     /* 0 600 x 600 dpi, 1 1200 x 1200 dpi */
  uint8_t byHighlight;      /* 1..9, 1..13 with two-layer white or bit 17 of uiReserved1 */
  uint8_t byMask;           /* 1..5 */
  uint8_t byInkVolume;      /* 1..10 */
  uint8_t byDoublePrint;    /* 0..3 */
  int32_t bMaterialBlack;   /* black garment */
  int32_t bMultiple;        /* colour multiple-pass printing */
  int32_t bTransColor;      /* one colour is transparent */
  uint32_t colorTrans;      /* that colour, 0x00BBGGRR */
  uint8_t byTolerance;      /* 0..50 */
  uint8_t byMinWhite;       /* 0..6 */
  uint8_t byChoke;          /* 0..10, or 4..14 with bit 16 of uiReserved1 */
  int32_t bPause;           /* pause between the white and the colour pass */
  uint8_t bySaturation;     /* 0..40 */
  uint8_t byBrightness;     /* 0..40 */
  uint8_t byContrast;       /* 0..40 */
  int32_t iCyanBalance;     /* -5..5 */
  int32_t iMagentaBalance;  /* -5..5 */
  int32_t iYellowBalance;   /* -5..5 */
  int32_t bUniDirection;
  uint32_t uiReserved1;     /* low byte: caller kind; bit 16 wide choke; bit 17 extended white modes */
  uint32_t uiReserved2;     /* caller's version word; 0: the calling program's file version */
  uint8_t byTransLayer;     /* 0 print, 1 make transfer data, 2 print with the transfer file */
  char szTransFile[260];
  int32_t iBlackBalance;    /* -5..5 */
  int32_t bEcoMode;
  int32_t bDivide;          /* white in two layers */
  uint8_t byDivideSpan;     /* seconds between the white layers, 0..60 */
  uint8_t byPauseSpan;      /* seconds between white and colour, 0..60 */
} PrintOption;
#pragma pack(pop)

VOK2_STATIC_ASSERT(sizeof(PrintOption) == 726, "PrintOption size");
VOK2_STATIC_ASSERT(offsetof(PrintOption, uiCopies) == 260, "uiCopies");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byMachineMode) == 264, "byMachineMode");
VOK2_STATIC_ASSERT(offsetof(PrintOption, szJobName) == 265, "szJobName");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byPlatenSize) == 393, "byPlatenSize");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byInk) == 394, "byInk");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byWhiteInkVer) == 395, "byWhiteInkVer");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byResolution) == 396, "byResolution");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byHighlight) == 397, "byHighlight");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byMask) == 398, "byMask");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byInkVolume) == 399, "byInkVolume");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byDoublePrint) == 400, "byDoublePrint");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bMaterialBlack) == 401, "bMaterialBlack");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bMultiple) == 405, "bMultiple");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bTransColor) == 409, "bTransColor");
VOK2_STATIC_ASSERT(offsetof(PrintOption, colorTrans) == 413, "colorTrans");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byTolerance) == 417, "byTolerance");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byMinWhite) == 418, "byMinWhite");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byChoke) == 419, "byChoke");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bPause) == 420, "bPause");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bySaturation) == 424, "bySaturation");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byBrightness) == 425, "byBrightness");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byContrast) == 426, "byContrast");
VOK2_STATIC_ASSERT(offsetof(PrintOption, iCyanBalance) == 427, "iCyanBalance");
VOK2_STATIC_ASSERT(offsetof(PrintOption, iMagentaBalance) == 431, "iMagentaBalance");
VOK2_STATIC_ASSERT(offsetof(PrintOption, iYellowBalance) == 435, "iYellowBalance");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bUniDirection) == 439, "bUniDirection");
VOK2_STATIC_ASSERT(offsetof(PrintOption, uiReserved1) == 443, "uiReserved1");
VOK2_STATIC_ASSERT(offsetof(PrintOption, uiReserved2) == 447, "uiReserved2");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byTransLayer) == 451, "byTransLayer");
VOK2_STATIC_ASSERT(offsetof(PrintOption, szTransFile) == 452, "szTransFile");
VOK2_STATIC_ASSERT(offsetof(PrintOption, iBlackBalance) == 712, "iBlackBalance");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bEcoMode) == 716, "bEcoMode");
VOK2_STATIC_ASSERT(offsetof(PrintOption, bDivide) == 720, "bDivide");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byDivideSpan) == 724, "byDivideSpan");
VOK2_STATIC_ASSERT(offsetof(PrintOption, byPauseSpan) == 725, "byPauseSpan");

/* One band's size, passed by value: the page width in pixels and the band's line count. */
typedef struct Vok2BandSize {
  int32_t width;
  int32_t lineCount;
} Vok2BandSize;
VOK2_STATIC_ASSERT(sizeof(Vok2BandSize) == 8, "band size");

/* Where a whole picture lies on the page, in 600-dpi page pixels, passed by value. */
typedef struct Vok2Placement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} Vok2Placement;
VOK2_STATIC_ASSERT(sizeof(Vok2Placement) == 16, "placement size");

/* A bitmap handed to an API library: the 40-byte bitmap-information header, a colour table of
 * 256 entries (used by bitmaps of 1, 4 and 8 bits) and a pointer to the pixel rows, each row
 * padded to a multiple of 4 bytes, the bottom row first unless the height is negative. The caller
 * owns the descriptor and the pixels. */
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

/* libvok2imgproc.so was not found in the driver directory, could not be loaded, or answered
 * another interface version than 18; also the close of a job whose library lacks an entry. */
#define VOK2_E_NOT_LOADED (-1001)
/* An unexpected failure inside an export that has no code of its own for it. */
#define VOK2_E_UNEXPECTED (-9000)

/* 0 when libvok2imgproc.so is loaded, else VOK2_E_NOT_LOADED. */
VOK2_API int32_t Vok2CheckStatus(void);

/* The "SetupMode" value of the Vok-2 tools key, 0 when it is missing. */
VOK2_API int32_t Vok2GetCustom(void);

/* 0 when the record passes the option check, else its first failing code: -1101 (szFileName
 * names a folder), -1102 (copies), -1103 (machine mode), -1105 (platen), -1106 (ink), -1107
 * (resolution), -1108 (highlight), -1109 (mask), -1110 (ink volume), -1111 (double printing),
 * -1116 (tolerance), -1117 (minimum whiteness), -1118 (choke), -1120 ... -1125 (saturation,
 * brightness, contrast, cyan, magenta, yellow), -1127 (transfer layer), -1128 ... -1132 (the
 * transfer file cannot be opened, is short, is no transfer file, was made for another resolution
 * or platen), -1133 (black balance), -1135 (pause span), -1137 (two-layer span), -1151 (white
 * ink version). The record is never changed. */
VOK2_API int32_t Vok2CheckOption(PrintOption option);

/* Band-by-band printing. Vok2OpenPrinter checks the record and starts a job on `printer`: a name
 * that resolves as a host is a network printer whose job goes to its port 48000 when the job is
 * closed; any other name is a printer of the spooler, whose job is written into szFileName when
 * that is set. The page is fed top to bottom in bands of the page width (the platen's width in
 * 1/100 inch times 6 at 600 dpi, times 12 at 1200 dpi) and fewer lines than the page height; a
 * band that starts below the last one leaves the lines between blank. Vok2ClosePrinter ends the
 * page, delivers the job (aborts it when part of it was lost) and frees the handle, whatever it
 * returns.
 * Vok2OpenPrinter: 0, -1401 (libvok2imgproc.so not loaded), an option code, -1402 (no memory),
 * -1404 (printer or output file not opened), -1405 (document refused), -1406 (page refused, or no
 * temporary files), or a code of the image processing; on failure *job is left as it was.
 * Band calls: 0, -1601/-1701 (not loaded), -1602/-1702 (not a live handle), -1603/-1704 (band
 * size), -1604 (an unexpected failure), -1703 (not a bitmap), -1705 (no memory), or a code of the
 * image processing or of its output.
 * Vok2ClosePrinter: 0, -1501 (not loaded), -1502 (not a live handle), the code of the first loss,
 * or the channel's close code less 1502 (-1504 the printer does not answer, -1506 the connection
 * was refused, -1508 ... -1511 the job could not be sent or ended). */
typedef struct ApiJobHandle ApiJobHandle;

VOK2_API int32_t Vok2OpenPrinter(ApiJobHandle** job, const char16_t* printer, PrintOption option);
/* RGB rows top to bottom, 3 bytes a pixel; firstLine may be negative (lines above the page are
 * dropped). */
VOK2_API int32_t Vok2ProcessImage(ApiJobHandle* job, Vok2BandSize size, uint8_t* rgb, int32_t firstLine);
/* RGBA rows, 4 bytes a pixel, changed in place: without white ink every pixel is laid over white;
 * with white ink the alpha is the white mask, and replaceWhite turns pure white into 254, 254, 254. */
VOK2_API int32_t Vok2ProcessImage_RGBA(ApiJobHandle* job, Vok2BandSize size, uint8_t* rgba, int32_t firstLine,
                                       int32_t replaceWhite);
/* A band given as a bitmap of the page width. */
VOK2_API int32_t Vok2ProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);
VOK2_API int32_t Vok2ClosePrinter(ApiJobHandle* job);

/* Printers. Vok2EnumPrinters calls back with each Vok2 printer of the spooler that is ready: a
 * file-output printer, one on a network port whose address answers an echo, one on another port
 * once the driver has marked it. A callback's 0 is remembered and the others are still called: 0,
 * VOK2_E_ENUM_LIST_FAILED, VOK2_E_ENUM_CALLBACK_FAILED (a null callback is one), VOK2_E_ENUM_STOPPED. */
#define VOK2_E_ENUM_LIST_FAILED (-1301)
#define VOK2_E_ENUM_CALLBACK_FAILED (-1303)
#define VOK2_E_ENUM_STOPPED (-1304)
typedef int32_t (*Vok2EnumPrintersCallback)(const char16_t* printerName);
VOK2_API int32_t Vok2EnumPrinters(Vok2EnumPrintersCallback callback);

/* Printer control. A printer is named by its spooler name or its network address; a name that
 * resolves as a host is taken as an address first. A command equal to "ServiceGuardWord" of the
 * Vok-2 tools key (not set by default) asks the printer to start printing and prints its 32-bit
 * answer on the standard output as eight upper-case hex digits: 0, -2901 (not connected or not
 * opened), -2902 (not sent, or the printer failed), -2903 (no answer), -2904 (the printer refused).
 * Any other command 0-7 goes to the printer's control port: 0, -2400 (no such command), -2401 (no
 * network address or no connection), -2402 (not sent), -2403 (not confirmed), -2404 (refused). */
VOK2_API int32_t Vok2ControlPrinter(const char16_t* printer, int32_t command);

/* The printer's status record as text files, one line per field: the status, settings and counter
 * texts (the ink-cartridge versions appended to the counters) for the paths that are not null; an
 * empty path is the standard output. 0, -2701 ... -2703 (reading failed), -2704 ... -2707 (the
 * status, settings or counter text, or the ink lines, could not be written, or a field lies beyond
 * the record the printer sent). */
VOK2_API int32_t Vok2GetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                               const char16_t* counterPath);

/* The printer's 18-digit code, serial number and MAC address, each as text into its path when that
 * is not null (empty: the standard output): 0, -3201 (printer not opened), -3202 (not read), -3203
 * ... -3205 (an output failed). */
VOK2_API int32_t Vok2GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                               const char16_t* macPath);

/* The printer's log into a file (empty path: the standard output): 0, -2501 (printer not opened),
 * -2502 (output not opened), -2503 (transfer failed; the file keeps what arrived). */
VOK2_API int32_t Vok2GetLog(const char16_t* printer, const char16_t* outputPath);

/* Reads a log saved by Vok2GetLog and writes the print history, the event log and the maintenance
 * log of the records with from <= time <= to as CSV files (times in seconds since 2000-01-01; to =
 * 0 takes everything). A null or empty CSV path is skipped. 0, -2601 (log not opened), -2602 (no
 * record in it), -2603, -2604, -2605 (a CSV could not be written). */
VOK2_API int32_t Vok2PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                             const char16_t* maintenanceCsv, int64_t from, int64_t to);

/* Editing of saved Vok2 print files. Every output ends with 2,048 to 4,095 zero bytes, on a
 * multiple of 2,048 bytes; a failing call deletes its outputs. Files are opened in argument order:
 * the first that cannot be opened gives the export's code ending in 01, the second 02, the third 03.
 * Vok2MergeData: input 1's last (white) page and input 2's colour page as one page: 0, -2800 ...
 * -2810. Vok2StackData and Vok2StackData_MMB: input 1's pages, then input 2's, with `value` as
 * the pause before input 2's first page (and the page settings of `level`): 0, -2800 ... -2809.
 * Vok2SeparateData: a colour-and-white job into a white job (out1) and a colour job (out2): 0,
 * -2900 ... -2905. Vok2ModifyDivide2: the division values of a two-page job: 0, -3000 ... -3005.
 * Vok2PolyEData: the polyester form of level 0-4: 0, -3100 ... -3105. Vok2ReversalData: the
 * colour pages before the white pages, the pause 0, 25, 45, 70 or 0 for value 0-4 (0 for any
 * other), for jobs of ink set 20 only: 0, -3400 ... -3405. */
VOK2_API int32_t Vok2MergeData(const char16_t* in1, const char16_t* in2, const char16_t* out);
VOK2_API int32_t Vok2StackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out);
VOK2_API int32_t Vok2StackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                   const char16_t* out);
VOK2_API int32_t Vok2SeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2);
VOK2_API int32_t Vok2ReversalData(const char16_t* in, const char16_t* out, int32_t value);
VOK2_API int32_t Vok2ModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second);
VOK2_API int32_t Vok2PolyEData(const char16_t* in, const char16_t* out, int32_t level);

/* Whole jobs in one call. Vok2PrintBitmap stretches the bitmap over the placement (600-dpi page
 * pixels, both ends included) and feeds it in bands of 600 lines from max(top, 0) up to the lower
 * of the bottom and the job height; a picture whose bands could not all be fed is not delivered.
 * Vok2PrintFile prints a PNG file (".png" in any letter case, PNG signature): without alpha in one
 * pass, with alpha its alpha into a temporary transfer file, then its colours with it (the
 * temporary file is always removed); replaceWhite turns pure white into 254, 254, 254. Results: 0,
 * the codes of Vok2OpenPrinter, the band calls and Vok2ClosePrinter, -1901 (not a bitmap), -1903,
 * -2001 (not a PNG file), -2002 (unreadable), -2003 (not split), -2004 (white not replaced).
 * Vok2PrintData sends a saved print file unchanged as the document `documentName` (null or empty:
 * the file's path). Vok2PrintData_AJD sends an adjustment file as the document named by its path,
 * with the file-name record (and for mode 1 or 2 the mode record) inserted behind its first record
 * 0x22, and zeros up to whole units of 2048 bytes. The file is opened before the printer. Results:
 * 0, -1801 (the file cannot be opened), -1803 ... -1805 (the printer, document or page could not
 * be started), -1805 (the file could not be read), -1811, -1812 (writing failed or was short),
 * -1809 ... -1816 (the job could not be ended or sent). A failed job is cancelled: nothing of it
 * reaches the printer. */
VOK2_API int32_t Vok2PrintBitmap(const char16_t* printer, PrintOption option, Vok2Placement placement,
                                 const DuviduBitmap* bitmap);
VOK2_API int32_t Vok2PrintFile(const char16_t* printer, PrintOption option, Vok2Placement placement,
                               const char16_t* png, int32_t replaceWhite);
VOK2_API int32_t Vok2PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName);
VOK2_API int32_t Vok2PrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t mode);

/* What a saved print file holds, read without printing it: 237 bytes, packed, little-endian.
 * Settings byte n is byte n of the file's last driver-settings record; flags are 1 or 0. */
#pragma pack(push, 1)
typedef struct Vok2JobInfoRecord {
  uint8_t bySettings22;
  char szJobName[128];          /* NUL-terminated when shorter */
  char szJobTime[20];           /* "%d/%m/%Y %H:%M" local time; empty without driver settings */
  char szPlatenName[8];         /* the first 8 bytes, NUL-filled when shorter, no terminator */
  uint8_t byJobKind;            /* 1 colour, 0 with white (3 with settings byte 12 bit 1), 2 white */
  uint8_t byWhiteInkVer;        /* settings2 byte 21, 254 read as 0 */
  int32_t bSettings30Bit1;
  uint8_t bAcross1200;          /* the last graphics start was 1200 dpi across */
  uint8_t bySettings15;
  uint8_t bySettings13;
  uint8_t bySettings8;
  uint8_t byLevel;              /* 1..4 from the graphics start, 0 when never set */
  uint8_t bySettings14;
  int32_t iSettings23;          /* settings bytes 23 and 24, big-endian */
  int32_t bSecondPair;
  uint8_t bySecondPairValue;
  int32_t bFirstPair;
  uint8_t byFirstPairValue;
  int32_t bSettings11Zero;
  int32_t bMultiPass;           /* the graphics start's byte 10 is above 1 */
  int32_t bSettingsColour;      /* settings byte 16 is non-zero */
  uint32_t colorSettings;       /* settings bytes 17-19, 0x00BBGGRR */
  uint8_t bySettings20;
  uint8_t bySettings29;
  uint8_t bySettings21;
  uint8_t bySettings6;
  uint8_t bySettings28;
  uint8_t bySettings7;
  int32_t iSettings25;          /* signed bytes, widened */
  int32_t iSettings26;
  int32_t iSettings27;
  int32_t iSettings31;
  int32_t bSettings10;
  int32_t iColorInk;            /* inks 4 to 7 of the dot count */
  int32_t iWhiteInk;            /* inks 0 to 3 of the dot count */
  int32_t iPrintCount;
} Vok2JobInfoRecord;
#pragma pack(pop)
typedef Vok2JobInfoRecord JobInfoRecord;
VOK2_STATIC_ASSERT(sizeof(Vok2JobInfoRecord) == 237, "Vok2JobInfoRecord is 237 bytes");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, szJobName) == 1, "szJobName at 1");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, szJobTime) == 129, "szJobTime at 129");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, szPlatenName) == 149, "szPlatenName at 149");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, byJobKind) == 157, "byJobKind at 157");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, byWhiteInkVer) == 158, "byWhiteInkVer at 158");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bSettings30Bit1) == 159, "bSettings30Bit1 at 159");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bAcross1200) == 163, "bAcross1200 at 163");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings15) == 164, "bySettings15 at 164");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings13) == 165, "bySettings13 at 165");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings8) == 166, "bySettings8 at 166");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, byLevel) == 167, "byLevel at 167");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings14) == 168, "bySettings14 at 168");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iSettings23) == 169, "iSettings23 at 169");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bSecondPair) == 173, "bSecondPair at 173");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySecondPairValue) == 177, "bySecondPairValue at 177");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bFirstPair) == 178, "bFirstPair at 178");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, byFirstPairValue) == 182, "byFirstPairValue at 182");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bSettings11Zero) == 183, "bSettings11Zero at 183");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bMultiPass) == 187, "bMultiPass at 187");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bSettingsColour) == 191, "bSettingsColour at 191");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, colorSettings) == 195, "colorSettings at 195");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings20) == 199, "bySettings20 at 199");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings29) == 200, "bySettings29 at 200");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings21) == 201, "bySettings21 at 201");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings6) == 202, "bySettings6 at 202");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings28) == 203, "bySettings28 at 203");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bySettings7) == 204, "bySettings7 at 204");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iSettings25) == 205, "iSettings25 at 205");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iSettings26) == 209, "iSettings26 at 209");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iSettings27) == 213, "iSettings27 at 213");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iSettings31) == 217, "iSettings31 at 217");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, bSettings10) == 221, "bSettings10 at 221");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iColorInk) == 225, "iColorInk at 225");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iWhiteInk) == 229, "iWhiteInk at 229");
VOK2_STATIC_ASSERT(offsetof(Vok2JobInfoRecord, iPrintCount) == 233, "iPrintCount at 233");

/* The print-settings dialog's codes: the owner is not a window of this process; no record, or the
 * dialog cannot be shown. */
#define VOK2_E_CONFIG_NOT_WINDOW (-1201)
#define VOK2_E_CONFIG_FAILED (-1202)

/* Shows the modal print-settings dialog on the record, owned by the window `owner` (null, or a
 * window of this process's dialog layer), in the language of "SetupLangID" of the Vok-2 tools key
 * (the texts are English in every language). 1 after OK (the record holds the user's settings and
 * the dialog's own byte, the top byte of uiReserved1; szFileName, szJobName and szTransFile are
 * never changed), 0 after Cancel; VOK2_E_CONFIG_NOT_WINDOW, the code of Vok2CheckOption, or
 * VOK2_E_CONFIG_FAILED for a null record or a dialog that cannot be shown (no display, not the
 * thread that started the dialog layer, another of this library's dialogs open), each without a
 * window shown and with the record unchanged. */
VOK2_API int32_t Vok2ConfigOption(void* owner, PrintOption* record);

/* The job information of a saved print file in `path`, and with `png` a PNG picture of the whole
 * job no larger than `size` (low 32 bits width, high 32 bits height; 0 keeps the picture's own).
 * Returns 0; -2201 the file cannot be read (the reader's message then replaces the text of
 * `path`, cut to the path's own length); -2202 the file holds no picture; -2303 the picture
 * cannot be scaled; -2304 the PNG file cannot be written; -2305 `png` does not end in ".png".
 * With the last three the record has been filled. */
VOK2_API int32_t Vok2ExtractData(char16_t* path, JobInfoRecord* info, const char16_t* png, uint64_t size);

#ifdef __cplusplus
}
#endif

#endif /* VOK2_API_H */
