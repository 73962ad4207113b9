/*
 * Classifies a printer as a bit mask that joins a model bit, found by driver name, with a port
 * class of file output, network or local. Starting from a name, the spooler supplies port and
 * driver, and both halves are then derived from that record. The model bit also serves as the key
 * for finding a driver's UI plug-in file.
 */
#include "access/ModelMask.h"

#include <array>
#include <string>

#include "access/PrinterAddress.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"
#include "toolsregistry/DriverDirectory.h"

namespace printeraccess {
namespace {

// The file-output ports the drivers of the family install, one per model.
constexpr std::array<std::u16string_view, 10> kFileOutputPorts = {
    u"Zub5FPort:", u"Vok2FPort:",     u"DuviduFPort:", u"Vok8FPort:",  u"Vok8SPFPort:",
    u"Vok900PBFPort:", u"Vok230FPort:", u"Vok8eFPort:", u"Vok8eSPFPort:", u"Vok500FPort:"};

// The comparison is exact and case-sensitive; a driver that is not in the table yields 0, meaning
// no model bit.
ModelMask ModelBitOfDriver(std::u16string_view driverName) {
  const std::string driver = platform::Utf16ToUtf8Lossy(driverName);
  for (const ModelRow& row : kModels) {
    if (driver == row.driverName) return row.bit;
  }
  return 0;
}

// The order of the tests matters: a printer name containing "FileOutput" wins over its port, and
// the spooler is asked for a host address only after the fixed port names have failed to match.
// Whatever is left counts as local.
ModelMask PortClassOf(const PrinterInfo2& info) {
  if (info.printerName.find(u"FileOutput") != std::u16string::npos) return kFileOutputPort;
  for (std::u16string_view port : kFileOutputPorts) {
    if (info.portName == port) return kFileOutputPort;
  }
  if (info.portName == u"FILE:") return kFileOutputPort;
  if (GetPortIpAddress(info.portName)) return kNetworkPort;
  return kLocalPort;
}

}  // namespace

// Only a bad name or a failed open gives nullopt. An unreadable port or driver becomes an empty
// string, so the record can still be classified, though without its detail.
std::optional<PrinterInfo2> GetPrinterInfo2(std::u16string_view printerName) {
  const auto name = platform::Utf16ToUtf8(printerName);
  if (!name || name->empty()) return std::nullopt;
  auto opened = platform::SystemSpooler().OpenPrinter(*name);
  if (!opened) return std::nullopt;
  auto& printer = **opened.value;
  PrinterInfo2 info;
  info.printerName = std::u16string(printerName);
  info.portName = platform::Utf8ToUtf16Lossy(printer.PortName().value_or(""));
  info.driverName = platform::Utf8ToUtf16Lossy(printer.DriverName().value_or(""));
  return info;
}

// An unknown driver still gets its port class, so a nonzero mask does not prove a known model;
// test the model bits separately.
ModelMask ModelMaskOf(const PrinterInfo2& info) {
  if (info.printerName.empty()) return 0;
  return ModelBitOfDriver(info.driverName) | PortClassOf(info);
}

ModelMask ModelMaskOfPrinterName(std::u16string_view printerName) {
  const auto info = GetPrinterInfo2(printerName);
  return info ? ModelMaskOf(*info) : 0;
}

// Returns an empty string without a driver directory, and the bare directory when the model is
// unknown or has no plug-in.
std::string DriverUiPathOf(ModelMask modelBit) {
  auto directory = toolsregistry::GetDriverDirectory();
  if (!directory) return {};
  for (const ModelRow& row : kModels) {
    if (row.bit == modelBit && row.uiPluginFile != nullptr) return *directory + row.uiPluginFile;
  }
  return *directory;
}

}  // namespace printeraccess
