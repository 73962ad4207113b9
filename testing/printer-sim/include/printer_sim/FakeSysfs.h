// A stand-in for the kernel's sysfs and device nodes of USB printers, built in a folder: USB
// devices (behind hubs too) with their interfaces and endpoints, usblp class devices with their
// uevent and IEEE 1284 identifier, and a file where each printer's device node would be. Every
// attribute is written in the kernel's own form, so the code that reads it cannot tell the
// difference. Tests point DUVIDU_SYSFS_ROOT and DUVIDU_DEV_ROOT at SysfsRoot() and DeviceRoot().
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace printer_sim {

struct FakeUsbEndpoint {
  uint8_t address = 0x81;  // bit 7 set: an IN endpoint
  uint16_t maxPacketSize = 64;
};

struct FakeUsbInterface {
  uint8_t number = 0;
  uint8_t interfaceClass = 0x07;  // printer
  std::vector<FakeUsbEndpoint> endpoints = {};
  // A usblp class device lpN for this interface, with the identifier the printer reports.
  std::optional<unsigned> printerNumber = std::nullopt;
  std::string ieee1284Id = {};
};

struct FakeUsbDevice {
  // The sysfs name: "1-1" on a root hub port, "1-1.4" behind the hub "1-1".
  std::string name = "1-1";
  uint16_t vendorId = 0x04b8;
  uint16_t productId = 0x0001;
  std::optional<std::string> serial = std::nullopt;
  std::optional<unsigned> configuration = 1;  // absent: unconfigured
  std::vector<FakeUsbInterface> interfaces = {};
};

class FakeSysfs {
 public:
  // Creates root/sys and root/dev; root must exist.
  explicit FakeSysfs(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path SysfsRoot() const { return root_ / "sys"; }
  std::filesystem::path DeviceRoot() const { return root_ / "dev"; }
  // Where the node of lpN is: DeviceRoot()/usb/lpN.
  std::filesystem::path NodePath(unsigned printerNumber) const;

  // Adds the device under its hub (which must have been added first when the name says it has
  // one), lists it in bus/usb/devices and makes a class device and a node file for each
  // interface with a printer number.
  void AddDevice(const FakeUsbDevice& device);
  // A class device whose interface has no USB device above it.
  void AddOrphanPrinter(unsigned printerNumber);
  // Removes the device, its class devices and their nodes, as an unplug does.
  void RemoveDevice(const FakeUsbDevice& device);
  // Creates class/usbmisc, which the kernel has only while usblp is loaded.
  void AddPrinterClass();

 private:
  std::filesystem::path DevicePath(const std::string& name) const;
  void AddClassDevice(const std::filesystem::path& interfaceDirectory, unsigned printerNumber);

  std::filesystem::path root_;
};

// A FakeSysfs in a temporary folder of its own, set as DUVIDU_SYSFS_ROOT and DUVIDU_DEV_ROOT
// while the object lives; then the folder is removed and the variables restored.
class ScopedFakeSysfs : public FakeSysfs {
 public:
  ScopedFakeSysfs();
  ~ScopedFakeSysfs();
  ScopedFakeSysfs(const ScopedFakeSysfs&) = delete;
  ScopedFakeSysfs& operator=(const ScopedFakeSysfs&) = delete;

 private:
  static std::filesystem::path MakeTemporaryRoot();

  std::optional<std::string> previousSysfs_;
  std::optional<std::string> previousDev_;
};

}  // namespace printer_sim
