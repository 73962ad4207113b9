/*
 * Presents the simulated printer as a USB device, using a pseudo-terminal for the data and a fake
 * sysfs tree for its description. Plug opens the terminal, publishes the device and its node, and
 * starts a thread; Unplug stops that thread and takes everything down again. The thread gathers
 * bytes in one pending buffer, since a read may hold part of a job or several jobs. Two length
 * functions find where a job ends, and whole jobs then go to the printer, with replies written
 * back without the frame that the TCP port adds.
 */
#include "printer_sim/SimulatedUsbDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace printer_sim {
namespace {

using namespace std::chrono_literals;

// Waits are cut into slices this long so that Unplug is noticed soon.
constexpr int kStopCheckMilliseconds = 50;
// Larger than any request job (firmware images included); longer data is dropped.
constexpr size_t kMaxRequestJobSize = 256u << 20;
constexpr uint8_t kEscape = 0x1B;

// Whether the bytes from `at` on could still be the start of `marker`.
bool MayBeMarker(const std::vector<uint8_t>& bytes, size_t at, std::span<const uint8_t> marker) {
  // Compares just the bytes that have arrived, so a marker cut off by the end of the buffer still
  // passes. With no bytes left the answer is true.
  size_t available = std::min(bytes.size() - at, marker.size());
  return std::equal(marker.begin(), marker.begin() + static_cast<long>(available), bytes.begin() + static_cast<long>(at));
}

}  // namespace

// Gives three kinds of answer: empty if the bytes cannot be a request job, 0 if more bytes are
// needed, and otherwise the length of the first job. That length counts the leading NULs, so the
// caller can erase exactly that many bytes.
std::optional<size_t> WholeRequestJobLength(const std::vector<uint8_t>& bytes) {
  size_t at = 0;
  while (at < bytes.size() && bytes[at] == 0) ++at;
  if (at == bytes.size()) return 0;
  if (!MayBeMarker(bytes, at, kHeaderMarker)) return std::nullopt;
  if (bytes.size() - at < kHeaderSize) return 0;
  at += kHeaderSize;
  while (at < bytes.size() && bytes[at] == '#') {
    if (bytes.size() - at < kFrameHeaderSize) return 0;
    uint32_t length = ReadBe32(&bytes[at + 4]);
    // Refused at once, because returning 0 would keep the buffer growing while it waits for all
    // that data.
    if (length > kMaxRequestJobSize) return std::nullopt;
    // The check above ensures that a full frame header is present, so this subtraction cannot wrap
    // below zero.
    if (bytes.size() - at - kFrameHeaderSize < length) return 0;
    at += kFrameHeaderSize + length;
  }
  if (at == bytes.size()) return 0;
  if (bytes[at] != kEscape || !MayBeMarker(bytes, at, kTrailerMarker)) return std::nullopt;
  if (bytes.size() - at < kTrailerSize) return 0;
  return at + kTrailerSize;
}

// Answers in the same three ways as WholeRequestJobLength. The shortest whole print job has 48
// bytes, 32 for the start and 16 for the end, plus any NULs before or between them.
std::optional<size_t> WholePrintJobLength(const std::vector<uint8_t>& bytes) {
  constexpr size_t kStartSize = 5 + 27;  // ESC "|10@" and its payload
  constexpr size_t kEndSize = 5 + 11;    // ESC "|10$" and its payload
  constexpr uint8_t kStart[] = {kEscape, '|', '1', '0', '@'};
  constexpr uint8_t kEnd[] = {kEscape, '|', '1', '0', '$'};
  size_t at = 0;
  while (at < bytes.size() && bytes[at] == 0) ++at;
  // Byte 6 is needed to tell the kinds of job apart, so up to six bytes after the NULs count as
  // undecided. AnswerPendingJobs then waits and does not try them as a request job yet.
  if (bytes.size() - at <= 6) return 0;
  if (bytes[at + 6] != 'P' || !MayBeMarker(bytes, at, kStart)) return std::nullopt;
  if (bytes.size() - at < kStartSize) return 0;
  at += kStartSize;
  // Each round skips NULs, then takes either a command frame or the end block. Unlike in a request
  // job, NULs may therefore stand between frames.
  for (;;) {
    while (at < bytes.size() && bytes[at] == 0) ++at;
    if (at == bytes.size()) return 0;
    if (bytes[at] == '#') {
      if (bytes.size() - at < kFrameHeaderSize) return 0;
      if (bytes[at + 1] != '#') return std::nullopt;
      const uint32_t length = ReadBe32(&bytes[at + 4]);
      if (length > kMaxRequestJobSize) return std::nullopt;
      if (bytes.size() - at - kFrameHeaderSize < length) return 0;
      at += kFrameHeaderSize + length;
      continue;
    }
    if (!MayBeMarker(bytes, at, kEnd)) return std::nullopt;
    if (bytes.size() - at < kEndSize) return 0;
    return at + kEndSize;
  }
}

SimulatedUsbDevice::SimulatedUsbDevice(PrinterSimulator& printer, Options options)
    : printer_(printer), options_(std::move(options)), sysfs_(options_.root) {
  device_.name = options_.deviceName;
  device_.vendorId = options_.vendorId;
  device_.productId = options_.productId;
  device_.serial = options_.serial;
  // Class 0x07 is the USB printer class. Bit 7 of an endpoint address gives the direction, so 0x01
  // carries data to the device and 0x82 carries data to the host.
  device_.interfaces.push_back({.number = 0,
                                .interfaceClass = 0x07,
                                .endpoints = {{0x01, options_.inPacketSize}, {0x82, options_.inPacketSize}},
                                .printerNumber = options_.printerNumber,
                                .ieee1284Id = options_.ieee1284Id});
}

