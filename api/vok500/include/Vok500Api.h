/* The printer API library Vok500Api: C exports for application software that prints on a Vok500
 * printer without the printer driver. Every print is described by a PrintOption record (748 bytes,
 * packed, little-endian, passed by value), or by its JSON form: an object whose keys are the
 * record's field names. JSON texts cross the exports as NUL-terminated UTF-16 strings; the
 * record's text fields hold UTF-8. This header is self-contained: it needs no other library's
 * header. */
#ifndef VOK500_API_H
#define VOK500_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define VOK500_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define VOK500_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define VOK500_API __attribute__((visibility("default")))

/* A bitmap handed to the library: the 40-byte bitmap-information header, a colour table of 256
 * entries (used by bitmaps of 1, 4 and 8 bits) and a pointer to the pixel rows, each row padded to
 * a multiple of 4 bytes, the bottom row first unless the height is negative. The caller owns the
 * descriptor and the pixels. The same text stands in every header of this family that declares it. */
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

#pragma pack(push, 1)
typedef struct Vok500PrintOption {
  char szFileName[260];          /* empty: print to the printer; else write the job into this file */
  uint32_t uiCopies;             /* 1..999 */
  char szJobName[128];           /* empty: "No Name" */
  uint8_t byPrintMethod;         /* 0 DTG, 2 DTF cut sheet (1, DTF roll, is refused) */
  uint8_t byPlatenSize;          /* 0 "16x21", 1 "16x18", 2 "14x16", 3 "10x12", 4 "7 x 8", 7 "14x16.5" */
  uint8_t byInk;                 /* 0 colour, 1 white, 2 colour and white, 3 black */
  uint8_t byResolution;          /* 1 1200 x 1200 dpi, 4 HQ, 5 PQ */
  int32_t bEcoMode;
  uint8_t byQuality;             /* 0 high speed, 1 standard, 2 high quality */
  uint8_t byInkVolume;           /* 1..10 */
  uint8_t byDoublePrint;         /* 0..3 */
  uint8_t byHighlight;           /* 1..9, or 1..13 with two layers of white or film printing */
  uint8_t byMask;                /* 1..5 */
  uint8_t byWhiteEnhance;        /* half steps, 0..24, limited by the highlight */
  uint8_t byWhiteEnhanceNonBleed; /* 0 .. the smaller of 3 and byWhiteEnhance */
  int32_t bFastMode;
  int32_t bDivide;               /* two layers of white */
  uint8_t byDivideSpan;          /* seconds between them, 0..60 */
  int32_t bPause;                /* pause between white and colour */
  uint8_t byPauseSpan;           /* seconds, 0..60 */
  int32_t bMaterialBlack;        /* black garment */
  int32_t bMultiple;             /* multiple-pass printing */
  int32_t bTransColor;           /* one colour is transparent */
  uint32_t colorTrans;           /* that colour, 0x00BBGGRR */
  uint8_t byTolerance;           /* 0..50 */
  uint8_t byMinWhite;            /* 1..6; 0..2 for film printing, 0 also in the relaxed setup mode */
  uint8_t byChoke;               /* 0..10, or 4..14 with VOK500_WIDE_CHOKE_BIT */
  int32_t bBleedReduce;          /* bleeding reduction (film printing) */
  uint8_t bySaturation;          /* 0..40 */
  uint8_t byBrightness;          /* 0..40 */
  uint8_t byContrast;            /* 0..40 */
  int32_t iCyanBalance;          /* -5..5 */
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;
  int32_t bConvICC;              /* handed to the image processing unchanged */
  uint8_t byTransLayer;          /* 0 print, 1 make transfer data, 2 print with the mask of szTransFile */
  char szTransFile[260];
  uint32_t uiReserved1;          /* low byte: host kind; and the VOK500_..._BIT flags */
  uint32_t uiReserved2;          /* host version word */
  uint32_t uiReserved3;
  uint32_t uiReserved4;
} PrintOption;
#pragma pack(pop)

