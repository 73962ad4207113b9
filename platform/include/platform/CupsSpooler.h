// The CUPS back end of the spooler: the local queues and classes of the CUPS server that libcups
// finds (CUPS_SERVER, else the client configuration), reached with IPP requests.
//
// A queue's port is its device-uri; a class is a pooled printer whose ports are its members'
// device URIs. The driver name is the queue's printer-make-and-model, which cupsd takes from the
// *NickName of the queue's PPD. Printer data is kept in queue options "duvidu-data-" + the value
// name in lower case, each value written as "t" + its type + "-" + its bytes in base64 and split
// into pieces "<option>.1", "<option>.2", ... when longer than fits one line of cupsd's files.
// A RAW document is a Create-Job followed by one streamed Send-Document of
// application/vnd.cups-raw; aborting it cancels the job. Opening for administration is granted
// whenever use is: cupsd cannot be asked for a queue's administration right without changing the
// queue, so an administrative change it then refuses reports access denied.
#pragma once

#include "platform/Spooler.h"

namespace platform {

class CupsSpooler : public Spooler {
 public:
  using Spooler::OpenPrinter;
  SpoolerResult<std::unique_ptr<SpoolerPrinter>> OpenPrinter(std::string_view name, SpoolerAccess access) override;
  SpoolerResult<std::vector<SpoolerPrinterInfo>> Printers() override;
  SpoolerStatus AddPrinter(const NewPrinter& printer) override;
  SpoolerResult<std::vector<std::string>> Drivers() override;
  SpoolerResult<std::vector<SpoolerPort>> Ports() override;
  SpoolerResult<std::string> PortHostAddress(std::string_view portName) override;

  // Whether the CUPS server answers a connection.
  static bool ServerAnswers();
};

}  // namespace platform
