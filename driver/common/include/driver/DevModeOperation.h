// The device-mode operation that both plug-ins' DevMode methods answer with: the size of the
// private data, its defaults, and the conversion or merge of a record that came from elsewhere
// (another build, another driver, a stored document) into a current one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "driver/OemPrivateDevmode.h"
#include "driver/PluginResult.h"

namespace platform {
class Spooler;
}

namespace driver {

inline constexpr uint32_t OEMDM_SIZE = 1;
inline constexpr uint32_t OEMDM_DEFAULT = 2;
inline constexpr uint32_t OEMDM_CONVERT = 3;
inline constexpr uint32_t OEMDM_MERGE = 4;

// The parameter record of one operation. The private data come with the number of bytes their
// buffers hold, so that a header claiming more is never read or written past.
struct OemDevModeParam {
  const void* pOEMDMIn = nullptr;  // input private data, or null
  size_t cbOEMDMIn = 0;            // bytes readable at pOEMDMIn
  void* pOEMDMOut = nullptr;       // output private data, or null
  size_t cbOEMDMOut = 0;           // bytes writable at pOEMDMOut
  std::string_view printerName;    // the printer whose port decides bFileOutputPort
  platform::Spooler* spooler = nullptr;  // the spooler to ask; null for the system's
  uint32_t cbBufSize = 0;          // out: the size of the private data (code 1)
};

// Runs operation `function` on `param`: S_OK, or E_FAIL with the thread's last error 87 for an
// unknown code, a null record, or an output buffer too small for the private data.
HRESULT DevModeOperation(uint32_t function, OemDevModeParam* param);

// Sets `bFileOutputPort` to 1 exactly when the printer's port is the driver's file-output port:
// "DuviduFPort" on the local spooler, or its device URI "duvidufport:/" on CUPS; 0 otherwise,
// also when the printer cannot be read. There is nothing to report: the check always succeeds.
void CheckFileOutputPort(OemPrivateDevmode& devmode, std::string_view printerName, platform::Spooler* spooler);

// The merge without the port check: `out` becomes the defaults overlaid with the leading bytes of
// `in` when its signature is the driver's (as many as both the header and the bytes given allow),
// then its header is rewritten. Input too short for a header, or of another signature, gives the
// defaults.
void MergeOemDevmode(const void* in, size_t inSize, OemPrivateDevmode& out);

}  // namespace driver
