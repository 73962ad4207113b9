/* Loads libDuviduApi.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs one command, printing its result on one line:
 *   check-status            "DuviduCheckStatus <code>"
 *   get-custom <n>          "DuviduGetCustom <value>"
 *   mapped <text>           "mapped yes|no": whether a mapping of this process names <text>
 *   check-option <copies>   "DuviduCheckOption <code>" for the default record with these copies
 *   calc-option <copies>    "DuviduCalcOption <code> <print time> <whiteness>" for the same record;
 *                           outputs not written stay -7777
 *   calc-option-null <copies>  "DuviduCalcOptionNull <code>" with both output pointers null
 * Usage: duviduapi-dlopen-caller <library> <command> [argument]; several commands may follow
 * each other. Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "DuviduPrintOption.h"

typedef int32_t (*check_status_function)(void);
typedef int32_t (*get_custom_function)(int32_t);
typedef int32_t (*check_option_function)(PrintOption);
typedef int32_t (*calc_option_function)(PrintOption, int32_t*, int32_t*);

/* The record of the option dialog's Default button, as an application fills it. */
static PrintOption default_option(uint32_t copies) {
  PrintOption option;
  memset(&option, 0, sizeof option);
  option.uiCopies = copies;
  option.byPlatenSize = 2;
  option.byInk = 2;
  option.byWhiteInkVer = 1;
  option.byResolution = 1;
  option.byQuality = 1;
  option.byHighlight = 5;
  option.byMask = 3;
  option.byInkVolume = 10;
  option.byDoublePrint = 1;
  option.byDivideSpan = 20;
  option.byPauseSpan = 20;
  option.colorTrans = 0xFFFFFF;
  option.byTolerance = 30;
  option.byMinWhite = 1;
  option.byChoke = 2;
  option.bySaturation = 5;
  option.byBrightness = 5;
  option.byContrast = 5;
  return option;
}

static int is_mapped(const char* text) {
  FILE* maps = fopen("/proc/self/maps", "r");
  char line[4096];
  int found = 0;
  if (maps == NULL) return 0;
  while (fgets(line, sizeof line, maps) != NULL) {
    if (strstr(line, text) != NULL) found = 1;
  }
  fclose(maps);
  return found;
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
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  for (i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "check-status") == 0) {
      check_status_function f = (check_status_function)dlsym(library, "DuviduCheckStatus");
      if (f == NULL) return 1;
      printf("DuviduCheckStatus %d\n", (int)f());
    } else if (strcmp(argv[i], "get-custom") == 0 && i + 1 < argc) {
      get_custom_function f = (get_custom_function)dlsym(library, "DuviduGetCustom");
      if (f == NULL) return 1;
      printf("DuviduGetCustom %d\n", (int)f((int32_t)strtol(argv[++i], NULL, 10)));
    } else if (strcmp(argv[i], "check-option") == 0 && i + 1 < argc) {
      check_option_function f = (check_option_function)dlsym(library, "DuviduCheckOption");
      if (f == NULL) return 1;
      printf("DuviduCheckOption %d\n", (int)f(default_option((uint32_t)strtoul(argv[++i], NULL, 10))));
    } else if (strcmp(argv[i], "calc-option") == 0 && i + 1 < argc) {
      calc_option_function f = (calc_option_function)dlsym(library, "DuviduCalcOption");
      int32_t print_time = -7777;
      int32_t whiteness = -7777;
      int32_t code;
      if (f == NULL) return 1;
      code = f(default_option((uint32_t)strtoul(argv[++i], NULL, 10)), &print_time, &whiteness);
      printf("DuviduCalcOption %d %d %d\n", (int)code, (int)print_time, (int)whiteness);
    } else if (strcmp(argv[i], "calc-option-null") == 0 && i + 1 < argc) {
      calc_option_function f = (calc_option_function)dlsym(library, "DuviduCalcOption");
      if (f == NULL) return 1;
      printf("DuviduCalcOptionNull %d\n", (int)f(default_option((uint32_t)strtoul(argv[++i], NULL, 10)), NULL, NULL));
    } else if (strcmp(argv[i], "mapped") == 0 && i + 1 < argc) {
      ++i;
      printf("mapped %s\n", is_mapped(argv[i]) ? "yes" : "no");
    } else {
      fprintf(stderr, "unknown command %s\n", argv[i]);
      return 1;
    }
  }
  fflush(stdout);
  dlclose(library);
  return 0;
}
