// duvidu-preferences: edits a printer's stored settings through the driver's user-interface
// plug-in, as the printing-preferences sheet (or, with --device, the device settings page).
//
// Usage: duvidu-preferences [--device] PRINTER
#include <cstdio>
#include <cstring>
#include <string>

#include "PreferencesHost.h"

int main(int argc, char** argv) {
  auto mode = preferences::PreferencesHost::Mode::Document;
  std::string printer;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--device") == 0) {
      mode = preferences::PreferencesHost::Mode::Device;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: duvidu-preferences [--device] PRINTER\n"
                  "Edits the printer's stored print settings; --device shows its device settings.\n");
      return 0;
    } else if (printer.empty() && argv[i][0] != '-') {
      printer = argv[i];
    } else {
      printer.clear();
      break;
    }
  }
  if (printer.empty()) {
    std::fprintf(stderr, "usage: duvidu-preferences [--device] PRINTER\n");
    return 2;
  }
  preferences::PreferencesHost host(printer, mode);
  std::string error;
  if (!host.Prepare(error)) {
    std::fprintf(stderr, "duvidu-preferences: %s\n", error.c_str());
    return 1;
  }
  if (host.Run() < 0) {
    std::fprintf(stderr, "duvidu-preferences: the settings cannot be shown (no display)\n");
    return 1;
  }
  return 0;
}
