// PrintTime: how long a saved job takes to print, from its header settings and the band range of
// every page.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile::JobEditor {
namespace {

constexpr uint16_t kDriverSettings2 = 44;

struct PageSettings {
  uint32_t colour = 0, white = 0, density = 0, images = 0, yResolution = 0, multiPass = 0;
  uint32_t pause = 0;
};

PageSettings ReadPageSettings(const ByteBuffer& p) {
  PageSettings page;
  page.colour = p.GetU8(0);
  page.white = p.GetU8(1);
  // The density index counts only on a page with white; a colour-only page gets 0 whatever byte 2
  // holds.
  page.density = page.white != 0 ? p.GetU8(2) : 0;
  page.images = p.GetU8(3);
  page.yResolution = p.GetBE16(8);
  page.multiPass = p.GetU8(10);
  // Byte 12 is a pause only when byte 11 is set.
  page.pause = p.GetU8(11) != 0 ? p.GetU8(12) : 0;
  return page;
}

// Length of a page's head travel in bands, and whether it is short enough that no extra passes
// are added. Pages with both inks print in two sweeps up to a threshold that depends on V.
uint32_t PageLength(uint32_t bands, bool both, uint32_t yResolution, bool& isShort) {
  // Per V: the base travel, and the two band thresholds of a page with both inks.
  const uint32_t base = yResolution == 1200 ? 1680 : yResolution == 900 ? 1260 : 840;
  const uint32_t firstLimit = yResolution == 1200 ? 5172 : yResolution == 900 ? 3879 : 2586;
  // Each second threshold is the first plus the base travel, as in 5172 + 1680 = 6852. At 1200, a
  // page with both inks and 5172 bands gives 2 * 5172 + 3360 = 13704, one of 5173 gives 10346 +
  // 1680 = 12026, and one of 6853 gives 6853 + 6852 = 13705.
  const uint32_t secondLimit = yResolution == 1200 ? 6852 : yResolution == 900 ? 5139 : 3426;
  isShort = false;
  if (!both) return bands + base;
  if (bands <= firstLimit) {
    isShort = true;
    return 2 * bands + 2 * base;
  }
  if (bands <= secondLimit) {
    isShort = true;
    return 2 * bands + base;
  }
  return bands + secondLimit;
}

uint32_t Divisor(uint32_t colour, uint32_t white, uint32_t multiPass, uint32_t density) {
  // Tested first, so a multiple-pass colour page takes 336 even when its white density would
  // select 288 or 240.
  if (colour != 0 && multiPass != 0) return 336;
  if (white == 0) return 420;
  if (density == 8 || density == 11) return 288;
  if (density == 9 || density == 12) return 240;
  return 336;
}

}  // namespace

uint32_t PageTimeUnits(uint32_t bands, uint32_t colour, uint32_t white, uint32_t yResolution, uint32_t images,
                       uint32_t settings2Byte2, uint32_t multiPass, uint32_t density) {
  bool isShort = false;
  const uint32_t length = PageLength(bands, colour != 0 && white != 0, yResolution, isShort);
  const uint32_t divisor = Divisor(colour, white, multiPass, density);
  // Rounds up, since a started pass counts whole. A colour-only page of 1000 bands at 600 has
  // length 1840; 1840 / 420 gives 5 passes, and one extra makes 6, times the image count.
  uint32_t passes = length / divisor + (length % divisor != 0 ? 1 : 0);
  if (!isShort) {
    if (yResolution == 1200) passes += settings2Byte2 != 0 ? 3 : 2;
    else passes += settings2Byte2 != 0 ? 2 : 1;
  }
  // Doubles the extra passes too, so this has to follow their addition.
  if (colour != 0 && multiPass != 0) passes *= 2;
  return passes * images;
}

