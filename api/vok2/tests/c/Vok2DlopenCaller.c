/* Loads libVok2Api.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs commands, printing each result on a line of its own:
 *   check-status           "Vok2CheckStatus <code>"
 *   get-custom             "Vok2GetCustom <value>"
 *   check-option <copies>  "Vok2CheckOption <code>" for a passing record with these copies
 *   job <printer> <file>   a job of one RGB, one RGBA and one bitmap band into <file> ("-": to the
 *                          printer): "Vok2OpenPrinter <code>", "Vok2ProcessImage <code>",
 *                          "Vok2ProcessImage_RGBA <code>", "Vok2ProcessBitmap <code>",
 *                          "Vok2ClosePrinter <code>"; when the open fails the band and close calls
 *                          get a null handle
 *   mapped <text>          "mapped yes|no": whether a mapping of this process names <text>
 *   get-log <printer> <path>                        "Vok2GetLog <code>"
 *   pick-log <log> <history> <event> <maintenance>  "Vok2PickLog <code>" over the whole log
 *   config-option <copies> "Vok2ConfigOption <code> copies <n>": the print-settings dialog on a
 *                          passing record with these copies, and the copies it holds afterwards
 * Usage: vok2api-dlopen-caller <library> <command> [arguments] ...
 * Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uchar.h>

#include "MappedInProcess.h"

#include "Vok2Api.h"

typedef int32_t (*status_function)(void);
typedef int32_t (*check_option_function)(PrintOption);
typedef int32_t (*config_option_function)(void*, PrintOption*);
typedef int32_t (*open_function)(ApiJobHandle**, const char16_t*, PrintOption);
typedef int32_t (*image_function)(ApiJobHandle*, Vok2BandSize, uint8_t*, int32_t);
typedef int32_t (*rgba_function)(ApiJobHandle*, Vok2BandSize, uint8_t*, int32_t, int32_t);
typedef int32_t (*bitmap_function)(ApiJobHandle*, const DuviduBitmap*, int32_t);
typedef int32_t (*close_function)(ApiJobHandle*);
typedef int32_t (*get_log_function)(const char16_t*, const char16_t*);
typedef int32_t (*pick_log_function)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, int64_t,
                                     int64_t);

/* Colour and white at 1200 dpi on the 7 x 8 platen: a page 8400 pixels wide. */
enum { kPageWidth = 8400 };

static PrintOption passing_option(uint32_t copies) {
  PrintOption option;
  memset(&option, 0, sizeof option);
  option.uiCopies = copies;
  option.byPlatenSize = 4;
  option.byInk = 2;
  option.byWhiteInkVer = 1;
  option.byResolution = 1;
  option.byHighlight = 5;
  option.byMask = 3;
  option.byInkVolume = 10;
  option.byMinWhite = 1;
  option.byChoke = 2;
  option.colorTrans = 0xFFFFFF;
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

static void* entry(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (found == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(1);
  }
  return found;
}

static void run_job(void* library, const char* printer, const char* file) {
  PrintOption option = passing_option(1);
  ApiJobHandle* job = NULL;
  char16_t* name = widen(printer);
  Vok2BandSize size = {kPageWidth, 1};
  uint8_t* pixels = (uint8_t*)calloc(kPageWidth, 4);
  DuviduBitmap* bitmap = (DuviduBitmap*)calloc(1, sizeof(DuviduBitmap));
  int32_t code;
  if (pixels == NULL || bitmap == NULL) exit(1);
  if (strcmp(file, "-") != 0) strncpy(option.szFileName, file, sizeof option.szFileName - 1);
  code = ((open_function)entry(library, "Vok2OpenPrinter"))(&job, name, option);
  printf("Vok2OpenPrinter %d\n", (int)code);
  if (code != 0) job = NULL;
  printf("Vok2ProcessImage %d\n", (int)((image_function)entry(library, "Vok2ProcessImage"))(job, size, pixels, 0));
  memset(pixels, 255, (size_t)kPageWidth * 4);
  printf("Vok2ProcessImage_RGBA %d\n",
         (int)((rgba_function)entry(library, "Vok2ProcessImage_RGBA"))(job, size, pixels, 1, 1));
  bitmap->header.biSize = 40;
  bitmap->header.biWidth = kPageWidth;
  bitmap->header.biHeight = 1;
  bitmap->header.biPlanes = 1;
  bitmap->header.biBitCount = 24;
  bitmap->pixels = pixels;
  printf("Vok2ProcessBitmap %d\n", (int)((bitmap_function)entry(library, "Vok2ProcessBitmap"))(job, bitmap, 2));
  printf("Vok2ClosePrinter %d\n", (int)((close_function)entry(library, "Vok2ClosePrinter"))(job));
  free(bitmap);
  free(pixels);
  free(name);
}

int main(int argc, char** argv) {
  void* library;
  int i;
  if (argc < 3) {
    fprintf(stderr, "usage: %s <library> <command> [arguments] ...\n", argv[0]);
    return 1;
  }
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  for (i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "check-status") == 0) {
      printf("Vok2CheckStatus %d\n", (int)((status_function)entry(library, "Vok2CheckStatus"))());
    } else if (strcmp(argv[i], "get-custom") == 0) {
      printf("Vok2GetCustom %d\n", (int)((status_function)entry(library, "Vok2GetCustom"))());
    } else if (strcmp(argv[i], "check-option") == 0 && i + 1 < argc) {
      check_option_function f = (check_option_function)entry(library, "Vok2CheckOption");
      printf("Vok2CheckOption %d\n", (int)f(passing_option((uint32_t)strtoul(argv[++i], NULL, 10))));
    } else if (strcmp(argv[i], "job") == 0 && i + 2 < argc) {
      run_job(library, argv[i + 1], argv[i + 2]);
      i += 2;
    } else if (strcmp(argv[i], "mapped") == 0 && i + 1 < argc) {
      ++i;
      printf("mapped %s\n", is_mapped(argv[i]) ? "yes" : "no");
    } else if (strcmp(argv[i], "get-log") == 0 && i + 2 < argc) {
      char16_t* printer = widen(argv[i + 1]);
      char16_t* path = widen(argv[i + 2]);
      i += 2;
      printf("Vok2GetLog %d\n", (int)((get_log_function)entry(library, "Vok2GetLog"))(printer, path));
      free(printer);
      free(path);
    } else if (strcmp(argv[i], "pick-log") == 0 && i + 4 < argc) {
      char16_t* texts[4];
      int t;
      for (t = 0; t < 4; ++t) texts[t] = widen(argv[i + 1 + t]);
      i += 4;
      printf("Vok2PickLog %d\n",
             (int)((pick_log_function)entry(library, "Vok2PickLog"))(texts[0], texts[1], texts[2], texts[3], 0, 0));
      for (t = 0; t < 4; ++t) free(texts[t]);
    } else if (strcmp(argv[i], "config-option") == 0 && i + 1 < argc) {
      PrintOption option = passing_option((uint32_t)strtoul(argv[++i], NULL, 10));
      const int32_t code = ((config_option_function)entry(library, "Vok2ConfigOption"))(NULL, &option);
      printf("Vok2ConfigOption %d copies %u\n", (int)code, (unsigned)option.uiCopies);
    } else {
      fprintf(stderr, "unknown command %s\n", argv[i]);
      return 1;
    }
  }
  fflush(stdout);
  dlclose(library);
  return 0;
}
