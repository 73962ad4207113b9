/*
 * Builds a directory tree that imitates the parts of sysfs and the device directory that describe
 * USB printers. Adding a device writes its directories and attribute files under "devices", then
 * links them from "bus/usb/devices" and, for printer interfaces, from "class/usbmisc"; removal
 * takes the links away before the directories. A hub has to be added before the devices behind it.
 * The scoped variant puts the tree in a new temporary directory and points two environment
 * variables at it for as long as the object lives.
 */
#include "printer_sim/FakeSysfs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/Directories.h"

namespace printer_sim {
namespace {

namespace fs = std::filesystem;

// The flush comes before the check so that a failed open or write ends in an exception here; the
// stream's destructor would drop the error silently.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// Attributes as the kernel prints them: a value and a line end.
void WriteAttribute(const fs::path& file, const std::string& value) { WriteText(file, value + "\n"); }

// The digit count is a minimum width, filled with zeros: Hex(7, 2) gives "07" and Hex(0x4b8, 4)
// gives "04b8". A wider value is printed in full, not cut.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

// The name of the device "1-1.4.2" is the hub "1-1.4" plus a port.
std::optional<std::string> HubName(const std::string& name) {
  // A name without a dot, such as "1-1", has no hub above it and ends the recursion in DevicePath.
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  return name.substr(0, dot);
}

}  // namespace

FakeSysfs::FakeSysfs(fs::path root) : root_(std::move(root)) {
  // These directories must exist before the first device is added, because creating a link or a
  // node file does not create its parent. The printer class directory is left out until
  // AddPrinterClass makes it.
  fs::create_directories(SysfsRoot() / "bus" / "usb" / "devices");
  fs::create_directories(SysfsRoot() / "devices");
  fs::create_directories(DeviceRoot() / "usb");
}

fs::path FakeSysfs::NodePath(unsigned printerNumber) const {
  return DeviceRoot() / "usb" / ("lp" + std::to_string(printerNumber));
}

fs::path FakeSysfs::DevicePath(const std::string& name) const {
  // Each hub adds one directory level: "1-1.4" becomes ".../usb1/1-1/1-1.4".
  if (auto hub = HubName(name)) return DevicePath(*hub) / name;
  std::string bus = name.substr(0, name.find('-'));
  return SysfsRoot() / "devices" / "pci0000:00" / "0000:00:14.0" / ("usb" + bus) / name;
}

void FakeSysfs::AddPrinterClass() { fs::create_directories(SysfsRoot() / "class" / "usbmisc"); }

void FakeSysfs::AddDevice(const FakeUsbDevice& device) {
  const fs::path directory = DevicePath(device.name);
  // This check has to precede create_directories, which would otherwise make the missing hub's
  // directory itself, without any attributes in it.
  if (auto hub = HubName(device.name); hub && !fs::exists(DevicePath(*hub))) {
    throw std::logic_error("add the hub " + *hub + " before " + device.name);
  }
  fs::create_directories(directory);
  WriteAttribute(directory / "idVendor", Hex(device.vendorId, 4));
  WriteAttribute(directory / "idProduct", Hex(device.productId, 4));
  if (device.serial) WriteAttribute(directory / "serial", *device.serial);
  // A device without a configuration still gets this file, holding only the line end, whereas a
  // missing serial number means no "serial" file.
  WriteAttribute(directory / "bConfigurationValue", device.configuration ? std::to_string(*device.configuration) : "");
  // Creating a link that already exists throws, so a device name can be added again only after its
  // removal.
  fs::create_directory_symlink(directory, SysfsRoot() / "bus" / "usb" / "devices" / device.name);

  // Interface names need a configuration number even when the device has none, so 1 stands in:
  // interface 0 of "1-1" is then "1-1:1.0".
  const std::string configuration = std::to_string(device.configuration.value_or(1));
  for (const FakeUsbInterface& interface : device.interfaces) {
    const std::string interfaceName = device.name + ":" + configuration + "." + std::to_string(interface.number);
    const fs::path interfaceDirectory = directory / interfaceName;
    fs::create_directories(interfaceDirectory);
    WriteAttribute(interfaceDirectory / "bInterfaceNumber", Hex(interface.number, 2));
    WriteAttribute(interfaceDirectory / "bInterfaceClass", Hex(interface.interfaceClass, 2));
    WriteAttribute(interfaceDirectory / "bNumEndpoints", Hex(static_cast<unsigned>(interface.endpoints.size()), 2));
    for (const FakeUsbEndpoint& endpoint : interface.endpoints) {
      const fs::path endpointDirectory = interfaceDirectory / ("ep_" + Hex(endpoint.address, 2));
      fs::create_directories(endpointDirectory);
      WriteAttribute(endpointDirectory / "bEndpointAddress", Hex(endpoint.address, 2));
      // The top bit of an endpoint address gives the direction: 0x81 is "in", 0x02 is "out".
      WriteAttribute(endpointDirectory / "direction", (endpoint.address & 0x80) != 0 ? "in" : "out");
      WriteAttribute(endpointDirectory / "wMaxPacketSize", Hex(endpoint.maxPacketSize, 4));
    }
    fs::create_directory_symlink(interfaceDirectory, SysfsRoot() / "bus" / "usb" / "devices" / interfaceName);
    if (interface.printerNumber) {
      WriteAttribute(interfaceDirectory / "ieee1284_id", interface.ieee1284Id);
      AddClassDevice(interfaceDirectory, *interface.printerNumber);
    }
  }
}

// Makes an interface directory a printer: it gets a class device directory, a link to that from
// "class/usbmisc", and an empty regular file where the device node would be.
void FakeSysfs::AddClassDevice(const fs::path& interfaceDirectory, unsigned printerNumber) {
  AddPrinterClass();
  const std::string name = "lp" + std::to_string(printerNumber);
  const fs::path classDevice = interfaceDirectory / "usbmisc" / name;
  fs::create_directories(classDevice);
  WriteText(classDevice / "uevent", "MAJOR=180\nMINOR=" + std::to_string(printerNumber) + "\nDEVNAME=usb/" + name + "\n");
  // A relative target is resolved from the directory that holds the link, so from
  // "<interface>/usbmisc/lp0" it leads back to the interface directory.
  fs::create_directory_symlink("../..", classDevice / "device");
  fs::create_directory_symlink(classDevice, SysfsRoot() / "class" / "usbmisc" / name);
  WriteText(NodePath(printerNumber), "");
}

// The result can be found through "class/usbmisc" only, since nothing is linked from
// "bus/usb/devices".
void FakeSysfs::AddOrphanPrinter(unsigned printerNumber) {
  // A printer interface directly under a controller, with no device descriptor above it.
  const fs::path interfaceDirectory = SysfsRoot() / "devices" / "platform" / ("orphan" + std::to_string(printerNumber));
  fs::create_directories(interfaceDirectory);
  WriteAttribute(interfaceDirectory / "bInterfaceClass", "07");
  WriteAttribute(interfaceDirectory / "ieee1284_id", "MFG:Nobody;MDL:Orphan;");
  AddClassDevice(interfaceDirectory, printerNumber);
}

void FakeSysfs::RemoveDevice(const FakeUsbDevice& device) {
  for (const FakeUsbInterface& interface : device.interfaces) {
    if (!interface.printerNumber) continue;
    // Removing a link leaves its target alone, and removing a path that does not exist is no
    // error.
    fs::remove(SysfsRoot() / "class" / "usbmisc" / ("lp" + std::to_string(*interface.printerNumber)));
    fs::remove(NodePath(*interface.printerNumber));
  }
  for (const auto& entry : fs::directory_iterator(SysfsRoot() / "bus" / "usb" / "devices")) {
    std::string name = entry.path().filename().string();
    // The colon limits the match to the device's own interfaces: "1-1" takes "1-1:1.0" along but
    // not "1-10" or "1-1.4".
    if (name == device.name || name.starts_with(device.name + ":")) fs::remove(entry.path());
  }
  // For a hub this also deletes the directories of the devices behind it but not their links, so
  // those devices have to be removed first.
  fs::remove_all(DevicePath(device.name));
}

fs::path ScopedFakeSysfs::MakeTemporaryRoot() {
  std::string pattern = (platform::TempDirectory() / "duvidu-usb-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so afterwards the pattern holds the name of the
  // directory it created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  return pattern;
}

namespace {

// The old value is copied before setenv, which may invalidate the pointer from getenv. An empty
// optional means the variable was not set, which differs from being set to an empty text.
std::optional<std::string> Swap(const char* variable, const fs::path& value) {
  std::optional<std::string> previous;
  if (const char* old = std::getenv(variable)) previous = old;
  ::setenv(variable, value.c_str(), 1);
  return previous;
}

void Restore(const char* variable, const std::optional<std::string>& previous) {
  if (previous) {
    ::setenv(variable, previous->c_str(), 1);
  } else {
    ::unsetenv(variable);
  }
}

}  // namespace

// The base class is built first, so the tree exists before the variables point at it.
ScopedFakeSysfs::ScopedFakeSysfs() : FakeSysfs(MakeTemporaryRoot()) {
  previousSysfs_ = Swap("DUVIDU_SYSFS_ROOT", SysfsRoot());
  previousDev_ = Swap("DUVIDU_DEV_ROOT", DeviceRoot());
}

ScopedFakeSysfs::~ScopedFakeSysfs() {
  Restore("DUVIDU_SYSFS_ROOT", previousSysfs_);
  Restore("DUVIDU_DEV_ROOT", previousDev_);
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(Root(), ignored);
}

}  // namespace printer_sim
