// The demo: prints a photo-like picture on a transparent background as a white-and-colour job on a
// 14 x 16 inch platen. It opens an image-processing context with the setting files the library
// chooses from the driver directory, hands the picture over band by band, ends the page and closes
// the job, keeps the job stream the way a printer driver does (temporary streams appended on
// request), writes it and its thumbnail to files and prints what the stream holds. Then it starts
// a simulated printer and prints the status the printer reports through the communication
// library's C interface.
//
//   duvidu-demo [output file]     (default: $TMPDIR/duvidu-demo.zkxp; the thumbnail beside it, .png)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JobStreamSummary.h"
#include "PrinterStatusOnSimulator.h"
#include "lumimgproc.h"

namespace {

// The caller's side of the write callback: stream 0 is the job, 1-3 temporary streams.
struct Streams {
  std::array<std::vector<uint8_t>, 4> data;
  std::array<size_t, 4> padPoint{};
  std::vector<int> flushed;
};

int WriteCallback(const void* bytes, uint64_t length, void* userData, int pad, int stream, int flush) {
  auto& streams = *static_cast<Streams*>(userData);
  if (stream < 0 || stream > 3) return -1;
  auto& out = streams.data[static_cast<size_t>(stream)];
  if (flush != 0) {
    auto& job = streams.data[0];
    job.insert(job.end(), out.begin(), out.end());
    out.clear();
    streams.padPoint[static_cast<size_t>(stream)] = 0;
    streams.flushed.push_back(stream);
    return 0;
  }
  const auto* p = static_cast<const uint8_t*>(bytes);
  if (length > 0) out.insert(out.end(), p, p + length);
  if (pad != 0) {
    size_t since = out.size() - streams.padPoint[static_cast<size_t>(stream)];
    out.resize(out.size() + (4 - since % 4) % 4, 0);
    streams.padPoint[static_cast<size_t>(stream)] = out.size();
  }
  return 0;
}

template <size_t N>
void SetText(char (&field)[N], const char* text) {
  std::strncpy(field, text, N);
}

// The picture: 2 x 2.5 inches at 600 dpi, placed on the platen by the driver.
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 1500;
constexpr int kBandLines = 64;

// A white-and-colour job printed in two passes (the divide mode), with the thumbnail first.
void FillJob(ZkImgProcessDescriptor& d, ZkImgProcessParams& p) {
  d = {};
  p = {};
  d.inkSet = 2;
  SetText(d.platenName, "14x16");
  d.platenWidth = 1400;
  d.platenHeight = 1600;
  d.compression = 1;
  d.compressionPercent = 99;
  d.copies = 1;
  SetText(d.jobName, "Duvidu demo");
  d.option08Value = 1;
  d.configKey = 1;
  d.inkVolumeCode = 254;
  p.qualityCode = 1;
  p.thumbnailMode = 1;
  p.autoSettingFiles = 1;  // the library picks its setting files from the driver directory
  p.whiteInk = 1;
  p.colourMode = 2;
  p.whiteAmount = 600;
  p.minWhiteIndex = 2;
  p.divideOn = 1;
  p.divideSpan = 5;
  p.chokeWidth = 2;
  p.whiteFactorLevel = 5;
  p.transparentTolerance = 1;
  p.hostInformation.kind = 4;
}

// A soft-edged oval of shaded, hue-swept colour with a bright highlight, as a photograph cut out of
// its background: RGBA, fully transparent outside the oval.
std::vector<uint8_t> MakePicture() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4, 0);
  const double cx = kPictureWidth / 2.0, cy = kPictureHeight / 2.0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const double dx = (x - cx) / (0.46 * kPictureWidth), dy = (y - cy) / (0.46 * kPictureHeight);
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1.0) continue;
      const double hue = std::atan2(dy, dx);
      const double shade = 0.55 + 0.45 * std::cos(3.0 * r) * (0.8 + 0.2 * std::sin(0.02 * y));
      const double highlight = std::exp(-((dx + 0.3) * (dx + 0.3) + (dy + 0.3) * (dy + 0.3)) * 12.0);
      auto channel = [&](double phase) {
        const double v = (0.5 + 0.5 * std::sin(hue + phase)) * shade * 255.0 + highlight * 180.0;
        return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
      };
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kPictureWidth + x) * 4];
      p[0] = channel(0.0);
      p[1] = channel(2.1);
      p[2] = channel(4.2);
      p[3] = static_cast<uint8_t>(std::clamp((1.0 - r) * 40.0, 0.0, 1.0) * 255.0);  // a soft edge
    }
  }
  return rgba;
}

