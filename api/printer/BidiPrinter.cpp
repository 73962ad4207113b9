#include "printerquery/BidiPrinter.h"

#include <optional>
#include <string>

#include "access/PrinterAddress.h"
#include "platform/TextConversion.h"

namespace printerquery {
namespace {

std::optional<std::string> UsableName(std::u16string_view printerName) {
  auto name = platform::Utf16ToUtf8(printerName);
  if (!name || name->size() > kMaxPrinterNameBytes || name->find('\0') != std::string::npos) return std::nullopt;
  return name;
}

int32_t Opened(BidiPrinterHolder& holder, zubbidi_printer_tag* printer, const zubbidi_error_tag& error) {
  if (printer == nullptr) return error.code != 0 ? error.code : ZUBBIDI_OTHER;
  holder.Reset(printer);
  return 0;
}

}  // namespace

int32_t OpenBidiPrinterByName(BidiPrinterHolder& holder, std::u16string_view printerName) {
  holder.Close();
  const auto name = UsableName(printerName);
  if (!name) return ZUBBIDI_INVALID_PRINTER_NAME;
  zubbidi_error_tag error{};
  if (const int32_t opened = Opened(holder, zubbidi_open_printer(name->c_str(), &error), error); opened != 0)
    return opened;
  // The library meets the spooler only at a handle's first call; asking for the connection kind
  // looks the printer up without sending anything, so a printer that does not exist fails here,
  // as an open, before any request is sent.
  zubbidi_get_connection_interface(holder.Get(), &error);
  if (error.code != 0) holder.Close();
  return error.code;
}

int32_t OpenBidiPrinter(BidiPrinterHolder& holder, std::u16string_view printerName) {
  holder.Close();
  const auto name = UsableName(printerName);
  if (!name) return ZUBBIDI_INVALID_PRINTER_NAME;
  if (!printeraccess::IsResolvableHost(printerName)) return OpenBidiPrinterByName(holder, printerName);
  zubbidi_error_tag error{};
  return Opened(holder, zubbidi_open_network_printer(name->c_str(), &error), error);
}

}  // namespace printerquery
