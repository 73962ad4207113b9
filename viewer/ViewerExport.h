// The viewer library's export behind lumview: running the main dialog for one request, and the
// check that keeps transfer files out of the viewer (offering to save them instead).
#pragma once

#include <cstdint>
#include <string>

#include "lumviewcore.h"

namespace viewer {

class ClumviewdlgApp;

// The request's path: up to its first NUL, or all 260 units when it has none.
std::u16string RequestPath(const ViewerRequest& request);

// Reads the language anew, makes the main dialog the application's main window and runs it for
// mode 0, or for mode 1 when the path names a print file. Returns the end code sign-extended, or
// -1 (a refused mode, a transfer file, an empty path or file, or no dialog).
int64_t RunViewer(ClumviewdlgApp& app, const ViewerRequest& request);

// 1 when the file starts with four zero bytes (a print file the viewer may open). A file of one
// to three bytes, or with a non-zero byte among its first four, is a transfer file: the Save-As
// dialog offers to copy it, and the result is 0. An empty path or file, or one that cannot be
// read, gives 0 without a dialog.
int OfferTransferFileSave(ClumviewdlgApp& app, const std::u16string& path);

}  // namespace viewer
