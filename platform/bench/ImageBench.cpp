// platform::Image on a 24-megapixel photograph (6000 x 4000, EXIF orientation 6): loading the
// JPEG, turning it upright and saving it as PNG, each alone and the three together, in
// megapixels per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ImageFixtures.h"
#include "platform/Image.h"

namespace {

namespace fx = image_fixtures;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

fx::Picture Photograph() { return fx::Photograph(kWidth, kHeight); }

// Owns a temporary folder with the source JPEG, written once on construction; the destructor
// removes the folder together with any PNG saved there.
class Files {
 public:
  Files() {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char name[] = "/tmp/image-bench-XXXXXX";
    folder_ = ::mkdtemp(name);
    fx::WriteFile(Jpeg(), fx::Jpeg(Photograph(), {.exif = fx::Exif({.orientation = 6})}));
  }
  ~Files() { std::filesystem::remove_all(folder_); }
  std::filesystem::path Jpeg() const { return folder_ / "photo.jpg"; }
  std::filesystem::path Png() const { return folder_ / "photo.png"; }

 private:
  std::filesystem::path folder_;
};

// The fixture is built on the first call. Each benchmark calls this before its timed loop, so
// encoding the photograph is not measured.
const Files& SharedFiles() {
  static const Files files;
  return files;
}

// The counter holds the total megapixels processed, which the library divides by elapsed time. One
// picture is 6000 * 4000 / 1e6 = 24, so two iterations count as 48.
void Report(benchmark::State& state) {
  const double megapixels = double(kWidth) * kHeight / 1e6;
  state.counters["megapixels_per_second"] =
      benchmark::Counter(megapixels * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LoadJpeg(benchmark::State& state) {
  const Files& files = SharedFiles();
  for (auto _ : state) {
    auto image = platform::Image::Load(files.Jpeg());
    if (!image) state.SkipWithError("the JPEG did not load");
    benchmark::DoNotOptimize(image);
  }
  Report(state);
}

void BM_ApplyOrientation(benchmark::State& state) {
  auto loaded = platform::Image::Load(SharedFiles().Jpeg());
  if (!loaded) {
    state.SkipWithError("the JPEG did not load");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Turning changes the image in place, so each iteration needs a fresh, still unturned copy.
    // The timer is paused to leave the copying out of the result.
    platform::Image image = *loaded;
    state.ResumeTiming();
    image.ApplyOrientation();
    benchmark::DoNotOptimize(image.Pixels().data());
  }
  Report(state);
}

void BM_SavePng(benchmark::State& state) {
  // Loaded once outside the loop so that only saving is timed; each iteration writes to the same
  // path.
  auto image = platform::Image::Load(SharedFiles().Jpeg());
  if (!image) {
    state.SkipWithError("the JPEG did not load");
    return;
  }
  for (auto _ : state) {
    if (!image->SavePng(SharedFiles().Png())) state.SkipWithError("the PNG was not saved");
  }
  Report(state);
}

void BM_LoadTurnAndSave(benchmark::State& state) {
  const Files& files = SharedFiles();
  for (auto _ : state) {
    auto image = platform::Image::Load(files.Jpeg());
    if (!image) {
      state.SkipWithError("the JPEG did not load");
      // Leaves the loop because there is no image for the steps below to use.
      break;
    }
    image->ApplyOrientation();
    if (!image->SavePng(files.Png())) state.SkipWithError("the PNG was not saved");
  }
  Report(state);
}

BENCHMARK(BM_LoadJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOrientation)->Unit(benchmark::kMillisecond);
// A fixed count of two replaces the library's own choice of how many iterations to run.
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadTurnAndSave)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
