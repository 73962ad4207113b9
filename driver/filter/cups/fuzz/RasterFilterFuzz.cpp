// Raster streams, job options and stored device modes from outside, through the filter's job with
// a stub in place of the rendering plug-in's host that reads every page and row as the host does.
// Every page header is checked by the filter's reader before libcups reads it; libcups reading a
// header at another place than the reader checked is a fault.
// Input: a 16-bit little-endian length and the options text, a 16-bit length and the stored
// device mode's bytes, then the raster stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cupsfilter/JobDevMode.h"
#include "cupsfilter/RasterFilter.h"
#include "cupsfilter/RasterPageSource.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

struct Cursor {
  const uint8_t* data;
  size_t size;
};

bool Take(Cursor& in, size_t count, const uint8_t*& out) {
  if (in.size < count) return false;
  out = in.data;
  in.data += count;
  in.size -= count;
  return true;
}

size_t TakeLength(Cursor& in) {
  const uint8_t* bytes = nullptr;
  if (!Take(in, 2, bytes)) return 0;
  return static_cast<size_t>(bytes[0]) | static_cast<size_t>(bytes[1]) << 8;
}

ssize_t ReadRaster(Cursor& in, void* buffer, size_t bytes) {
  const size_t n = bytes < in.size ? bytes : in.size;
  if (n == 0) return 0;
  std::memcpy(buffer, in.data, n);
  in.data += n;
  in.size -= n;
  return static_cast<ssize_t>(n);
}

bool StreamLost(const raster_host::PageSource& pages) {
  return pages.Failed().rfind(cupsfilter::kStreamNotFollowed, 0) == 0;
}

driver::OemPrivateDevmode gWithoutOptions;  // the job's device mode before its options

// Reads as the host does: every page, every row; what it was given goes to the sink.
raster_host::RunResult StubHost(raster_host::PageSource& pages, const raster_host::JobSettings& settings,
                                const raster_host::ByteSink& sink) {
  raster_host::RunResult result;
  raster_host::PageInfo page;
  while (pages.NextPage(page)) {
    ++result.pagesRead;
    if (page.platenIndex && (*page.platenIndex < 0 || *page.platenIndex > 998)) std::abort();
    // Pages past the filter's bounds never reach the host.
    if (page.width > cupsfilter::kMaxRasterSide || page.height > cupsfilter::kMaxRasterSide) std::abort();
    std::vector<uint8_t> row(static_cast<size_t>(page.width) * 3);
    for (uint32_t y = 0; y < page.height; ++y) {
      if (!pages.ReadRow(row.data())) return result;
    }
    if (result.pagesRead == 1) result.pagesPrinted = 1;
  }
  if (StreamLost(pages)) std::abort();
  // No job option reaches the transfer mode or the transfer file.
  if (settings.devmode.iTransMode != gWithoutOptions.iTransMode ||
      std::memcmp(settings.devmode.szTransFile, gWithoutOptions.szTransFile, sizeof gWithoutOptions.szTransFile) != 0) {
    std::abort();
  }
  result.ok = pages.Failed().empty() && sink(&settings.devmode, sizeof settings.devmode);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto config = std::make_unique<platform::TestConfigDirectory>();
  // The platen table of the tests' driver directory, so that every page meets its platen check.
  static const bool driverDirectory = ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_FILTER_TEST_DRIVER_DIR, 1) == 0;
  if (!driverDirectory) std::abort();
  static platform::LocalSpooler spooler;
  static const bool added = static_cast<bool>(spooler.AddPrinter({"Fuzz", "socket://192.0.2.1:9100", ""}));
  if (!added) std::abort();

  Cursor in{data, size};
  const uint8_t* bytes = nullptr;
  const size_t optionsLength = TakeLength(in);
  if (!Take(in, optionsLength, bytes)) return 0;
  const std::string options(reinterpret_cast<const char*>(bytes), optionsLength);
  const size_t devmodeLength = TakeLength(in);
  if (!Take(in, devmodeLength, bytes)) return 0;
  {
    auto printer = spooler.OpenPrinter("Fuzz", platform::SpoolerAccess::Administer);
    if (!printer) std::abort();
    (*printer.value)->SetPrinterData("DuviduDevMode", {3, std::vector<uint8_t>(bytes, bytes + devmodeLength)});
  }

  static const cupsfilter::PpdDescription ppd =
      std::get<cupsfilter::PpdDescription>(cupsfilter::ReadPpdFile(DUVIDU_FILTER_TEST_DRIVER_DIR "/Duvidu.ppd"));
  gWithoutOptions = cupsfilter::BuildJobDevMode("Fuzz", &spooler, ppd, {});

  cupsfilter::FilterArguments arguments;
  arguments.title = "fuzz";
  arguments.options = options;
  cupsfilter::FilterContext context;
  context.printer = "Fuzz";
  context.ppd = DUVIDU_FILTER_TEST_DRIVER_DIR "/Duvidu.ppd";
  context.spooler = &spooler;
  context.log = [](std::string_view) {};
  context.sink = [](const void*, size_t) { return true; };
  context.stopRequested = [] { return false; };
  context.run = StubHost;
  cupsfilter::RunFilterJob([&in](void* buffer, size_t bytes) { return ReadRaster(in, buffer, bytes); }, arguments,
                           context);
  return 0;
}