/* Bits of uiReserved1. */
#define VOK500_HOST_KIND_MASK 0xFFu     /* 0 stands for 4; 3: uiReserved2 is the plug-in's version */
#define VOK500_WIDE_CHOKE_BIT 0x10000u  /* byChoke 4..14 in place of 0..10 */
#define VOK500_FILM_RULES_BIT 0x20000u  /* white settings as for film printing, also for DTG */
#define VOK500_DTG_ONLY_BIT 0x40000u    /* the print-settings dialog offers DTG only */

VOK500_STATIC_ASSERT(sizeof(PrintOption) == 748, "PrintOption size");
VOK500_STATIC_ASSERT(offsetof(PrintOption, szFileName) == 0, "szFileName");
VOK500_STATIC_ASSERT(offsetof(PrintOption, uiCopies) == 260, "uiCopies");
VOK500_STATIC_ASSERT(offsetof(PrintOption, szJobName) == 264, "szJobName");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byPrintMethod) == 392, "byPrintMethod");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byPlatenSize) == 393, "byPlatenSize");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byInk) == 394, "byInk");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byResolution) == 395, "byResolution");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bEcoMode) == 396, "bEcoMode");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byQuality) == 400, "byQuality");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byInkVolume) == 401, "byInkVolume");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byDoublePrint) == 402, "byDoublePrint");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byHighlight) == 403, "byHighlight");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byMask) == 404, "byMask");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byWhiteEnhance) == 405, "byWhiteEnhance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byWhiteEnhanceNonBleed) == 406, "byWhiteEnhanceNonBleed");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bFastMode) == 407, "bFastMode");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bDivide) == 411, "bDivide");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byDivideSpan) == 415, "byDivideSpan");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bPause) == 416, "bPause");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byPauseSpan) == 420, "byPauseSpan");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bMaterialBlack) == 421, "bMaterialBlack");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bMultiple) == 425, "bMultiple");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bTransColor) == 429, "bTransColor");
VOK500_STATIC_ASSERT(offsetof(PrintOption, colorTrans) == 433, "colorTrans");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byTolerance) == 437, "byTolerance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byMinWhite) == 438, "byMinWhite");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byChoke) == 439, "byChoke");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bBleedReduce) == 440, "bBleedReduce");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bySaturation) == 444, "bySaturation");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byBrightness) == 445, "byBrightness");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byContrast) == 446, "byContrast");
VOK500_STATIC_ASSERT(offsetof(PrintOption, iCyanBalance) == 447, "iCyanBalance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, iMagentaBalance) == 451, "iMagentaBalance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, iYellowBalance) == 455, "iYellowBalance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, iBlackBalance) == 459, "iBlackBalance");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bUniDirection) == 463, "bUniDirection");
VOK500_STATIC_ASSERT(offsetof(PrintOption, bConvICC) == 467, "bConvICC");
VOK500_STATIC_ASSERT(offsetof(PrintOption, byTransLayer) == 471, "byTransLayer");
VOK500_STATIC_ASSERT(offsetof(PrintOption, szTransFile) == 472, "szTransFile");
VOK500_STATIC_ASSERT(offsetof(PrintOption, uiReserved1) == 732, "uiReserved1");
VOK500_STATIC_ASSERT(offsetof(PrintOption, uiReserved2) == 736, "uiReserved2");
VOK500_STATIC_ASSERT(offsetof(PrintOption, uiReserved3) == 740, "uiReserved3");
VOK500_STATIC_ASSERT(offsetof(PrintOption, uiReserved4) == 744, "uiReserved4");

