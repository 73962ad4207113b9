// The device mode as the Linux hosts keep it for a printer: the printer-data value
// "DuviduDevMode" (binary), which stands for the platform's device mode with the driver's private
// part behind it. A head of our own carries the public settings the driver reads; the private
// part follows as the plug-ins store it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "driver/OemPrivateDevmode.h"
#include "platform/Spooler.h"

namespace driver {

inline constexpr std::string_view kStoredDevModeValueName = "DuviduDevMode";
inline constexpr uint32_t kStoredDevModeValueType = 3;  // binary
inline constexpr uint32_t kStoredDevModeVersion = 1;

#pragma pack(push, 1)
struct StoredDevModeHead {
  uint32_t dwSize = sizeof(StoredDevModeHead);  // bytes of the head; the private part follows
  uint32_t dwVersion = kStoredDevModeVersion;
  int32_t dmPrintQuality = 1200;  // horizontal resolution, dots per inch
  int32_t dmYResolution = 600;    // vertical resolution, dots per inch
  int32_t iFormIndex = 2;         // the platen: its identifier − 200
  int32_t iColorManagement = 0;   // selection of the colour-management choice
  int32_t iMediaType = 0;         // selection of the media type
  int32_t iQuality = 0;           // selection of the print quality choice
};
#pragma pack(pop)
static_assert(sizeof(StoredDevModeHead) == 32);
static_assert(offsetof(StoredDevModeHead, dwSize) == 0);
static_assert(offsetof(StoredDevModeHead, dwVersion) == 4);
static_assert(offsetof(StoredDevModeHead, dmPrintQuality) == 8);
static_assert(offsetof(StoredDevModeHead, dmYResolution) == 12);
static_assert(offsetof(StoredDevModeHead, iFormIndex) == 16);
static_assert(offsetof(StoredDevModeHead, iColorManagement) == 20);
static_assert(offsetof(StoredDevModeHead, iMediaType) == 24);
static_assert(offsetof(StoredDevModeHead, iQuality) == 28);

struct StoredDevMode {
  StoredDevModeHead head;
  OemPrivateDevmode privateData = DefaultOemDevmode();
};

// The value's bytes: the head (its size and version set) and the 2512 bytes of the private part.
std::vector<uint8_t> EncodeStoredDevMode(const StoredDevMode& devMode);

// Reads bytes from outside. A head that is not ours (too short, a size that is too small or
// points past the bytes, version 0) gives the defaults; otherwise the bytes behind the head go
// through the merge, so an older or foreign private part becomes defaults as far as it lacks.
// Nothing is read past the bytes given. bFileOutputPort is as stored: the port check decides it.
StoredDevMode DecodeStoredDevMode(std::span<const uint8_t> bytes);

// The printer's stored device mode; the defaults when it has none or the value is not binary.
StoredDevMode LoadStoredDevMode(platform::SpoolerPrinter& printer);
// Stores it; needs a printer opened for administration.
platform::SpoolerStatus SaveStoredDevMode(platform::SpoolerPrinter& printer, const StoredDevMode& devMode);

}  // namespace driver
