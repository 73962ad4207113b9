/*
 * Runs one print job from the command line's arguments and a raster input to an exit status, 0 for
 * success and 1 for failure. RunFilterJob reads the printer description, builds the job settings,
 * and puts a checking reader between the input and libcups. The pages libcups decodes then go to
 * context.run, and its result decides what is logged.
 */
#include "cupsfilter/RasterFilter.h"

#include <cups/raster.h>

#include <charconv>
#include <memory>

#include "cupsfilter/JobDevMode.h"
#include "cupsfilter/PpdDescription.h"
#include "cupsfilter/RasterPageSource.h"

namespace cupsfilter {

std::variant<FilterArguments, std::string> ParseFilterArguments(int argc, const char* const* argv) {
  if (argc < 6 || argc > 7) return std::string("usage: duvidu-raster-filter job-id user title copies options [file]");
  FilterArguments arguments;
  arguments.title = argv[3];
  const std::string_view copies = argv[4];
  int32_t count = 0;
  const auto [end, error] = std::from_chars(copies.data(), copies.data() + copies.size(), count);
  // Comparing end with the text's end refuses "2x", whose leading 2 would parse. Empty text and
  // numbers too large for 32 bits come back as errors.
  if (error != std::errc() || end != copies.data() + copies.size() || count < 1) {
    return "the copy count \"" + std::string(copies) + "\" is not a number of at least 1";
  }
  arguments.copies = count;
  arguments.options = argv[5];
  if (argc == 7) arguments.file = argv[6];
  return arguments;
}

namespace {

struct RasterCloser {
  void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};

}  // namespace

int RunFilterJob(const InputRead& input, const FilterArguments& arguments, const FilterContext& context) {
  PpdDescription ppd;
  // Without a path the description stays empty, so no page finds a platen index in it.
  if (!context.ppd.empty()) {
    auto read = ReadPpdFile(context.ppd);
    if (auto* problem = std::get_if<std::string>(&read)) {
      context.log("ERROR: " + *problem);
      return 1;
    }
    ppd = std::move(std::get<PpdDescription>(read));
  }
  raster_host::JobSettings settings;
  settings.devmode = BuildJobDevMode(context.printer, context.spooler, ppd, ParseJobOptions(arguments.options));
  settings.title = arguments.title;
  settings.copies = arguments.copies;
  bool reported = false;
  // After a cancel the failures that follow from it (writes refused) are no news to anyone.
  settings.report = [&](std::string_view line) {
    // Set even when the line is held back after a cancel, so that the general message below does
    // not appear in its place.
    reported = true;
    if (!context.stopRequested || !context.stopRequested()) context.log("ERROR: " + std::string(line));
  };
  settings.stopRequested = context.stopRequested;

  // Every page header is checked, its width against the platen its size names, before libcups
  // reads it.
  const raster_host::JobPlatens platens(settings.devmode);
  // The check holds references to platens and ppd, so both must outlive the reader.
  RasterStreamReader reader(input, [&](const RasterPageHeader& header) {
    return CheckRasterHeader(header, platens.For(PlatenIndexOfPage(ppd, header)));
  });
  // Declared after the reader, so it is closed first; libcups keeps a pointer to the reader while
  // the stream is open.
  const std::unique_ptr<cups_raster_t, RasterCloser> raster(
      cupsRasterOpenIO(&RasterStreamReader::Read, &reader, CUPS_RASTER_READ));
  if (raster == nullptr) {
    context.log("ERROR: the input is not a CUPS raster stream");
    return 1;
  }
  RasterPageSource pages(raster.get(), reader, ppd);
  const raster_host::RunResult result = context.run(pages, settings, context.sink);
  // A fault in the input is looked at before the run's own result, so the log names the cause even
  // when the run also ended stopped or failed.
  if (!pages.Failed().empty()) {
    context.log("ERROR: " + pages.Failed());
    return 1;
  }
  if (result.stopped) return 1;
  if (!result.ok) {
    if (!reported) context.log("ERROR: " + (result.error.empty() ? std::string("the job could not be printed") : result.error));
    return 1;
  }
  if (result.pagesRead == 0) {
    context.log("ERROR: the job holds no raster page");
    return 1;
  }
  // A job with pages read but none printed still returns 0, without this line.
  if (result.pagesPrinted > 0) context.log("PAGE: 1 " + std::to_string(arguments.copies));
  return 0;
}

}  // namespace cupsfilter
