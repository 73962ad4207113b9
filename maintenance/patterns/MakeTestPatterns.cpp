// make-test-patterns: writes the maintenance program's check-pattern jobs as complete job streams
// for the 14 x 16 platen, through the image-processing library's exports and the build's default
// setting files. Each pattern is a picture of a few inches, described as filled rectangles (the
// lettering is a built-in pixel font) and drawn band by band; the lines above it go as blank bands.
// The job clock and the host facts are fixed, so two runs write equal bytes.
//
// Usage: make-test-patterns [--roll] <output folder> [id ...]   writes zkp-<id>.bin for every job
// of the table (with --roll: the roll-to-roll build's table), or for the ids given.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "TestPatterns.h"
#include "lumimgproc.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/Clock.h"
#include "platform/Directories.h"
#include "platform/OutputFile.h"

namespace {

using maintenance::patterns::PatternJob;
using maintenance::patterns::Rect;

// 2026-01-01 00:00:00 UTC: the time every job carries.
constexpr int64_t kJobTime = 1767225600;
constexpr int kBandLines = 64;
constexpr size_t kStreams = 4;

// Receives the library's output: stream 0 is the job, streams 1-3 are appended to it on request.
struct Output {
  std::vector<uint8_t> streams[kStreams];
  size_t padPoint[kStreams] = {};
  bool failed = false;