/* Option errors: the first failing test of the option check. */
#define VOK500_E_OPTION_FILE_IS_FOLDER (-1101)
#define VOK500_E_OPTION_COPIES (-1102)
#define VOK500_E_OPTION_PLATEN (-1105)
#define VOK500_E_OPTION_INK (-1106)
#define VOK500_E_OPTION_RESOLUTION (-1107)
#define VOK500_E_OPTION_HIGHLIGHT (-1108)
#define VOK500_E_OPTION_MASK (-1109)
#define VOK500_E_OPTION_INK_VOLUME (-1110)
#define VOK500_E_OPTION_DOUBLE_PRINT (-1111)
#define VOK500_E_OPTION_TOLERANCE (-1116)
#define VOK500_E_OPTION_MIN_WHITE (-1117)
#define VOK500_E_OPTION_CHOKE (-1118)
#define VOK500_E_OPTION_SATURATION (-1120)
#define VOK500_E_OPTION_BRIGHTNESS (-1121)
#define VOK500_E_OPTION_CONTRAST (-1122)
#define VOK500_E_OPTION_CYAN_BALANCE (-1123)
#define VOK500_E_OPTION_MAGENTA_BALANCE (-1124)
#define VOK500_E_OPTION_YELLOW_BALANCE (-1125)
#define VOK500_E_OPTION_TRANS_LAYER (-1127)
#define VOK500_E_OPTION_TRANS_FILE_OPEN (-1128)
#define VOK500_E_OPTION_TRANS_FILE_SHORT (-1129)
#define VOK500_E_OPTION_TRANS_FILE_HEADER (-1130)
#define VOK500_E_OPTION_TRANS_FILE_PLATEN (-1132)
#define VOK500_E_OPTION_BLACK_BALANCE (-1133)
#define VOK500_E_OPTION_PAUSE_SPAN (-1135)
#define VOK500_E_OPTION_DIVIDE_SPAN (-1137)
#define VOK500_E_OPTION_WHITE_ENHANCE (-1147)
#define VOK500_E_OPTION_PRINT_METHOD (-1148)
#define VOK500_E_OPTION_NON_BLEED (-1149)

/* The image-processing library libvok500imgproc.so was not found in the driver directory, could
 * not be loaded, or does not speak interface version 1; also a call whose entry it lacks. */
#define VOK500_E_NOT_LOADED (-1001)
/* A JSON option text that is JSON but cannot become a record: not an object, an object without
 * "byPrintMethod", or a known key whose value has the wrong JSON type. (A text that is not JSON
 * at all stands for the default record.) */
#define VOK500_E_OPTION_JSON (-1150)
/* The print-settings dialog: the owner is not null and not a window of this process's dialog
 * layer; the dialog cannot be shown (no record, no display, a thread other than the one that
 * started the dialog layer, or another of the library's dialogs open) or failed while it ran; the
 * JSON text of the edited record does not fit into the caller's buffer. */
#define VOK500_E_CONFIG_NOT_WINDOW (-1201)
#define VOK500_E_CONFIG_FAILED (-1202)
#define VOK500_E_OPTION_JSON_TOO_LONG (-1203)
/* An unexpected failure inside an export that has no code of its own for it. */
#define VOK500_E_UNEXPECTED (-9000)

/* 0 when the image-processing library is loaded, else VOK500_E_NOT_LOADED. */
VOK500_API int32_t Vok500CheckStatus(void);

/* The "SetupMode" value of the Vok500 tools key, 0 when it is missing or not 4 bytes. The
 * argument is not used. */
VOK500_API int32_t Vok500GetCustom(int32_t ignored);

/* 0 when the record passes the option check, else its first VOK500_E_OPTION_ code. "SetupMode"
 * bit 1 (value 2) of the Vok500 tools key lowers the minimum whiteness to 0. */
VOK500_API int32_t Vok500CheckOption(PrintOption option);
/* The same for a JSON option text (a text that is not JSON stands for the default record). */
VOK500_API int32_t Vok500CheckOptionJson(const char16_t* json);

/* Checks the record, then writes the relative print time (100 for a factor of 1) and the
 * whiteness in percent of its normalised copy into the outputs that are not null. Nothing is
 * written when the check fails. */
VOK500_API int32_t Vok500CalcOption(PrintOption option, int32_t* printTime, int32_t* whiteness);
VOK500_API int32_t Vok500CalcOptionJson(const char16_t* json, int32_t* printTime, int32_t* whiteness);

/* The modal print-settings dialog on the caller's record, over the window `owner` (null: none;
 * else a window of this process's dialog layer). The record is checked first (the check's code,
 * no dialog). 1 after OK, with the dialog's values written into the record; 0 after Cancel, the
 * record unchanged. With VOK500_DTG_ONLY_BIT in uiReserved1 the dialog offers DTG only and shows
 * the record as a DTG job. The dialog's texts are in the language of "SetupLangID" of the Vok500
 * tools key. */
