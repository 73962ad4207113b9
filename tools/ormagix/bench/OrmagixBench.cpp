// YqConvertImage of a 24-megapixel photograph (6000 x 4000 JPEG) into at most 1000 x 1000, with
// nearest-neighbour and with bilinear scaling, in megapixels of the source per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ImageFixtures.h"
#include "Ormagix.h"
#include "platform/TextConversion.h"

namespace {

namespace fx = image_fixtures;
// Times YqConvertImage end to end, so reading the JPEG, scaling it and writing the PNG all count.
// The first benchmark to run writes the photograph into a temporary folder, which both benchmarks
// then share. Every iteration converts the same input to the same output path.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

fx::Picture Photograph() { return fx::Photograph(kWidth, kHeight); }

class Files {
 public:
  Files() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ormagix-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    fx::WriteFile(folder_ / "photo.jpg", fx::Jpeg(Photograph(), {.densityUnit = 1, .xDensity = 300, .yDensity = 300}));
  }
  ~Files() { std::filesystem::remove_all(folder_); }
  std::u16string Input() const { return platform::Utf8ToUtf16Lossy((folder_ / "photo.jpg").string()); }
  std::u16string Output() const { return platform::Utf8ToUtf16Lossy((folder_ / "fitted.png").string()); }

 private:
  std::filesystem::path folder_;
};

// Built on the first call, before any timing, and destroyed at normal program exit, which removes
// the folder.
const Files& SharedFiles() {
  static const Files files;
  return files;
}

void Convert(benchmark::State& state, uint32_t flags) {
  const Files& files = SharedFiles();
  // The paths are converted before the loop so that this work is not timed.
  const std::u16string input = files.Input();
  const std::u16string output = files.Output();
  int32_t size[2] = {0, 0};
  for (auto _ : state) {
    const int result = YqConvertImage(input.c_str(), output.c_str(), size, {1000, 1000}, flags);
    if (result != 0) {
      state.SkipWithError("the conversion failed");
      return;
    }
    benchmark::DoNotOptimize(size);
  }
  // One picture is 24 megapixels. kIsRate divides the total by the elapsed time: 10 iterations in
  // 2 seconds give 24 * 10 / 2 = 120 MP/s.
  const double megapixels = double(kWidth) * kHeight / 1e6;
  state.counters["MP/s"] =
      benchmark::Counter(megapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ConvertNearest(benchmark::State& state) { Convert(state, YQ_NEAREST); }
void BM_ConvertBilinear(benchmark::State& state) { Convert(state, 0); }

BENCHMARK(BM_ConvertNearest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertBilinear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
