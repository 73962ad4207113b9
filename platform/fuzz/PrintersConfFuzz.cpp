// Fuzz target of the printers.conf reader: any bytes either parse or are refused with a reason
// (the line it names, or the whole file when it is not UTF-8), and whatever parses answers its
// lookups without touching memory it does not own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "PrintersConf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::PrintersConfResult result = platform::ParsePrintersConf(text);
  if (!result.conf) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  for (const platform::ConfiguredPrinter& printer : result.conf->printers) {
    if (result.conf->Find(printer.name) == nullptr) std::abort();
  }
  (void)result.conf->Ports();
  return 0;
}