SimulatedUsbDevice::~SimulatedUsbDevice() { Unplug(); }

bool SimulatedUsbDevice::Plug(std::string& error) {
  // An open master means the device is already plugged in, so a second call changes nothing and
  // succeeds.
  if (master_ >= 0) return true;
  auto fail = [&](const char* what) {
    // The message is built before the descriptors are closed, because close may overwrite errno.
    error = std::string(what) + ": " + std::strerror(errno);
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
    return false;
  };
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return fail("posix_openpt");
  char slaveName[128];
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, slaveName, sizeof slaveName) != 0) {
    return fail("pseudo-terminal slave");
  }
  // Held open for the device's life: the raw settings belong to the open terminal.
  slave_ = ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) return fail(slaveName);
  termios settings{};
  if (::tcgetattr(slave_, &settings) != 0) return fail("tcgetattr");
  ::cfmakeraw(&settings);
  if (::tcsetattr(slave_, TCSANOW, &settings) != 0) return fail("tcsetattr");
  int flags = ::fcntl(master_, F_GETFL);
  // The master must not block: WriteAll relies on EAGAIN to get back to its check for a stop when
  // the reader takes nothing.
  if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) return fail("fcntl");

  try {
    sysfs_.AddDevice(device_);
    // A node left from an earlier run would make create_symlink fail, so it is removed first.
    // Removing a path that does not exist is no error.
    std::filesystem::remove(NodePath());
    std::filesystem::create_symlink(slaveName, NodePath());
  } catch (const std::exception& e) {
    error = e.what();
    sysfs_.RemoveDevice(device_);
    ::close(slave_);
    ::close(master_);
    slave_ = master_ = -1;
    return false;
  }
  // Unplug leaves this flag set, so it has to be cleared before the thread starts, or Serve would
  // return at once after a second Plug.
  stopping_ = false;
  server_ = std::thread([this] { Serve(); });
  return true;
}

void SimulatedUsbDevice::Unplug() {
  if (master_ < 0) return;
  stopping_ = true;
  // The thread must have ended before the descriptors are closed, since Serve and WriteAll use the
  // master until then.
  if (server_.joinable()) server_.join();
  // The node goes first, so that nobody opens the device again while it is being hung up.
  std::error_code ignored;
  std::filesystem::remove(NodePath(), ignored);
  try {
    sysfs_.RemoveDevice(device_);
  } catch (const std::exception&) {
    // A fake tree the test already removed has nothing left to remove.
  }
  ::close(master_);
  ::close(slave_);
  master_ = slave_ = -1;
}

void SimulatedUsbDevice::Serve() {
  std::vector<uint8_t> pending;
  uint8_t chunk[4096];
  while (!stopping_) {
    pollfd watched{master_, POLLIN, 0};
    int ready = ::poll(&watched, 1, kStopCheckMilliseconds);
    // A timeout or an interrupted poll just leads back to the check of the stop flag.
    if (ready <= 0 || (watched.revents & POLLIN) == 0) continue;
    ssize_t n = ::read(master_, chunk, sizeof chunk);
    if (n <= 0) continue;
    pending.insert(pending.end(), chunk, chunk + n);
    AnswerPendingJobs(pending);
  }
}

void SimulatedUsbDevice::AnswerPendingJobs(std::vector<uint8_t>& pending) {
  while (true) {
    // Print jobs are tried first. A request job has another value than 'P' in byte 6, gets an
    // empty result here and falls through to the second check.
    if (auto printLength = WholePrintJobLength(pending)) {
      if (*printLength == 0) return;
      std::vector<uint8_t> job(pending.begin(), pending.begin() + static_cast<long>(*printLength));
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(*printLength));
      printer_.TakeDirectPrintJob(std::move(job));
      continue;
    }
    auto length = WholeRequestJobLength(pending);
    if (!length) {
      // Bytes that cannot begin a job are dropped; the next job starts afresh.
      pending.clear();
      return;
    }
    if (*length == 0) return;
    std::string error;
    auto job = ParseRequestJob(std::span(pending).first(*length), error);
    // The job's bytes go whether or not it parsed. A bad job would otherwise stay at the front and
    // be tried again without end.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(*length));
    if (!job) continue;
    Fault fault = printer_.CurrentFault();
    std::vector<uint8_t> reply;
    for (const auto& message : printer_.AnswerRequestJob(*job, fault, *length)) {
      reply.insert(reply.end(), message.begin(), message.end());
    }
    Send(reply, fault);
  }
}

void SimulatedUsbDevice::Send(const std::vector<uint8_t>& bytes, Fault fault) {
  switch (fault) {
    case Fault::Silence:
      return;
    case Fault::CloseMidReply:
      // Half is rounded down, so 101 bytes send 50. The terminal itself stays open; the reader
      // simply gets no more of this reply.
      WriteAll(bytes.data(), bytes.size() / 2);
      return;
    case Fault::OneByteSegments:
      for (uint8_t byte : bytes) {
        if (!WriteAll(&byte, 1)) return;
      }
      return;
    default:
      printer_.SendPacedReply(bytes, stopping_,
                              [&](std::span<const uint8_t> piece) { return WriteAll(piece.data(), piece.size()); });
      return;
  }
}

// Waits for room while the reader is slow, until the device is unplugged.
bool SimulatedUsbDevice::WriteAll(const uint8_t* bytes, size_t size) {
  while (size > 0) {
    if (stopping_) return false;
    ssize_t n = ::write(master_, bytes, size);
    if (n > 0) {
      // A write may take only part of the bytes, so the rest goes out in the next round.
      bytes += n;
      size -= static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd watched{master_, POLLOUT, 0};
    ::poll(&watched, 1, kStopCheckMilliseconds);
  }
  return true;
}

}  // namespace printer_sim
