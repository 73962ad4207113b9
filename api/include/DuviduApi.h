/* The printer API library DuviduApi: C exports for application software that prints on a Vok pro
 * printer without the printer driver. Wide strings are NUL-terminated UTF-16 (char16_t); every
 * export returns a 32-bit status, 0 or a documented positive value on success, a negative code on
 * failure. No export lets an exception or a crash of its own escape. */
#ifndef DUVIDU_API_H
#define DUVIDU_API_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#include "DuviduBitmap.h"
#include "DuviduPrintOption.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DUVIDU_API __attribute__((visibility("default")))

/* The image-processing library liblumimgproc.so was not found in the driver directory, could not
 * be loaded, or answered another interface version than 4. */
#define DUVIDU_E_NOT_LOADED (-1001)
/* EnumPrinters: the printers could not be listed, the callback failed, the callback stopped. */
#define DUVIDU_E_ENUM_LIST_FAILED (-1301)
#define DUVIDU_E_ENUM_CALLBACK_FAILED (-1303)
#define DUVIDU_E_ENUM_STOPPED (-1304)
/* An unexpected failure inside an export that has no code of its own for it. */
#define DUVIDU_E_UNEXPECTED (-9000)

/* Called with each installed Vok pro printer's name; non-zero goes on, 0 stops. */
typedef int32_t (*DuviduEnumPrintersCallback)(const char16_t* printerName);

/* 0 when the image-processing library is loaded, else DUVIDU_E_NOT_LOADED. */
DUVIDU_API int32_t DuviduCheckStatus(void);

/* Calls back for each Vok pro printer that is ready: one on a USB or other local port once the
 * driver has marked it, one on a network port when it answers an echo, any file-output printer.
 * 0 after the last printer, else one of the DUVIDU_E_ENUM_ codes (a null callback counts as a
 * failed callback). */
DUVIDU_API int32_t DuviduEnumPrinters(DuviduEnumPrintersCallback callback);

/* The "SetupMode" value of the Vok pro tools key, 0 when it is missing. The argument is not
 * used. */
DUVIDU_API int32_t DuviduGetCustom(int32_t ignored);

/* 0 when the record passes the option check, else its first DUVIDU_E_OPTION_ code. */
DUVIDU_API int32_t DuviduCheckOption(PrintOption option);

/* Checks the record, then writes the relative print time (100 for a factor of 1) and the
 * whiteness in percent of its normalised copy. A null pointer leaves that output unwritten. On an
 * option error neither output is written and the code is returned. */
DUVIDU_API int32_t DuviduCalcOption(PrintOption option, int32_t* printTime, int32_t* whiteness);
/* The job information of a saved print file: 245 bytes, packed, multi-byte values little-endian.
 * The two text fields are NUL-terminated; jobTime reads "%d/%m/%Y %H:%M". */
#pragma pack(push, 1)
typedef struct JobInfoRecord {
  char jobName[128];
  char jobTime[20];
  uint8_t printingMethod;
  char platenName[8];
  uint8_t inkSelection;
  uint8_t whiteInkVersion;
  int32_t ecoMode;
  uint8_t printQuality;
  uint8_t resolutionCode;
  uint8_t highlight;
  uint8_t mask;
  uint8_t colorInkVolume;
  uint8_t doublePrinting;
  int32_t printTimeFactor; /* hundredths */
  int32_t whiteness;
  int32_t fastWhitePrint;
  int32_t twoLayerWhite;
  uint8_t twoLayerWhiteInterval;
  int32_t whiteColorPause;
  uint8_t whiteColorPauseInterval;
  int32_t blackBackground;
  int32_t multiPass;
  int32_t transColorOn;
  uint32_t transColor; /* 0x00BBGGRR */
  uint8_t tolerance;
  uint8_t minWhiteness;
  uint8_t chokeWidth;
  uint8_t saturation;
  uint8_t brightness;
  uint8_t contrast;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  int32_t uniDirection;
  int32_t colorInkAmount; /* hundredths of a cubic centimetre */
  int32_t whiteInkAmount; /* hundredths of a cubic centimetre */
  int32_t printCount;
} JobInfoRecord;
#pragma pack(pop)

