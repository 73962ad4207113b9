// The parameters of the mask-modulated error diffusion: per plane the threshold offsets and dot
// energies of up to three dot sizes and the bleed of blank pixels, plus the four engine values
// that shape the threshold bands. They come from a ".zkbh" text file or, for one-bit output
// without a named file, from built-in defaults.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "halftone/HalftoneFormat.h"

namespace imgproc {

// All values are on the level scale, where 1023 is one full dot.
struct MaskPlaneParameters {
  int16_t t1 = 0;  // threshold offset of the largest dot (the dot of one-bit output)
  int16_t t2 = 0;  // threshold offset of the middle dot
  int16_t t3 = 0;  // threshold offset of the smallest dot
  int16_t e1 = 0;  // error taken by the largest dot
  int16_t e2 = 0;  // error taken by the middle dot
  int16_t e3 = 0;  // error taken by the smallest dot
  int16_t z = 0;   // threshold offset of the bleed on blank pixels
  int16_t wb = 0;  // bleed on blank pixels, and error taken by a sparse dot
};

struct MaskBandParameters {
  int16_t p1 = 0;  // offset of the upper threshold band
  int16_t p2 = 0;  // mask value that splits the bands
  uint8_t p3 = 0;  // shift of the upper band
  uint8_t p4 = 0;  // shift of the lower band
};

// Planes in the method's own order: K, C, M, Y, W.
struct MaskDiffusionParameters {
  MaskPlaneParameters planes[kMaxHalftonePlanes];
  MaskBandParameters bands;
};

MaskDiffusionParameters DefaultMaskDiffusionParameters();

// Reads up to six lines: five plane lines "T1,T2,T3,E1,E2,E3,Z,WB" and the line "P1,P2,P3,P4".
// A line starting with '#' or ':' uses up its slot; slots the file does not fill, and fields a
// line does not give, stay 0. Never fails.
MaskDiffusionParameters ReadMaskDiffusionParameters(std::FILE* file);

// The parameters a type needs: type 2 the file at `halftoneFilePath` when halftoneFileOn is
// nonzero, else the defaults; types 3 and 5 the driver directory's file for the white switch.
// Empty when that file cannot be opened, or when `halftoneFilePath` has no NUL within its 260
// bytes.
std::optional<MaskDiffusionParameters> LoadMaskDiffusionParameters(int32_t type, bool whiteSwitch,
                                                                   int32_t halftoneFileOn,
                                                                   const char* halftoneFilePath);

}  // namespace imgproc
