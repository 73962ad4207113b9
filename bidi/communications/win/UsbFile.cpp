/*
 * Opens a printer's device node under an exclusive flock and reads it by pairing poll() with
 * read(). ReadWithTimeout lets GetOverlappedResultWithTimeout do the waiting and reads only after
 * it reports data; Read polls without a limit. The descriptor is non-blocking, so a wake-up with
 * nothing to read comes back as EAGAIN and sends either loop round to wait again.
 */
#include "communications/win/UsbFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "communications/Error.h"

namespace ZubBidi::communications::win {
namespace {

constexpr uint32_t kAccessDenied = 5;

uint32_t OpenFailureValue(int error) {
  return (error == EACCES || error == EPERM) ? kAccessDenied : kUsbDeviceFailure;
}

}  // namespace

File::File(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw MakeWin32Error(OpenFailureValue(errno));
  int locked;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  // The destructor does not run when a constructor throws, so the descriptor has to be closed
  // here.
  if (locked != 0) {
    ::close(fd_);
    throw MakeWin32Error(kUsbDeviceFailure);
  }
}

File::~File() { ::close(fd_); }

bool File::GetOverlappedResultWithTimeout(std::chrono::milliseconds timeout, uint32_t& error) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // poll() takes a negative time-out as "wait forever", so a deadline already passed becomes 0,
    // which still looks once.
    if (left.count() < 0) left = std::chrono::milliseconds(0);
    pollfd p{fd_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      error = kUsbDeviceFailure;
      return false;
    }
    if (ready == 0) {
      error = kWaitTimeout;
      return false;
    }
    if ((p.revents & POLLNVAL) != 0) throw MakeOtherError(error_detail::kOverlappedWait);
    if ((p.revents & (POLLERR | POLLHUP)) != 0) {
      error = kUsbDeviceFailure;
      return false;
    }
    if ((p.revents & POLLIN) != 0) {
      error = 0;
      return true;
    }
    throw MakeOtherError(error_detail::kOverlappedWait);
  }
}

uint32_t File::ReadWithTimeout(void* buffer, uint32_t count, std::chrono::milliseconds timeout, uint32_t& error) {
  // Fixed once, so that retries share one allowance: with 5000 ms and a spurious wake-up after
  // 1200 ms, the next wait gets about 3800 ms.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) left = std::chrono::milliseconds(0);
    if (!GetOverlappedResultWithTimeout(left, error)) return 0;
    ssize_t got = ::read(fd_, buffer, count);
    if (got >= 0) {
      error = 0;
      return static_cast<uint32_t>(got);
    }
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
    error = kUsbDeviceFailure;
    return 0;
  }
}

uint32_t File::Read(void* buffer, uint32_t count) {
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    // An interrupted poll() falls through to read(), which gives EAGAIN when nothing is there, and
    // the loop polls again.
    if (::poll(&p, 1, -1) < 0 && errno != EINTR) throw MakeWin32Error(kUsbDeviceFailure);
    ssize_t got = ::read(fd_, buffer, count);
    if (got >= 0) return static_cast<uint32_t>(got);
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) throw MakeWin32Error(kUsbDeviceFailure);
  }
}

}  // namespace ZubBidi::communications::win
