// Writing the message file for the messenger: the one file that the spooler's user and the
// desktop user share, so it is written only when it is a plain file of its own.
#pragma once

#include <string>

#include "tools/MessengerMessageFile.h"

namespace zokununi {

// Writes `record` whole as the message file in the Windows directory (the shared ipc/ folder).
// The file is opened without following a link and without truncating; anything but a regular
// file with one link is refused untouched. It is truncated and written under an exclusive lock.
// False, with the reason in `why`, when the file was refused or not written whole.
bool WriteMessengerFile(const tools::MessengerMessageFile& record, std::string& why);

}  // namespace zokununi
