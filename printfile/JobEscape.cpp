/*
 * Reads the four bytes after an ESC and acts on the kind they name: a job end is handled here and
 * marks the state as ended, while a job start is left to the caller's reader.
 */
#include "JobEscape.h"

#include <cstring>

namespace printfile {

int ReadJobEscapeCommand(ReadBuffer& file, ParseState& state, ErrorText& error, const JobStartReader& readStart) {
  uint8_t head[4];
  if (ReadBufferedBytes(head, 4, file) == 0) {
    error.Write("incomplete escape command");
    return -22;
  }
  if (std::memcmp(head, "|10", 3) != 0) {
    error.Write("illegal escape command");
    return -23;
  }
  if (head[3] == '$') {
    uint8_t rest[11];
    // The bytes are read only to move the file on to the next command.
    if (ReadBufferedBytes(rest, sizeof rest, file) == 0) {
      error.Write("incomplete end command");
      return -34;
    }
    if (!state.started) {
      error.Write("end command without start command");
      return -29;
    }
    state.ended = true;
    return 0;
  }
  if (head[3] == '@') return readStart(file, state, error);
  error.Write("illegal job command");
  return -24;
}

}  // namespace printfile
