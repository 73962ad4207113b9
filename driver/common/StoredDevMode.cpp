/*
 * Converts a device mode to and from the bytes kept in the printer's data: a head, then the
 * private data. Saving encodes and loading decodes. A value that is missing, of another type or
 * malformed loads as a default StoredDevMode, so the caller cannot tell these cases apart.
 */
#include "driver/StoredDevMode.h"

#include <cstring>

#include "driver/DevModeOperation.h"

namespace driver {

std::vector<uint8_t> EncodeStoredDevMode(const StoredDevMode& devMode) {
  StoredDevModeHead head = devMode.head;
  // Size and version are set on a copy, so whatever the caller's head holds there is not stored.
  head.dwSize = sizeof head;
  head.dwVersion = kStoredDevModeVersion;
  std::vector<uint8_t> bytes(sizeof head + sizeof devMode.privateData);
  std::memcpy(bytes.data(), &head, sizeof head);
  std::memcpy(bytes.data() + sizeof head, &devMode.privateData, sizeof devMode.privateData);
  return bytes;
}

StoredDevMode DecodeStoredDevMode(std::span<const uint8_t> bytes) {
  StoredDevMode decoded;
  StoredDevModeHead head;
  if (bytes.size() < sizeof head) return decoded;
  std::memcpy(&head, bytes.data(), sizeof head);
  // A later version may have a longer head; its known fields come first.
  if (head.dwSize < sizeof head || head.dwSize > bytes.size() || head.dwVersion == 0) return decoded;
  decoded.head = head;
  // Only the known head fields were kept, so the size and version must describe this build's head,
  // not the one read.
  decoded.head.dwSize = sizeof head;
  decoded.head.dwVersion = kStoredDevModeVersion;
  // The private part starts where the stored head says it ends, which skips fields a longer head
  // adds. A dwSize equal to the whole length gives an empty part.
  const std::span<const uint8_t> privatePart = bytes.subspan(head.dwSize);
  MergeOemDevmode(privatePart.data(), privatePart.size(), decoded.privateData);
  return decoded;
}

StoredDevMode LoadStoredDevMode(platform::SpoolerPrinter& printer) {
  const auto value = printer.GetPrinterData(kStoredDevModeValueName);
  if (!value || value.value->type != kStoredDevModeValueType) return StoredDevMode{};
  return DecodeStoredDevMode(value.value->bytes);
}

platform::SpoolerStatus SaveStoredDevMode(platform::SpoolerPrinter& printer, const StoredDevMode& devMode) {
  return printer.SetPrinterData(kStoredDevModeValueName,
                                platform::PrinterDataValue{kStoredDevModeValueType, EncodeStoredDevMode(devMode)});
}

}  // namespace driver
