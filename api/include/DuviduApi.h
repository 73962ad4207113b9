/* The printer API library DuviduApi: C exports for application software that prints on a Vok pro
 * printer without the printer driver. Wide strings are NUL-terminated UTF-16 (char16_t); every
 * export returns a 32-bit status, 0 or a documented positive value on success, a negative code on
 * failure. No export lets an exception or a crash of its own escape. */
#ifndef DUVIDU_API_H
#define DUVIDU_API_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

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

#ifdef __cplusplus
}
#endif

#endif /* DUVIDU_API_H */
