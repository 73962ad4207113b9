/* Loads libDuviduApi.so the way callers in other languages do (dlopen, exports looked up by name)
 * and runs one command, printing its result on one line:
 *   check-status            "DuviduCheckStatus <code>"
 *   get-custom <n>          "DuviduGetCustom <value>"
 *   mapped <text>           "mapped yes|no": whether a mapping of this process names <text>
 *   check-option <copies>   "DuviduCheckOption <code>" for the default record with these copies
 *   calc-option <copies>    "DuviduCalcOption <code> <print time> <whiteness>" for the same record;
 *                           outputs not written stay -7777
 *   calc-option-null <copies>  "DuviduCalcOptionNull <code>" with both output pointers null
 *   print-file <export> <arguments...>
 *                           "<export> <code>" for one of the print-file and log exports; paths are
 *                           UTF-8 ("-" for a null path), numbers decimal; DuviduExtractData takes
 *                           <file> <png> <size> and also prints "jobName <text>", "platenName
 *                           <text>" and "inkSelection <n>"
 *   config-option <copies>  "DuviduConfigOption <code> copies <n> job <name>" for the default record
 *                           with these copies and the job name "dlopen", with no owner; the dialog
 *                           is answered through the dialog layer's environment test hooks
 * Usage: duviduapi-dlopen-caller <library> <command> [argument]; several commands may follow
 * each other. Exits 0 when the library loaded and every export was found, 1 otherwise. */
#include <dlfcn.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uchar.h>

#include "MappedInProcess.h"

#include "DuviduApi.h"

#include "DuviduPrintOption.h"

typedef int32_t (*check_status_function)(void);
typedef int32_t (*get_custom_function)(int32_t);
typedef int32_t (*check_option_function)(PrintOption);
typedef int32_t (*calc_option_function)(PrintOption, int32_t*, int32_t*);
typedef int32_t (*config_option_function)(void*, PrintOption*);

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

/* The UTF-16 form of a UTF-8 argument (malformed bytes become U+FFFD), or NULL for "-". */
static char16_t* widen(const char* text) {
  size_t length = strlen(text), i = 0, n = 0;
  char16_t* out;
  if (strcmp(text, "-") == 0) return NULL;
  out = (char16_t*)calloc(2 * length + 1, sizeof(char16_t));
  if (out == NULL) exit(1);
  while (i < length) {
    unsigned char c = (unsigned char)text[i];
    uint32_t code = 0xFFFD;
    size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    if (c < 0x80) code = c;
    else if (extra > 0 && i + extra < length + 1) {
      size_t k;
      code = c & (0x3F >> extra);
      for (k = 1; k <= extra && i + k < length; ++k) code = (code << 6) | ((unsigned char)text[i + k] & 0x3F);
    }
    i += 1 + extra;
    if (code >= 0x10000) {
      code -= 0x10000;
      out[n++] = (char16_t)(0xD800 + (code >> 10));
      out[n++] = (char16_t)(0xDC00 + (code & 0x3FF));
    } else {
      out[n++] = (char16_t)code;
    }
  }
  return out;
}

typedef int32_t (*paths2_function)(const char16_t*, const char16_t*);
typedef int32_t (*paths3_function)(const char16_t*, const char16_t*, const char16_t*);
typedef int32_t (*paths2_int_function)(const char16_t*, const char16_t*, int32_t);
typedef int32_t (*paths2_int2_function)(const char16_t*, const char16_t*, int32_t, int32_t);
typedef int32_t (*stack_function)(const char16_t*, const char16_t*, int32_t, const char16_t*);
typedef int32_t (*stack_mmb_function)(const char16_t*, const char16_t*, int32_t, int32_t, const char16_t*);
typedef int32_t (*pick_log_function)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, int64_t,
                                     int64_t);
typedef int32_t (*extract_function)(const char16_t*, JobInfoRecord*, const char16_t*, uint64_t);

/* Runs one print-file or log export with the arguments from argv[*i + 1] on; *i moves past them.
 * Returns 0, or 1 for an unknown export, missing arguments or a missing entry point. */