std::filesystem::path OutputPath(int argc, char** argv) {
  if (argc > 1) return argv[1];
  const char* tmp = std::getenv("TMPDIR");
  return std::filesystem::path(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") / "duvidu-demo.zkxp";
}

}  // namespace

int main(int argc, char** argv) {
  ZkImgProcessDescriptor descriptor;
  ZkImgProcessParams params;
  FillJob(descriptor, params);
  const int pageWidth = kPictureWidth;

  Streams streams;
  int openResult = 0;
  ZkImgProcessHandle context =
      OpenZkImgProcessParam(descriptor, &params, pageWidth, &streams, WriteCallback, &openResult);
  if (context == ZK_INVALID_HANDLE) {
    std::fprintf(stderr, "duvidu-demo: the image-processing context did not open: %d\n", openResult);
    return 1;
  }
  const std::vector<uint8_t> picture = MakePicture();
  int bandResult = 0;
  for (int first = 0; first < kPictureHeight && bandResult == 0; first += kBandLines) {
    const ZkBandInfo band{0, kPictureWidth, std::min(kBandLines, kPictureHeight - first)};
    bandResult = ZkImgProcess_RGBA(context, &picture[static_cast<size_t>(first) * kPictureWidth * 4], &band,
                                   first, 0, 0);
  }
  int endPage = ZkEndPage(context, 0);
  int close = CloseZkImgProcessParam(context);

  const std::vector<uint8_t>& job = streams.data[0];
  std::filesystem::path path = OutputPath(argc, argv);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(job.data()), static_cast<std::streamsize>(job.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "duvidu-demo: cannot write %s\n", path.c_str());
    return 1;
  }

  JobStreamSummary summary = SummariseJobStream(job);
  std::filesystem::path thumbnailPath = path;
  thumbnailPath.replace_extension(".png");
  std::ofstream thumbnail(thumbnailPath, std::ios::binary | std::ios::trunc);
  thumbnail.write(reinterpret_cast<const char*>(summary.thumbnailPng.data()),
                  static_cast<std::streamsize>(summary.thumbnailPng.size()));
  thumbnail.close();

  std::printf("lumimgproc interface version %d\n", GetInfoVersion());
  std::printf(
      "job \"%s\": white and colour, platen %s, picture %d x %d pixels in bands of %d lines, "
      "%d plane groups, thumbnail first\n",
      descriptor.jobName, descriptor.platenName, kPictureWidth, kPictureHeight, kBandLines, summary.groups);
  std::printf("results: open %d, bands %d, end page %d, close %d; temporary streams appended:", openResult,
              bandResult, endPage, close);
  for (int s : streams.flushed) std::printf(" %d", s);
  std::printf("\njob stream: %d page, %zu bytes (%zu x 10240) written to %s\n", summary.pages, job.size(),
              job.size() / 10240, path.c_str());
  std::printf("ink estimate: white %u, colour %u\n", summary.whiteInkFigure, summary.colourInkFigure);
  std::printf("thumbnail: %zu bytes of PNG written to %s\n\n", summary.thumbnailPng.size(),
              thumbnailPath.c_str());

  std::printf("  code  record                   count   bytes  padding\n");
  uint64_t recordBytes = 0, recordPadding = 0;
  for (const auto& [code, tally] : summary.records) {
    std::printf("  0x%02X  %-23s %5d %7llu %8llu\n", code, RecordName(code), tally.count,
                static_cast<unsigned long long>(tally.bytes), static_cast<unsigned long long>(tally.padding));
    recordBytes += tally.bytes;
    recordPadding += tally.padding;
  }
  std::printf("  escapes: job start 32 bytes, job end 16 bytes (t = %d)\n", summary.jobEndT);
  std::printf("  padding: %llu zero bytes before the job, %llu after the job end, %llu in records\n",
              static_cast<unsigned long long>(summary.leadingZeros),
              static_cast<unsigned long long>(summary.trailingZeros),
              static_cast<unsigned long long>(recordPadding));
  std::printf("  records: %llu bytes\n", static_cast<unsigned long long>(recordBytes));

  bool ok = openResult == 0 && bandResult == 0 && endPage == 0 && !summary.thumbnailPng.empty() &&
            thumbnail && close == 0 && summary.error.empty() && summary.jobStart && summary.jobEnd &&
            job.size() % 10240 == 0;
  if (!summary.error.empty()) std::printf("stream error: %s\n", summary.error.c_str());

  std::string printerAddress, statusJson, statusError;
  if (FetchStatusFromSimulatedPrinter(printerAddress, statusJson, statusError)) {
    std::printf("\nsimulated printer at %s reports its status:\n%s\n", printerAddress.c_str(),
                statusJson.c_str());
  } else {
    std::printf("\nsimulated printer: %s\n", statusError.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
