#include "access/ModelPrinters.h"

#include <string>

#include "access/PrinterAddress.h"
#include "access/PrinterSockets.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

namespace printeraccess {
namespace {

std::u16string JoinedPorts(const platform::SpoolerPrinterInfo& printer) {
  std::string joined;
  for (const auto& port : printer.ports) {
    if (!joined.empty()) joined += ',';
    joined += port;
  }
  return platform::Utf8ToUtf16Lossy(joined);
}

}  // namespace

PrinterInfo2 PrinterInfo2Of(const platform::SpoolerPrinterInfo& printer) {
  return {platform::Utf8ToUtf16Lossy(printer.name), JoinedPorts(printer),
          platform::Utf8ToUtf16Lossy(printer.driver.value_or(""))};
}

// The driver's own check reads at most four bytes; a longer value does not fit that buffer and
// is refused as the read would be. The printer is opened for administration as that check
// does, so a printer the caller may not administer is skipped.
bool PassesLocalPortCheck(std::u16string_view printerName) {
  return PassesLocalPortCheck(platform::SystemSpooler(), printerName);
}

bool PassesLocalPortCheck(platform::Spooler& spooler, std::u16string_view printerName) {
  const auto name = platform::Utf16ToUtf8(printerName);
  if (!name || name->empty()) return false;
  auto opened = spooler.OpenPrinter(*name, platform::SpoolerAccess::Administer);
  if (!opened) return false;
  const auto value = (*opened.value)->GetPrinterData("QvPuxCheck");
  if (!value) return false;
  const auto& bytes = value.value->bytes;
  return !bytes.empty() && bytes.size() <= 4 && bytes[0] == 0;
}

bool AnswersEcho(std::u16string_view printerName) {
  const auto address = ResolvePrinterAddress(printerName);
  return address && PingHost(*address);
}

int32_t ForEachModelPrinter(ModelMask accepted, const ModelPrinterCallback& callback) {
  auto listed = platform::SystemSpooler().Printers();
  if (!listed) return kEnumerationListFailed;
  for (const auto& printer : *listed.value) {
    const PrinterInfo2 info = PrinterInfo2Of(printer);
    const ModelMask full = ModelMaskOf(info);
    const ModelMask wanted = full & accepted;
    if ((wanted & kModelBits) == 0 || (wanted & kClassBits) == 0) continue;
    if ((wanted & kLocalPort) != 0 && !PassesLocalPortCheck(info.printerName)) continue;
    if ((wanted & kNetworkPort) != 0 && !AnswersEcho(info.printerName)) continue;
    int32_t goOn = 0;
    try {
      goOn = callback(full, info.printerName);
    } catch (...) {
      return kEnumerationCallbackThrew;
    }
    if (goOn == 0) return kEnumerationStopped;
  }
  return kEnumerationDone;
}

}  // namespace printeraccess