VOK500_API int32_t Vok500ConfigOption(void* owner, PrintOption* option);
/* The same dialog on the record of the JSON text in `json` (a text that is not JSON stands for the
 * default record). Whatever the dialog's result, also after a refused owner or record, the record
 * is then written back into `json` (`size` characters) as JSON text with all 43 keys, the rest of
 * the buffer zero-filled. Results as Vok500ConfigOption, VOK500_E_OPTION_JSON (the buffer as it
 * was), VOK500_E_OPTION_JSON_TOO_LONG (the buffer zero-filled). */
VOK500_API int32_t Vok500ConfigJson(void* owner, char16_t* json, int32_t size);

/* The keys of a JSON option text: -1 when the text is not JSON, else the number of top-level
 * entries that are not a field name (compared case-sensitively): each member of an object with
 * another name, each element of an array, one for a single string, number or boolean, none for
 * null. Values are not looked at. */
VOK500_API int32_t Vok500ValidateOptionJson(const char16_t* json);

/* Printing band by band. Vok500OpenPrinter starts a job on a printer (or into szFileName when it is
 * not empty) and hands out its handle; Vok500OpenPrinterJson does the same from a JSON option text,
 * which also goes to the image processing as it is (as UTF-8). The page is the platen's, in 600-dpi
 * pixels ("14x16.5": 8400 x 9924). The band calls give it to the image processing top to bottom;
 * Vok500ClosePrinter ends the page, delivers the job and frees the handle. A failed open leaves the
 * handle pointer unchanged. Codes: the option check's, VOK500_E_OPTION_JSON, -1401 (image-processing
 * library not loaded), -1402 (no memory), the channel's code less 1402, -1406 (no temporary streams),
 * the image processing's; bands -1601 .. -1604; close -1501, -1502 and the first loss's code. */
typedef struct ApiJobHandle ApiJobHandle;

typedef struct Vok500BandSize {
  int32_t width;
  int32_t lineCount;
} Vok500BandSize;

VOK500_API int32_t Vok500OpenPrinter(ApiJobHandle** job, const char16_t* printer, PrintOption option);
VOK500_API int32_t Vok500OpenPrinterJson(ApiJobHandle** job, const char16_t* printer, const char16_t* json);
/* RGB rows top to bottom, 3 bytes a pixel. */
VOK500_API int32_t Vok500ProcessImage(ApiJobHandle* job, Vok500BandSize size, uint8_t* rgb, int32_t firstLine);
/* RGBA rows, 4 bytes a pixel, changed in place: without white ink every pixel is laid over white;
 * with white ink the alpha is the white mask, and replaceWhite turns pure white into 254, 254, 254. */
VOK500_API int32_t Vok500ProcessImage_RGBA(ApiJobHandle* job, Vok500BandSize size, uint8_t* rgba, int32_t firstLine,
                                           int32_t replaceWhite);
/* A band given as a bitmap of the page width. */
VOK500_API int32_t Vok500ProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);
VOK500_API int32_t Vok500ClosePrinter(ApiJobHandle* job);

/* Whole pictures as one job. The picture is stretched (each page pixel the average of the picture
 * pixels that fall into it) over the placement, page pixels at 600 dpi with both ends included,
 * and fed in bands of 600 lines from max(top, 0) up to min(bottom, page height), that line
 * excluded. Results: 0, the codes of the open, band and close calls (the close's when every
 * earlier step succeeded), -1901 (not a bitmap), -1903 (a band could not be made). */
typedef struct Vok500Placement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} Vok500Placement;
VOK500_API int32_t Vok500PrintBitmap(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                     const DuviduBitmap* bitmap);
/* A PNG file (".png" in any letter case, PNG signature). Pictures without alpha print in one pass
 * (byTransLayer 0); pictures with alpha print their alpha into a temporary transfer file beside
 * szFileName (or in the temporary folder), then their colours with it (byTransLayer 2); the
 * temporary file is always removed. replaceWhite: pure white becomes 254. Codes besides those of
 * Vok500PrintBitmap: -2001 (not a PNG file), -2002 (unreadable), -2003 (alpha not split), -2004 (no
 * white replacement), -402 (no temporary transfer file). */
