// The printer log, written to a file as it arrives.
#include "printerquery/BidiPrinter.h"
#include "printerquery/OutputFile.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

constexpr int32_t kLogPrinterNotOpened = -2501;
constexpr int32_t kLogOutputNotOpened = -2502;
constexpr int32_t kLogTransferFailed = -2503;

struct LogSink {
  OutputFile* output;
  bool writeFailed = false;
};

// Takes every chunk, so the whole log is read even after a write failed; the failure is reported
// when the transfer ends.
bool WriteLogChunk(void* user, const uint8_t* data, size_t size) {
  auto* sink = static_cast<LogSink*>(user);
  if (!sink->output->Write(data, size)) sink->writeFailed = true;
  return true;
}

}  // namespace

int32_t GetLogImpl(std::u16string_view printer, const char16_t* outputPath) {
  BidiPrinterHolder holder;
  if (OpenBidiPrinter(holder, printer) != 0) return kLogPrinterNotOpened;
  if (outputPath == nullptr) return kLogOutputNotOpened;
  OutputFile output(outputPath, OutputFile::Mode::kReplace);
  if (!output.IsOpen()) return kLogOutputNotOpened;
  LogSink sink{&output};
  zubbidi_error_tag error{};
  zubbidi_fetch_log(holder.Get(), WriteLogChunk, &sink, &error);
  holder.Close();
  const bool closed = output.Close();
  return error.code != 0 || sink.writeFailed || !closed ? kLogTransferFailed : 0;
}

}  // namespace printerquery
