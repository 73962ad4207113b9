#include "driver/PluginResult.h"

namespace driver {
namespace {

// Each spooler thread runs its own jobs, so each keeps its own last error.
thread_local uint32_t lastError = 0;

}  // namespace

uint32_t PluginLastError() { return lastError; }
void SetPluginLastError(uint32_t error) { lastError = error; }

}  // namespace driver
