// The printer models of this family, recognised by their driver name, and the kind of port each
// printer sits on: together a ModelMask. Programs that offer a printer list, and the API
// library's printer enumeration, classify printers through these functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace printeraccess {

// Bits 0x00FFFFFF are model bits, bits 0xFF000000 port-class bits.
using ModelMask = uint32_t;
inline constexpr ModelMask kModelBits = 0x00FFFFFF;
inline constexpr ModelMask kClassBits = 0xFF000000;
inline constexpr ModelMask kFileOutputPort = 0x80000000;
inline constexpr ModelMask kLocalPort = 0x40000000;  // USB and every other non-network port
inline constexpr ModelMask kNetworkPort = 0x20000000;

// One model of the family: its bit, its driver's exact name and the file of its driver
// user-interface plug-in (null for the model that has none).
struct ModelRow {
  ModelMask bit;
  const char* driverName;
  const char* uiPluginFile;
};
inline constexpr ModelRow kModels[] = {
    {1, "Quorvel Zub-5", "libZub5Ui.so"},
    {2, "Quorvel Vok-2", "libVok2Ui.so"},
    {4, "Quorvel Vok pro", "libDuviduUi.so"},
    {8, "Quorvel Vok-8", "libVok8Ui.so"},
    {16, "Quorvel Vok-8 Extra Colors ORGR", "libVok8SPUi.so"},
    {32, "Quorvel Vok-8 Ink Server", nullptr},
    {64, "Quorvel Vok900PB", "libVok900PBUi.so"},
    {128, "Quorvel Vok230", "libVok230Ui.so"},
    {256, "Quorvel Vok-8e", "libVok8eUi.so"},
    {512, "Quorvel Vok-8e Extra Colors ORGR", "libVok8eSPUi.so"},
    {1024, "Quorvel Vok500", "libVok500Ui.so"},
};

// What the spooler tells of one printer: its name, its port (a pool's ports joined by commas)
// and its driver.
struct PrinterInfo2 {
  std::u16string printerName;
  std::u16string portName;
  std::u16string driverName;
};

// The printer's record, or empty when it cannot be opened.
std::optional<PrinterInfo2> GetPrinterInfo2(std::u16string_view printerName);

// The model bit of the driver name (0 for a driver of no model of the family) with exactly one
// port-class bit; 0 when the record has no printer name.
ModelMask ModelMaskOf(const PrinterInfo2& info);

// ModelMaskOf of the named printer; 0 when it cannot be opened.
ModelMask ModelMaskOfPrinterName(std::u16string_view printerName);

// The driver directory followed by the model's plug-in file; the directory alone for a model
// without plug-in and for any other value; empty when there is no usable driver directory.
std::string DriverUiPathOf(ModelMask modelBit);

}  // namespace printeraccess
