/* Loads libZub5Api.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs commands, printing each result on one line:
 *   platen-num                        "Zub5GetPlatenNum <count>"
 *   check-option <copies> <platen>    "Zub5CheckOption <code>" for a colour-only record with these
 *                                     copies and platen, checked with flag 0
 *   check-status                      "Zub5CheckStatus <code>"
 *   job <printer> <output>            a colour job on the 7 x 8 platen at 600 dpi into <output> ("-"
 *                                     for none): "Zub5OpenPrinter <code>", then one band of 10
 *                                     lines through each band export ("Zub5ProcessImage <code>",
 *                                     "Zub5ProcessImage_RGBA <code>", "Zub5ProcessBitmap <code>") and
 *                                     "Zub5ClosePrinter <code>"; after a failed open the band and
 *                                     close calls get the null handle
 *   is-readonly <path>                "Zub5IsReadonly <code>"
 *   resize <width> <height> <in> <out>  "Zub5ResizeImage <code> <size 0> <size 1>"
 *   print-data <printer> <file>       "Zub5PrintData <code>"
 *   print-bitmap <printer>            "Zub5PrintBitmap <code>" for an 8 x 8 grey bitmap placed at
 *                                     (0, 0, 99, 99) of the colour job
 *   print-file <printer> <png> <white>  "Zub5PrintFile <code>" at (0, 0, 99, 99)
 *   config-option <copies>            "Zub5ConfigOption <code> copies <n> job <name>" for a colour-only
 *                                     record with these copies and the job name "dlopen", with no
 *                                     owner; the dialog is answered through the dialog layer's
 *                                     environment test hooks
 *   extract <path>                    "Zub5ExtractData <code> <width> <height> <job name>" (0 0 and
 *                                     no name on failure), then "Zub5FreeBitmap <code>"
 * Names and paths are ASCII.
 * Usage: zub5api-dlopen-caller <library> <command> [arguments]...; several commands may follow
 * each other. Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uchar.h>

#include "Zub5Api.h"

typedef int32_t (*count_function)(void);
typedef int32_t (*check_option_function)(Zub5PrintOption, int32_t);
typedef int32_t (*open_function)(Zub5JobHandle**, const char16_t*, Zub5PrintOption);
typedef int32_t (*close_function)(Zub5JobHandle*);
typedef int32_t (*band_function)(Zub5JobHandle*, Zub5BandSize, const uint8_t*, int32_t);
typedef int32_t (*rgba_band_function)(Zub5JobHandle*, Zub5BandSize, uint8_t*, int32_t, int32_t);
typedef int32_t (*path_function)(const char16_t*);
typedef int32_t (*bitmap_band_function)(Zub5JobHandle*, const DuviduBitmap*, int32_t);
typedef int32_t (*resize_function)(Zub5MaxSize, const char16_t*, const char16_t*, int32_t*);
typedef int32_t (*print_data_function)(const char16_t*, const char16_t*);
typedef int32_t (*print_bitmap_function)(const char16_t*, Zub5PrintOption, Zub5Placement, const DuviduBitmap*);
typedef int32_t (*print_file_function)(const char16_t*, Zub5PrintOption, Zub5Placement, const char16_t*, int32_t);
typedef int32_t (*config_option_function)(void*, Zub5PrintOption*);
typedef int32_t (*extract_function)(const char16_t*, Zub5JobInfo*, DuviduBitmap**);
typedef int32_t (*free_bitmap_function)(DuviduBitmap*);

/* A colour-only record as an application fills it. */
static Zub5PrintOption colour_option(uint32_t copies, uint8_t platen) {
  Zub5PrintOption option;
  memset(&option, 0, sizeof option);
  option.uiCopies = copies;
  option.byPlatenSize = platen;
  option.byInkVolume = 10;
  strcpy(option.szJobName, "dlopen");
  return option;
}

/* The UTF-16 form of an ASCII argument. */
static char16_t* widen(const char* text) {
  size_t length = strlen(text), i;
  char16_t* out = (char16_t*)calloc(length + 1, sizeof(char16_t));
  if (out == NULL) exit(1);
  for (i = 0; i < length; ++i) out[i] = (char16_t)(unsigned char)text[i];
  return out;
}

static void* entry_of(void* library, const char* name) {
  void* entry = dlsym(library, name);
  if (entry == NULL) exit(1);
  return entry;
}

/* The job command: open, one band through each band export, close. */
static void run_job(void* library, const char* printer, const char* output) {
  enum { kWidth = 4200, kLines = 10 };
  Zub5JobHandle* job = NULL;
  Zub5BandSize size = {kWidth, kLines};
  Zub5PrintOption option = colour_option(1, 2);
  char16_t* name = widen(printer);
  uint8_t* rgb = (uint8_t*)calloc((size_t)kWidth * kLines, 4);
  if (rgb == NULL) exit(1);
  if (strcmp(output, "-") != 0) snprintf(option.szFileName, sizeof option.szFileName, "%s", output);
  printf("Zub5OpenPrinter %d\n", (int)((open_function)entry_of(library, "Zub5OpenPrinter"))(&job, name, option));
  printf("Zub5ProcessImage %d\n", (int)((band_function)entry_of(library, "Zub5ProcessImage"))(job, size, rgb, 0));
  printf("Zub5ProcessImage_RGBA %d\n",
         (int)((rgba_band_function)entry_of(library, "Zub5ProcessImage_RGBA"))(job, size, rgb, 0, 1));
  {
    DuviduBitmap bitmap;
    memset(&bitmap, 0, sizeof bitmap);
    bitmap.header.biSize = 40;
    bitmap.header.biWidth = kWidth;
    bitmap.header.biHeight = kLines;
    bitmap.header.biPlanes = 1;
    bitmap.header.biBitCount = 24;
    bitmap.pixels = rgb;
    printf("Zub5ProcessBitmap %d\n",
           (int)((bitmap_band_function)entry_of(library, "Zub5ProcessBitmap"))(job, &bitmap, kLines));
  }
  printf("Zub5ClosePrinter %d\n", (int)((close_function)entry_of(library, "Zub5ClosePrinter"))(job));
  free(rgb);
  free(name);
}