int EstimatePages(JobStreamFile& input, const PrintTimeHeader& header, int32_t& result) {
  // A platen of 14 inches gives 14 / 16.65 + 0.6, about 1.44 seconds for each unit.
  const double secondsPerUnit = header.platenInches / 16.65 + 0.15 + 0.15 + 0.3;
  double total = 0, previous = 0;
  for (int page = 0; page < header.pages; ++page) {
    // Fresh for every page: one without a graphics start has an image count of 0 and adds no print
    // time.
    PageSettings settings;
    int64_t smallest = std::numeric_limits<int64_t>::max(), largest = std::numeric_limits<int64_t>::min();
    for (;;) {
      const int read = ReadNeeded(input, false);
      if (read < 0) return read;
      if (input.IsSharp(kEditorGraphicsStart)) {
        settings = ReadPageSettings(input.payload);
      } else if (input.IsSharp(kEditorLf)) {
        const int64_t band = input.payload.GetBE16(0);
        smallest = std::min(smallest, band);
        largest = std::max(largest, band);
      } else if (input.IsSharp(kEditorGraphicsEnd)) {
        break;
      }
    }
    // A page without line feeds spans no bands.
    const uint32_t bands = largest >= smallest ? static_cast<uint32_t>(largest - smallest + 1) : 0;
    const uint32_t units = PageTimeUnits(bands, settings.colour, settings.white, settings.yResolution, settings.images,
                                         header.settings2Byte2, settings.multiPass, settings.density);
    // A page's pause runs alongside the printing of the page before it, so only the longer of the
    // two counts. Pages of 10 and 20 seconds with pauses 0 and 25 add 0, then max(25, 10) = 25;
    // the last page's 20 seconds follow after the loop, giving 45.
    total += std::max(static_cast<double>(settings.pause), previous);
    previous = units * secondsPerUnit;
  }
  // The added 0.5 makes the truncating cast round to the nearest second. Larger values are capped
  // first, because converting a double outside the int32_t range is undefined.
  const double estimate = previous + total + 0.5;
  result = estimate >= 2147483647.0 ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(estimate);
  return 0;
}

int EstimatePrintTime(JobStreamFile& input, int32_t& result) {
  PrintTimeHeader header;
  // Stops right after the head move mode command, where EstimatePages expects the first page.
  // Without a start command the page count stays 0 and the estimate is 0 seconds.
  for (;;) {
    const int read = ReadNeeded(input, false);
    if (read < 0) return read;
    if (input.IsStart()) header.pages = input.payload.GetU8(8);
    else if (input.IsSharp(kEditorPlaten)) header.platenInches = input.payload.GetBE16(2) / 600u;
    else if (input.IsSharp(kDriverSettings2)) header.settings2Byte2 = input.payload.GetU8(2);
    else if (input.IsSharp(kEditorHeadMoveMode)) break;
  }
  return EstimatePages(input, header, result);
}

}  // namespace printfile::JobEditor

namespace printfile {

int PrintTimeImpl(const std::u16string& input, const std::u16string& output, FileSystem& files) {
  int32_t seconds = 0;
  JobStreamSet1 set;
  const int result = RunEditorBody(EditorExport::PrintTime, set, {{input, false}},
                                   [&seconds](JobStreamSet& s) { return JobEditor::EstimatePrintTime(s[0], seconds); },
                                   files);
  // Returns before the output is opened, so a failed estimate leaves an existing output file
  // untouched.
  if (result < 0) return result;
  const std::string text = std::to_string(seconds);
  if (output.empty()) {
    // The flush brings out a write error that buffering would otherwise hide.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    return written ? 0 : -1;
  }
  std::unique_ptr<File> file = files.Open(output, "wb");
  if (file == nullptr) return -1;
  const bool written = file->Write(text.data(), text.size());
  // Closed even after a failed write, so that the file is released before it is removed; a failed
  // close also counts as a failed write.
  const bool closed = file->Close();
  if (written && closed) return 0;
  // A cut number would read as a result.
  files.Remove(output);
  return -1;
}

}  // namespace printfile
