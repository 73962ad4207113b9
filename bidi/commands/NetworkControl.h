// Requests over the control port of a network printer (TCP 48001): the one-shot and the
// streaming exchange, and the fetches of raw status records. Every call opens its own connection
// and closes it before returning. Read time-outs leave as TimeoutException, unconverted.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/ControlPacket.h"
#include "commands/InkVersionsReply.h"
#include "commands/PartsLog.h"
#include "commands/operations/InkCartridgeOperations.h"
#include "communications/Connector.h"
#include "communications/Printer.h"
#include "status/InkCartridge.h"

namespace ZubBidi {

class NetworkControl {
 public:
  explicit NetworkControl(const Printer& printer) : printer_(printer) {}

  // Sends `request` and returns the reply, whatever its code. Connector not available → Error
  // 1003; not a network connector → 1002 (nothing is opened); Write false → 1011; a cut reply →
  // 1006. The connector stays the caller's.
  static ControlPacket Exchange(communications::Connector& connector, const ControlPacket& request);
  // As Exchange, handing the reply payload to `sink` in pieces of at most 1024 bytes.
  static void ExchangeStreaming(communications::Connector& connector, const ControlPacket& request,
                                const ControlReplySink& sink);

  // Each sends its request code with four zero bytes through a new connector of `printer` and
  // returns the payload of the reply; a reply code other than the request code + 0x100 → 1006.
  static std::vector<uint8_t> FetchRealtimeStatusRaw(const Printer& printer);            // 7
  static std::vector<uint8_t> FetchRealtimeStatusExRaw(const Printer& printer);          // 10
  static std::vector<uint8_t> FetchLiveStatusRaw(const Printer& printer);                // 12
  static std::vector<uint8_t> FetchRealtimeStatusForVok8Raw(const Printer& printer);     // 13
  static std::vector<uint8_t> FetchLiveStatusForVok8Raw(const Printer& printer);         // 14
  static std::vector<uint8_t> FetchRealtimeStatusForVok8spRaw(const Printer& printer);   // 19
  static std::vector<uint8_t> FetchLiveStatusForVok8spRaw(const Printer& printer);       // 20
  static std::vector<uint8_t> FetchLiveStatusForVok8spEnhanceRaw(const Printer& printer);  // 22
  static std::vector<uint8_t> FetchRealtimeStatusForVok8spEnhanceExRaw(const Printer& printer);  // 23
  static std::vector<uint8_t> FetchRecord24Raw(const Printer& printer);                  // 24
  static std::vector<uint8_t> FetchLiveStatusForVok500Raw(const Printer& printer);       // 35

  // Code 25: the payload read by ParseInkVersionsReply (under 6 bytes → 1006). The result byte
  // is handed on, not judged.
  static InkVersions FetchInkVersions(const Printer& printer);
  // Code 9: the payload decoded by DecodeInkCartridgeStatus; under kInkCartridgeReplyLength bytes
  // → 1006 before any decoding. The payload's leading result word is not judged here.
  static InkCartridgeStatus FetchInkCartridgeStatus(const Printer& printer);
  // The same fetch with the leading result word beside the record, for callers that judge it.
  static InkCartridgeStatusReply FetchInkCartridgeStatusReply(const Printer& printer);

