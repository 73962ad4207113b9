// The small blocking TCP primitives the raw job port and the control port are built on: connect
// after an echo, send whole, receive a reply of a known length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Ipv4Address.h"

namespace printeraccess {

// A system socket descriptor; kNoSocket when there is none.
using SocketHandle = int;
inline constexpr SocketHandle kNoSocket = -1;

inline constexpr int32_t kSocketOk = 0;
inline constexpr int32_t kConnectNoEcho = -2;
inline constexpr int32_t kConnectFailed = -4;
inline constexpr int32_t kSendFailed = -6;
inline constexpr int32_t kSendIncomplete = -7;
inline constexpr int32_t kReceiveNothing = -10;
inline constexpr int32_t kReceiveOtherLength = -11;

// True when the address answers one echo within 1000 ms (scaled in tests).
bool PingHost(const platform::Ipv4Address& address);

// -2 when the address does not answer an echo (no connection is tried); else a new socket is
// stored in `socket`, also when connecting then fails with -4, so its owner closes it.
int32_t ConnectTcpPort(SocketHandle& socket, const platform::Ipv4Address& address, uint16_t port);

// ConnectTcpPort to ResolvePrinterAddress of the name; -2 when the name has no address.
int32_t ConnectPrinterPort(SocketHandle& socket, std::u16string_view printerNameOrAddress, uint16_t port);

// 0 when every byte was sent; -6 when sending failed before any byte went out; -7 when it failed
// after some.
int32_t SendSocketBytes(SocketHandle socket, const void* bytes, size_t length);

// Receives a reply of `length` bytes. The first byte is waited for up to six times 500 s; then
// bytes are read until the asked length has arrived, the peer closes, or 500 ms pass without
// data. 0 when the asked length arrived; -10 when nothing arrived (at once when the peer closed
// first); -11 with `length` set to the count when another amount arrived.
int32_t ReceiveSocketData(SocketHandle socket, void* buffer, int32_t& length);

// Closes a socket and clears the reference; always 0.
int32_t CloseSocketHandle(SocketHandle& socket);

}  // namespace printeraccess
