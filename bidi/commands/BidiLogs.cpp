/*
 * Forwards log requests to free functions with the caller's sink; the parts-log calls differ only
 * in their kind constant.
 */
#include "commands/Bidi.h"
#include "commands/LogRetrieval.h"

namespace ZubBidi {

// The qualifier is needed: a bare FetchLog would find this member, not the free function.
void Bidi::FetchLog(const LogSink& sink) const { ZubBidi::FetchLog(printer_, sink); }

std::string Bidi::FetchPartsLog(std::chrono::sys_seconds start, uint32_t size,
                                const PartsLogSink& sink) const {
  return FetchPartsLogGeneric(printer_, kPartsLogKind, start, size, sink);
}

std::string Bidi::FetchPartsLogForVok8(std::chrono::sys_seconds start, uint32_t size,
                                       const PartsLogSink& sink) const {
  return FetchPartsLogGeneric(printer_, kPartsLogForVok8Kind, start, size, sink);
}

}  // namespace ZubBidi