#ifdef __cplusplus
#define DUVIDU_RECORD_ASSERT(condition) static_assert(condition, #condition)
#else
#define DUVIDU_RECORD_ASSERT(condition) _Static_assert(condition, #condition)
#endif
DUVIDU_RECORD_ASSERT(sizeof(JobInfoRecord) == 245);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, jobTime) == 128);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, printingMethod) == 148);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, platenName) == 149);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, inkSelection) == 157);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, whiteInkVersion) == 158);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, ecoMode) == 159);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, printQuality) == 163);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, printTimeFactor) == 169);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, twoLayerWhiteInterval) == 185);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, whiteColorPause) == 186);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, whiteColorPauseInterval) == 190);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, blackBackground) == 191);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, transColor) == 203);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, tolerance) == 207);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, contrast) == 212);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, cyanBalance) == 213);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, uniDirection) == 229);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, colorInkAmount) == 233);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, whiteInkAmount) == 237);
DUVIDU_RECORD_ASSERT(offsetof(JobInfoRecord, printCount) == 241);
#undef DUVIDU_RECORD_ASSERT

/* Reads a saved print file into *info and, when png is not null, writes a PNG picture of the job
 * of the size `size` asks for (wanted width in the low 32 bits, wanted height in the high 32 bits;
 * 0 for the picture's own). 0, -2201 (file unreadable or info null), -2202 (no picture), or the
 * picture's codes -2303 ... -2305 (the record is filled). */
DUVIDU_API int32_t DuviduExtractData(const char16_t* file, JobInfoRecord* info, const char16_t* png, uint64_t size);

/* Editing of saved print files: 0 or a code of -2800 ... -2810; a failed operation leaves no
 * output file. A null path counts as the empty path, which cannot be opened. */
DUVIDU_API int32_t DuviduMergeData(const char16_t* in1, const char16_t* in2, const char16_t* out);
DUVIDU_API int32_t DuviduStackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out);
DUVIDU_API int32_t DuviduStackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                       const char16_t* out);
DUVIDU_API int32_t DuviduSeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2);
DUVIDU_API int32_t DuviduReversalData(const char16_t* in, const char16_t* out, int32_t value);
DUVIDU_API int32_t DuviduModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second);
DUVIDU_API int32_t DuviduPolyEData(const char16_t* in, const char16_t* out, int32_t level);
/* Writes the print-time estimate in seconds as decimal text to `out` (the standard output when
 * `out` is empty or null): 0, -1 when `out` cannot be written, or the estimate's negative code. */
DUVIDU_API int32_t DuviduPrintTime(const char16_t* file, const char16_t* out);

/* Reads a log saved by DuviduGetLog and writes the print history, the event log and the
 * maintenance log of the records with from <= time <= to as CSV files (times in seconds since
 * 2000-01-01; to = 0 takes everything). A null or empty CSV path is skipped. 0, -2601 (log not
 * opened), -2602 (no record in it), -2603, -2604, -2605 (the print-history, event or maintenance
 * CSV could not be written). */
DUVIDU_API int32_t DuviduPickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                                 const char16_t* maintenanceCsv, int64_t from, int64_t to);

/* Printer control. With the service guard word of the Vok pro tools key ("ServiceGuardWord", not
 * set by default) as `guard`, command 10 sends the start-print request and prints the printer's
 * 32-bit answer on the standard output as eight upper-case hex digits: 0, -2900 (another
 * command), -2901 (printer not opened), -2902, -2904 (the printer refused). Any other guard word
 * forwards command 0-7 over the printer's control port: 0, -2400 (no such command), -2401 (no
 * network address or no connection), -2402 (not sent), -2403 (not confirmed). `unused` is not
 * read. */
DUVIDU_API int32_t DuviduControlPrinter(const char16_t* printer, int32_t command, int32_t unused, uint32_t guard);

/* The printer's status record as text files, one line per field: the status, settings and
 * counter texts (the ink-cartridge versions appended to the counters) for the paths that are not
 * null; an empty path is the standard output. Printer given by its spooler name or its network
 * address. 0, -2701 ... -2703 (reading failed), -2704 ... -2707 (the status, settings or counter
 * text, or the ink lines, could not be written). */
DUVIDU_API int32_t DuviduGetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                                   const char16_t* counterPath);

/* The printer's log into a file (empty path: the standard output): 0, -2501 (printer not
 * opened), -2502 (output not opened), -2503 (transfer failed; the file keeps what arrived). */
DUVIDU_API int32_t DuviduGetLog(const char16_t* printer, const char16_t* outputPath);

