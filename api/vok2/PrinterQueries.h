// The Vok2 library's printer queries outside a job: its control table and commands, its status
// query and its printer list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "printerquery/ControlCommand.h"
#include "printerquery/StatusQueryProfile.h"

namespace vok2 {

// The requests of the control port: indexes 0-7 are the commands Vok2ControlPrinter forwards, 9
// the status record, 10 the ink-cartridge versions.
inline constexpr std::array<printerquery::ControlCommandEntry, 11> kControlTable{{
    {0x01, 12, 4},
    {0x02, 12, 4},
    {0x03, 12, 4},
    {0x04, 12, 4},
    {0x05, 12, 4},
    {0x06, 12, 4},
    {0x07, 436, 428},
    {0x08, 12, 4},
    {0x09, 132, 124},
    {0x0A, 704, 696},
    {0x19, 24, 16},
}};

// The command equal to "ServiceGuardWord" of the Vok-2 tools key asks the printer to start
// printing and prints its 32-bit answer on the standard output ("%08X"): over the control port
// when the printer has an address (0; -2901 not connected, -2902 not sent, -2904 refused, -2903
// any other reply failure), else through the communication library. Any other command is an
// index into the control table: 0; -2400 not 0-7; -2401 no address or no connection; -2402 not
// sent; -2403 no confirmation; -2404 refused.
int32_t ControlPrinterImpl(std::u16string_view printer, int32_t command);

const printerquery::StatusQueryProfile& StatusQueryProfile();

// Calls back with the name of each Vok2 printer of the spooler that is ready: a file-output
// printer always, one on a network port when its address answers an echo, one on any other port
// when its driver marked it. The enumeration goes on after a callback's 0: 0; -1301 the printers
// cannot be listed; -1303 the callback threw (the enumeration ends); -1304 a callback gave 0.
int32_t EnumPrintersImpl(const std::function<int32_t(const std::u16string&)>& callback);

}  // namespace vok2
