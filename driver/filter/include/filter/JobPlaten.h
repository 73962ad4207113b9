// The platen a raster job prints on, chosen as the rendering plug-in chooses it: the row of the
// driver directory's platen table whose identifier the job's platen command names (the command
// base plus the page size's index in the printer description), else the device mode's own platen.
// The host and the CUPS filter compare a page's width with it before anything is opened for the
// page, since a page wider than its platen overflows the job's lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "driver/OemPrivateDevmode.h"
#include "driver/PlatenTable.h"

namespace raster_host {

// The platen command of the page size at index i is kPlatenCommandBase + i.
inline constexpr uint32_t kPlatenCommandBase = 200;

struct Platen {
  std::string name;
  uint32_t widthPixels = 0;  // at the 600 pixels an inch of the job's raster
};

class JobPlatens {
 public:
  // Reads the platen table of the plug-in's driver directory once.
  explicit JobPlatens(const driver::OemPrivateDevmode& devmode);

  // The platen of a job whose page names `platenIndex` (none: no platen command). None when the
  // platen table cannot be read: the plug-in then refuses the job with its own message.
  std::optional<Platen> For(std::optional<int> platenIndex) const;

 private:
  bool tableRead_ = false;
  driver::PlatenTable table_;
  PlatenEntry own_{};  // the device mode's platen, kept when no row matches the command
};

}  // namespace raster_host
