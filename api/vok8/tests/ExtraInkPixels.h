// The pixel table of the extra-ink band export, shared by the builds that have it: extra-ink and
// colour pixels, the plane bytes they give without and with white ink, and the colour pixel the
// image-processing library is handed for each way of sending the band.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

namespace vok8api_test {

using Pixel = std::array<uint8_t, 4>;
using PlaneBytes = std::array<uint8_t, 2>;

// How a band is sent: the job's ink and the export's flag.
enum Run { kNoWhiteFlag, kWhiteFlag, kWhiteNoFlag, kRuns };

struct PixelCase {
  const char* name;
  Pixel extra;
  Pixel colour;
  PlaneBytes planeNoWhite;
  PlaneBytes planeWhite;
  std::array<Pixel, kRuns> sent;  // by Run
};

inline const PixelCase kPixels[] = {
    {"FirstInkOpaque",
     {255, 255, 55, 255},
     {10, 20, 30, 255},
     {200, 0},
     {200, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 255}, {254, 254, 254, 255}}}},
    // 200 x 128 / 255 rounded down without white.
    {"FirstInkHalfAlpha",
     {255, 255, 55, 128},
     {10, 20, 30, 255},
     {100, 0},
     {200, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 128}, {254, 254, 254, 128}}}},
    {"SecondInk",
     {255, 100, 254, 255},
     {10, 20, 30, 255},
     {0, 155},
     {0, 155},
     {{{255, 255, 255, 255}, {254, 254, 254, 255}, {254, 254, 254, 255}}}},
    {"BothInksNone",
     {255, 255, 255, 90},
     {10, 20, 30, 255},
     {0, 0},
     {0, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 90}, {254, 254, 254, 90}}}},
    // No extra ink: pure white becomes 254 with white ink and the flag only.
    {"PureWhite",
     {0, 0, 0, 0},
     {255, 255, 255, 40},
     {0, 0},
     {0, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 40}, {255, 255, 255, 40}}}},
    // Without white ink laid over white: 255 - (255 - v) x 128 / 255.
    {"HalfCovered",
     {0, 0, 0, 0},
     {100, 50, 0, 128},
     {0, 0},
     {0, 0},
     {{{178, 153, 127, 255}, {100, 50, 0, 128}, {100, 50, 0, 128}}}},
};

// The rest of the line: no extra ink under a transparent black pixel.
inline constexpr std::array<Pixel, kRuns> kRestSent = {{{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}}};

// One line of `width` pixels with the table's pixels first: the caller's colour and extra-ink
// rows, and the colour row and plane the image-processing library must be handed in `run`.
struct PixelLine {
  std::vector<uint8_t> colour, extra, sent, plane;
};

inline PixelLine MakePixelLine(int32_t width, Run run) {
  const auto size = static_cast<size_t>(width);
  PixelLine line{std::vector<uint8_t>(size * 4, 0), std::vector<uint8_t>(size * 4, 0), {},
                 std::vector<uint8_t>(size * 2, 0)};
  const bool white = run != kNoWhiteFlag;
  for (size_t i = 0; i < std::size(kPixels); ++i) {
    std::copy(kPixels[i].colour.begin(), kPixels[i].colour.end(), line.colour.begin() + 4 * i);
    std::copy(kPixels[i].extra.begin(), kPixels[i].extra.end(), line.extra.begin() + 4 * i);
    const PlaneBytes& p = white ? kPixels[i].planeWhite : kPixels[i].planeNoWhite;
    std::copy(p.begin(), p.end(), line.plane.begin() + 2 * i);
  }
  for (size_t x = 0; x < size; ++x) {
    const Pixel& p = x < std::size(kPixels) ? kPixels[x].sent[run] : kRestSent[run];
    line.sent.insert(line.sent.end(), p.begin(), p.end());
  }
  return line;
}

}  // namespace vok8api_test
