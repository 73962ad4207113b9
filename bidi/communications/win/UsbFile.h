// The read side of a USB printer's device node: opened for reading only, alone (an exclusive
// flock stands for opening without sharing), and read with a time-out through poll().
//
// Failures are given as Windows error values, as the callers classify them: 258 for a time-out,
// 5 for a refused open, and kUsbDeviceFailure for every other failure. errno itself is never
// handed on: EIO is 5 and would read as access denied.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ZubBidi::communications::win {

inline constexpr uint32_t kWaitTimeout = 258;
// Any failure of the device other than a refused open or a time-out (a lock held by another
// opener, a vanished node, a read error, a hang-up).
inline constexpr uint32_t kUsbDeviceFailure = 31;
// How long a reply may take to make progress (ReadProgressDeadline.h).
inline constexpr std::chrono::milliseconds kUsbReadTimeout{5000};

class File {
 public:
  // Opens the node read-only, non-blocking, without becoming its controlling terminal, and takes
  // an exclusive flock without waiting. Throws ZubBidi::Error: 1004 when access is refused, 1008
  // for any other failure (a lock already held included).
  explicit File(const std::string& path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Up to `count` bytes within `timeout`. The count with 0 in `error`; or 0 with kWaitTimeout when nothing came in time, or with another non-zero
  // value when the device failed or hung up. A read of 0 bytes (the end of the data) gives 0 with
  // 0 in `error`. Interrupted and spurious wake-ups wait again within the remaining time.
  uint32_t ReadWithTimeout(void* buffer, uint32_t count, std::chrono::milliseconds timeout, uint32_t& error);

  // Waits up to `timeout` until the node can be read. True when it can; false with kWaitTimeout
  // when the time ran out, or with kUsbDeviceFailure when the node reports an error or a hang-up
  // (even together with readable data: a hung-up node reads 0 bytes, which is no end of a reply).
  // A descriptor the kernel calls invalid throws ZubBidi::Error -1 with the detail
  // "File::GetOverlappedResultWithTimeout: WaitForSingleObject returns unexpected value.".
  bool GetOverlappedResultWithTimeout(std::chrono::milliseconds timeout, uint32_t& error);

  // Nothing is ever left in flight by a read here, so there is nothing to cancel.
  void CancelIo() {}

  // Up to `count` bytes, waiting as long as it takes for the first; a failure throws
  // ZubBidi::Error 1008.
  uint32_t Read(void* buffer, uint32_t count);

 private:
  int fd_ = -1;
};

}  // namespace ZubBidi::communications::win