/* The printer's 18-digit code, serial number and MAC address, each as text into its path when
 * that is not null: 0, -3201 (printer not opened), -3202 (not read), -3203 ... -3205 (an output
 * failed). */
DUVIDU_API int32_t DuviduGetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                                   const char16_t* macPath);

/* The optional equipment of a Vok pro printer of the spooler, 0-255 (1: fitted for roll
 * printing); -2 not such a printer, -1 a file-output printer, -3801 not opened, -3802 not read. */
DUVIDU_API int32_t DuviduGetOptionalEquipment(const char16_t* printer);

/* Adjustments of a printer of the spooler, values sent as 8-bit numbers; head 1 is the white
 * head, any other the colour head. Each returns 0, its open code (the first of its pair; also for
 * a name longer than 259 UTF-8 bytes) or its command code (the second). */
DUVIDU_API int32_t DuviduVRating(const char16_t* printer, int32_t headType, int32_t rating); /* -5501, -5502 */
DUVIDU_API int32_t DuviduResetFiringAdjust(const char16_t* printer, int32_t head);           /* -5503, -5504 */
/* The value in 600-dpi steps; it is sent doubled. */
DUVIDU_API int32_t DuviduFiringAdjust(const char16_t* printer, int32_t head, int32_t value); /* -5505, -5506 */
DUVIDU_API int32_t DuviduResetPlatenAdjust(const char16_t* printer);                         /* -5507, -5508 */
DUVIDU_API int32_t DuviduPlatenAdjust(const char16_t* printer, int32_t a, int32_t b);       /* -5509, -5510 */
DUVIDU_API int32_t DuviduPlatenAdjust2(const char16_t* printer, int32_t a, int32_t b, int32_t c,
                                       int32_t d);                                           /* -5511, -5512 */
DUVIDU_API int32_t DuviduResetWhiteColorAdjust(const char16_t* printer);                     /* -5513, -5514 */
DUVIDU_API int32_t DuviduWhiteColorAdjust(const char16_t* printer, int32_t a, int32_t b);   /* -5515, -5516 */
/* Band-by-band printing. OpenPrinter starts a job on a printer (a spooler printer, or a printer
 * address whose job goes to its port 48000 when the job is closed) or, when the option's
 * szFileName is set, into that file (made or replaced when the job is closed; a name that is a
 * symbolic link or anything but a regular file is refused), and stores its handle in *job. The
 * page is then fed top to bottom in bands of the page width (the platen's size in 1/100 inch
 * times 6) and fewer lines than the page height; a band that starts below the last one leaves the
 * lines between blank. A band refused for its size or handle costs the job nothing; one that fails
 * with a code of the image processing or of its output has lost part of the job. ClosePrinter ends
 * the page, delivers the job (aborts it, when part of it was lost) and frees the handle, whatever
 * it returns.
 * OpenPrinter: 0, -1401 (image-processing library not loaded), an option error, -1402 (no memory),
 * -1404 (output file or printer not opened), -1405 (document refused), -1406 (page refused, or no
 * temporary files), or a code of the image processing. The band calls: 0, -1601/-1701 (not loaded),
 * -1602/-1702 (not a live handle), -1603/-1704 (band size), -1604 (an unexpected failure), -1703
 * (not a bitmap), -1705 (no memory), or a code of the image processing or of its output: -401 (the
 * job could not be written), -490 .. -495 (a temporary stream could not be copied into the job),
 * -496 (a temporary stream could not be written). ClosePrinter: 0, -1501, -1502, the code of the
 * first loss (a band's, or a failing end of the page or of the image processing; nothing is then
 * delivered); the channel's close code less 1502 (-1504 the printer does not answer or refuses
 * the connection at its job port, -1506 and -1508 .. -1511 the job could not be sent or ended). */
typedef struct ApiJobHandle ApiJobHandle;

typedef struct DuviduBandSize {
  int32_t width;
  int32_t lineCount;
} DuviduBandSize;

DUVIDU_API int32_t DuviduOpenPrinter(ApiJobHandle** job, const char16_t* printer, PrintOption option);
/* RGB rows top to bottom, 3 bytes a pixel; firstLine may be negative (the lines above the page are
 * dropped). */
