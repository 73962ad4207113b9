/*
 * Fetches status records and ink data from a printer over the control port. Every fetch goes
 * through one helper that sends a request code, checks the code of the reply and returns the
 * payload. The raw fetches pass that payload on undecoded, so a result code inside it is not
 * looked at here; the ink fetches parse it into typed values. No state is kept between calls, and
 * each call creates its own connector.
 */
#include <memory>

#include "commands/NetworkControl.h"
#include "communications/Error.h"
#include "platform/ByteOrder.h"

namespace ZubBidi {
namespace {

// One fetch: a fresh connector, the request code with four zero bytes, and the reply payload when
// the reply carries the code that answers the request.
std::vector<uint8_t> FetchRaw(const Printer& printer, uint16_t requestCode) {
  std::unique_ptr<communications::Connector> connector = printer.CreateConnector();
  ControlPacket reply = NetworkControl::Exchange(*connector, ControlPacket{requestCode, {0, 0, 0, 0}});
  // A reply is accepted only under the request code plus the fixed offset; the parts log, for
  // example, asks with 11 and is answered with 267. The sum is computed as int, so the cast brings
  // it back to the 16-bit width of a packet code.
  if (reply.code != static_cast<uint16_t>(requestCode + kControlReplyCodeOffset)) throw MakeUnexpectedReplyError();
  // A member of a local object is not moved implicitly on return, so without std::move the whole
  // payload would be copied.
  return std::move(reply.payload);
}

}  // namespace

std::vector<uint8_t> NetworkControl::FetchRealtimeStatusRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRealtimeStatus);
}
std::vector<uint8_t> NetworkControl::FetchRealtimeStatusExRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRealtimeStatusEx);
}
std::vector<uint8_t> NetworkControl::FetchLiveStatusRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kLiveStatus);
}
std::vector<uint8_t> NetworkControl::FetchRealtimeStatusForVok8Raw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRealtimeStatusForVok8);
}
std::vector<uint8_t> NetworkControl::FetchLiveStatusForVok8Raw(const Printer& printer) {
  return FetchRaw(printer, control_code::kLiveStatusForVok8);
}
std::vector<uint8_t> NetworkControl::FetchRealtimeStatusForVok8spRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRealtimeStatusForVok8sp);
}
std::vector<uint8_t> NetworkControl::FetchLiveStatusForVok8spRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kLiveStatusForVok8sp);
}
std::vector<uint8_t> NetworkControl::FetchLiveStatusForVok8spEnhanceRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kLiveStatusForVok8spEnhance);
}
std::vector<uint8_t> NetworkControl::FetchRealtimeStatusForVok8spEnhanceExRaw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRealtimeStatusForVok8spEnhanceEx);
}
std::vector<uint8_t> NetworkControl::FetchRecord24Raw(const Printer& printer) {
  return FetchRaw(printer, control_code::kRecord24);
}

std::vector<uint8_t> NetworkControl::FetchLiveStatusForVok500Raw(const Printer& printer) {
  return FetchRaw(printer, control_code::kLiveStatusForVok500);
}

InkVersions NetworkControl::FetchInkVersions(const Printer& printer) {
  const std::vector<uint8_t> payload = FetchRaw(printer, control_code::kInkVersions);
  // The view refers to the local payload, which therefore has to stay a named variable until
  // parsing is done.
  return ParseInkVersionsReply(ViewOf(payload));
}

InkCartridgeStatus NetworkControl::FetchInkCartridgeStatus(const Printer& printer) {
  // The result code is dropped here; callers that must tell a refused request from a real status
  // use FetchInkCartridgeStatusReply.
  return FetchInkCartridgeStatusReply(printer).status;
}

InkCartridgeStatusReply NetworkControl::FetchInkCartridgeStatusReply(const Printer& printer) {
  const std::vector<uint8_t> payload = FetchRaw(printer, control_code::kInkCartridgeStatus);
  // The length is checked first because the load below reads four bytes without a check of its
  // own. The decoder then gets the whole payload, result code included, so its offsets count from
  // the start of the reply.
  RequireExpectedReply(payload.size() >= kInkCartridgeReplyLength);
  return {static_cast<int32_t>(platform::LoadBe32(payload.data())), DecodeInkCartridgeStatus(ViewOf(payload))};
}

}  // namespace ZubBidi
