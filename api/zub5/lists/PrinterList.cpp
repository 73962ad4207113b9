/*
 * Walks the spooler's printers and reports those of the model that can take a job now. Both lists
 * are read before the first callback, so a list that fails means no name was reported. Each
 * printer's ports are joined to one name, and that name decides the way it is tested: a port of
 * the TCP/IP monitor is pinged at its host address, and any other goes through the driver's ready
 * mark. Printing to a file makes up for a failed test, but a wrong driver does not.
 */
#include "PrinterList.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "access/ModelPrinters.h"
#include "access/PrinterSockets.h"
#include "platform/TextConversion.h"

namespace zub5 {
namespace {

// Port and monitor names are compared as the spooler compares them: without regard to ASCII case.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because std::equal is given no end for b and would read past
  // a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold for bytes
           // above 0x7F, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A pooled printer's ports joined by commas, as the spooler names its port.
std::string JoinedPorts(const platform::SpoolerPrinterInfo& printer) {
  // Ports "A" and "B" give "A,B", a single port gives its bare name, and no port gives an empty
  // string.
  std::string joined;
  for (const auto& port : printer.ports) {
    if (!joined.empty()) joined += ',';
    joined += port;
  }
  return joined;
}

// The port of that name when the standard TCP/IP monitor drives it.
const platform::SpoolerPort* NetworkPortNamed(const std::vector<platform::SpoolerPort>& ports, std::string_view name) {
  for (const auto& port : ports) {
    if (EqualIgnoringCase(port.name, name) && EqualIgnoringCase(port.monitor, platform::kStandardTcpIpPortMonitor)) {
      // Points into the caller's vector, which must outlive the result.
      return &port;
    }
  }
  return nullptr;
}

}  // namespace

platform::Ipv4Address ReadDottedHostAddress(std::string_view host) {
  uint32_t address = 0;
  uint8_t byte = 0;
  for (const char c : host) {
    if (c >= '0' && c <= '9') {
      byte = static_cast<uint8_t>(byte * 10 + (c - '0'));
    } else if (c == '.') {
      // Only the last four bytes stay: a fifth shifts the first out of the 32 bits.
      address = (address << 8) | byte;
      byte = 0;
    } else {
      break;
    }
  }
  // The last byte has no dot after it, so it is added here.
  address = (address << 8) | byte;
  return platform::Ipv4Address{{static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                                static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)}};
}

bool IsNetworkPortAlive(platform::Spooler& spooler, std::string_view portName) {
  const auto host = spooler.PortHostAddress(portName);
  if (!host) return false;
  const platform::Ipv4Address address = ReadDottedHostAddress(*host.value);
  if (address == platform::Ipv4Address{}) return false;
  return printeraccess::PingHost(address);
}

bool IsLocalPrinterAccepted(platform::Spooler& spooler, std::string_view printerName) {
  return printeraccess::PassesLocalPortCheck(spooler, platform::Utf8ToUtf16Lossy(printerName));
}

int32_t EnumPrinters(platform::Spooler& spooler, apiframe::PrinterNameCallback callback) {
  if (callback == nullptr) return kPrinterCallbackFailed;
  const auto printers = spooler.Printers();
  if (!printers) return kPrinterListFailed;
  const auto ports = spooler.Ports();
  if (!ports) return kPortListFailed;

  int32_t result = 0;
  for (const auto& printer : *printers.value) {
    const std::string port = JoinedPorts(printer);
    // The driver may be absent, so it is tested before it is searched. A longer driver name that
    // contains the text still counts as the model.
    const bool ofModel =
        !printer.name.empty() && printer.driver && printer.driver->find(kModelDriverText) != std::string::npos;
    // Unlike the port lookup below, this comparison heeds case: "file:" is not taken as a file
    // port.
    const bool toFile = printer.name.find("FileOutput") != std::string::npos || port == "FILE:";
    const platform::SpoolerPort* network = NetworkPortNamed(*ports.value, port);
    const bool reachable =
        network != nullptr ? IsNetworkPortAlive(spooler, network->name) : IsLocalPrinterAccepted(spooler, printer.name);
    if (!ofModel || !(toFile || reachable)) continue;
    const std::u16string name = platform::Utf8ToUtf16Lossy(printer.name);
    try {
      // Once set, the code stays, even if the callback answers non-zero for later printers.
      if (callback(name.c_str()) == 0) result = kPrinterCallbackAnsweredZero;
    } catch (...) {
      return kPrinterCallbackFailed;
    }
  }
  return result;
}

}  // namespace zub5
