// The host of the rendering plug-in: loads libDuviduUni.so from the driver directory, plays the
// core driver's part (device object, spool writes, the copy count) and drives the plug-in page by
// page with raster pages read from a page source. Everything the plug-in spools goes to one byte
// sink, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/OemPrivateDevmode.h"

namespace raster_host {

// The lines of a band the host hands to the plug-in at a time.
inline constexpr uint32_t kBandLines = 600;

// One page as the source announces it.
struct PageInfo {
  uint32_t width = 0;                 // pixels
  uint32_t height = 0;                // lines
  std::optional<int> platenIndex;     // the platen's row in the platen table; none: no platen command
};

// Where the pages come from. The host asks for a page, then reads its rows top to bottom.
class PageSource {
 public:
  virtual ~PageSource() = default;
  // The next page's facts; false when there is none left (or the source failed: Failed()).
  virtual bool NextPage(PageInfo& page) = 0;
  // The next row of the current page: width × 3 bytes of RGB into `row`. False when it failed.
  virtual bool ReadRow(uint8_t* row) = 0;
  // A reason when NextPage or ReadRow failed; empty when the source simply ended.
  virtual std::string Failed() const { return {}; }
};

// Pages held in memory (packed RGB rows, width × 3 bytes each, top to bottom).
class MemoryPageSource : public PageSource {
 public:
  struct Page {
    PageInfo info;
    std::vector<uint8_t> rgb;  // height rows of width × 3 bytes
  };
  explicit MemoryPageSource(std::vector<Page> pages);
  // A page of one colour.
  static Page Solid(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b,
                    std::optional<int> platenIndex = std::nullopt);

  bool NextPage(PageInfo& page) override;
  bool ReadRow(uint8_t* row) override;
  std::string Failed() const override { return failure_; }

 private:
  std::vector<Page> pages_;
  size_t next_ = 0;      // index of the page NextPage gives next
  size_t row_ = 0;       // next row of the current page
  std::string failure_;
};

// Takes every byte the job produces, in order. False: the bytes could not be taken (the job fails).
using ByteSink = std::function<bool(const void* data, size_t size)>;

struct JobSettings {
  driver::OemPrivateDevmode devmode{};   // the job's private device-mode data
  std::string title;                     // the document name (UTF-8)
  int32_t copies = 1;                    // the copy count the core driver reports
  // Where libDuviduUni.so is; empty: the driver directory (DUVIDU_DRIVER_DIR or its default).
  std::filesystem::path driverDirectory;
  // Each message the plug-in shows (one line of UTF-8 text); may be empty.
  std::function<void(std::string_view line)> report;
  // Asked between bands: true stops the job after the current band; its page end still runs.
  // Once true the job counts as cancelled: the plug-in shows no message for its failures.
  std::function<bool()> stopRequested;
};

struct RunResult {
  bool ok = false;          // every step succeeded and nothing was stopped
  bool stopped = false;     // stopRequested ended the job early, or was true when it failed
  uint32_t pagesRead = 0;   // pages the source gave
  uint32_t pagesPrinted = 0;  // pages whose bands went through the plug-in (only a job's first page prints)
  std::string error;        // what failed, for a log; empty when ok
};

// Runs one job: loads the plug-in, describes the job to it and sends every page's bands, then
// closes it. Never throws.
RunResult Run(PageSource& pages, const JobSettings& settings, const ByteSink& sink);

}  // namespace raster_host
