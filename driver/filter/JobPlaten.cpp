#include "filter/JobPlaten.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "driver/DevmodePrintOption.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "toolsregistry/DriverDirectory.h"

namespace raster_host {
namespace {

// Platen sizes are in hundredths of an inch; the raster has 600 pixels an inch.
constexpr int64_t kPixelsPerHundredth = 6;

Platen PlatenOf(const PlatenEntry& entry) {
  Platen platen;
  platen.name.assign(entry.name, ::strnlen(entry.name, sizeof entry.name));
  platen.widthPixels = static_cast<uint32_t>(std::max<int64_t>(int64_t{entry.width} * kPixelsPerHundredth, 0));
  return platen;
}

}  // namespace

JobPlatens::JobPlatens(const driver::OemPrivateDevmode& devmode) {
  // The plug-in opens its job with the platen of the print-option record made from the device
  // mode, then takes the table's row of the platen command when there is one.
  PrintOption option = driver::PrintOptionFromDevmode(devmode, {});
  printoptions::NormalizeOption(option);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(option);
  std::memcpy(own_.name, descriptor.platenName, std::min(sizeof own_.name, sizeof descriptor.platenName));
  own_.width = descriptor.platenWidth;
  own_.height = descriptor.platenHeight;
  if (const std::optional<std::string> directory = toolsregistry::GetDriverDirectory()) {
    tableRead_ = driver::ReadPlatenTable(*directory + std::string(driver::kPlatenTableFileName), table_) == 0;
  }
}

std::optional<Platen> JobPlatens::For(std::optional<int> platenIndex) const {
  if (!tableRead_) return std::nullopt;
  if (platenIndex && *platenIndex >= 0) {
    const int64_t identifier = int64_t{kPlatenCommandBase} + *platenIndex;
    if (identifier <= INT32_MAX) {
      if (const PlatenEntry* row = driver::FindPlaten(table_, static_cast<int32_t>(identifier))) return PlatenOf(*row);
    }
  }
  return PlatenOf(own_);
}

}  // namespace raster_host