DUVIDU_API int32_t DuviduProcessImage(ApiJobHandle* job, DuviduBandSize size, uint8_t* rgb, int32_t firstLine);
/* RGBA rows, 4 bytes a pixel, changed in place: without white ink every pixel is laid over white;
 * with white ink the alpha is the white mask, and replaceWhite turns pure white into 254, 254, 254. */
DUVIDU_API int32_t DuviduProcessImage_RGBA(ApiJobHandle* job, DuviduBandSize size, uint8_t* rgba, int32_t firstLine,
                                           int32_t replaceWhite);
/* A band given as a bitmap of the page width. */
DUVIDU_API int32_t DuviduProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine);
DUVIDU_API int32_t DuviduClosePrinter(ApiJobHandle* job);

/* Whole pictures as one job. The picture is stretched (halftone: each page pixel the average of
 * the picture pixels that fall into it) over the placement, page pixels at 600 dpi with both ends
 * included, and fed in bands of 600 lines from max(top, 0) up to min(bottom, page height), that
 * line excluded; the rest of each band is white. A picture wholly outside the page gives an empty
 * job; a picture whose bands could not all be fed is not delivered. Results: 0, the codes of DuviduOpenPrinter, the band calls and DuviduClosePrinter (the
 * close's code when every earlier step succeeded), and the codes below. */
typedef struct DuviduPlacement {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} DuviduPlacement;
DUVIDU_STATIC_ASSERT(sizeof(DuviduPlacement) == 16, "placement size");

#define DUVIDU_E_PRINTBITMAP_NOT_BITMAP (-1901)
#define DUVIDU_E_PRINTBITMAP_NO_BAND (-1903)
DUVIDU_API int32_t DuviduPrintBitmap(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                     const DuviduBitmap* bitmap);

/* A PNG file (".png" in any letter case, PNG signature). Pictures without alpha print in one pass
 * (byTransLayer 0); pictures with alpha (an alpha channel or a tRNS chunk) print their alpha into
 * a temporary transfer file beside szFileName (or in the temporary folder), then their colours
 * with it (byTransLayer 2); the temporary file is always removed. replaceWhite: pure white
 * becomes 254 (pictures of 24 bits or with alpha only). Pictures above 2^28 pixels are refused. */
#define DUVIDU_E_PRINTFILE_NOT_PNG (-2001)
#define DUVIDU_E_PRINTFILE_UNREADABLE (-2002)
#define DUVIDU_E_PRINTFILE_NOT_SPLIT (-2003)
#define DUVIDU_E_PRINTFILE_NO_WHITE_REPLACEMENT (-2004)
DUVIDU_API int32_t DuviduPrintFile(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                   const char16_t* png, int32_t replaceWhite);

/* Saved print files sent to a printer (a spooler printer, or an address reached on port 48000).
 * DuviduPrintData sends the file unchanged as the document `documentName` (null or empty:
 * "Zub DATA"). DuviduPrintData_AJD sends an adjustment data file with the file-name, computer and
 * option records (none for option 0) inserted behind its first record 0x22 and zeros up to whole
 * units of 10240 bytes. Results: 0, or the failure code less 1800 (-1801 the file cannot be read;
 * -1802 .. -1809 the channel's). A failed job is cancelled: nothing of it reaches the printer. */
DUVIDU_API int32_t DuviduPrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName);
DUVIDU_API int32_t DuviduPrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option);

/* The print-settings dialog: shows the record in a modal dialog owned by `owner` (null, or a
 * window handle the library's dialog layer gave out in this process) and writes the edited values
 * into it when the user presses OK; the file name, job name, transfer file and reserved words are
 * never changed. Returns 1 after OK and 0 after Cancel; the record's first DUVIDU_E_OPTION_ code
 * when it fails the option check; DUVIDU_E_CONFIG_NOT_WINDOW for any other owner;
 * DUVIDU_E_CONFIG_FAILED for a null record, a call from a thread other than the one that started
 * the library's windows, a process with no display, a call while another of its dialogs is open,
 * or a failure while the dialog ran. No window is shown in those cases. With bit 18 of
 * uiReserved1 set the method is fixed to DTG: byPrintMethod becomes 0 also after Cancel. */
#define DUVIDU_E_CONFIG_NOT_WINDOW (-1201)
#define DUVIDU_E_CONFIG_FAILED (-1202)
DUVIDU_API int32_t DuviduConfigOption(void* owner, PrintOption* option);

#ifdef __cplusplus
}
#endif

#endif /* DUVIDU_API_H */
