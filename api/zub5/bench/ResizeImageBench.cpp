// Zub5ResizeImage's three steps on a 6000 x 4000 RGBA PNG fitted into 1500 x 1500 (1500 x 1000):
// reading and resampling in millions of source pixels a second, writing in millions of written
// pixels a second; and the whole resize beside YqConvertImage of the same file into the same
// maximum, which uses the same scaler.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "Ormagix.h"
#include "PictureFiles.h"
#include "platform/PngWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 6000, kHeight = 4000, kMaxWidth = 1500, kMaxHeight = 1500;

fs::path Scratch(const std::string& name) {
  return fs::temp_directory_path() / ("zub5-resize-bench-" + name);
}

// A smooth picture with some grain and a varying alpha, written once.
const fs::path& Input() {
  static const fs::path path = [] {
    std::vector<uint8_t> bgra(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = &bgra[(static_cast<size_t>(y) * kWidth + x) * 4];
        p[0] = static_cast<uint8_t>(x / 24 + (x * y) % 7);
        p[1] = static_cast<uint8_t>(y / 16 + (x + y) % 5);
        p[2] = static_cast<uint8_t>((x + y) / 40);
        p[3] = static_cast<uint8_t>(x < kWidth / 2 ? 255 : 255 - y / 16);
      }
    }
    platform::PngPicture png;
    png.width = kWidth;
    png.height = kHeight;
    png.channels = 4;
    png.top = bgra.data();
    png.stride = static_cast<ptrdiff_t>(kWidth) * 4;
    const fs::path file = Scratch("input.png");
    platform::WritePng(file, png);
    return file;
  }();
  return path;
}

// Millions of pixels of a picture of `pixels` pixels handled a second.
void SetRate(benchmark::State& state, double pixels = double{kWidth} * kHeight) {
  state.counters["Mpx/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
}

// The picture scaled to fit, as the resize writes it.
struct Scaled {
  zub5::OwnedImage source;
  zub5::OwnedImage scaled;
  Scaled() {
    zub5::ReadPngImage(Input(), source);
    const auto fitted = api::FitSize(kWidth, kHeight, kMaxWidth, kMaxHeight);
    scaled.pixels.resize(static_cast<size_t>(fitted->width * fitted->height * 4));
    scaled.image = source.image;
    scaled.image.width = static_cast<int32_t>(fitted->width);
    scaled.image.height = static_cast<int32_t>(fitted->height);
    scaled.image.pixels = scaled.pixels.data();
  }
};

void BM_ReadPng(benchmark::State& state) {
  for (auto _ : state) {
    zub5::OwnedImage picture;
    benchmark::DoNotOptimize(zub5::ReadPngImage(Input(), picture));
  }
  SetRate(state);
}

// Rated by the source's pixels.
void BM_Resample(benchmark::State& state) {
  Scaled pictures;
  for (auto _ : state)
    benchmark::DoNotOptimize(api::ResizeImageBilinear(pictures.source.image, pictures.scaled.image));
  SetRate(state);
}

// Rated by the written picture's pixels.
void BM_WritePng(benchmark::State& state) {
  Scaled pictures;
  api::ResizeImageBilinear(pictures.source.image, pictures.scaled.image);
  for (auto _ : state)
    benchmark::DoNotOptimize(zub5::WritePngImage(Scratch("output.png"), pictures.scaled.image));
  SetRate(state, static_cast<double>(pictures.scaled.image.width) * pictures.scaled.image.height);
}

void BM_Zub5ResizeImage(benchmark::State& state) {
  const std::u16string input = Input().u16string(), output = Scratch("resized.png").u16string();
  for (auto _ : state)
    benchmark::DoNotOptimize(zub5::ResizeImage(kMaxWidth, kMaxHeight, input, output, nullptr));
  SetRate(state);
}

void BM_YqConvertImage(benchmark::State& state) {
  const std::u16string input = Input().u16string(), output = Scratch("converted.png").u16string();
  int32_t size[2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(YqConvertImage(input.c_str(), output.c_str(), size, {kMaxWidth, kMaxHeight}, 0));
  }
  SetRate(state);
}

BENCHMARK(BM_ReadPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zub5ResizeImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YqConvertImage)->Unit(benchmark::kMillisecond);

}  // namespace
