#include "ReportSink.h"

#include <mutex>

namespace zokununi {
namespace {

std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

ReportSink& Sink() {
  static ReportSink sink;
  return sink;
}

}  // namespace

void SetReportSink(ReportSink sink) {
  std::lock_guard guard(SinkLock());
  Sink() = std::move(sink);
}

void ReportToSink(std::string_view line) {
  // Held while the sink runs, so a sink being replaced is never called half-gone.
  std::lock_guard guard(SinkLock());
  if (Sink()) Sink()(line);
}

}  // namespace zokununi
