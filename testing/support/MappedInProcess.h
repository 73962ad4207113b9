/* For the C callers of the API libraries: whether a mapping of this process names `text` (a file
 * that the loader mapped and has not unmapped). */
#ifndef TEST_SUPPORT_MAPPED_IN_PROCESS_H
#define TEST_SUPPORT_MAPPED_IN_PROCESS_H

#include <stdio.h>
#include <string.h>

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

#endif
