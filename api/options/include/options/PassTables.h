// The pass tables of the white-ink printers of this family: colour passes by resolution, and
// white passes by resolution and highlight. They carry no option record, so that every API
// library's pass count reads them.
#pragma once

#include <array>
#include <cstdint>

namespace printoptions {

// Colour passes by byResolution 0 to 5.
inline constexpr std::array<int32_t, 6> kColourPasses = {2, 4, 3, 2, 4, 6};
// White passes by byResolution 0 to 5 and byHighlight 0 to 13. With the film-print bit every
// white row equals the colour passes of its resolution.
inline constexpr int32_t kWhitePasses[6][14] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},
    {3, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},    {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},
    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},    {6, 6, 6, 6, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12},
};
inline constexpr size_t kWhitePassColumns = 14;

}  // namespace printoptions