VOK500_API int32_t Vok500PrintFile(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                   const char16_t* png, int32_t replaceWhite);

/* Editing of saved print files, as the Vok pro library edits them: 0 or a code of -2800 ... -3405;
 * a failed operation leaves no output behind. */
VOK500_API int32_t Vok500MergeData(const char16_t* in1, const char16_t* in2, const char16_t* out);
VOK500_API int32_t Vok500StackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out);
VOK500_API int32_t Vok500StackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                       const char16_t* out);
VOK500_API int32_t Vok500SeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2);
VOK500_API int32_t Vok500ReversalData(const char16_t* in, const char16_t* out, int32_t value);
VOK500_API int32_t Vok500ModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second);
VOK500_API int32_t Vok500PolyEData(const char16_t* in, const char16_t* out, int32_t level);
/* Writes the print-time estimate in seconds as decimal text to `out` (the standard output when
 * empty). */
VOK500_API int32_t Vok500PrintTime(const char16_t* file, const char16_t* out);

/* Saved print files sent to a printer, as the Vok pro library sends them: Vok500PrintData sends
 * the file unchanged as the document `documentName` (null or empty: "Zub DATA"); Vok500PrintData_AJD
 * sends an adjustment data file with the file-name, computer and option records (none for option
 * 0) inserted. Results: 0, or the failure code less 1800. */
VOK500_API int32_t Vok500PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName);
VOK500_API int32_t Vok500PrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option);

/* Printer queries, control and adjustments. A printer is named by its spooler name (UTF-16) or,
 * where said, by its network address; an output path that is empty is the standard output, a
 * null one is skipped. */

/* Called with each printer's name as a NUL-terminated UTF-16 string; non-zero goes on, 0 stops. */
typedef int32_t (*Vok500EnumPrintersCallback)(const char16_t* printerName);
/* Every installed Vok500 printer, on any port kind: 0 after the last, or the enumeration's
 * failure code less 1300. */
VOK500_API int32_t Vok500EnumPrinters(Vok500EnumPrintersCallback callback);

/* The printer's status record as text files, one line per field: the status and settings texts
 * and the counter text, with the ink-cartridge versions appended to the counters. 0, -2701 ...
 * -2703 (reading failed; also a reply the printer marked as refused), -2704 ... -2707 (the
 * status, settings or counter text, or the ink lines, could not be written, or the record ends
 * before a line of the text). */
VOK500_API int32_t Vok500GetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                                   const char16_t* counterPath);

/* The optional equipment of a Vok500 printer of the spooler, 0-255; -2 not such a printer, -1 a
 * file-output printer, -3801 not opened, -3802 not read. */
VOK500_API int32_t Vok500GetOptionalEquipment(const char16_t* printer);

/* Printer control. With the service guard word of the Vok500 tools key ("ServiceGuardWord", not
 * set by default) as `guard`, command 10 sends the start-print request and prints the printer's
 * 32-bit answer on the standard output as eight upper-case hex digits: 0, -2900 (another
 * command), -2901 (printer not opened), -2902, -2904 (the printer refused). Any other guard word
 * forwards command 0-7 over the printer's control port: 0, -2400 (no such command), -2401 (no
 * network address or no connection), -2402 (not sent), -2403 (not confirmed). `unused` is not
 * read. */
VOK500_API int32_t Vok500ControlPrinter(const char16_t* printer, int32_t command, int32_t unused, uint32_t guard);

/* The printer's log into a file: 0, -2501 (printer not opened), -2502 (output not opened), -2503
 * (transfer failed; the file keeps what arrived). */
VOK500_API int32_t Vok500GetLog(const char16_t* printer, const char16_t* outputPath);

