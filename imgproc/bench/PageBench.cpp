// A whole page of the largest platen (16 x 21 inches, 9600 x 12600 pixels) through the exports:
// 1200 dpi across, white ink with a choke, halftone type 6, run-length compression, bands of 64
// lines. Reports pixels per second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lumimgproc.h"

namespace {

constexpr int kPlatenWidth = 1600, kPlatenHeight = 2100;
constexpr int kWidth = 6 * kPlatenWidth, kLines = 6 * kPlatenHeight, kBandLines = 64;

int Discard(const void*, uint64_t length, void* userData, int, int, int) {
  *static_cast<uint64_t*>(userData) += length;
  return 0;
}

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::strncpy(field, text.c_str(), N - 1);
}

// The setting files come from DUVIDU_DRIVER_DIR, or from the build's driver directory.
std::string DriverFile(const char* name) {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 0);
  return std::string(std::getenv("DUVIDU_DRIVER_DIR")) + "/" + name;
}

void FillJob(ZkImgProcessDescriptor& d, ZkImgProcessParams& p) {
  d = {};
  p = {};
  d.inkSet = 2;
  SetText(d.platenName, "16x21");
  d.platenWidth = kPlatenWidth;
  d.platenHeight = kPlatenHeight;
  d.compression = 1;
  d.compressionPercent = 99;
  d.copies = 1;
  d.option08Value = 1;
  d.configKey = 1;
  d.inkVolumeCode = 254;
  p.horizontalResolution = 3;
  p.thumbnailMode = 1;
  p.whiteInk = 1;
  p.colourMode = 2;
  p.whiteAmount = 400;
  p.chokeWidth = 3;
  p.whiteFactorLevel = 5;
  p.halftoneMode = 6;
  p.inkLimitPercent = 180;
  p.inkLimitDivisor = 1.0f;
  p.transparentTolerance = 1;
  SetText(p.calibrationPath, DriverFile("DuviduN_WCMYK.zkc"));
  SetText(p.lookUpTablePath, DriverFile("DuviduN_WCMY.zkl"));
  SetText(p.improvementPath, DriverFile("DuviduN.zkia"));
}

// A photograph-like band: colour sweeps and shading over the whole width, a white margin on the left.
void FillBand(std::vector<uint8_t>& rgb, int first) {
  for (int y = 0; y < kBandLines; ++y) {
    const int line = first + y;
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
      if (x < kWidth / 10) {
        p[0] = p[1] = p[2] = 255;
        continue;
      }
      const double shade = 0.6 + 0.4 * std::sin(0.0007 * (x + line));
      p[0] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0011 * x)));
      p[1] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0013 * line + 2.0)));
      p[2] = static_cast<uint8_t>(255.0 * shade * (0.5 + 0.5 * std::sin(0.0009 * (x - line) + 4.0)));
    }
  }
}

void BM_WholePage(benchmark::State& state) {
  ZkImgProcessDescriptor descriptor;
  ZkImgProcessParams params;
  FillJob(descriptor, params);
  // The page's bands, made once: generating pixels is not what is measured.
  std::vector<std::vector<uint8_t>> bands;
  for (int first = 0; first < kLines; first += kBandLines) {
    bands.emplace_back(static_cast<size_t>(kWidth) * kBandLines * 3);
    FillBand(bands.back(), first);
  }
  uint64_t bytes = 0;
  for (auto _ : state) {
    int error = 0;
    ZkImgProcessHandle context = OpenZkImgProcessParam(descriptor, &params, kWidth, &bytes, Discard, &error);
    if (error != 0) {
      state.SkipWithError(("the context did not open: " + std::to_string(error)).c_str());
      return;
    }
    for (int first = 0, i = 0; first < kLines; first += kBandLines, ++i) {
      const ZkBandInfo band{0, kWidth, std::min(kBandLines, kLines - first)};
      if (ZkImgProcess(context, bands[static_cast<size_t>(i)].data(), &band, first, 0, 0) != 0) {
        state.SkipWithError("a band failed");
        break;
      }
    }
    ZkEndPage(context, 0);
    CloseZkImgProcessParam(context);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pixels/s"] =
      benchmark::Counter(static_cast<double>(kWidth) * kLines * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  // The peak includes the page's pixels, which the caller holds; "input MiB" is their share.
  state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["input MiB"] = static_cast<double>(kWidth) * kLines * 3 / (1024.0 * 1024.0);
  state.counters["stream MiB/page"] =
      static_cast<double>(bytes) / (1024.0 * 1024.0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholePage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
