/*
 * Exchanges one fixed-length request and its reply with a printer over TCP. ExchangeControlRequest
 * opens a ControlConnection, which resolves the address and connects, then sends the request and
 * checks the reply against the command's table entry. Connect must succeed before Exchange is
 * called, since both use the same socket.
 */
#include "printerquery/ControlCommand.h"

#include <algorithm>

#include "access/PrinterAddress.h"
#include "access/PrinterSockets.h"
#include "platform/ByteOrder.h"

namespace printerquery {
namespace {

constexpr size_t kReplyHeaderLength = 8;
constexpr size_t kReplyStatusByte = 11;

bool HasExpectedHeader(const ControlCommandEntry& entry, const std::vector<uint8_t>& reply) {
  // The reply needs at least 12 bytes. This also covers the status byte that Exchange reads once
  // the header has matched.
  if (reply.size() <= kReplyStatusByte) return false;
  uint8_t header[kReplyHeaderLength] = {'@', '@'};
  // Bytes 2 and 3 hold the reply code and bytes 4 to 7 the length, both big-endian; a length of 4
  // must arrive as 00 00 00 04.
  platform::StoreBe16(header + 2, entry.replyCode);
  platform::StoreBe32(header + 4, entry.expectedLength);
  return std::equal(header, header + kReplyHeaderLength, reply.begin());
}

}  // namespace

std::array<uint8_t, kControlRequestLength> MakeControlRequest(uint16_t requestCode, const ControlPayload& payload) {
  // The remaining bytes start as zero. The payload is copied in from byte 8, so its size plus 8
  // must not exceed kControlRequestLength.
  std::array<uint8_t, kControlRequestLength> request{'@', '@'};
  platform::StoreBe16(request.data() + 2, requestCode);
  platform::StoreBe32(request.data() + 4, static_cast<uint32_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), request.begin() + 8);
  return request;
}

ControlConnection::~ControlConnection() { printeraccess::CloseSocketHandle(socket_); }

int32_t ControlConnection::Connect(std::u16string_view printerNameOrAddress, printeraccess::AddressOrder order) {
  // Drops the socket of an earlier call first, so an object can be connected again.
  printeraccess::CloseSocketHandle(socket_);
  const auto address = printeraccess::ResolvePrinterAddress(printerNameOrAddress, order);
  if (!address) return kControlConnectFailed;
  if (printeraccess::ConnectTcpPort(socket_, *address, kControlPort) != 0) return kControlConnectFailed;
  return 0;
}

int32_t ControlConnection::Exchange(const ControlCommandEntry& entry, std::vector<uint8_t>& reply,
                                    const ControlPayload& payload) {
  const auto request = MakeControlRequest(entry.requestCode, payload);
  if (printeraccess::SendSocketBytes(socket_, request.data(), request.size()) != 0) return kControlSendFailed;
  // The buffer is resized here, before anything arrives, so after a failure the caller's old
  // content is gone and the new content is not a valid reply.
  reply.assign(static_cast<size_t>(entry.replyLength), 0);
  int32_t length = entry.replyLength;
  if (printeraccess::ReceiveSocketData(socket_, reply.data(), length) != 0 || !HasExpectedHeader(entry, reply))
    return kControlReplyFailed;
  return reply[kReplyStatusByte] == 0 ? 0 : kControlRefused;
}

int32_t ExchangeControlRequest(std::u16string_view printerNameOrAddress, const ControlCommandEntry& entry,
                               std::vector<uint8_t>& reply, const ControlPayload& payload,
                               printeraccess::AddressOrder order) {
  ControlConnection connection;
  if (const int32_t connected = connection.Connect(printerNameOrAddress, order); connected != 0) return connected;
  return connection.Exchange(entry, reply, payload);
}

}  // namespace printerquery
