// The core driver's services to the rendering plug-in, as far as the plug-in uses them: writing
// into the job's spool file and asking for a standard variable (the copy count). The host that
// drives the plug-in implements it.
#pragma once

#include <cstdint>

#include "driver/PluginResult.h"

namespace driver {

// The core driver's object for one job's device; the plug-in only passes it back.
struct DevObj;
using PDEVOBJ = DevObj*;

// The standard variable that holds the job's copy count.
inline constexpr uint32_t SVI_COPIES = 3;

class IPrintOemDriverUni {
 public:
  virtual ~IPrintOemDriverUni() = default;

  // Puts `size` bytes into the spool file of `device`'s job; `*written` receives how many went.
  virtual HRESULT DrvWriteSpoolBuf(PDEVOBJ device, const void* buffer, uint32_t size, uint32_t* written) = 0;
  // Copies standard variable `index` into `buffer` of `size` bytes; `*needed` receives its size.
  virtual HRESULT DrvGetStandardVariable(PDEVOBJ device, uint32_t index, void* buffer, uint32_t size,
                                         uint32_t* needed) = 0;
};

}  // namespace driver
