/* Loads a Vok8-family API library the way callers in other languages do (dlopen, exports looked
 * up by name with the build's prefix) and runs commands, printing each result on a line:
 *   prefix <name>           the export prefix of the following commands (default "Vok8")
 *   check-status            "<prefix>CheckStatus <code>"
 *   get-custom <n>          "<prefix>GetCustom <value>"
 *   check-option <copies>   "<prefix>CheckOption <code>" for the Default record with these copies
 *   config-option <copies>  "<prefix>ConfigOption <code> copies <n> job <name>" for the Default
 *                           record with these copies and the job name "dlopen", with no owner; the
 *                           dialog is answered through the dialog layer's environment test hooks
 *                           (the Vok8 and extra-colour builds)
 *   mapped <text>           "mapped yes|no": whether a mapping of this process names <text>
 *   without-job             the job exports with no job: "<prefix>OpenPrinter <code>" (and
 *                           "handleUnchanged yes|no"), "<prefix>ClosePrinter <code>",
 *                           "<prefix>ProcessImage <code>", "<prefix>ProcessBitmap <code>"
 *   file-size-limit <bytes> files of this process may not grow past the limit (a write past it
 *                           fails instead of ending the process)
 *   get-status <printer> <status> <settings> <information>
 *                           "<prefix>GetStatus <code>"; "-" for a null path, "" for standard output
 *   get-log <printer> <path>
 *                           "<prefix>GetLog <code>"
 *   pick-log <log> <history> <event> <maintenance>
 *                           "<prefix>PickLog <code>" over the whole log; "-" for a null path
 *   job <output file>       the Default record into the file, one white band of 16 lines:
 *                           "<prefix>OpenPrinter <code>", "<prefix>ProcessImage <code>",
 *                           "<prefix>ClosePrinter <code>"
 * Usage: vok8family-dlopen-caller <library> <command> [argument] ...; exits 0 when the library
 * loaded and every export was found, 1 otherwise. The records are the Vok8 build's, the
 * extra-colour build's under the prefix "Vok8SP", or the Vok8e build's under "Vok8e". */
#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Vok8Api.h"
#include "Vok8SPApi.h"
#include "Vok8eApi.h"

typedef int32_t (*void_function)(void);
typedef int32_t (*int_function)(int32_t);
typedef int32_t (*check_option_function)(Vok8PrintOption);
typedef int32_t (*config_option_function)(void*, Vok8PrintOption*);
typedef int32_t (*open_function)(ApiJobHandle**, const char16_t*, Vok8PrintOption);
typedef int32_t (*close_function)(ApiJobHandle*);
typedef int32_t (*process_image_function)(ApiJobHandle*, Vok8BandSize, uint8_t*, int32_t);
typedef int32_t (*get_status_function)(const char16_t*, const char16_t*, const char16_t*, const char16_t*);
typedef int32_t (*get_log_function)(const char16_t*, const char16_t*);
typedef int32_t (*pick_log_function)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, int64_t,
                                     int64_t);
typedef int32_t (*process_bitmap_function)(ApiJobHandle*, const DuviduBitmap*, int32_t);
typedef int32_t (*sp_check_option_function)(Vok8SPPrintOption);
typedef int32_t (*sp_config_option_function)(void*, Vok8SPPrintOption*);
typedef int32_t (*sp_open_function)(ApiJobHandle**, const char16_t*, Vok8SPPrintOption);
typedef int32_t (*e_check_option_function)(Vok8ePrintOption);
typedef int32_t (*e_config_option_function)(void*, Vok8ePrintOption*);
typedef int32_t (*e_open_function)(ApiJobHandle**, const char16_t*, Vok8ePrintOption);

static char prefix[64] = "Vok8";
static void* library;

/* The export <prefix><suffix>, or exit 1 when the library lacks it. */
static void* entry(const char* suffix, char* name, size_t size) {
  void* found;
  snprintf(name, size, "%s%s", prefix, suffix);
  found = dlsym(library, name);
  if (found == NULL) {
    fprintf(stderr, "missing export %s\n", name);
    exit(1);
  }
  return found;
}

