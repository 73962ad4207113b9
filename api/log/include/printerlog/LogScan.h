// The record scan of a saved printer log, shared by every model's parser.
#pragma once

#include <cstdio>
#include <functional>

#include "printerlog/LogRecord.h"

namespace printerlog {

using LogRecordHandler = std::function<void(const LogRecord& record)>;

// Reads the stream word by word; at each 4-aligned "EdGe" marker it reads the 12-byte head and the
// whole payload (its length rounded up to whole words), so the next record is found where it
// starts, and hands the record to `onRecord` with the first 244 payload bytes held in an area
// cleared for each record. A record cut off by the end of the stream ends the scan and is not
// handed on. True when at least one record was handed on.
bool ScanLogRecords(std::FILE* stream, const LogRecordHandler& onRecord);

}  // namespace printerlog
