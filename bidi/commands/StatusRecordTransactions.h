// The transactions of the ink versions and the realtime and live status records. Each runs PerformTransaction
// with the operation's builder and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/StatusRecordOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

InkVersions PerformFetchInkVersions(const Printer& printer);
RawStatusReply PerformFetchRealtimeStatus(const Printer& printer);
RawStatusReply PerformFetchRealtimeStatusEx(const Printer& printer);
RawStatusReply PerformFetchRealtimeStatusForVok8(const Printer& printer);
RawStatusReply PerformFetchRealtimeStatusForVok8sp(const Printer& printer);
RawStatusReply PerformFetchRealtimeStatusForVok8spEnhance(const Printer& printer);
LiveStatusReply PerformFetchLiveStatus(const Printer& printer);
LiveStatusReply PerformFetchLiveStatusForVok8(const Printer& printer);
LiveStatusReply PerformFetchLiveStatusForVok8sp(const Printer& printer);
LiveStatusReply PerformFetchLiveStatusForVok8spEnhance(const Printer& printer);

}  // namespace ZubBidi
