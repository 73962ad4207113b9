// The printer-control export's body: a command forwarded over the control port, or, behind the
// service guard word, the start-print request through the communication library.
#include <cstdio>

#include "access/PrinterAddress.h"
#include "platform/Registry.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/ControlCommand.h"
#include "toolsregistry/ToolsRegistry.h"
#include "zubbidi.h"

namespace printerquery {
namespace {

constexpr int32_t kBadCommandIndex = -2400;
constexpr int32_t kNoConnection = -2401;
constexpr int32_t kNotSent = -2402;
constexpr int32_t kNotConfirmed = -2403;

constexpr int32_t kGuardedCommand = 10;
constexpr int32_t kGuardedBadCommand = -2900;
constexpr int32_t kGuardedNotOpened = -2901;
constexpr int32_t kGuardedFailed = -2902;
constexpr int32_t kGuardedRefused = -2904;
// The library's error code that the guarded path reports apart.
constexpr int32_t kPrinterRefusal = 1;

}  // namespace

// Sets only the address order and leaves the rest of the form, such as the table and the refusal
// code, at its defaults.
int32_t SendControlCommand(std::u16string_view printerNameOrAddress, int32_t commandIndex,
                           printeraccess::AddressOrder order) {
  return SendControlCommand(printerNameOrAddress, commandIndex, ControlCommandForm{.order = order});
}

int32_t SendControlCommand(std::u16string_view printerNameOrAddress, int32_t commandIndex,
                           const ControlCommandForm& form) {
  // The sign is tested before the cast, because -1 as size_t would be a huge index. Indexes above
  // 7 are refused even if the form's table is longer.
  if (commandIndex < 0 || commandIndex > 7 || static_cast<size_t>(commandIndex) >= form.table.size()) {
    return kBadCommandIndex;
  }
  if (!printeraccess::PrinterHasAddress(printerNameOrAddress, form.order)) return kNoConnection;
  std::vector<uint8_t> reply;
  const auto& entry = form.table[static_cast<size_t>(commandIndex)];
  // Translates the exchange's codes into those of this export. The default branch takes a reply
  // that did not arrive or whose header did not match; a refusal by the printer gets the code
  // chosen by the form.
  switch (ExchangeControlRequest(printerNameOrAddress, entry, reply, kZeroControlPayload, form.order)) {
    case 0:
      return 0;
    case kControlConnectFailed:
      return kNoConnection;
    case kControlSendFailed:
      return kNotSent;
    case kControlRefused:
      return form.refusedCode;
    default:
      return kNotConfirmed;
  }
}

int32_t StartPrintThroughLibrary(std::u16string_view printer) {
  BidiPrinterHolder holder;
  if (OpenBidiPrinter(holder, printer) != 0) return kGuardedNotOpened;
  zubbidi_error_tag error{};
  const int32_t answer = zubbidi_start_print(holder.Get(), kStartPrintPayload.data(), kStartPrintPayload.size(), &error);
  // The answer and the error are local copies, so the printer can be released before they are
  // examined.
  holder.Close();
  if (error.code == kPrinterRefusal) return kGuardedRefused;
  if (error.code != 0) return kGuardedFailed;
  // Prints the answer as eight hex digits without a line end, so 255 appears as 000000FF. The
  // flush hands it on at once instead of leaving it in the output buffer.
  std::printf("%08X", static_cast<unsigned>(answer));
  std::fflush(stdout);
  return 0;
}

// Gives no value when the model has no key, the value is absent or its data is not exactly 4
// bytes. The bytes are read in little-endian order: 78 56 34 12 gives 0x12345678.
std::optional<uint32_t> ReadServiceGuardWord(uint32_t modelBit) {
  const auto key = toolsregistry::ToolsRegistryKeyOf(modelBit);
  if (!key) return std::nullopt;
  const auto value = platform::Registry().QueryValue(*key, "ServiceGuardWord");
  if (!value || value->data.size() != 4) return std::nullopt;
  const auto& d = value->data;
  return static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 | static_cast<uint32_t>(d[2]) << 16 |
         static_cast<uint32_t>(d[3]) << 24;
}

int32_t ControlPrinterImpl(std::u16string_view printerNameOrAddress, int32_t command, int32_t /*unused*/,
                           uint32_t guard, uint32_t modelBit, printeraccess::AddressOrder order) {
  const auto guardWord = ReadServiceGuardWord(modelBit);
  // An absent guard word matches nothing, not even a guard of 0, so the command then goes to the
  // control port. With a match only command 10 is accepted and others end with -2900 without being
  // forwarded. Without a match command 10 is beyond the index limit and gives -2400.
  if (guardWord && *guardWord == guard) {
    return command == kGuardedCommand ? StartPrintThroughLibrary(printerNameOrAddress) : kGuardedBadCommand;
  }
  return SendControlCommand(printerNameOrAddress, command, order);
}

}  // namespace printerquery
