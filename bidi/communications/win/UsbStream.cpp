#include "communications/win/UsbStream.h"

#include <iostream>
#include <span>
#include <utility>

#include "communications/TransportExceptions.h"
#include "communications/win/UsbDeviceLookup.h"
#include "communications/win/UsbRequestJob.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {

std::string PortLockName(std::u16string_view instanceId) {
  std::string name = "zubbidi_" + platform::Utf16ToUtf8Lossy(instanceId);
  for (char& c : name) {
    if (c == '\\') c = '_';
  }
  return name;
}

void DeleteUsbPortSession(std::unique_ptr<UsbPortSession> session) {
  if (session == nullptr) return;
  if (session->mutex != nullptr && session->mutex->Owns()) session->mutex->Unlock();
  ClosePortHandles(std::move(session->port));
  session->mutex.reset();
}

// The device is opened only by the first read, after the lock is held: a contending stream of
// this system then sees the port as busy, not the device's refusal of a second open.
UsbStream::UsbStream(platform::Spooler& spooler, std::u16string_view printerName) {
  auto session = std::make_unique<UsbPortSession>();
  session->port = OpenUsbPort(spooler, printerName);
  const std::u16string instanceId = GetUsbDeviceInstanceIdOfPrinter(session->port->Printer());
  session->mutex = std::make_unique<NamedMutex>(PortLockName(instanceId));
  if (!session->mutex->TryLock()) {
    std::cerr << kMutexAlreadyLockedText << std::endl;
    DeleteUsbPortSession(std::move(session));
    throw UsbPortBusyException();
  }
  session_ = std::move(session);
}

UsbStream::~UsbStream() { DeleteUsbPortSession(std::move(session_)); }

bool UsbStream::Write(const void* data, int32_t size) { return SendRawJobAndWait(*session_->port, data, size); }

size_t UsbStream::Read(std::vector<uint8_t>& buffer, bool* ok) {
  return session_->port->Read(std::span<uint8_t>(buffer.data(), buffer.size()), ok);
}

}  // namespace ZubBidi::communications::win
