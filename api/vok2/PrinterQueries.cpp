/*
 * Controls printers, sets up the status query and lists ready printers, outside any print job.
 * ControlPrinterImpl compares the command with the guard word first: a match asks for a print
 * start, over the control port or through the library, and anything else goes to the control
 * table. EnumPrintersImpl filters the spooler's printers by driver and readiness and calls back
 * for each one left. StatusQueryProfile gives the shared query its settings, with requests from
 * the same control table.
 */
#include "PrinterQueries.h"

#include <cstdio>
#include <vector>

#include "OptionCheck.h"
#include "access/ModelPrinters.h"
#include "access/PrinterAddress.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"
#include "printerquery/StatusFields.h"

namespace vok2 {
namespace {

// The start-print request of the guard command: code 0x00FF, a 16-byte reply with an 8-byte payload.
constexpr printerquery::ControlCommandEntry kStartPrintRequest{0x00FF, 16, 8};

constexpr int32_t kGuardNotConnected = -2901;
constexpr int32_t kGuardNotSent = -2902;
constexpr int32_t kGuardNoAnswer = -2903;
constexpr int32_t kGuardRefused = -2904;
constexpr int32_t kCommandRefused = -2404;

// Firmware 4.0 and later keep the ink-cartridge versions.
constexpr uint32_t kInkVersionFirmware = 0x04000000;
// Equal to the payload length in kControlTable[9], the request that fetches this record, so the
// two must change together.
constexpr size_t kStatusRecordLength = 696;

constexpr int32_t kListFailed = -1301;
constexpr int32_t kCallbackThrew = -1303;
constexpr int32_t kCallbackStopped = -1304;

// Sends the request and turns the exchange's result into a guard code. The reply bytes are read
// only after a result of 0; the other results return from the switch.
int32_t StartPrintOverControlPort(std::u16string_view printer) {
  std::vector<uint8_t> reply;
  const int32_t exchanged = printerquery::ExchangeControlRequest(printer, kStartPrintRequest, reply,
                                                                 printerquery::kStartPrintPayload,
                                                                 printeraccess::AddressOrder::HostFirst);
  switch (exchanged) {
    case 0:
      break;
    case printerquery::kControlConnectFailed:
      return kGuardNotConnected;
    case printerquery::kControlSendFailed:
      return kGuardNotSent;
    case printerquery::kControlRefused:
      return kGuardRefused;
    default:
      return kGuardNoAnswer;
  }
  // The answer is the last four of the 16 reply bytes, most significant first: 00 00 01 02 gives
  // 0x00000102 and prints as 00000102.
  const uint32_t answer = uint32_t{reply[12]} << 24 | uint32_t{reply[13]} << 16 | uint32_t{reply[14]} << 8 | reply[15];
  std::printf("%08X", static_cast<unsigned>(answer));
  // No line end is written, so the flush is what pushes the text out before the call returns.
  std::fflush(stdout);
  return 0;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A file-output printer always; one on a port with a host address when that answers an echo;
// one on any other port when its driver marked it ready.
bool IsReady(const printeraccess::PrinterInfo2& info) {
  // File outputs are settled first, so no echo is sent for them. The name matches when it has the
  // text anywhere in it, but the port must be exactly FILE:.
  if (Contains(platform::Utf16ToUtf8Lossy(info.printerName), "FileOutput") || info.portName == u"FILE:") return true;
  if (printeraccess::GetPortIpAddress(info.portName)) return printeraccess::AnswersEcho(info.printerName);
  return printeraccess::PassesLocalPortCheck(info.printerName);
}

}  // namespace

int32_t ControlPrinterImpl(std::u16string_view printer, int32_t command) {
  const auto guard = printerquery::ReadServiceGuardWord(kVok2ModelBit);
  // The test comes before the table, so a guard word from 0 to 7 would take that index away from
  // the table. The cast compares bit patterns: a command of -1 matches 0xFFFFFFFF. With no guard
  // word, every command goes to the table.
  if (guard && static_cast<uint32_t>(command) == *guard) {
    // The address test uses the same host-first order as the exchange that follows it.
    return printeraccess::PrinterHasAddress(printer, printeraccess::AddressOrder::HostFirst)
               ? StartPrintOverControlPort(printer)
               : printerquery::StartPrintThroughLibrary(printer);
  }
  return printerquery::SendControlCommand(printer, command,
                                          {.table = kControlTable,
                                           .order = printeraccess::AddressOrder::HostFirst,
                                           .refusedCode = kCommandRefused});
}

const printerquery::StatusQueryProfile& StatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile{
      .recordRequest = kControlTable[9],
      .recordLength = kStatusRecordLength,
      .inkVersionRequest = kControlTable[10],
      .inkRuleByAddress = {.onlyWithCounterOutput = true, .firmwareThreshold = kInkVersionFirmware},
      .inkRuleByName = {.onlyWithCounterOutput = true, .firmwareThreshold = kInkVersionFirmware},
      .inkRequestOnNewConnection = true,
      .inkForm = printerquery::InkVersionForm::Unpacked,
      .libraryRecordCall = printerquery::LibraryStatusCall::RealtimeStatusEx,
      .libraryInkFailureFails = false,
      .padLibraryRecord = false,
      .addressOrder = printeraccess::AddressOrder::HostFirst,
      // The Vok pro tables without their last rows.
      .statusFields = printerquery::kStatusFileFields.first(10),
      .settingsFields = printerquery::kSettingsFileFields.first(20),
      .counterFields = printerquery::kCounterFileFields,
      .inkVersionFields = printerquery::kInkVersionFields,
      .fieldRules = {},
  };
  return profile;
}

int32_t EnumPrintersImpl(const std::function<int32_t(const std::u16string&)>& callback) {
  auto listed = platform::SystemSpooler().Printers();
  // Only a failed listing is an error; a list without a matching printer leaves the result at 0.
  if (!listed) return kListFailed;
  int32_t result = 0;
  for (const auto& printer : *listed.value) {
    const printeraccess::PrinterInfo2 info = printeraccess::PrinterInfo2Of(printer);
    // A printer without a driver name is treated as having an empty one, so it is skipped.
    if (info.printerName.empty() || !Contains(printer.driver.value_or(""), "Quorvel Vok-2")) continue;
    if (!IsReady(info)) continue;
    try {
      // A 0 is remembered but does not end the loop, and later answers do not clear it: answers of
      // 1, 0, 1 make three calls and give -1304.
      if (callback(info.printerName) == 0) result = kCallbackStopped;
    } catch (...) {
      // A throw ends the loop at once, and its code replaces a remembered -1304.
      return kCallbackThrew;
    }
  }
  return result;
}

}  // namespace vok2
