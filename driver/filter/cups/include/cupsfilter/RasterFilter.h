// One job of the CUPS raster filter duvidu-raster-filter: its arguments, the job's device mode,
// the raster pages through the rendering plug-in's host, and what the filter tells cupsd on its
// error stream ("ERROR:" lines, "PAGE: 1 n" for the printed page).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cupsfilter/RasterStreamReader.h"
#include "filter/RasterHost.h"

namespace platform {
class Spooler;
}

namespace cupsfilter {

// A filter's arguments: job id, user, title, copies, options and an optional file.
struct FilterArguments {
  std::string title;
  int32_t copies = 1;
  std::string options;
  std::optional<std::string> file;
};

// The arguments, or why they are not a filter's.
std::variant<FilterArguments, std::string> ParseFilterArguments(int argc, const char* const* argv);

using HostRun = std::function<raster_host::RunResult(raster_host::PageSource&, const raster_host::JobSettings&,
                                                     const raster_host::ByteSink&)>;

struct FilterContext {
  std::string printer;            // the queue (PRINTER)
  // The queue's printer description (PPD); empty: none, the job has the built-in choices only.
  // A file named here that cannot be read ends the job.
  std::filesystem::path ppd;
  platform::Spooler* spooler = nullptr;  // where the queue's stored device mode is; null: the system's
  std::function<void(std::string_view line)> log;  // one line to cupsd (the error stream)
  raster_host::ByteSink sink;     // the job's bytes (standard output)
  std::function<bool()> stopRequested;
  HostRun run = raster_host::Run;
};

// Prints the job whose CUPS raster stream `input` reads; the filter's exit status (0, or 1 after
// an "ERROR:" line or a stop).
int RunFilterJob(const InputRead& input, const FilterArguments& arguments, const FilterContext& context);

}  // namespace cupsfilter
