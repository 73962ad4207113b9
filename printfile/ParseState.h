// The state of one CZkpFile::ParseFile call, shared by its command readers.
#pragma once

#include <cstdint>

namespace printfile {

struct ParseState {
  bool started = false;
  bool ended = false;
  bool stop = false;  // header-only reading reached the first graphics start
  bool headerOnly = false;
  int headMoveMode = 0;
  int compressMode = 0;
  uint32_t lineNumber = 0;
  uint32_t left = 0;
  uint32_t right = 0;
  int direction = 0;
  // Graphics-start bytes of the current section that its graphics end needs.
  bool sectionHasColor = false;
};

}  // namespace printfile
