// The job escape commands every model's reader shares: ESC "|10" and a kind, "$" the job end and
// "@" the job start, whose payload each build reads with its own start reader.
#pragma once

#include <functional>

#include "ErrorText.h"
#include "ParseState.h"
#include "ReadBuffer.h"

namespace printfile {

// Reads the start command's payload after ESC "|10@".
using JobStartReader = std::function<int(ReadBuffer& file, ParseState& state, ErrorText& error)>;

// After an ESC byte: -22, -23, -24; the end command (-34, -29 before a start) sets state.ended;
// the start command is `readStart`'s.
int ReadJobEscapeCommand(ReadBuffer& file, ParseState& state, ErrorText& error, const JobStartReader& readStart);

}  // namespace printfile
