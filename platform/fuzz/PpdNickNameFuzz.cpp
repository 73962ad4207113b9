// Fuzz target of the driver-name lookup's PPD reading: any bytes give no name or the text between
// the outer quotes of the first *NickName line, never reaching past its line, and a line added
// behind the text never changes the answer of a text that has such a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "InstalledDrivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> name = platform::PpdNickName(text);
  const std::optional<std::string> appended =
      platform::PpdNickName(std::string(text) + "\n*NickName: \"Appended driver\"\n");
  if (!name) {
    // Either the text has no *NickName line (the appended one answers) or its first has no quotes.
    if (appended && *appended != "Appended driver") std::abort();
    return 0;
  }
  if (name->find('\n') != std::string::npos) std::abort();
  if (text.find("\"" + *name + "\"") == std::string_view::npos) std::abort();
  if (appended != name) std::abort();
  return 0;
}