static int run_print_file_export(void* library, int argc, char** argv, int* i) {
  const char* name;
  void* entry;
  char16_t* p[5] = {NULL, NULL, NULL, NULL, NULL};
  int32_t result;
  int argumentCount, k;
  if (*i + 1 >= argc) return 1;
  name = argv[++*i];
  argumentCount = strcmp(name, "DuviduMergeData") == 0 || strcmp(name, "DuviduSeparateData") == 0 ||
                          strcmp(name, "DuviduReversalData") == 0 || strcmp(name, "DuviduExtractData") == 0
                      ? 3
                  : strcmp(name, "DuviduStackData") == 0 || strcmp(name, "DuviduModifyDivide2") == 0 ? 4
                  : strcmp(name, "DuviduStackData_MMB") == 0                                          ? 5
                  : strcmp(name, "DuviduPolyEData") == 0                                              ? 3
                  : strcmp(name, "DuviduPrintTime") == 0                                              ? 2
                  : strcmp(name, "DuviduPickLog") == 0                                                ? 6
                                                                                                      : -1;
  if (argumentCount < 0 || *i + argumentCount >= argc) return 1;
  entry = dlsym(library, name);
  if (entry == NULL) return 1;
  {
    char** a = argv + *i + 1;
    *i += argumentCount;
    if (strcmp(name, "DuviduExtractData") == 0) {
      JobInfoRecord record;
      memset(&record, 0x5A, sizeof record);
      p[0] = widen(a[0]);
      p[1] = widen(a[1]);
      result = ((extract_function)entry)(p[0], &record, p[1], strtoull(a[2], NULL, 10));
      printf("jobName %.*s\n", (int)sizeof record.jobName, record.jobName);
      printf("platenName %.*s\n", (int)sizeof record.platenName, record.platenName);
      printf("inkSelection %u\n", (unsigned)record.inkSelection);
    } else if (strcmp(name, "DuviduMergeData") == 0 || strcmp(name, "DuviduSeparateData") == 0) {
      for (k = 0; k < 3; ++k) p[k] = widen(a[k]);
      result = ((paths3_function)entry)(p[0], p[1], p[2]);
    } else if (strcmp(name, "DuviduReversalData") == 0 || strcmp(name, "DuviduPolyEData") == 0) {
      for (k = 0; k < 2; ++k) p[k] = widen(a[k]);
      result = ((paths2_int_function)entry)(p[0], p[1], (int32_t)strtol(a[2], NULL, 10));
    } else if (strcmp(name, "DuviduModifyDivide2") == 0) {
      for (k = 0; k < 2; ++k) p[k] = widen(a[k]);
      result = ((paths2_int2_function)entry)(p[0], p[1], (int32_t)strtol(a[2], NULL, 10),
                                             (int32_t)strtol(a[3], NULL, 10));
    } else if (strcmp(name, "DuviduStackData") == 0) {
      p[0] = widen(a[0]);
      p[1] = widen(a[1]);
      p[2] = widen(a[3]);
      result = ((stack_function)entry)(p[0], p[1], (int32_t)strtol(a[2], NULL, 10), p[2]);
    } else if (strcmp(name, "DuviduStackData_MMB") == 0) {
      p[0] = widen(a[0]);
      p[1] = widen(a[1]);
      p[2] = widen(a[4]);
      result = ((stack_mmb_function)entry)(p[0], p[1], (int32_t)strtol(a[2], NULL, 10),
                                           (int32_t)strtol(a[3], NULL, 10), p[2]);
    } else if (strcmp(name, "DuviduPrintTime") == 0) {
      for (k = 0; k < 2; ++k) p[k] = widen(a[k]);
      result = ((paths2_function)entry)(p[0], p[1]);
    } else {
      for (k = 0; k < 4; ++k) p[k] = widen(a[k]);
      result = ((pick_log_function)entry)(p[0], p[1], p[2], p[3], strtoll(a[4], NULL, 10), strtoll(a[5], NULL, 10));
    }
  }
  printf("%s %d\n", name, (int)result);
  for (k = 0; k < 5; ++k) free(p[k]);
  return 0;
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
    } else if (strcmp(argv[i], "config-option") == 0 && i + 1 < argc) {
      config_option_function f = (config_option_function)dlsym(library, "DuviduConfigOption");
      PrintOption option;
      int32_t code;
      if (f == NULL) return 1;
      option = default_option((uint32_t)strtoul(argv[++i], NULL, 10));
      strcpy(option.szJobName, "dlopen");
      code = f(NULL, &option);
      printf("DuviduConfigOption %d copies %u job %s\n", (int)code, (unsigned)option.uiCopies, option.szJobName);
    } else if (strcmp(argv[i], "calc-option-null") == 0 && i + 1 < argc) {
      calc_option_function f = (calc_option_function)dlsym(library, "DuviduCalcOption");
      if (f == NULL) return 1;
      printf("DuviduCalcOptionNull %d\n", (int)f(default_option((uint32_t)strtoul(argv[++i], NULL, 10)), NULL, NULL));
    } else if (strcmp(argv[i], "print-file") == 0) {
      if (run_print_file_export(library, argc, argv, &i) != 0) return 1;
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
