/* Loads libZub5Api.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs commands, printing each result on one line:
 *   platen-num                        "Zub5GetPlatenNum <count>"
 *   check-option <copies> <platen>    "Zub5CheckOption <code>" for a colour-only record with these
 *                                     copies and platen, checked with flag 0
 * Usage: zub5api-dlopen-caller <library> <command> [arguments]...; several commands may follow
 * each other. Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Zub5Api.h"

typedef int32_t (*count_function)(void);
typedef int32_t (*check_option_function)(Zub5PrintOption, int32_t);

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
    } else {
      return 1;
    }
    fflush(stdout);
  }
  dlclose(library);
  return 0;
}