/* Reads a log saved by Vok500GetLog and writes the print history, the event log and the
 * maintenance log of the records with from <= time <= to as CSV files (times in seconds since
 * 2000-01-01; to = 0 takes everything). A null or empty CSV path is skipped. 0, -2601 (log not
 * opened), -2602 (no record in it), -2603, -2604, -2605 (a CSV could not be written). */
VOK500_API int32_t Vok500PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                                 const char16_t* maintenanceCsv, int64_t from, int64_t to);

/* The printer's 18-digit code, serial number and MAC address, each as text into its path when
 * that is not null: 0, -3201 (printer not opened), -3202 (not read), -3203 ... -3205 (an output
 * failed). */
VOK500_API int32_t Vok500GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                                   const char16_t* macPath);

/* Adjustments of a printer of the spooler, values sent as 8-bit numbers; head 1 is the white
 * head, any other the colour head. Each returns 0, its open code (the first of its pair; also for
 * a name longer than 259 UTF-8 bytes) or its command code (the second). */
VOK500_API int32_t Vok500VRating(const char16_t* printer, int32_t headType, int32_t rating); /* -5501, -5502 */
VOK500_API int32_t Vok500ResetFiringAdjust(const char16_t* printer, int32_t head);           /* -5503, -5504 */
/* The value in 600-dpi steps; it is sent doubled. */
VOK500_API int32_t Vok500FiringAdjust(const char16_t* printer, int32_t head, int32_t value); /* -5505, -5506 */
VOK500_API int32_t Vok500ResetPlatenAdjust(const char16_t* printer);                         /* -5507, -5508 */
VOK500_API int32_t Vok500PlatenAdjust(const char16_t* printer, int32_t a, int32_t b);       /* -5509, -5510 */
VOK500_API int32_t Vok500PlatenAdjust2(const char16_t* printer, int32_t a, int32_t b, int32_t c,
                                       int32_t d);                                           /* -5511, -5512 */
VOK500_API int32_t Vok500ResetWhiteColorAdjust(const char16_t* printer);                     /* -5513, -5514 */
VOK500_API int32_t Vok500WhiteColorAdjust(const char16_t* printer, int32_t a, int32_t b);   /* -5515, -5516 */

/* What a saved print file holds, read without printing it: 250 bytes, packed, little-endian.
 * Settings bytes are those of the file's last driver-settings records; flags are 1 or 0. */
