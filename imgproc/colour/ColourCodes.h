// Result codes of the colour table: its preparation when a context opens and the line
// separation of every band. The loader codes of the setting files pass through unchanged.
#pragma once

namespace imgproc {

constexpr int kImprovementWithoutTable = -708;
constexpr int kChromaLevelOrTableInvalid = -711;  // same value as the chroma loader's level code
constexpr int kFourInkSeparationWithoutTable = -715;
constexpr int kBrightnessLevelOrTableInvalid = -716;
constexpr int kWhiteSeparationWithoutTable = -719;
constexpr int kColourHolderNoMemory = -900;

}  // namespace imgproc
