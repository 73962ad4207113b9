/*
 * Runs each fetch as one printer operation and gathers what the library streams back through a C
 * callback. A small context among the fetch's locals tells the callback where chunks go: first to
 * the file, if there is one, then to the forwarder or the buffer. Once the operation has returned,
 * the fetch offers a log line and parses the buffer; with a forwarder the buffer stays empty, so
 * the result carries no entry list. A parts log also brings a header text, which is read and
 * released while the session is still at hand.
 */
#include "LogFetch.h"

#include <utility>

#include "JsonText.h"
#include "LogEntryParser.h"
#include "OperationLogMessage.h"

namespace zubbidi_bindings {

namespace {

// What the library hands back to LogChunkSink with each chunk.
struct SinkContext {
  // These pointers refer to arguments and locals of the running fetch, so the context must not be
  // used after that fetch returns.
  const LogFetchContext* fetch;
  const std::filesystem::path* file;  // null: no file
  std::vector<uint8_t>* collected;
};

bool LogChunkSink(void* user, const uint8_t* data, size_t size) {
  // Each path of this callback returns true, so neither an empty chunk nor a caught exception is
  // reported to the library.
  if (size == 0 || data == nullptr) return true;
  auto* sink = static_cast<SinkContext*>(user);
  std::span<const uint8_t> chunk(data, size);
  try {
    // The file comes before the forwarder, so a forwarder that throws does not cost the file its
    // bytes.
    if (sink->file != nullptr) sink->fetch->files.Write(*sink->file, chunk);
    if (sink->fetch->forward) {
      sink->fetch->forward(chunk);
    } else {
      sink->collected->insert(sink->collected->end(), chunk.begin(), chunk.end());
    }
  } catch (...) {
    // Out of memory inside a C callback: the chunk is lost, the library must not see the throw.
  }
  return true;
}

void SendLine(const LogFetchContext& context, uint32_t line, const std::function<std::string()>& format) {
  if (context.log) context.log(line, format);
}

// Removes the fetch's file entry on every way out, a failed name copy included.
struct FileRegistration {
  LogFileTable& files;
  const std::filesystem::path* path;
  ~FileRegistration() {
    if (path != nullptr) files.Remove(*path);
  }
};

// The header text after a successful fetch: copied and freed, then read as a JSON object. A text
// that is not UTF-8 or not JSON gives no parts log.
std::optional<PartsLog> ReadHeader(const LogFetchContext& context, PartsLogSource source, PrinterSession& session,
                                   char* text) {
  // The free slot is checked before anything else, so that freeing later cannot fail.
  session.Table().Function<BidiSlot::zubbidi_free_string>();
  // The destructor runs when ReadHeader is left, by an early return or an exception too, so the
  // text stays readable for the copy and is released once. The call is made for a null text as
  // well.
  struct Free {
    PrinterSession& session;
    char* text;
    ~Free() { session.CallPlain<BidiSlot::zubbidi_free_string>(text); }
  } free{session, text};
  // A null text becomes an empty copy, which is not a JSON value, so it ends as no parts log.
  std::string copy = text != nullptr ? std::string(text) : std::string();
  if (!IsValidUtf8(copy)) return std::nullopt;
  JsonParseResult parsed = parse_json_text(copy);
  if (!parsed.value) return std::nullopt;
  SendLine(context, 396, [&] {
    return OperationLogMessage(PartsLogOperationName(source)).Add(" json=", WriteJsonText(*parsed.value)).Str();
  });
  return MakePartsLog(*parsed.value);
}

// The slot is a template argument, so the caller's switch has to turn the run-time source into one
// of three instantiations.
template <BidiSlot S>
char* CallPartsLog(PrinterSession& session, uint32_t specifiedTime, uint32_t size, SinkContext& sink) {
  // Widening from unsigned keeps large times positive: 4294967295 is passed as that number, not as
  // -1.
  return session.Call<S>(static_cast<int64_t>(specifiedTime), size, &LogChunkSink, static_cast<void*>(&sink));
}

}  // namespace

const char* PartsLogOperationName(PartsLogSource source) {
  switch (source) {
    case PartsLogSource::kPrinter: return "fetch_parts_log";
    case PartsLogSource::kCommon: return "fetch_parts_log_common";
    case PartsLogSource::kNetworkControlPort: return "fetch_parts_log_via_network_control_port";
  }
  // Reached only by a value outside the enumerators.
  return "fetch_parts_log";
}

FetchLogResult fetch_log(const LogFetchContext& context, const std::string& printerName,
                         const std::optional<std::string>& filePath) {
  std::optional<std::filesystem::path> path;
  if (filePath) {
    path.emplace(*filePath);
    // Registered before the operation starts, so that the first chunk finds its entry. If the file
    // cannot be opened there is no entry, writes to the path do nothing, and the fetch goes on
    // without a file.
    context.files.Register(*path);
  }
  std::vector<uint8_t> collected;
  SinkContext sink{&context, path ? &*path : nullptr, &collected};
  int32_t code = 0;
  {
    // The inner block ends the registration with the operation, so the file is closed before the
    // log line is sent and the bytes are parsed.
    FileRegistration registration{context.files, path ? &*path : nullptr};
    code = RunPrinterOperation(context.services, printerName, [&](PrinterSession& session) {
      session.Call<BidiSlot::zubbidi_fetch_log>(&LogChunkSink, static_cast<void*>(&sink));
    });
  }
  SendLine(context, 177, [&] {
    return OperationLogMessage("fetch_log printer_name=").Text(printerName).Add(" error=", code).Str();
  });
  // The code is not consulted here: bytes that arrived before a failure are still parsed, so a
  // non-zero code can come with entries.
  return {code, parse_log_entries(collected, false)};
}

FetchPartsLogResult fetch_parts_log(const LogFetchContext& context, PartsLogSource source,
                                    const std::string& printerName, uint32_t specifiedTime, uint32_t size) {
  std::vector<uint8_t> collected;
  SinkContext sink{&context, nullptr, &collected};
  std::optional<PartsLog> partsLog;
  int32_t code = RunPrinterOperation(context.services, printerName, [&](PrinterSession& session) {
    char* header = nullptr;
    switch (source) {
      case PartsLogSource::kPrinter:
        header = CallPartsLog<BidiSlot::zubbidi_fetch_parts_log>(session, specifiedTime, size, sink);
        break;
      case PartsLogSource::kCommon:
        header = CallPartsLog<BidiSlot::zubbidi_fetch_parts_log_common>(session, specifiedTime, size, sink);
        break;
      case PartsLogSource::kNetworkControlPort:
        header = CallPartsLog<BidiSlot::zubbidictrl_fetch_parts_log>(session, specifiedTime, size, sink);
        break;
    }
    // On failure the header is released unread and the parts log stays empty. On success
    // ReadHeader takes over the release, so the text must not be freed here as well.
    if (session.Code() != 0) {
      session.CallPlain<BidiSlot::zubbidi_free_string>(header);
      return;
    }
    partsLog = ReadHeader(context, source, session, header);
  });
  // Formats partsLog, so it has to run before the return statement moves that value away.
  SendLine(context, 407, [&] {
    return OperationLogMessage(PartsLogOperationName(source))
        .Add(" printer_name=", printerName)
        .Add(" specified_time=", specifiedTime)
        .Add(" size=", size)
        .Add(" error=", code)
        .Add(" parts_log=", FormatOptionalPartsLog(partsLog))
        .Str();
  });
  return {code, parse_log_entries(collected, true), std::move(partsLog)};
}

}  // namespace zubbidi_bindings
