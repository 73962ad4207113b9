/* Loads liblumadvui.so from the driver directory as the settings page does, calls AdvancedDlg
 * with the dialog answered through the environment's test hooks, and checks the block. Exits 0
 * when every check passes. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "lumadvui.h"

typedef void (*AdvancedDlgFunction)(int32_t*, int32_t);

static int failures = 0;

static void Check(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

static void DefaultBlock(int32_t* block) {
  memset(block, 0, sizeof(int32_t) * LUMADVUI_BLOCK_WORDS);
  block[0] = 1;
  block[1] = 1;
  block[3] = 1;
  block[4] = 1;
  block[6] = 0x123456;
  block[11] = 4;
  block[12] = 1;
}

/* Loads the library, calls it once and frees it again. */
static void CallOnce(const char* path, int32_t* block) {
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen %s: %s\n", path, dlerror());
    exit(2);
  }
  AdvancedDlgFunction advancedDlg = (AdvancedDlgFunction)(uintptr_t)dlsym(library, "AdvancedDlg");
  Check(advancedDlg != NULL, "AdvancedDlg is exported");
  Check(dlsym(library, "_ZN6advdlg6TheAppEv") == NULL, "nothing else is exported");
  if (advancedDlg != NULL) advancedDlg(block, 1033);
  dlclose(library);
}

int main(void) {
  const char* folder = getenv("DUVIDU_DRIVER_DIR");
  if (folder == NULL) {
    fprintf(stderr, "DUVIDU_DRIVER_DIR is not set\n");
    return 2;
  }
  char path[4096];
  snprintf(path, sizeof path, "%s/liblumadvui.so", folder);
  int32_t block[LUMADVUI_BLOCK_WORDS];
  int32_t before[LUMADVUI_BLOCK_WORDS];

  /* OK at once: tolerance 0 comes back as 31; the first entry of the driver directory's list
   * (White) becomes the transparent colour. */
  setenv("DUVIDU_UI_TEST_CLICKS", "1091", 1);
  DefaultBlock(block);
  CallOnce(path, block);
  Check(block[10] == 31, "OK writes tolerance 31");
  Check(block[6] == 0xFFFFFF, "the list beside the library was read");
  Check(block[11] == 4, "choke width kept");

  /* Cancel: byte for byte the same, also after the library was freed and loaded again. */
  setenv("DUVIDU_UI_TEST_CLICKS", "1092", 1);
  DefaultBlock(block);
  memcpy(before, block, sizeof block);
  CallOnce(path, block);
  Check(memcmp(block, before, sizeof block) == 0, "Cancel leaves the block");

  /* A custom colour answered through the colour-chooser hook, then OK. */
  setenv("DUVIDU_UI_TEST_CLICKS", "1004,1091", 1);
  setenv("DUVIDU_UI_TEST_COLOUR", "0x1E140A", 1);
  DefaultBlock(block);
  CallOnce(path, block);
  Check(block[6] == 0x1E140A && block[9] == 0x1E140A, "custom colour written to words 6 and 9");
  Check(block[7] == 1 && block[8] == 1, "custom colour selected and defined");

  printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
