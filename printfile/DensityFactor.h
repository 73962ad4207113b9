// White density factor of a section's density index: 1.25, 1.5, 1.75, 1.25, 1.5 for 8-12; any
// other index leaves the white amounts unscaled.
#pragma once

namespace printfile {

inline double WhiteDensityFactor(int densityIndex) {
  static constexpr double kFactors[13] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.25, 1.5, 1.75, 1.25, 1.5};
  return densityIndex >= 1 && densityIndex <= 12 ? kFactors[densityIndex] : 1.0;
}

}  // namespace printfile
