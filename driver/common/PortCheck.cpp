#include <string_view>

#include "driver/DevModeOperation.h"
#include "platform/Spooler.h"

namespace driver {
namespace {

// The file-output port as the local spooler names it, and the device URI of the CUPS back end
// that stands for it. Compared byte for byte: "DuviduFPort:" or "duvidufport" are other ports.
constexpr std::string_view kFileOutputPort = "DuviduFPort";
constexpr std::string_view kFileOutputDeviceUri = "duvidufport:/";

bool IsFileOutputPort(std::string_view printerName, platform::Spooler* spooler) {
  platform::Spooler& asked = spooler != nullptr ? *spooler : platform::SystemSpooler();
  auto printer = asked.OpenPrinter(printerName);
  if (!printer) return false;
  const auto port = (*printer.value)->PortName();
  return port && (*port == kFileOutputPort || *port == kFileOutputDeviceUri);
}

}  // namespace

void CheckFileOutputPort(OemPrivateDevmode& devmode, std::string_view printerName, platform::Spooler* spooler) {
  bool fileOutput = false;
  try {
    fileOutput = IsFileOutputPort(printerName, spooler);
  } catch (...) {
    // A spooler that fails in any way cannot show the printer to be on the file-output port.
    fileOutput = false;
  }
  devmode.bFileOutputPort = fileOutput ? 1 : 0;
}

}  // namespace driver
