// Raster output throughput in plane bytes per second (bytes_per_second): a synthetic photo page of
// 7200 pixels a line, halftoned once (1-bit error diffusion and 2-bit direct levels), then
//   RasterOutput/<depth>/compression<m>: the whole line output (masks, trimming, compression, record
//     writes to a callback that drops the bytes) with compression 0, 1 and 2;
//   Plane/<depth>/<coder>: one coder alone on the same plane rows: the run-length coder, our
//     deflate (one zlib stream a row, libdeflate), zlib's deflate at the default level with one state
//     reset between rows (the former LineDeflater), zlib's compress2 at the default level, and
//     libdeflate's zlib format at levels 1, 6 and 12.
// The counter "ratio" is output bytes over input bytes.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "halftone/HalftoneEngine.h"
#include "jobstream/JobStreamWriter.h"
#include "pipeline/PlaneGroup.h"
#include "pipeline/PlaneLine.h"
#include "raster/LineDeflater.h"
#include "raster/RasterOutput.h"
#include "raster/RunLengthCoder.h"

namespace imgproc {
namespace {

constexpr int32_t kWidth = 7200;  // 12 inches at 600 dpi
constexpr size_t kLines = 64;
constexpr int kColourPlanes = 4;

struct Depth {
  const char* name;
  int32_t halftoneType;  // also the raster output's halftoneMode
  int bitsPerPixel;
};
constexpr Depth kDepths[] = {{"1bit", 1, 1}, {"2bit", 4, 2}};

// Smooth gradients with grain and blank stretches, as in a photo on a garment.
PlaneLine SampleLine(size_t y) {
  auto lines = CreatePlaneLines(1, 5, kWidth, PlaneKind::Samples);
  uint32_t noise = static_cast<uint32_t>(y) * 2654435761u + 1;
  for (int plane = 0; plane < 5; ++plane) {
    uint16_t* row = lines[0].Samples(plane);
    for (int32_t x = 0; x < kWidth; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int32_t ramp = (x * 65280 / kWidth + static_cast<int32_t>(y) * 700 + plane * 9000) % 80000 - 7000;
      const int32_t grain = static_cast<int32_t>(noise >> 24) - 128;
      row[x] = static_cast<uint16_t>(std::clamp(ramp + grain * 16, 0, 65280));
    }
  }
  return std::move(lines[0]);
}

// The halftoned lines of the page, made once per depth; empty when the engine cannot be made.
const std::vector<PlaneLine>& Page(size_t depthIndex) {
  static std::vector<PlaneLine> pages[std::size(kDepths)];
  std::vector<PlaneLine>& page = pages[depthIndex];
  if (!page.empty()) return page;
  const Depth& depth = kDepths[depthIndex];
  const PlaneGroup groups[] = {{1, kNoPlane, kNoPlane, 0, 1, 0}};
  int32_t result = 0;
  HalftoneEngine* engine =
      CreateHalftoneEngine(depth.halftoneType, 0, 0, kWidth, 5, 0, "", groups, 1, &result);
  if (engine == nullptr || engine == InvalidHalftoneEngine()) return page;
  const size_t bytes = (static_cast<size_t>(kWidth) * static_cast<size_t>(depth.bitsPerPixel) + 7) / 8;
  for (size_t y = 0; y < kLines; ++y) {
    auto out = CreatePlaneLines(1, 5, bytes, PlaneKind::Bytes);
    HalftonePlanes(engine, SampleLine(y), out[0], static_cast<uint32_t>(y));
    page.push_back(std::move(out[0]));
  }
  DestroyHalftoneEngine(engine);
  return page;
}

size_t PageBytes(const std::vector<PlaneLine>& page) { return page.size() * kColourPlanes * page[0].width; }

int Drop(const void*, uint64_t, void* userData, int, int, int flush) {
  if (flush == 0) ++*static_cast<uint64_t*>(userData);
  return 0;
}

void BM_RasterOutput(benchmark::State& state, size_t depthIndex, int compression) {
  const std::vector<PlaneLine>& page = Page(depthIndex);
  if (page.empty()) {
    state.SkipWithError("no halftone engine");
    return;
  }
  uint64_t calls = 0;
  JobStreamWriter writer(&calls, &Drop, 0, false, false);
  ZkImgProcessDescriptor descriptor{};
  descriptor.compression = compression;
  descriptor.compressionPercent = 99;
  ZkImgProcessParams params{};
  params.halftoneMode = kDepths[depthIndex].halftoneType;
  std::unique_ptr<RasterOutput> output;
  if (CreateRasterOutput({1, kNoPlane, kNoPlane, 0, 1, 0}, &writer, descriptor, params, page[0].width,
                         output) != 0) {
    state.SkipWithError("no raster output");
    return;
  }
  for (auto _ : state) {
    for (const PlaneLine& line : page) {
      if (OutputLine(*output, line, 0) != 0) state.SkipWithError("line output failed");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PageBytes(page)));
}

enum class Coder { RunLength, LineDeflate, ZlibReset, ZlibCompress2, Libdeflate };

// zlib's deflate at the default level with one state reset between rows: how rows were deflated
// before libdeflate, without compress2's allocation per row.
class ZlibRows {
 public:
  ZlibRows() { ready_ = deflateInit(&stream_, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~ZlibRows() {
    if (ready_) deflateEnd(&stream_);
  }
  ZlibRows(const ZlibRows&) = delete;
  ZlibRows& operator=(const ZlibRows&) = delete;
  size_t Compress(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) return n;
    stream_.next_in = const_cast<Bytef*>(in);
    stream_.avail_in = static_cast<uInt>(n);
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(capacity);
    return deflate(&stream_, Z_FINISH) == Z_STREAM_END ? static_cast<size_t>(stream_.total_out) : n;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

void BM_Plane(benchmark::State& state, size_t depthIndex, Coder coder, int level) {
  const std::vector<PlaneLine>& page = Page(depthIndex);
  if (page.empty()) {
    state.SkipWithError("no halftone engine");
    return;
  }
  const size_t rowBytes = page[0].width;
  std::vector<uint8_t> out(rowBytes * 2 + 64);
  LineDeflater deflater;
  ZlibRows zlibRows;
  libdeflate_compressor* compressor =
      coder == Coder::Libdeflate ? libdeflate_alloc_compressor(level) : nullptr;
  uint64_t outputBytes = 0;
  for (auto _ : state) {
    for (const PlaneLine& line : page) {
      for (int plane = 0; plane < kColourPlanes; ++plane) {
        const uint8_t* row = line.Bytes(plane);
        size_t size = 0;
        switch (coder) {
          case Coder::RunLength:
            size = std::min(RunLengthEncode(row, rowBytes, out.data()), rowBytes);
            break;
          case Coder::LineDeflate:
            size = deflater.Compress(row, rowBytes, out.data(), out.size()).value_or(rowBytes);
            break;
          case Coder::ZlibReset:
            size = zlibRows.Compress(row, rowBytes, out.data(), out.size());
            break;
          case Coder::ZlibCompress2: {
            uLongf length = out.size();
            compress2(out.data(), &length, row, rowBytes, Z_DEFAULT_COMPRESSION);
            size = length;
            break;
          }
          case Coder::Libdeflate:
            size = libdeflate_zlib_compress(compressor, row, rowBytes, out.data(), out.size());
            break;
        }
        outputBytes += size;
        benchmark::DoNotOptimize(out.data());
      }
    }
  }
  if (compressor != nullptr) libdeflate_free_compressor(compressor);
  const auto input = static_cast<double>(state.iterations() * PageBytes(page));
  state.SetBytesProcessed(static_cast<int64_t>(input));
  state.counters["ratio"] = static_cast<double>(outputBytes) / input;
}

void RegisterAll() {
  for (size_t depth = 0; depth < std::size(kDepths); ++depth) {
    const std::string d = kDepths[depth].name;
    for (int compression : {0, 1, 2}) {
      benchmark::RegisterBenchmark(
          ("RasterOutput/" + d + "/compression" + std::to_string(compression)).c_str(), BM_RasterOutput,
          depth, compression);
    }
    benchmark::RegisterBenchmark(("Plane/" + d + "/RunLength").c_str(), BM_Plane, depth, Coder::RunLength, 0);
    benchmark::RegisterBenchmark(("Plane/" + d + "/LineDeflater").c_str(), BM_Plane, depth,
                                 Coder::LineDeflate, 0);
    benchmark::RegisterBenchmark(("Plane/" + d + "/zlib_reset").c_str(), BM_Plane, depth, Coder::ZlibReset, 0);
    benchmark::RegisterBenchmark(("Plane/" + d + "/zlib_compress2").c_str(), BM_Plane, depth,
                                 Coder::ZlibCompress2, 0);
    for (int level : {1, 6, 12}) {
      benchmark::RegisterBenchmark(("Plane/" + d + "/libdeflate_zlib_level" + std::to_string(level)).c_str(),
                                   BM_Plane, depth, Coder::Libdeflate, level);
    }
  }
}

const int kRegistered = (RegisterAll(), 0);

}  // namespace
}  // namespace imgproc