  // The same fetches on the printer this object is bound to.
  std::vector<uint8_t> FetchRealtimeStatusRaw() const { return FetchRealtimeStatusRaw(printer_); }
  std::vector<uint8_t> FetchRealtimeStatusExRaw() const { return FetchRealtimeStatusExRaw(printer_); }
  std::vector<uint8_t> FetchLiveStatusRaw() const { return FetchLiveStatusRaw(printer_); }
  std::vector<uint8_t> FetchRealtimeStatusForVok8Raw() const { return FetchRealtimeStatusForVok8Raw(printer_); }
  std::vector<uint8_t> FetchLiveStatusForVok8Raw() const { return FetchLiveStatusForVok8Raw(printer_); }
  std::vector<uint8_t> FetchRealtimeStatusForVok8spRaw() const { return FetchRealtimeStatusForVok8spRaw(printer_); }
  std::vector<uint8_t> FetchLiveStatusForVok8spRaw() const { return FetchLiveStatusForVok8spRaw(printer_); }
  std::vector<uint8_t> FetchLiveStatusForVok8spEnhanceRaw() const {
    return FetchLiveStatusForVok8spEnhanceRaw(printer_);
  }
  std::vector<uint8_t> FetchRealtimeStatusForVok8spEnhanceExRaw() const {
    return FetchRealtimeStatusForVok8spEnhanceExRaw(printer_);
  }
  std::vector<uint8_t> FetchRecord24Raw() const { return FetchRecord24Raw(printer_); }
  std::vector<uint8_t> FetchLiveStatusForVok500Raw() const { return FetchLiveStatusForVok500Raw(printer_); }
  InkVersions FetchInkVersions() const { return FetchInkVersions(printer_); }
  InkCartridgeStatus FetchInkCartridgeStatus() const { return FetchInkCartridgeStatus(printer_); }

  // The status documents: each fetches its record, decodes it with its model's parser (a record
  // the parser refuses → 1006, nothing written) and returns the compact text of its model's
  // writer. The Vok8 realtime records come with codes 13 and 19, as their raw fetches do.
  std::string FetchRealtimeStatus() const;                   // 7
  std::string FetchRealtimeStatusEx() const;                 // 10
  std::string FetchRealtimeStatusForVok8() const;            // 13
  std::string FetchRealtimeStatusForVok8sp() const;          // 19
  // The plain members of the enhanced record only: the counters of its realtime form are left out.
  std::string FetchRealtimeStatusForVok8spEnhanceEx() const;  // 23
  std::string FetchLiveStatus() const;                       // 12
  std::string FetchLiveStatusForVok8() const;                // 14
  std::string FetchLiveStatusForVok8sp() const;              // 20
  std::string FetchLiveStatusForVok8spEnhance() const;       // 22
  // A JSON array with one number per version byte.
  std::string FetchInkVersionsJson() const;
  // The cartridge document; a non-zero leading result word is thrown as Error with that code, as
  // the request channel's fetch does, rather than writing an answer the printer marked as failed.
  std::string FetchInkCartridgeStatusJson() const;

  // Code 11 with the start and size (PartsLogStartField): the reply packets of code 267 go through
  // a PartsLogCollector to `sink` in pieces of at most 1024 bytes, each packet closed by (null,
  // 0). A non-zero result code in the header → Error with that code; a packet of code 267 that
  // ends before its 36-byte header → 1006; no packet of code 267 at all → the document of an empty
  // header. Returns the header's JSON text.
  std::string FetchPartsLog(std::chrono::sys_seconds start, uint32_t size, const PartsLogSink& sink) const;

 private:
  const Printer& printer_;
};

// Request codes of the control port; the printer answers code C with C + kControlReplyCodeOffset.
namespace control_code {
inline constexpr uint16_t kRealtimeStatus = 7;
inline constexpr uint16_t kInkCartridgeStatus = 9;
inline constexpr uint16_t kRealtimeStatusEx = 10;
inline constexpr uint16_t kLiveStatus = 12;
inline constexpr uint16_t kRealtimeStatusForVok8 = 13;
inline constexpr uint16_t kLiveStatusForVok8 = 14;
inline constexpr uint16_t kRealtimeStatusForVok8sp = 19;
inline constexpr uint16_t kLiveStatusForVok8sp = 20;
inline constexpr uint16_t kLiveStatusForVok8spEnhance = 22;
inline constexpr uint16_t kRealtimeStatusForVok8spEnhanceEx = 23;
inline constexpr uint16_t kRecord24 = 24;
inline constexpr uint16_t kInkVersions = 25;
inline constexpr uint16_t kLiveStatusForVok500 = 35;
}  // namespace control_code
inline constexpr uint16_t kControlReplyCodeOffset = 0x100;

}  // namespace ZubBidi
