/* Loads libVok500Api.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs commands, printing each result on one line:
 *   check-status            "Vok500CheckStatus <code>"
 *   get-custom <n>          "Vok500GetCustom <value>"
 *   validate-json <text>    "Vok500ValidateOptionJson <code>" for the text (ASCII) as UTF-16
 *   get-status <printer> <status> <settings> <counter>
 *                           "Vok500GetStatus <code>"; texts and paths ASCII, "-" a null path
 *   get-log <printer> <path>                        "Vok500GetLog <code>"
 *   pick-log <log> <history> <event> <maintenance>  "Vok500PickLog <code>" over the whole log
 *   enum-printers           "printers <name> <name> ..." (ASCII), then "Vok500EnumPrinters <code>"
 *   config-option <copies>  "Vok500ConfigOption <code> copies <n> job <name>" for a colour-and-white
 *                           DTG record with these copies and the job name "dlopen", with no owner;
 *                           the dialog is answered through the dialog layer's environment test hooks
 * Usage: vok500api-dlopen-caller <library> <command> [argument] ...; exits 0 when the library
 * loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uchar.h>

#include "Vok500Api.h"

typedef int32_t (*no_argument_function)(void);
typedef int32_t (*int_argument_function)(int32_t);
typedef int32_t (*text_argument_function)(const char16_t*);
typedef int32_t (*printer_and_three_paths_function)(const char16_t*, const char16_t*, const char16_t*,
                                                    const char16_t*);
typedef int32_t (*printer_and_path_function)(const char16_t*, const char16_t*);
typedef int32_t (*pick_log_function)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, int64_t,
                                     int64_t);
typedef int32_t (*enum_printers_function)(Vok500EnumPrintersCallback);
typedef int32_t (*config_option_function)(void*, PrintOption*);

static char16_t* widen_ascii(const char* text) {
  size_t length = strlen(text), i;
  char16_t* out = (char16_t*)calloc(length + 1, sizeof(char16_t));
  if (out == NULL) exit(1);
  for (i = 0; i < length; ++i) out[i] = (char16_t)(unsigned char)text[i];
  return out;
}

static void* entry(void* library, const char* name) {
  void* function = dlsym(library, name);
  if (function == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(1);
  }
  return function;
}

/* A path argument: "-" is null. */
static char16_t* widen_path(const char* text) { return strcmp(text, "-") == 0 ? NULL : widen_ascii(text); }

static int32_t print_printer_name(const char16_t* name) {
  putchar(' ');
  for (; *name != 0; ++name) putchar(*name < 128 ? (int)*name : '?');
  return 1;
}

int main(int argc, char** argv) {
  void* library;
  int i;
  if (argc < 3) {
    fprintf(stderr, "usage: %s <library> <command> [argument] ...\n", argv[0]);
    return 1;
  }
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  for (i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "check-status") == 0) {
      no_argument_function f;
      *(void**)&f = entry(library, "Vok500CheckStatus");
      printf("Vok500CheckStatus %d\n", (int)f());
    } else if (strcmp(argv[i], "get-custom") == 0 && i + 1 < argc) {
      int_argument_function f;
      *(void**)&f = entry(library, "Vok500GetCustom");
      printf("Vok500GetCustom %d\n", (int)f((int32_t)strtol(argv[++i], NULL, 10)));
    } else if (strcmp(argv[i], "validate-json") == 0 && i + 1 < argc) {
      text_argument_function f;
      char16_t* text = widen_ascii(argv[++i]);
      *(void**)&f = entry(library, "Vok500ValidateOptionJson");
      printf("Vok500ValidateOptionJson %d\n", (int)f(text));
      free(text);
    } else if (strcmp(argv[i], "config-option") == 0 && i + 1 < argc) {
      config_option_function f;
      PrintOption option;
      int32_t code;
      *(void**)&f = entry(library, "Vok500ConfigOption");
      memset(&option, 0, sizeof option);
      option.uiCopies = (uint32_t)strtoul(argv[++i], NULL, 10);
      strcpy(option.szJobName, "dlopen");
      option.byPlatenSize = 7;
      option.byInk = 2;
      option.byResolution = 1;
      option.byInkVolume = 10;
      option.byHighlight = 5;
      option.byMask = 3;
      option.byMinWhite = 1;
      option.byChoke = 2;
      code = f(NULL, &option);
      printf("Vok500ConfigOption %d copies %u job %s\n", (int)code, (unsigned)option.uiCopies, option.szJobName);
    } else if (strcmp(argv[i], "get-status") == 0 && i + 4 < argc) {
      printer_and_three_paths_function f;
      char16_t* texts[4];
      int t;
      for (t = 0; t < 4; ++t) texts[t] = widen_path(argv[i + 1 + t]);
      i += 4;
      *(void**)&f = entry(library, "Vok500GetStatus");
      printf("Vok500GetStatus %d\n", (int)f(texts[0], texts[1], texts[2], texts[3]));
      for (t = 0; t < 4; ++t) free(texts[t]);
    } else if (strcmp(argv[i], "get-log") == 0 && i + 2 < argc) {
      printer_and_path_function f;
      char16_t* printer = widen_ascii(argv[i + 1]);
      char16_t* path = widen_path(argv[i + 2]);
      i += 2;
      *(void**)&f = entry(library, "Vok500GetLog");
      printf("Vok500GetLog %d\n", (int)f(printer, path));
      free(printer);
      free(path);
    } else if (strcmp(argv[i], "pick-log") == 0 && i + 4 < argc) {
      pick_log_function f;
      char16_t* texts[4];
      int t;
      for (t = 0; t < 4; ++t) texts[t] = widen_path(argv[i + 1 + t]);
      i += 4;
      *(void**)&f = entry(library, "Vok500PickLog");
      printf("Vok500PickLog %d\n", (int)f(texts[0], texts[1], texts[2], texts[3], 0, 0));
      for (t = 0; t < 4; ++t) free(texts[t]);
    } else if (strcmp(argv[i], "enum-printers") == 0) {
      enum_printers_function f;
      int32_t result;
      *(void**)&f = entry(library, "Vok500EnumPrinters");
      printf("printers");
      result = f(print_printer_name);
      printf("\nVok500EnumPrinters %d\n", (int)result);
    } else {
      fprintf(stderr, "unknown command %s\n", argv[i]);
      return 1;
    }
    fflush(stdout);
  }
  dlclose(library);
  return 0;
}
