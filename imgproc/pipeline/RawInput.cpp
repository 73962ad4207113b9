#include "pipeline/RawInput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ink/LineInkProcessing.h"
#include "pipeline/ContextStages.h"
#include "platform/InputFile.h"

namespace imgproc {
namespace {

constexpr int kRawPageLines = 25200;
constexpr size_t kRawInkPlanes = 4;  // C, M, Y, K as the ink processing takes them

struct RawFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Where the part of a raw line that fits lands, and which part of it fits.
struct RawPlacement {
  size_t count = 0;         // pixels taken from each plane
  size_t sourceOffset = 0;  // first pixel taken
  size_t start = 0;         // position in the pipeline's line
};

RawPlacement PlaceRawLine(size_t rawWidth, size_t lineWidth) {
  RawPlacement placement;
  placement.count = std::min(rawWidth, lineWidth);
  placement.sourceOffset = (rawWidth - placement.count) / 2;
  placement.start = (lineWidth - placement.count) / 2;
  return placement;
}

class RawLineReader {
 public:
  RawLineReader(std::FILE* file, size_t rawWidth, size_t planes, RawPlacement placement)
      : file_(file), rawWidth_(rawWidth), planes_(planes), placement_(placement),
        plane_(placement.count), pixels_(placement.count * kRawInkPlanes) {}

  // The next line as C, M, Y, K bytes a pixel; null once the file has ended.
  const uint8_t* Next() {
    if (ended_) return nullptr;
    for (size_t plane = 0; plane < planes_ && !ended_; ++plane) {
      if (plane >= kRawInkPlanes) {
        ended_ = !Skip(rawWidth_);
        continue;
      }
      ended_ = !Skip(placement_.sourceOffset) ||
               std::fread(plane_.data(), 1, plane_.size(), file_) != plane_.size() ||
               !Skip(rawWidth_ - placement_.sourceOffset - placement_.count);
      for (size_t i = 0; i < placement_.count; ++i) pixels_[kRawInkPlanes * i + plane] = plane_[i];
    }
    return ended_ ? nullptr : pixels_.data();
  }

 private:
  // A skip past the end is found by the next read.
  bool Skip(size_t bytes) { return bytes == 0 || fseeko(file_, static_cast<off_t>(bytes), SEEK_CUR) == 0; }

  std::FILE* file_;
  size_t rawWidth_, planes_;
  RawPlacement placement_;
  std::vector<uint8_t> plane_;
  std::vector<uint8_t> pixels_;
  bool ended_ = false;
};

}  // namespace

int RunRawInput(ImageContext& c) {
  const ZkImgProcessParams& params = c.params;
  const std::string path(params.rawInputPath, strnlen(params.rawInputPath, sizeof params.rawInputPath));
  if (path.empty()) return 0;
  // Only a regular file within the print-file cap: a FIFO or a device is refused at once.
  std::unique_ptr<std::FILE, RawFileCloser> file(platform::OpenInputStream(path, platform::kPrintFileCap));
  if (!file) return 0;

  BandPipeline& p = *c.pipeline;
  auto line = CreatePlaneLines(1, p.samplePlanes, p.lineWidth, PlaneKind::Samples);
  if (!line || !p.ownHalftonedLine) return ZK_E_PIPELINE_LINE_NO_MEMORY;
  const RawPlacement placement = PlaceRawLine(static_cast<size_t>(std::max(params.rawInputWidth, 0)), p.lineWidth);
  RawLineReader reader(file.get(), static_cast<size_t>(std::max(params.rawInputWidth, 0)),
                       params.whiteInk != 0 ? 5 : 4, placement);
  PlaneLine& halftoned = p.ownHalftonedLine[0];
  for (int y = 0; y < kRawPageLines; ++y) {
    const uint8_t* raw = y < params.rawInputLines ? reader.Next() : nullptr;
    if (int result = LoadRawInkLine(c.inkContext.get(), raw, placement.count, line[0], placement.start);
        result < 0) {
      return result;
    }
    halftoned.blank = line[0].blank;
    halftoned.skip = false;
    if (int result = HalftonePlanes(c.halftoneEngine, line[0], halftoned, p.pageLineCounter); result < 0) {
      return result;
    }
    if (!line[0].blank) ++p.pageLineCounter;
    if (c.groupCount > 0) {
      if (int result = OutputRasterLine(*c.rasterOutputs[0], halftoned, c.descriptor.whiteGroupOverride);
          result < 0) {
        return result;
      }
    }
  }
  return 0;
}

}  // namespace imgproc
