// The DuviduApi reader's job start command "|10@".
#include <cstring>
#include <new>

#include "ZkpFile.h"

namespace printfile {

int ReadJobStartCommand(CZkpFile& reader, ReadBuffer& file, ParseState& state, ErrorText& error) {
  uint8_t start[11];
  if (ReadBufferedBytes(start, sizeof start, file) == 0) {
    error.Write("incomplete start command");
    return -25;
  }
  int result = 0;
  if (start[0] != 12) {
    error.Write("illegal start command");
    result = -26;
  } else if (start[1] != 80) {
    error.Write("undefine start command");
    result = -27;
  } else if (state.started) {
    error.Write("double start command");
    result = -28;
  } else {
    reader.inkSet = start[7];
    reader.kept.startByte7 = start[7];
    reader.mode = start[7] == 16 ? 1 : 2;
    state.started = true;
    // The tables grow with the file; the counts of the start command only size them up front.
    try {
      reader.colorPlanes.clear();
      reader.whitePlanes.clear();
      reader.colorPlanes.reserve(start[8] + 2u);
      reader.whitePlanes.reserve(start[8] + 2u);
      reader.imagePage.reserve(start[9] + 2u);
      reader.imageKind.reserve(start[9] + 2u);
    } catch (const std::bad_alloc&) {
      error.Write("alloc DIB list memory");
      result = -33;
    }
  }
  uint8_t rest[16];
  ReadBufferedBytes(rest, sizeof rest, file);
  return result;
}

}  // namespace printfile
