// The Zub5 preview kernels over a 2400 x 2700 composite (16 x 18 inches at 150 cells an inch),
// each beside the printer API library's renderer of the same role over the same planes, in cells
// a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "PreviewRenderers.h"
#include "Zk5Kernels.h"

namespace {

// 6,480,000 cells; one operand is size_t so that the product is formed in that type.
constexpr size_t kCells = size_t{2400} * 2700;

// Ramps of colour and white counts 0..64 across and down the page, some cells without ink.
struct Planes {
  // Four bytes a cell for the inks and for the output but one for white, so a set takes about 58
  // million bytes.
  std::vector<uint8_t> cmyk = std::vector<uint8_t>(kCells * 4);
  std::vector<uint8_t> white = std::vector<uint8_t>(kCells);
  std::vector<uint8_t> out = std::vector<uint8_t>(kCells * 4);
  Planes() {
    for (size_t n = 0; n < kCells; ++n) {
      const size_t x = n % 2400, y = n / 2400;
      // Squares of 64 x 64 cells, one in five along each row and column, get no colour ink. White
      // is still set there, so white without colour occurs as well.
      const bool blank = (x / 64 + y / 64) % 5 == 0;
      // The remainder by 65 keeps counts within 0 to 64; the fourth ink stays within 0 to 16. At x
      // = 100, y = 0 the square is not blank, the first ink is 700 % 65 = 50 and white is 1100 %
      // 65 = 60.
      cmyk[n * 4 + 0] = blank ? 0 : static_cast<uint8_t>((x * 7) % 65);
      cmyk[n * 4 + 1] = blank ? 0 : static_cast<uint8_t>((y * 5) % 65);
      cmyk[n * 4 + 2] = blank ? 0 : static_cast<uint8_t>(((x + y) * 3) % 65);
      cmyk[n * 4 + 3] = blank ? 0 : static_cast<uint8_t>((x * y) % 17);
      white[n] = static_cast<uint8_t>((x * 11 + y) % 65);
    }
  }
};

// Built at the first call and then shared by the benchmarks of the process. Run fetches it before
// its loop, so filling the planes is not timed.
Planes& SharedPlanes() {
  static Planes planes;
  return planes;
}

template <typename Draw>
void Run(benchmark::State& state, Draw draw) {
  Planes& p = SharedPlanes();
  for (auto _ : state) {
    draw(p);
    // Together with ClobberMemory this makes the compiler treat the output as used, so it cannot
    // drop the drawing as dead work.
    benchmark::DoNotOptimize(p.out.data());
    benchmark::ClobberMemory();
  }
  // kIsRate divides the total of cells drawn by the elapsed time.
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(kCells) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole page goes to the kernel as a single run of cells, so the cost of calling it line by
// line is not part of the figure.
void Kernel(benchmark::State& state, zub5::Zk5Kernel kernel) {
  Run(state, [kernel](Planes& p) { kernel(p.out.data(), p.cmyk.data(), p.white.data(), kCells); });
}

// The member pointer selects the renderer, which is looked up once before the timed loop.
void Renderer(benchmark::State& state, printfile::PreviewLineRenderer printfile::PreviewRendererSet::*member) {
  const printfile::PreviewLineRenderer renderer = printfile::ApiPreviewRenderers().*member;
  Run(state, [renderer](Planes& p) { renderer(p.out.data(), p.cmyk.data(), p.white.data(), kCells, 0, 0x203040); });
}

// This kernel takes one more argument than those passed to Kernel, so it has its own function. The
// value is the one Renderer passes last, which keeps the comparison with line3 even.
void GarmentTint(benchmark::State& state) {
  Run(state, [](Planes& p) { zub5::RenderGarmentTint1200(p.out.data(), p.cmyk.data(), p.white.data(), kCells, 0x203040); });
}

using Set = printfile::PreviewRendererSet;
// Registration order is the order of the report, so each kernel is followed by the renderer it is
// compared with.
BENCHMARK_CAPTURE(Kernel, RenderColorOnly600, &zub5::RenderColorOnly600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_ColorLine1, &Set::colorLine1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderColorOnly1200, &zub5::RenderColorOnly1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_ColorLine2, &Set::colorLine2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderWhiteOpacity600, &zub5::RenderWhiteOpacity600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line1a, &Set::line1a)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderWhiteOpacity1200, &zub5::RenderWhiteOpacity1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line2a, &Set::line2a)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderWhiteShade600, &zub5::RenderWhiteShade600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line1c, &Set::line1c)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderWhiteShade600Dim, &zub5::RenderWhiteShade600Dim)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line1b, &Set::line1b)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RenderWhiteShade1200, &zub5::RenderWhiteShade1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line2b, &Set::line2b)->Unit(benchmark::kMillisecond);
// The explicit name matches the form BENCHMARK_CAPTURE gives the other kernels, so one filter on
// "Kernel/" selects them all.
BENCHMARK(GarmentTint)->Name("Kernel/RenderGarmentTint1200")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Renderer, VokPro_Line3, &Set::line3)->Unit(benchmark::kMillisecond);

}  // namespace
