/*
 * Answers questions about USB devices and USB printers by walking the sysfs tree, reading it anew
 * on each query. Attribute files go through one bounded reader, and the text then goes to the
 * usb_sysfs parsers, so a missing or malformed attribute becomes an empty optional rather than an
 * exception. The printer and device listings build their device records with the same helper. The
 * packet size query starts from such a record and relies on its directory, name and configuration
 * to find the right interface below it.
 */
#include "platform/UsbDevices.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "SpoolerPorts.h"
#include "UsbDevicesText.h"
#include "platform/Directories.h"

namespace platform {

const char* const kUsbDevicesUnreadableText = "DeviceInformationSet::DeviceInformationSet";

namespace {

namespace fs = std::filesystem;
using namespace usb_sysfs;

constexpr uint8_t kPrinterInterfaceClass = 0x07;

// The attribute's text, or the errno of the open or read that failed.
std::optional<std::string> ReadAttribute(const fs::path& file, int* failure = nullptr) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (failure != nullptr) *failure = errno;
    return std::nullopt;
  }
  std::string text(kAttributeLimit, '\0');
  size_t filled = 0;
  bool failed = false;
  // One read may return less than was asked for, so reading goes on until end of file or until the
  // buffer is full.
  while (filled < text.size()) {
    ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      // errno is saved here because the close below may overwrite it.
      if (failure != nullptr) *failure = errno;
    }
    // Zero means end of file and leaves failed unset, so an empty attribute yields an empty
    // string, not nullopt.
    if (n <= 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  if (failed) return std::nullopt;
  text.resize(filled);
  return AttributeValue(std::move(text));
}

template <class T>
std::optional<T> HexAttribute(const fs::path& file) {
  // The text must be bare hex digits: "07" gives 7, while "0x07" gives nothing because parsing
  // stops at the x. A value too wide for T also gives nothing.
  return ParseNumber<T>(ReadAttribute(file), 16);
}

std::vector<std::string> EntryNames(const fs::path& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  // A directory that cannot be opened looks the same to callers as an empty one.
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// A directory is a USB device (rather than an interface or anything else) when it carries the
// device descriptor's identifiers.
std::optional<UsbDevice> ReadDevice(const fs::path& directory) {
  auto vendor = HexAttribute<uint16_t>(directory / "idVendor");
  auto product = HexAttribute<uint16_t>(directory / "idProduct");
  if (!vendor || !product) return std::nullopt;
  UsbDevice device;
  device.name = directory.filename().string();
  device.directory = directory;
  device.vendorId = *vendor;
  device.productId = *product;
  device.serial = ReadAttribute(directory / "serial");
  // An empty or non-decimal text leaves the configuration unset without rejecting the device;
  // PrinterInPacketSize then has no answer for it.
  device.configuration = ParseNumber<unsigned>(ReadAttribute(directory / "bConfigurationValue"), 10);
  return device;
}

}  // namespace

UsbDevices::UsbDevices() : UsbDevices(SysfsRoot(), DeviceRoot()) {}

UsbDevices::UsbDevices(fs::path sysfsRoot, fs::path deviceRoot)
    : sysfsRoot_(std::move(sysfsRoot)), deviceRoot_(std::move(deviceRoot)) {
  // Opened only to prove that the root can be listed. Later queries do not throw for a missing
  // subdirectory; they return empty lists.
  DIR* dir = ::opendir(sysfsRoot_.c_str());
  if (dir == nullptr) throw std::runtime_error(kUsbDevicesUnreadableText);
  ::closedir(dir);
}

std::vector<UsbPrinterClassDevice> UsbDevices::Printers() const {
  const fs::path classDirectory = sysfsRoot_ / "class" / "usbmisc";
  std::vector<UsbPrinterClassDevice> printers;
  for (const std::string& name : EntryNames(classDirectory)) {
    auto number = PrinterNumber(name);
    if (!number) continue;
    const fs::path classDevice = classDirectory / name;
    UsbPrinterClassDevice printer;
    printer.number = *number;
    if (auto devName = UeventValue(ReadAttribute(classDevice / "uevent"), "DEVNAME"); devName && !devName->empty()) {
      // Joined as strings, because the path operator would drop the device root if the value began
      // with a slash. With root "/dev", "usb/lp0" becomes "/dev/usb/lp0".
      printer.node = deviceRoot_.string() + "/" + *devName;
    }
    std::error_code error;
    // The link must be resolved before its parent is taken: the target is the interface directory,
    // and the directory above that is the device. If it cannot be resolved, the printer is still
    // listed, without ID or device.
    fs::path interface = fs::canonical(classDevice / "device", error);
    if (!error) {
      printer.ieee1284Id = ReadAttribute(interface / "ieee1284_id");
      printer.device = ReadDevice(interface.parent_path());
    }
    printers.push_back(std::move(printer));
  }
  // Directory order is unspecified. Sorting by number puts lp2 before lp10, which sorting by name
  // would not.
  std::sort(printers.begin(), printers.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  return printers;
}

UsbDevices::AttributeText UsbDevices::ReadPrinterIeee1284Id(unsigned printerNumber) const {
  const fs::path classDevice = sysfsRoot_ / "class" / "usbmisc" / ("lp" + std::to_string(printerNumber));
  AttributeText result;
  if (auto text = ReadAttribute(classDevice / "device" / "ieee1284_id", &result.error)) {
    result.text = std::move(*text);
    result.error = 0;
  } else if (result.error == 0) {
    // Keeps the error nonzero whenever no text was obtained, so zero means success.
    result.error = EIO;
  }
  return result;
}

std::vector<UsbDevice> UsbDevices::Devices() const {
  const fs::path busDirectory = sysfsRoot_ / "bus" / "usb" / "devices";
  std::vector<std::string> names = EntryNames(busDirectory);
  // This is text order, so "1-10" comes before "1-2".
  std::sort(names.begin(), names.end());
  std::vector<UsbDevice> devices;
  for (const std::string& name : names) {
    // Interfaces ("1-1:1.0") are listed beside the devices.
    if (name.find(':') != std::string::npos) continue;
    std::error_code error;
    fs::path directory = fs::canonical(busDirectory / name, error);
    // An entry that no longer resolves, such as a device unplugged since the listing, is skipped.
    if (error) continue;
    if (auto device = ReadDevice(directory)) {
      device->name = name;
      devices.push_back(std::move(*device));
    }
  }
  return devices;
}

bool IsUsbPortName(std::string_view port) { return ClassifyPort(port) == PortKind::Usb; }

// Narrows down in two steps: the lowest-numbered printer interface of the active configuration,
// then that interface's lowest-addressed "in" endpoint. If either is absent the result is empty.
std::optional<uint16_t> UsbDevices::PrinterInPacketSize(const UsbDevice& device) const {
  if (!device.configuration) return std::nullopt;
  // The interfaces of the active configuration are named "<device>:<configuration>.<n>".
  const std::string prefix = device.name + ":" + std::to_string(*device.configuration) + ".";
  std::optional<std::pair<uint8_t, fs::path>> printerInterface;
  for (const std::string& name : EntryNames(device.directory)) {
    // The dot ending the prefix matters: "1-1:1." accepts "1-1:1.0" but not "1-1:10.0", which
    // belongs to configuration 10.
    if (!name.starts_with(prefix)) continue;
    const fs::path directory = device.directory / name;
    // An unreadable class compares unequal to the constant, so that interface is skipped too.
    if (HexAttribute<uint8_t>(directory / "bInterfaceClass") != kPrinterInterfaceClass) continue;
    auto number = HexAttribute<uint8_t>(directory / "bInterfaceNumber");
    if (!number) continue;
    if (!printerInterface || *number < printerInterface->first) printerInterface.emplace(*number, directory);
  }
  if (!printerInterface) return std::nullopt;

  std::optional<std::pair<uint8_t, fs::path>> firstIn;
  for (const std::string& name : EntryNames(printerInterface->second)) {
    auto address = EndpointAddress(name);
    if (!address) continue;
    const fs::path endpoint = printerInterface->second / name;
    if (ReadAttribute(endpoint / "direction") != "in") continue;
    if (!firstIn || *address < firstIn->first) firstIn.emplace(*address, endpoint);
  }
  if (!firstIn) return std::nullopt;
  // The attribute is hexadecimal: "0200" means 512 bytes.
  return HexAttribute<uint16_t>(firstIn->second / "wMaxPacketSize");
}

}  // namespace platform
