// The printer-log and parts-log fetches: one printer exchange each, whose log bytes the library
// streams to LogChunkSink while the call is under way. The bytes go to the fetch's file (if any)
// and either to a forwarder (the JavaScript data callback) or into a buffer parsed into entries
// once the printer is closed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "LogEntry.h"
#include "LogFileTable.h"
#include "PartsLog.h"
#include "PrinterOperation.h"

namespace zubbidi_bindings {

// Receives each non-empty chunk when the caller takes the bytes itself.
using LogChunkForwarder = std::function<void(std::span<const uint8_t>)>;
// Sends one log line: `format()` makes its message, called only when the line is sent.
using LogLineSender = std::function<void(uint32_t line, const std::function<std::string()>& format)>;

struct LogFetchContext {
  const OperationServices& services;
  LogFileTable& files;
  LogChunkForwarder forward;  // empty: the bytes are collected and parsed
  LogLineSender log;          // empty: no lines
};

using FetchLogResult = std::tuple<int32_t, std::optional<std::vector<LogEntry>>>;
using FetchPartsLogResult = std::tuple<int32_t, std::optional<std::vector<LogEntry>>, std::optional<PartsLog>>;

// The three library calls that read a parts log; they differ only in function and name.
enum class PartsLogSource { kPrinter, kCommon, kNetworkControlPort };

FetchLogResult fetch_log(const LogFetchContext& context, const std::string& printerName,
                         const std::optional<std::string>& filePath);

FetchPartsLogResult fetch_parts_log(const LogFetchContext& context, PartsLogSource source,
                                    const std::string& printerName, uint32_t specifiedTime, uint32_t size);

// "fetch_parts_log", "fetch_parts_log_common", "fetch_parts_log_via_network_control_port".
const char* PartsLogOperationName(PartsLogSource source);

}  // namespace zubbidi_bindings
