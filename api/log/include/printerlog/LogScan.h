// The record scan of a saved printer log, shared by every model's parser.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "printerlog/LogRecord.h"

namespace printerlog {

using LogRecordHandler = std::function<void(const LogRecord& record)>;

// Reads the stream word by word; at each 4-aligned "EdGe" marker it reads the 12-byte head and the
// whole payload (its length rounded up to whole words), so the next record is found where it
// starts, and hands the record to `onRecord` with the first 244 payload bytes held in an area
// cleared for each record. A record cut off by the end of the stream ends the scan and is not
// handed on. True when at least one record was handed on.
bool ScanLogRecords(std::FILE* stream, const LogRecordHandler& onRecord);

// Opens a saved log for reading: only a regular file within the log cap (a folder, a FIFO or a
// device holds no log, and is refused at once instead of being waited on or read without end).
// Null when the path is empty, not valid UTF-16 or cannot be opened.
std::FILE* OpenSavedLog(const std::u16string& path);

}  // namespace printerlog
