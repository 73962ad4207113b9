// The resident messenger `lummsg`: it holds the resident mutex while it runs, waits for the
// driver's messages in the message file and serves each (a box with the driver's text, or the
// preview and Save flow of a temporary print file), then answers through the reply event.
#pragma once

#include <sys/types.h>

#include <functional>
#include <span>

#include "tools/MessengerMessageFile.h"

namespace messenger {

// The whole life of the messenger; returns 1 when another messenger is resident and after the
// terminal event (also when the named objects cannot be made, which it reports on stderr).
int MessengerLoop();

// The record that the message file's bytes make: the first 2024 bytes, zeros behind a shorter file.
tools::MessengerMessageFile MessageRecordOfBytes(std::span<const char> bytes);

// Fills `record` (zeroed first) with up to 2024 bytes of the message file; 0, or -1 when it cannot
// be opened or is not a regular file that only its owner's group may write. `owner` receives the
// file's owner. The file is never changed.
int ReadMessageFile(tools::MessengerMessageFile& record, uid_t* owner = nullptr);

// Whether the temporary print file of a type-2 text area may be served: a regular file (not a
// link) directly inside the shared spool folder, owned by `owner` (the message file's owner).
bool IsAcceptableSaveRequest(std::span<const char> area, uid_t owner);

// Serves a type-2 text area: the viewer's preview, the Save dialog, the copy, and the deletion of
// the temporary file in every case. Returns 0.
int SavePrintFile(std::span<const char> area);

// Called once the loop has made its objects and reset its events, before its first wait.
void SetLoopReadyHookForTesting(std::function<void()> hook);

}  // namespace messenger
