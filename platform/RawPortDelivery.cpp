#include "RawPortDelivery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "SpoolerPorts.h"
#include "platform/Clock.h"
#include "platform/NameResolution.h"
#include "platform/SharedFile.h"
#include "platform/TcpConnection.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// How long the printer may take to close its side after the job's last byte.
constexpr auto kCloseWait = 10s;

DeliveryOutcome DeliverToSocket(const SocketTarget& target, std::span<const uint8_t> bytes) {
  ResolveResult resolved = ResolveHost(target.host);
  if (!resolved.Succeeded() || resolved.addresses.empty()) return DeliveryOutcome::NotOpened;
  ConnectResult connected = ConnectTcp(resolved.addresses, target.port);
  if (!connected.connection) return DeliveryOutcome::NotOpened;
  TcpConnection& connection = *connected.connection;
  if (!connection.SendAll(bytes).sent) return DeliveryOutcome::WriteFailed;
  // The job ends with the end of our data. Waiting for the printer to close before closing our
  // side keeps a reply it may send from turning our close into a reset, which could discard job
  // bytes the printer has not read yet.
  connection.ShutdownSending();
  const auto deadline = std::chrono::steady_clock::now() + ScaledTimeout(kCloseWait);
  uint8_t discard[512];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) return DeliveryOutcome::WriteFailed;
    ReceiveResult received = connection.Receive(discard, left);
    if (received.outcome == ReceiveOutcome::Closed) return DeliveryOutcome::Delivered;
    if (received.outcome == ReceiveOutcome::Failed) return DeliveryOutcome::WriteFailed;
  }
}

DeliveryOutcome DeliverToDevice(const std::string& path, std::span<const uint8_t> bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return DeliveryOutcome::NotOpened;
  const uint8_t* next = bytes.data();
  size_t left = bytes.size();
  bool written = true;
  while (left > 0) {
    ssize_t n = ::write(fd, next, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    next += n;
    left -= static_cast<size_t>(n);
  }
  bool closed = ::close(fd) == 0;
  return written && closed ? DeliveryOutcome::Delivered : DeliveryOutcome::WriteFailed;
}

DeliveryOutcome DeliverToFile(const std::string& path, std::span<const uint8_t> bytes) {
  SharedAppendFile file(path);
  if (!file.IsOpen()) return DeliveryOutcome::NotOpened;
  return file.Append(bytes.data(), bytes.size()) ? DeliveryOutcome::Delivered : DeliveryOutcome::WriteFailed;
}

}  // namespace

DeliveryOutcome DeliverRawJob(std::string_view port, std::span<const uint8_t> bytes) {
  if (auto target = ParseSocketPort(port)) return DeliverToSocket(*target, bytes);
  const std::string path(port);
  // A usb:// URI names a device by its identity; finding the device behind it needs the USB
  // device lookup, so only device paths are written here.
  if (ClassifyPort(port) == PortKind::Usb) {
    return path.starts_with('/') ? DeliverToDevice(path, bytes) : DeliveryOutcome::NotOpened;
  }
  if (path.starts_with('/')) return DeliverToFile(path, bytes);
  return DeliveryOutcome::NotOpened;
}

}  // namespace platform
