// The maximum packet size of a USB printer's IN endpoint, found by the printer's instance
// identifier among all USB devices of the machine (those behind external hubs included). The
// reply reader uses it as its buffer size; 0 means not found, and the reader takes its default.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

// Opens the printer (spooler refusals as ZubBidi::Error 1001, 1004, 1008), looks up the USB
// device behind its port (the exceptions of GetUSBPrintDeviceInstanceID) and finds its packet
// size; the printer is closed on every path.
uint16_t GetInPacketSizeForPrinterName(platform::Spooler& spooler, std::u16string_view printerName);

// The packet size of the first device whose identifier equals the wanted one exactly and whose
// size is not 0: the first IN endpoint of its printer interface in its active configuration. A
// device without a serial number has no identifier here and is never found.
uint16_t FindDeviceOnRootHubs(std::u16string_view instanceId);

}  // namespace ZubBidi::communications::win
