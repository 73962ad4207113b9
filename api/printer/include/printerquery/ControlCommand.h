// Control requests on the printer's TCP port 48001: twelve-byte requests, replies of a fixed
// length per request code, and the printer-control export's two paths.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "access/PrinterAddress.h"
#include "access/PrinterSockets.h"

namespace printerquery {

inline constexpr uint16_t kControlPort = 48001;
inline constexpr size_t kControlRequestLength = 12;

// A printer answers a control request with the request code + 0x100 unless its entry says
// otherwise.
inline constexpr uint16_t kControlReplyCodeOffset = 0x100;

struct ControlCommandEntry {
  uint16_t requestCode;
  int32_t replyLength;     // bytes read of the reply, header included
  uint32_t expectedLength; // the length field the reply must carry
  uint16_t replyCode = static_cast<uint16_t>(requestCode + kControlReplyCodeOffset);
};

// Entries 0-7 are the commands SendControlCommand forwards; 9 and 11 are the status record and
// ink-version requests of the status query; 8 and 10 are not used here.
inline constexpr std::array<ControlCommandEntry, 12> ControlCommandProtocol{{
    {0x01, 12, 4},
    {0x02, 12, 4},
    {0x03, 12, 4},
    {0x04, 12, 4},
    {0x05, 12, 4},
    {0x06, 12, 4},
    {0x07, 436, 0x1AC},
    {0x08, 12, 4},
    {0x09, 132, 0x7C},
    {0x0A, 708, 0x2C4},
    {0xFF, 16, 8},
    {0x19, 24, 16},
}};
inline constexpr size_t kStatusRecordEntry = 9;
inline constexpr size_t kInkVersionsEntry = 11;

using ControlPayload = std::array<uint8_t, 4>;
// The payload of most requests.
inline constexpr ControlPayload kZeroControlPayload{};
// The payload that asks a printer to start printing.
inline constexpr ControlPayload kStartPrintPayload{'D', 'C', 'D', 'I'};

// "@@", the code (big-endian 16 bits), the payload length 4 (big-endian), the payload.
std::array<uint8_t, kControlRequestLength> MakeControlRequest(uint16_t requestCode,
                                                              const ControlPayload& payload = kZeroControlPayload);

inline constexpr int32_t kControlConnectFailed = -1;
inline constexpr int32_t kControlSendFailed = -2;
inline constexpr int32_t kControlReplyFailed = -3;
inline constexpr int32_t kControlRefused = -4;

// One connection to a printer's control port; closed when it ends.
class ControlConnection {
 public:
  ControlConnection() = default;
  ~ControlConnection();
  ControlConnection(const ControlConnection&) = delete;
  ControlConnection& operator=(const ControlConnection&) = delete;

  // 0, or kControlConnectFailed when the name has no address (resolved in `order`) or the
  // printer cannot be connected to.
  int32_t Connect(std::u16string_view printerNameOrAddress, printeraccess::AddressOrder order);
  // One request and its reply on this connection, judged as ExchangeControlRequest does.
  int32_t Exchange(const ControlCommandEntry& entry, std::vector<uint8_t>& reply,
                   const ControlPayload& payload = kZeroControlPayload);

 private:
  printeraccess::SocketHandle socket_ = printeraccess::kNoSocket;
};

// Connects to the printer's control port (the name resolved in `order`), sends the entry's
// request with `payload` and receives its reply length into `reply`. The reply must have arrived
// whole and begin with "@@", the entry's reply code and its expected length (else -3); its byte
// 11 must be 0, else the printer refused the command (-4). 0, or one of the four codes above. The
// connection is closed on every path.
int32_t ExchangeControlRequest(std::u16string_view printerNameOrAddress, const ControlCommandEntry& entry,
                               std::vector<uint8_t>& reply, const ControlPayload& payload = kZeroControlPayload,
                               printeraccess::AddressOrder order = printeraccess::AddressOrder::PortFirst);

// Forwards command index 0-7 to the printer: 0 when the printer confirmed it; -2400 for another
// index; -2401 when the printer has no network address or cannot be connected to; -2402 when the
// request could not be sent; -2403 when the reply could not be read or did not confirm.
int32_t SendControlCommand(std::u16string_view printerNameOrAddress, int32_t commandIndex,
                           printeraccess::AddressOrder order = printeraccess::AddressOrder::PortFirst);

// How a build forwards its commands: its control table (entries 0-7 are the commands), the order
// a name is resolved in, and the code of a command the printer refused (byte 11 of the reply not
// 0), which the Vok pro build does not tell from other reply failures.
struct ControlCommandForm {
  std::span<const ControlCommandEntry> table = ControlCommandProtocol;
  printeraccess::AddressOrder order = printeraccess::AddressOrder::PortFirst;
  int32_t refusedCode = -2403;
};
int32_t SendControlCommand(std::u16string_view printerNameOrAddress, int32_t commandIndex,
                           const ControlCommandForm& form);

// The start-print request (kStartPrintPayload) through the communication library, the printer
// opened by its name or address; its 32-bit answer goes to the standard output as eight
// upper-case hex digits: 0; -2901 when the printer cannot be opened, -2904 for the library's
// error 1, -2902 for any other.
int32_t StartPrintThroughLibrary(std::u16string_view printerNameOrAddress);

// The service guard word of the model's tools key ("ServiceGuardWord", exactly 4 bytes), read
// anew at every call; none while it is not set (or the bit names no single model), which keeps
// the guarded path off. It is a secret: never logged, shown or returned to a caller.
std::optional<uint32_t> ReadServiceGuardWord(uint32_t modelBit);

// The printer-control export's body. With the service guard word of `modelBit`, only command 10
// is taken: it sends the start-print request (kStartPrintPayload) through the communication
// library and prints the printer's 32-bit answer on the standard output as eight upper-case hex
// digits (0; -2900 for another command, -2901 when the printer cannot be opened, -2904 for the
// library's error 1, -2902 for any other). Any other guard word forwards the command
// (SendControlCommand, the name resolved in `order`).
int32_t ControlPrinterImpl(std::u16string_view printerNameOrAddress, int32_t command, int32_t unused, uint32_t guard,
                           uint32_t modelBit,
                           printeraccess::AddressOrder order = printeraccess::AddressOrder::PortFirst);

}  // namespace printerquery