#pragma pack(push, 1)
typedef struct Vok500JobInfoRecord {
  char szJobName[128];              /* NUL-terminated, cut to 127 bytes */
  char szJobTime[20];               /* "%d/%m/%Y %H:%M" local time; empty without driver settings */
  uint8_t byPrintingMethod;         /* 2 cut sheet, 1 roll, 0 platen */
  char szPlatenName[8];             /* NUL-terminated, cut to 7 bytes */
  uint8_t byInkSelection;           /* 1 white only, 2 colour and white, 3 black only, 0 colour only */
  int32_t bEcoMode;                 /* settings byte 30 bit 1 */
  uint8_t byPrintQuality;           /* settings2 byte 17: 2 gives 2, 0 gives 1, others 0 */
  uint8_t byResolutionKind;         /* 1 before a graphics start; 0 at 600 dpi across, else 4, 5 or 1 */
  uint8_t byInkVolume;
  uint8_t byDoublePrint;            /* 1..4 from the graphics start, 0 when never set */
  uint8_t byHighlight;
  uint8_t byMask;
  uint8_t bySettings2A;             /* settings2 byte 20, 0xFE read as 0 */
  uint8_t bySettings2B;             /* settings2 byte 19, 0xFE read as 0 */
  int32_t iPrintTimeFactor;         /* hundredths */
  int32_t iWhiteness;
  int32_t bFastWhitePrint;
  int32_t bTwoLayerWhite;
  uint8_t byTwoLayerWhiteInterval;
  int32_t bWhiteColorPause;
  uint8_t byWhiteColorPauseInterval;
  int32_t bMaterialBlack;
  int32_t bMultiple;
  int32_t bTransColor;
  uint32_t colorTrans;              /* 0x00BBGGRR */
  uint8_t byTolerance;
  uint8_t byMinWhite;
  uint8_t byChoke;
  int32_t bSettings2C;              /* settings2 byte 23 is set (0xFE read as 0) */
  uint8_t bySaturation;
  uint8_t byBrightness;
  uint8_t byContrast;
  int32_t iCyanBalance;
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t iBlackBalance;
  int32_t bUniDirection;
  int32_t iColorInk;                /* hundredths of a cubic centimetre */
  int32_t iWhiteInk;                /* hundredths of a cubic centimetre */
  int32_t iPrintCount;
} Vok500JobInfoRecord;
#pragma pack(pop)
typedef Vok500JobInfoRecord JobInfoRecord;
VOK500_STATIC_ASSERT(sizeof(Vok500JobInfoRecord) == 250, "Vok500JobInfoRecord is 250 bytes");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, szJobName) == 0, "szJobName at 0");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, szJobTime) == 128, "szJobTime at 128");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byPrintingMethod) == 148, "byPrintingMethod at 148");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, szPlatenName) == 149, "szPlatenName at 149");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byInkSelection) == 157, "byInkSelection at 157");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bEcoMode) == 158, "bEcoMode at 158");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byPrintQuality) == 162, "byPrintQuality at 162");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byResolutionKind) == 163, "byResolutionKind at 163");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byInkVolume) == 164, "byInkVolume at 164");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byDoublePrint) == 165, "byDoublePrint at 165");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byHighlight) == 166, "byHighlight at 166");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byMask) == 167, "byMask at 167");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bySettings2A) == 168, "bySettings2A at 168");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bySettings2B) == 169, "bySettings2B at 169");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iPrintTimeFactor) == 170, "iPrintTimeFactor at 170");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iWhiteness) == 174, "iWhiteness at 174");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bFastWhitePrint) == 178, "bFastWhitePrint at 178");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bTwoLayerWhite) == 182, "bTwoLayerWhite at 182");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byTwoLayerWhiteInterval) == 186, "byTwoLayerWhiteInterval at 186");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bWhiteColorPause) == 187, "bWhiteColorPause at 187");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byWhiteColorPauseInterval) == 191, "byWhiteColorPauseInterval at 191");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bMaterialBlack) == 192, "bMaterialBlack at 192");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bMultiple) == 196, "bMultiple at 196");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bTransColor) == 200, "bTransColor at 200");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, colorTrans) == 204, "colorTrans at 204");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byTolerance) == 208, "byTolerance at 208");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byMinWhite) == 209, "byMinWhite at 209");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byChoke) == 210, "byChoke at 210");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bSettings2C) == 211, "bSettings2C at 211");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bySaturation) == 215, "bySaturation at 215");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byBrightness) == 216, "byBrightness at 216");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, byContrast) == 217, "byContrast at 217");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iCyanBalance) == 218, "iCyanBalance at 218");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iMagentaBalance) == 222, "iMagentaBalance at 222");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iYellowBalance) == 226, "iYellowBalance at 226");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iBlackBalance) == 230, "iBlackBalance at 230");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, bUniDirection) == 234, "bUniDirection at 234");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iColorInk) == 238, "iColorInk at 238");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iWhiteInk) == 242, "iWhiteInk at 242");
VOK500_STATIC_ASSERT(offsetof(Vok500JobInfoRecord, iPrintCount) == 246, "iPrintCount at 246");

/* The job information of a saved print file in `path`, and with `png` a PNG picture of the whole
 * job no larger than `size` (low 32 bits width, high 32 bits height; 0 keeps the picture's own).
 * Returns 0; -2201 the file cannot be read (the reader's message then replaces the text of
 * `path`, cut to the path's own length); -2202 the file holds no picture; -2303 the picture
 * cannot be scaled; -2304 the PNG file cannot be written; -2305 `png` does not end in ".png".
 * With the last three the record has been filled. */
VOK500_API int32_t Vok500ExtractData(char16_t* path, JobInfoRecord* info, const char16_t* png, uint64_t size);

#ifdef __cplusplus
}
#endif

#endif /* VOK500_API_H */
