#include "PrintVok500Picture.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "Vok500Api.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using PrintFileEntry = decltype(&Vok500PrintFile);

// The Vok500 record of the print-settings dialog's Default button, colour and white ink on the
// "14x16" platen, with the demo's job name.
PrintOption DemoVok500Option() {
  PrintOption record{};
  record.uiCopies = 1;
  std::snprintf(record.szJobName, sizeof record.szJobName, "%s", "duvidu-demo Vok500");
  record.byPrintMethod = 0;
  record.byPlatenSize = 2;
  record.byInk = 2;
  record.byResolution = 1;
  record.byQuality = 1;
  record.byInkVolume = 10;
  record.byDoublePrint = 1;
  record.byHighlight = 5;
  record.byMask = 3;
  record.byDivideSpan = 20;
  record.byPauseSpan = 20;
  record.colorTrans = 0x00FFFFFF;
  record.byTolerance = 30;
  record.byMinWhite = 1;
  record.byChoke = 2;
  record.bBleedReduce = 1;
  record.bySaturation = 5;
  record.byBrightness = 5;
  record.byContrast = 5;
  return record;
}

// The library loads its model library from the driver folder when it is loaded itself: the
// folder is named for that moment only, before any thread of this process could read the
// environment.
void* LoadWithDriverFolder(const std::filesystem::path& library, const std::filesystem::path& folder) {
  const char* before = std::getenv("DUVIDU_DRIVER_DIR");
  const std::optional<std::string> kept = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("DUVIDU_DRIVER_DIR", folder.c_str(), 1);
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (kept) {
    ::setenv("DUVIDU_DRIVER_DIR", kept->c_str(), 1);
  } else {
    ::unsetenv("DUVIDU_DRIVER_DIR");
  }
  return handle;
}

}  // namespace

bool PrintVok500Picture(const std::filesystem::path& library, const std::filesystem::path& standInFolder,
                        const std::filesystem::path& png, int width, int height, Vok500Outcome& outcome,
                        std::string& error) {
  void* handle = LoadWithDriverFolder(library, standInFolder);
  if (handle == nullptr) {
    const char* reason = ::dlerror();
    error = "cannot load " + library.string() + (reason != nullptr ? std::string(": ") + reason : std::string());
    return false;
  }
  // The library stays loaded: the simulator's threads end before this function returns, and the
  // process ends soon after.
  auto printFile = reinterpret_cast<PrintFileEntry>(::dlsym(handle, "Vok500PrintFile"));
  if (printFile == nullptr) {
    error = library.string() + " has no Vok500PrintFile";
    return false;
  }
  try {
    printer_sim::PrinterSimulator simulator({.address = platform::UniqueLoopbackAddress()});
    if (!simulator.Start(error)) return false;
    outcome.printerAddress = simulator.Address().ToText();
    // A printer name that is a host address, and no spooler printer: the job goes to the host's
    // raw job port 48000. The "14x16" platen is 16800 x 19200 pixels at 1200 dpi.
    const std::u16string printer = platform::Utf8ToUtf16Lossy(outcome.printerAddress);
    const std::u16string file = platform::Utf8ToUtf16Lossy(png.string());
    const int32_t left = (16800 - width) / 2;
    const int32_t top = (19200 - height) / 2;
    const Vok500Placement placement{left, top, left + width - 1, top + height - 1};
    const int32_t result = printFile(printer.c_str(), DemoVok500Option(), placement, file.c_str(), 0);
    if (result != 0) {
      error = "Vok500PrintFile failed with code " + std::to_string(result);
      return false;
    }
    // The library has sent the whole job when it returns; the printer takes it in on its own thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (simulator.Snapshot().printJobs.empty()) {
      if (std::chrono::steady_clock::now() > deadline) {
        error = "the printer received no job on its port 48000";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    outcome.printerView = printer_sim::ReadJobStream(simulator.Snapshot().printJobs.back());
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}
