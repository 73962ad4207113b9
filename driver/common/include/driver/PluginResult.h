// What the plug-ins' methods answer the core driver: a result in the platform's HRESULT numbers,
// and the thread's last error that a failed method leaves behind for the caller to ask for.
#pragma once

#include <cstdint>

namespace driver {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

inline constexpr uint32_t kErrorInvalidParameter = 87;

// The last error of the calling thread, as the plug-ins' code sets it (0 until set).
uint32_t PluginLastError();
void SetPluginLastError(uint32_t error);

}  // namespace driver
