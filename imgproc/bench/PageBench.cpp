// A whole page of the largest platen (16 x 21 inches, 9600 x 12600 pixels) through the exports:
// 1200 dpi across, white ink with a choke, halftone type 6, run-length compression, bands of 64
// lines. Reports pixels per second of wall time (the library works on several threads, so CPU time
// per pixel would flatter it), the process's CPU time, and memory: the peak of the whole process
// and the part of it the library added to what the caller already held.
//   WholePage: the caller holds the whole page and hands it over band by band.
//   OneBandBuffer: the caller refills one band buffer (untimed), so the peak is mostly the library's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

// A size from /proc/self/status in MiB: VmRSS now, VmHWM the peak. Writing 5 to clear_refs starts
// a new peak from the current size, so that each benchmark sees its own.
double StatusMiB(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == wanted) {
      status >> kib;
      break;
    }
    status.ignore(4096, '\n');
  }
  return kib / 1024.0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs one page; `bandOf(i, first)` gives the pixels of band i, whose first line is `first`.
template <typename BandOf>
void RunPages(benchmark::State& state, BandOf bandOf) {
  ZkImgProcessDescriptor descriptor;
  ZkImgProcessParams params;
  FillJob(descriptor, params);
  uint64_t bytes = 0;
  ResetPeak();
  const double before = StatusMiB("VmRSS:");
  for (auto _ : state) {
    int error = 0;
    ZkImgProcessHandle context = OpenZkImgProcessParam(descriptor, &params, kWidth, &bytes, Discard, &error);
    if (error != 0) {
      state.SkipWithError(("the context did not open: " + std::to_string(error)).c_str());
      return;
    }
    for (int first = 0, i = 0; first < kLines; first += kBandLines, ++i) {
      const ZkBandInfo band{0, kWidth, std::min(kBandLines, kLines - first)};
      if (ZkImgProcess(context, bandOf(state, static_cast<size_t>(i), first), &band, first, 0, 0) != 0) {
        state.SkipWithError("a band failed");
        break;
      }
    }
    ZkEndPage(context, 0);
    CloseZkImgProcessParam(context);
  }
  state.counters["pixels/s"] =
      benchmark::Counter(static_cast<double>(kWidth) * kLines * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  const double peak = StatusMiB("VmHWM:");
  state.counters["peak MiB"] = peak;
  state.counters["library MiB"] = peak - before;
  state.counters["stream MiB/page"] =
      static_cast<double>(bytes) / (1024.0 * 1024.0) / static_cast<double>(state.iterations());
}

void BM_OneBandBuffer(benchmark::State& state) {
  std::vector<uint8_t> buffer(static_cast<size_t>(kWidth) * kBandLines * 3);
  RunPages(state, [&](benchmark::State& s, size_t, int first) {
    // Making pixels is not what is measured.
    s.PauseTiming();
    FillBand(buffer, first);
    s.ResumeTiming();
    return buffer.data();
  });
}
BENCHMARK(BM_OneBandBuffer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();

void BM_WholePage(benchmark::State& state) {
  // The page's bands, made once: generating pixels is not what is measured.
  std::vector<std::vector<uint8_t>> bands;
  for (int first = 0; first < kLines; first += kBandLines) {
    bands.emplace_back(static_cast<size_t>(kWidth) * kBandLines * 3);
    FillBand(bands.back(), first);
  }
  RunPages(state, [&](benchmark::State&, size_t i, int) { return bands[i].data(); });
  state.counters["input MiB"] = static_cast<double>(kWidth) * kLines * 3 / (1024.0 * 1024.0);
}
BENCHMARK(BM_WholePage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
