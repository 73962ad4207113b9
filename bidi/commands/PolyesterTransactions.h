// The transactions that set and read the polyester printing expiration time.
#pragma once

#include <chrono>
#include <cstdint>

#include "commands/operations/PolyesterOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

int32_t PerformUpdatePolyesterPrintingExpirationTime(const Printer& printer,
                                                     std::chrono::system_clock::time_point expirationTime,
                                                     std::chrono::system_clock::time_point printerTime);
PolyesterPrintingExpirationTimeReply PerformFetchPolyesterPrintingExpirationTime(const Printer& printer);

}  // namespace ZubBidi
