/* Loads libDuviduApi.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs one command, printing its result on one line:
 *   check-status            "DuviduCheckStatus <code>"
 *   get-custom <n>          "DuviduGetCustom <value>"
 *   mapped <text>           "mapped yes|no": whether a mapping of this process names <text>
 * Usage: duviduapi-dlopen-caller <library> <command> [argument]; several commands may follow
 * each other. Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int32_t (*check_status_function)(void);
typedef int32_t (*get_custom_function)(int32_t);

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