/* The record of the option dialog's Default button, as an application fills it. */
static Vok8PrintOption default_option(uint32_t copies) {
  Vok8PrintOption option;
  memset(&option, 0, sizeof option);
  option.uiCopies = copies;
  option.byPlatenSize = 2;
  option.byInk = 2;
  option.byWhiteInkVer = 1;
  option.byResolution = 1;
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

/* The extra-colour build's Default record: the same settings with the extra inks on. */
static Vok8SPPrintOption default_sp_option(uint32_t copies) {
  const Vok8PrintOption v = default_option(copies);
  Vok8SPPrintOption option;
  memset(&option, 0, sizeof option);
#define VOK8SP_COPY(field) option.field = v.field
  VOK8SP_COPY(uiCopies);
  VOK8SP_COPY(byPlatenSize);
  VOK8SP_COPY(byInk);
  VOK8SP_COPY(byWhiteInkVer);
  VOK8SP_COPY(byResolution);
  VOK8SP_COPY(byHighlight);
  VOK8SP_COPY(byMask);
  VOK8SP_COPY(byInkVolume);
  VOK8SP_COPY(byDoublePrint);
  VOK8SP_COPY(byDivideSpan);
  VOK8SP_COPY(byPauseSpan);
  VOK8SP_COPY(colorTrans);
  VOK8SP_COPY(byTolerance);
  VOK8SP_COPY(byMinWhite);
  VOK8SP_COPY(byChoke);
  VOK8SP_COPY(bySaturation);
  VOK8SP_COPY(byBrightness);
  VOK8SP_COPY(byContrast);
#undef VOK8SP_COPY
  option.byExtraColor = 1;
  return option;
}

/* The Vok8e build's Default record: the same settings without a white ink version, with finishing
 * fluid volume 2. */
static Vok8ePrintOption default_e_option(uint32_t copies) {
  const Vok8PrintOption v = default_option(copies);
  Vok8ePrintOption option;
  memset(&option, 0, sizeof option);
#define VOK8E_COPY(field) option.field = v.field
  VOK8E_COPY(uiCopies);
  VOK8E_COPY(byPlatenSize);
  VOK8E_COPY(byInk);
  VOK8E_COPY(byResolution);
  VOK8E_COPY(byHighlight);
  VOK8E_COPY(byMask);
  VOK8E_COPY(byInkVolume);
  VOK8E_COPY(byDoublePrint);
  VOK8E_COPY(byDivideSpan);
  VOK8E_COPY(byPauseSpan);
  VOK8E_COPY(colorTrans);
  VOK8E_COPY(byTolerance);
  VOK8E_COPY(byMinWhite);
  VOK8E_COPY(byChoke);
  VOK8E_COPY(bySaturation);
  VOK8E_COPY(byBrightness);
  VOK8E_COPY(byContrast);
#undef VOK8E_COPY
  option.byFFVolume = 2;
  return option;
}

static int extra_colour_build(void) { return strcmp(prefix, "Vok8SP") == 0; }
static int finishing_build(void) { return strcmp(prefix, "Vok8e") == 0; }

static int32_t check_option(uint32_t copies, char* name, size_t size) {
  void* f = entry("CheckOption", name, size);
  if (finishing_build()) return ((e_check_option_function)f)(default_e_option(copies));
  return extra_colour_build() ? ((sp_check_option_function)f)(default_sp_option(copies))
                              : ((check_option_function)f)(default_option(copies));
}

/* The build's ConfigOption on its Default record with these copies and the job name "dlopen";
 * prints "<prefix>ConfigOption <code> copies <n> job <name>". */
static void config_option(uint32_t copies) {
  char name[96];
  void* f = entry("ConfigOption", name, sizeof name);
  int32_t code;
  if (finishing_build()) {
    Vok8ePrintOption option = default_e_option(copies);
    strcpy(option.szJobName, "dlopen");
    code = ((e_config_option_function)f)(NULL, &option);
    printf("%s %d copies %u job %s\n", name, (int)code, (unsigned)option.uiCopies, option.szJobName);
  } else if (extra_colour_build()) {
    Vok8SPPrintOption option = default_sp_option(copies);
    strcpy(option.szJobName, "dlopen");
    code = ((sp_config_option_function)f)(NULL, &option);
    printf("%s %d copies %u job %s\n", name, (int)code, (unsigned)option.uiCopies, option.szJobName);
  } else {
    Vok8PrintOption option = default_option(copies);
    strcpy(option.szJobName, "dlopen");
    code = ((config_option_function)f)(NULL, &option);
    printf("%s %d copies %u job %s\n", name, (int)code, (unsigned)option.uiCopies, option.szJobName);
  }
}

static int32_t open_printer(ApiJobHandle** handle, const char16_t* printer, const char* output, char* name,
                            size_t size) {
  void* f = entry("OpenPrinter", name, size);
  if (finishing_build()) {
    Vok8ePrintOption option = default_e_option(1);
    if (output != NULL) strncpy(option.szFileName, output, sizeof option.szFileName - 1);
    return ((e_open_function)f)(handle, printer, option);
  } else if (extra_colour_build()) {
    Vok8SPPrintOption option = default_sp_option(1);
    if (output != NULL) strncpy(option.szFileName, output, sizeof option.szFileName - 1);
    return ((sp_open_function)f)(handle, printer, option);
  } else {
    Vok8PrintOption option = default_option(1);
    if (output != NULL) strncpy(option.szFileName, output, sizeof option.szFileName - 1);
    return ((open_function)f)(handle, printer, option);
  }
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

/* The UTF-16 form of an ASCII argument, or NULL for "-". */
static char16_t* widen_ascii(const char* text) {
  size_t length = strlen(text), i;
  char16_t* out;
  if (strcmp(text, "-") == 0) return NULL;
  out = (char16_t*)calloc(length + 1, sizeof(char16_t));
  if (out == NULL) exit(1);
  for (i = 0; i < length; ++i) out[i] = (char16_t)(unsigned char)text[i];
  return out;
}

static void get_status(char** arguments) {
  char name[96];
  char16_t* texts[4];
  int k;
  int32_t code;
  for (k = 0; k < 4; ++k) texts[k] = widen_ascii(arguments[k]);
  code = ((get_status_function)entry("GetStatus", name, sizeof name))(texts[0], texts[1], texts[2], texts[3]);
  printf("%s %d\n", name, (int)code);
  for (k = 0; k < 4; ++k) free(texts[k]);
}

static void get_log(char** arguments) {
  char name[96];
  char16_t* printer = widen_ascii(arguments[0]);
  char16_t* path = widen_ascii(arguments[1]);
  int32_t code = ((get_log_function)entry("GetLog", name, sizeof name))(printer, path);
  printf("%s %d\n", name, (int)code);
  free(printer);
  free(path);
}

static void pick_log(char** arguments) {
  char name[96];
  char16_t* texts[4];
  int k;
  int32_t code;
  for (k = 0; k < 4; ++k) texts[k] = widen_ascii(arguments[k]);
  code = ((pick_log_function)entry("PickLog", name, sizeof name))(texts[0], texts[1], texts[2], texts[3], 0, 0);
  printf("%s %d\n", name, (int)code);
  for (k = 0; k < 4; ++k) free(texts[k]);
}

static void without_job(void) {
  static const char16_t printer[] = {'n', 'o', 'n', 'e', 0};
  char name[96];
  ApiJobHandle* const sentinel = (ApiJobHandle*)&library;
  ApiJobHandle* handle = sentinel;
  uint8_t rgb[12] = {0};
  Vok8BandSize band = {1, 1};
  int32_t code = open_printer(&handle, printer, NULL, name, sizeof name);
  printf("%s %d\n", name, (int)code);
  printf("handleUnchanged %s\n", handle == sentinel ? "yes" : "no");
  code = ((close_function)entry("ClosePrinter", name, sizeof name))(NULL);
  printf("%s %d\n", name, (int)code);
  code = ((process_image_function)entry("ProcessImage", name, sizeof name))(NULL, band, rgb, 0);
  printf("%s %d\n", name, (int)code);
  code = ((process_bitmap_function)entry("ProcessBitmap", name, sizeof name))(NULL, NULL, 0);
  printf("%s %d\n", name, (int)code);
}

static void job(const char* output) {
  static const char16_t printer[] = {'f', 'i', 'l', 'e', 0};
  enum { kWidth = 8400, kLines = 16 };
  char name[96];
  ApiJobHandle* handle = NULL;
  Vok8BandSize band = {kWidth, kLines};
  uint8_t* rgb = (uint8_t*)malloc((size_t)kWidth * 3 * kLines);
  int32_t code;
  if (rgb == NULL) exit(1);
  memset(rgb, 0xFF, (size_t)kWidth * 3 * kLines);
  code = open_printer(&handle, printer, output, name, sizeof name);
  printf("%s %d\n", name, (int)code);
  if (code == 0) {
    code = ((process_image_function)entry("ProcessImage", name, sizeof name))(handle, band, rgb, 0);
    printf("%s %d\n", name, (int)code);
    code = ((close_function)entry("ClosePrinter", name, sizeof name))(handle);
    printf("%s %d\n", name, (int)code);
  }
  free(rgb);
}

int main(int argc, char** argv) {
  char name[96];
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
    if (strcmp(argv[i], "prefix") == 0 && i + 1 < argc) {
      snprintf(prefix, sizeof prefix, "%s", argv[++i]);
    } else if (strcmp(argv[i], "check-status") == 0) {
      void_function f = (void_function)entry("CheckStatus", name, sizeof name);
      printf("%s %d\n", name, (int)f());
    } else if (strcmp(argv[i], "get-custom") == 0 && i + 1 < argc) {
      int_function f = (int_function)entry("GetCustom", name, sizeof name);
      printf("%s %d\n", name, (int)f((int32_t)strtol(argv[++i], NULL, 10)));
    } else if (strcmp(argv[i], "check-option") == 0 && i + 1 < argc) {
      const int32_t code = check_option((uint32_t)strtoul(argv[++i], NULL, 10), name, sizeof name);
      printf("%s %d\n", name, (int)code);
    } else if (strcmp(argv[i], "config-option") == 0 && i + 1 < argc) {
      config_option((uint32_t)strtoul(argv[++i], NULL, 10));
    } else if (strcmp(argv[i], "mapped") == 0 && i + 1 < argc) {
      ++i;
      printf("mapped %s\n", is_mapped(argv[i]) ? "yes" : "no");
    } else if (strcmp(argv[i], "without-job") == 0) {
      without_job();
    } else if (strcmp(argv[i], "file-size-limit") == 0 && i + 1 < argc) {
      struct rlimit limit;
      limit.rlim_cur = limit.rlim_max = (rlim_t)strtoul(argv[++i], NULL, 10);
      signal(SIGXFSZ, SIG_IGN);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
    } else if (strcmp(argv[i], "get-status") == 0 && i + 4 < argc) {
      get_status(argv + i + 1);
      i += 4;
    } else if (strcmp(argv[i], "get-log") == 0 && i + 2 < argc) {
      get_log(argv + i + 1);
      i += 2;
    } else if (strcmp(argv[i], "pick-log") == 0 && i + 4 < argc) {
      pick_log(argv + i + 1);
      i += 4;
    } else if (strcmp(argv[i], "job") == 0 && i + 1 < argc) {
      job(argv[++i]);
    } else {
      fprintf(stderr, "unknown command %s\n", argv[i]);
      return 1;
    }
    fflush(stdout);
  }
  dlclose(library);
  return 0;
}
