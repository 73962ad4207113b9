// The core driver's services to the rendering plug-in, as far as the plug-in uses them: writing
// into the job's spool file and asking for a standard variable (the copy count). The host that
// drives the plug-in implements it on the object it publishes to the plug-in.
#pragma once

#include <cstdint>

#include "driver/OemCom.h"
#include "driver/PluginResult.h"

namespace driver {

// The core driver's object for one job's device (driver/PrintOemUni.h).
struct DevObj;
using PDEVOBJ = DevObj*;

// The standard variable that holds the job's copy count.
inline constexpr uint32_t SVI_COPIES = 3;

// {D67EBBF1-78BF-11D1-9480-00A0C90640B8}
inline constexpr IID IID_IPrintOemDriverUni = {0xD67EBBF1, 0x78BF, 0x11D1,
                                               {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};

class IPrintOemDriverUni : public IUnknown {
 public:
  // Puts `size` bytes into the spool file of `device`'s job; `*written` receives how many went.
  virtual HRESULT DrvWriteSpoolBuf(PDEVOBJ device, const void* buffer, uint32_t size, uint32_t* written) = 0;
  // Copies standard variable `index` into `buffer` of `size` bytes; `*needed` receives its size.
  virtual HRESULT DrvGetStandardVariable(PDEVOBJ device, uint32_t index, void* buffer, uint32_t size,
                                         uint32_t* needed) = 0;

 protected:
  ~IPrintOemDriverUni() = default;
};

// {3B0C61E2-5D47-4F8A-9C1E-6A2F8D0B7C41}: where a host without a desktop wants the plug-in's
// messages. When the published object answers it, every message the plug-in shows (the report
// lines of its messages) also goes to ReportLine, as UTF-8 without a line end.
inline constexpr IID IID_IPrintOemHostReport = {0x3B0C61E2, 0x5D47, 0x4F8A,
                                                {0x9C, 0x1E, 0x6A, 0x2F, 0x8D, 0x0B, 0x7C, 0x41}};

class IPrintOemHostReport : public IUnknown {
 public:
  virtual void ReportLine(const char* line, uint32_t length) = 0;

 protected:
  ~IPrintOemHostReport() = default;
};

// {02D3A873-8C15-49D5-8FA8-DCA167F2ACC0}: a host that knows when its job was cancelled. A cancel
// is the user's own wish, not a failure of the job: once JobCancelled() is true the plug-in shows
// no message for the failures that follow (spool writes refused from then on, above all).
inline constexpr IID IID_IPrintOemHostCancel = {0x02D3A873, 0x8C15, 0x49D5,
                                                {0x8F, 0xA8, 0xDC, 0xA1, 0x67, 0xF2, 0xAC, 0xC0}};

class IPrintOemHostCancel : public IUnknown {
 public:
  virtual bool JobCancelled() = 0;

 protected:
  ~IPrintOemHostCancel() = default;
};

}  // namespace driver