  static int Write(const void* data, uint64_t length, void* user, int pad, int stream, int flush) {
    auto& self = *static_cast<Output*>(user);
    if (stream < 0 || static_cast<size_t>(stream) >= kStreams || (data == nullptr && length > 0)) {
      self.failed = true;
      return -1;
    }
    const auto index = static_cast<size_t>(stream);
    if (flush != 0) {
      self.streams[0].insert(self.streams[0].end(), self.streams[index].begin(), self.streams[index].end());
      self.streams[index].clear();
      self.padPoint[index] = 0;
      return 0;
    }
    std::vector<uint8_t>& out = self.streams[index];
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (length > 0) out.insert(out.end(), bytes, bytes + length);
    if (pad != 0) {
      const size_t since = out.size() - self.padPoint[index];
      out.resize(out.size() + (4 - since % 4) % 4, 0);
      self.padPoint[index] = out.size();
    }
    return 0;
  }
};

// One band of the page: white, with the pattern's rectangles that reach into it.
void DrawBand(const PatternJob& job, int pageWidth, int originX, int originY, int first, int lines,
              std::vector<uint8_t>& pixels) {
  pixels.assign(static_cast<size_t>(pageWidth) * static_cast<size_t>(lines) * 3, 255);
  for (const Rect& rect : job.rects) {
    const int top = std::max(originY + rect.y, first);
    const int bottom = std::min(originY + rect.y + rect.height, first + lines);
    const int left = std::max(originX + rect.x, 0);
    const int right = std::min(originX + rect.x + rect.width, pageWidth);
    for (int y = top; y < bottom; ++y) {
      uint8_t* row = pixels.data() + (static_cast<size_t>(y - first) * static_cast<size_t>(pageWidth)) * 3;
      for (int x = left; x < right; ++x) {
        row[x * 3 + 0] = rect.red;
        row[x * 3 + 1] = rect.green;
        row[x * 3 + 2] = rect.blue;
      }
    }
  }
}

int MakeJob(const PatternJob& job, std::vector<uint8_t>& result) {
  PrintOption record = printoptions::DefaultPrintOption();
  record.byPlatenSize = 2;  // "14x16"
  record.byInk = static_cast<uint8_t>(job.ink);
  std::memset(record.szJobName, 0, sizeof record.szJobName);
  std::memcpy(record.szJobName, job.jobName.data(), std::min(job.jobName.size(), sizeof record.szJobName - 1));
  printoptions::NormalizeOption(record);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  ZkImgProcessParams params = printoptions::FillDriverParams(record, false);
  // Fixed host facts instead of this machine's.
  params.hostInformation = ZkHostInformation{};
  params.hostInformation.kind = 4;
  params.hostInformation.versions[0] = 0x05000000;

  const int pageWidth = printoptions::kPlatenTable[2].width * 6;
  Output output;
  int error = 0;
  ZkImgProcessHandle context = OpenZkImgProcessParam(descriptor, &params, pageWidth, &output, &Output::Write, &error);
  if (context == nullptr || context == ZK_INVALID_HANDLE || error != 0) {
    // Mostly a setting file that is missing: name the folder they were looked for in.
    std::fprintf(stderr,
                 "make-test-patterns: job %d: the image processing did not open (%d) with the setting files of %s; "
                 "set DUVIDU_DRIVER_DIR to the folder that holds them (a build makes them in build/<preset>/drivers)\n",
                 job.id, error, platform::DriverDirectory().c_str());
    return error != 0 ? error : -1;
  }
  const int originX = (pageWidth - job.width) / 2;
  const int originY = maintenance::patterns::kTopMargin;
  const int end = originY + job.height;
  std::vector<uint8_t> pixels;
  int code = 0;
  for (int first = 0; first < end && code == 0; first += kBandLines) {
    const int lines = std::min(kBandLines, end - first);
    ZkBandInfo band{0, pageWidth, lines};
    if (first + lines <= originY) {
      code = ZkImgProcess(context, nullptr, &band, first, 0, 0);
    } else {
      DrawBand(job, pageWidth, originX, originY, first, lines, pixels);
      code = ZkImgProcess(context, pixels.data(), &band, first, 0, 0);
    }
  }
  if (code == 0) code = ZkEndPage(context, 0);
  const int closed = CloseZkImgProcessParam(context);
  if (code == 0) code = closed;
  if (code == 0 && output.failed) code = -1;
  if (code != 0) {
    std::fprintf(stderr, "make-test-patterns: job %d: the image processing failed (%d)\n", job.id, code);
    return code;
  }
  result = std::move(output.streams[0]);
  return 0;
}

constexpr char kUsage[] =
    "usage: make-test-patterns [--roll] <output folder> [id ...]\n"
    "Writes the check-pattern jobs zkp-<id>.bin into the folder (with --roll those of the roll-to-roll\n"
    "build), all of them or those of the ids given, through liblumimgproc and the setting files of\n"
    "the driver directory (DUVIDU_DRIVER_DIR, default /usr/lib/duvidu/drivers).\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  const bool roll = argc >= 2 && std::string_view(argv[1]) == "--roll";
  if (roll) {
    --argc;
    ++argv;
  }
  bool stray = false;
  for (int i = 1; i < argc; ++i) stray = stray || argv[i][0] == '-';
  if (argc < 2 || stray) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<int> wanted;
  for (int i = 2; i < argc; ++i) wanted.push_back(std::atoi(argv[i]));
  platform::TestClock clock;
  clock.unixSeconds = [] { return kJobTime; };
  clock.nowLocal = [] { return platform::LocalTime{2026, 1, 1, 0, 0, 0, 0, 4}; };
  platform::SetClockForTesting(std::move(clock));

  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::vector<PatternJob> jobs =
      roll ? maintenance::patterns::RollPatternJobs() : maintenance::patterns::AllPatternJobs();
  for (const PatternJob& job : jobs) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), job.id) == wanted.end()) continue;
    std::vector<uint8_t> bytes;
    if (MakeJob(job, bytes) != 0) return 1;
    const std::filesystem::path path = folder / ("zkp-" + std::to_string(job.id) + ".bin");
    // Renamed into place once whole; what stands at the path is never replaced unless it is a
    // regular file.
    if (!platform::WriteOutputFile(path, std::span<const uint8_t>(bytes))) {
      std::fprintf(stderr, "make-test-patterns: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
