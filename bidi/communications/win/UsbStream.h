// The byte channel to a printer on a USB port: requests go out as RAW jobs through the printer's
// spooler queue (UsbRequestJob.h), replies are read from its device node (UsbPort.h). A
// cross-process port lock, one per USB device, is held for the stream's whole life, so only one
// stream of this system at a time sends to and reads from one printer.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "communications/Stream.h"
#include "communications/win/UsbPort.h"
#include "platform/Clock.h"
#include "platform/NamedMutex.h"
#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

// How long opening a stream waits for the port lock before the port counts as busy.
inline constexpr std::chrono::milliseconds kPortLockTimeout{1000};
inline constexpr const char* kMutexAlreadyLockedText = "Mutex already locked";

// "zubbidi_" + the instance identifier with each backslash replaced by an underscore.
std::string PortLockName(std::u16string_view instanceId);

// The named port lock of one USB device: the lock is tried when it is made, and given up when it
// is destroyed.
class NamedMutex {
 public:
  explicit NamedMutex(const std::string& name) : mutex_(name) {}
  bool TryLock() { return mutex_.TryLockFor(platform::ScaledTimeout(kPortLockTimeout)); }
  void Unlock() { mutex_.Unlock(); }
  bool Owns() const { return mutex_.Owns(); }

 private:
  platform::NamedMutex mutex_;
};

struct UsbPortSession {
  std::unique_ptr<NamedMutex> mutex;
  std::unique_ptr<UsbPort> port;
};

// Gives up the lock when owned, closes the port, then the lock file. A null session does nothing.
void DeleteUsbPortSession(std::unique_ptr<UsbPortSession> session);

class UsbStream : public Stream {
 public:
  // Opens the printer, finds its USB device, and takes the device's port lock, waiting up to
  // kPortLockTimeout (shortened by tests). Throws ZubBidi::Error 1001, 1004 or 1008 when the
  // printer cannot be opened, the device lookup's std::runtime_error when its port is not a USB
  // port or the device is not there, std::system_error when the lock file cannot be used, and,
  // after writing "Mutex already locked" to standard error, UsbPortBusyException when another
  // stream holds the lock. Nothing stays open when it throws.
  UsbStream(platform::Spooler& spooler, std::u16string_view printerName);
  ~UsbStream() override;

  // One request job (SendRawJobAndWait).
  bool Write(const void* data, int32_t size) override;
  // One read from the device (UsbPort::Read); the first opens the device.
  size_t Read(std::vector<uint8_t>& buffer, bool* ok) override;

 private:
  std::unique_ptr<UsbPortSession> session_;
};

}  // namespace ZubBidi::communications::win
