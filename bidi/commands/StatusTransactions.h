// The transactions of the printer status and the firmware versions. Each runs PerformTransaction with the
// operation's builder and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/IdentifierOperations.h"
#include "commands/operations/StatusOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

PrinterStatus PerformFetchPrinterStatus(const Printer& printer);
FirmwareVersions PerformFetchFirmwareVersion(const Printer& printer);
FirmwareVersionsForVok8 PerformFetchFirmwareVersionForVok8(const Printer& printer);
FirmwareVersionsForVok500 PerformFetchFirmwareVersionForVok500(const Printer& printer);
IdentifiersReply PerformFetchIdentifiers(const Printer& printer);

}  // namespace ZubBidi