int main(int argc, char** argv) {
  void* library;
  int i;
  if (argc < 3) return 1;
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  for (i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "platen-num") == 0) {
      void* entry = dlsym(library, "Zub5GetPlatenNum");
      if (entry == NULL) return 1;
      printf("Zub5GetPlatenNum %d\n", (int)((count_function)entry)());
    } else if (strcmp(argv[i], "check-option") == 0 && i + 2 < argc) {
      void* entry = dlsym(library, "Zub5CheckOption");
      Zub5PrintOption option = colour_option((uint32_t)strtoul(argv[i + 1], NULL, 10),
                                             (uint8_t)strtoul(argv[i + 2], NULL, 10));
      if (entry == NULL) return 1;
      i += 2;
      printf("Zub5CheckOption %d\n", (int)((check_option_function)entry)(option, 0));
    } else if (strcmp(argv[i], "check-status") == 0) {
      printf("Zub5CheckStatus %d\n", (int)((count_function)entry_of(library, "Zub5CheckStatus"))());
    } else if (strcmp(argv[i], "job") == 0 && i + 2 < argc) {
      run_job(library, argv[i + 1], argv[i + 2]);
      i += 2;
    } else if (strcmp(argv[i], "is-readonly") == 0 && i + 1 < argc) {
      char16_t* path = widen(argv[++i]);
      printf("Zub5IsReadonly %d\n", (int)((path_function)entry_of(library, "Zub5IsReadonly"))(path));
      free(path);
    } else if (strcmp(argv[i], "resize") == 0 && i + 4 < argc) {
      Zub5MaxSize maximum;
      int32_t size[2] = {-7777, -7777};
      char16_t* in = widen(argv[i + 3]);
      char16_t* out = widen(argv[i + 4]);
      int32_t code;
      maximum.width = (int32_t)strtol(argv[i + 1], NULL, 10);
      maximum.height = (int32_t)strtol(argv[i + 2], NULL, 10);
      code = ((resize_function)entry_of(library, "Zub5ResizeImage"))(maximum, in, out, size);
      printf("Zub5ResizeImage %d %d %d\n", (int)code, (int)size[0], (int)size[1]);
      free(in);
      free(out);
      i += 4;
    } else if (strcmp(argv[i], "print-data") == 0 && i + 2 < argc) {
      char16_t* printer = widen(argv[i + 1]);
      char16_t* file = widen(argv[i + 2]);
      printf("Zub5PrintData %d\n", (int)((print_data_function)entry_of(library, "Zub5PrintData"))(printer, file));
      free(printer);
      free(file);
      i += 2;
    } else if (strcmp(argv[i], "print-bitmap") == 0 && i + 1 < argc) {
      static uint8_t pixels[8 * 24];
      Zub5Placement placement = {0, 0, 99, 99};
      DuviduBitmap bitmap;
      char16_t* printer = widen(argv[++i]);
      memset(&bitmap, 0, sizeof bitmap);
      memset(pixels, 0x80, sizeof pixels);
      bitmap.header.biSize = 40;
      bitmap.header.biWidth = 8;
      bitmap.header.biHeight = 8;
      bitmap.header.biPlanes = 1;
      bitmap.header.biBitCount = 24;
      bitmap.pixels = pixels;
      printf("Zub5PrintBitmap %d\n", (int)((print_bitmap_function)entry_of(library, "Zub5PrintBitmap"))(
                                          printer, colour_option(1, 2), placement, &bitmap));
      free(printer);
    } else if (strcmp(argv[i], "print-file") == 0 && i + 3 < argc) {
      Zub5Placement placement = {0, 0, 99, 99};
      char16_t* printer = widen(argv[i + 1]);
      char16_t* png = widen(argv[i + 2]);
      printf("Zub5PrintFile %d\n",
             (int)((print_file_function)entry_of(library, "Zub5PrintFile"))(printer, colour_option(1, 2), placement, png,
                                                                             (int32_t)strtol(argv[i + 3], NULL, 10)));
      free(printer);
      free(png);
      i += 3;
    } else if (strcmp(argv[i], "config-option") == 0 && i + 1 < argc) {
      Zub5PrintOption option = colour_option((uint32_t)strtoul(argv[++i], NULL, 10), 0);
      int32_t code = ((config_option_function)entry_of(library, "Zub5ConfigOption"))(NULL, &option);
      printf("Zub5ConfigOption %d copies %u job %s\n", (int)code, (unsigned)option.uiCopies, option.szJobName);
    } else if (strcmp(argv[i], "extract") == 0 && i + 1 < argc) {
      char16_t* path = widen(argv[++i]);
      Zub5JobInfo info;
      DuviduBitmap* bitmap = NULL;
      int32_t code = ((extract_function)entry_of(library, "Zub5ExtractData"))(path, &info, &bitmap);
      if (code == 0) {
        printf("Zub5ExtractData %d %d %d %s\n", (int)code, (int)bitmap->header.biWidth, (int)bitmap->header.biHeight,
               info.szJobName);
      } else {
        printf("Zub5ExtractData %d 0 0\n", (int)code);
      }
      printf("Zub5FreeBitmap %d\n", (int)((free_bitmap_function)entry_of(library, "Zub5FreeBitmap"))(bitmap));
      free(path);
    } else {
      return 1;
    }
    fflush(stdout);
  }
  dlclose(library);
  return 0;
}
