/* The image-conversion library Ormagix: C exports for application software of the printer family.
 * Wide strings are NUL-terminated UTF-16 (char16_t). No export lets an exception escape. */
#ifndef ORMAGIX_H
#define ORMAGIX_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define ORMAGIX_API __attribute__((visibility("default")))

/* YqEnumFonts: the callback stopped the enumeration, or the fonts could not be listed. */
#define YQ_E_FONTS_STOPPED (-2101)

/* YqEnumPrinters results. */
#define YQ_E_PRINTERS_NOT_LISTED (-1)
#define YQ_E_PRINTERS_CALLBACK_THREW (-3)
#define YQ_E_PRINTERS_STOPPED (-4)

/* YqConvertImage results. */
#define YQ_E_NOT_LOADED (-2301)        /* the input is no readable picture */
#define YQ_E_SCALING_FAILED (-2303)    /* the scaled picture could not be made */
#define YQ_E_NOT_SAVED (-2304)         /* the PNG could not be written */
#define YQ_E_LAYOUT (-2305)            /* the pixel layout does not suit the flags */
#define YQ_E_TOO_SMALL (-2307)         /* narrower or lower than 15 pixels */
#define YQ_E_SCALED_TOO_SMALL (-2308)  /* scaled below 15 pixels, or a scaled resolution of 0 */
/* An unexpected failure that has no code of its own. */
#define YQ_E_UNEXPECTED (-9000)

/* YqConvertImage flags. */
#define YQ_REPLACE_WHITE 1u        /* pure white becomes (254, 254, 254) */
#define YQ_WHITE_TRANSPARENT 2u    /* pure white becomes transparent */
#define YQ_KEEP_NEAR_WHITE 4u      /* every pixel not near white in red and one other channel becomes transparent */
#define YQ_NEAREST 8u              /* nearest-neighbour instead of bilinear scaling */

/* The largest size a converted picture may have, passed by value in one 64-bit argument. */
typedef struct YqImageSize {
  int32_t width;
  int32_t height;
} YqImageSize;

/* Called with each usable font family name; non-zero goes on, 0 stops. */
typedef int (*YqFontCallback)(const char16_t* family);

/* Called with each ready printer of the family: the number of its model bit (0 Zub-5 ... 10 Vok500),
 * its name (valid during the call only), its port class (0 file output, 1 local, 2 network) and its
 * full model mask; non-zero goes on, 0 stops. */
typedef int (*YqPrinterCallback)(int modelIndex, const char16_t* name, int portClass, uint32_t mask);

/* Always 0. */
ORMAGIX_API int YqCheckStatus(void);

/* The installed TrueType font families of the library's list, each once, in a fixed order.
 * 0 when every family was passed, YQ_E_FONTS_STOPPED otherwise (also for a null callback). */
ORMAGIX_API int YqEnumFonts(YqFontCallback callback);

/* The installed printers of the family that are ready. 0 after the last printer, or one of the
 * YQ_E_PRINTERS_ codes (YQ_E_PRINTERS_NOT_LISTED for a null callback). */
ORMAGIX_API int YqEnumPrinters(YqPrinterCallback callback);

/* 1 when the file's owner may not write it, 0 when they may, -1 when it cannot be examined. */
ORMAGIX_API int YqIsReadonly(const char16_t* path);

/* Loads a picture, turns it upright, scales it down to fit `maximum` keeping its aspect and its
 * physical size, applies the flags and saves it as PNG with its resolution. Whenever the picture
 * loaded, physicalSize (when not null) receives its width and height in thousandths of an inch.
 * 0, or a YQ_E_ code; an output file is written only on 0. */
ORMAGIX_API int YqConvertImage(const char16_t* input, const char16_t* output, int32_t* physicalSize,
                               YqImageSize maximum, uint32_t flags);

#ifdef __cplusplus
}
#endif

#endif /* ORMAGIX_H */
