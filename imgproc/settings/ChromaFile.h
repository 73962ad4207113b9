// The chroma file "Duvidu.zkcp": the chroma curve of the colour table for the levels 10, 20, 30
// and 40 as 10-bit positions; level 0 is the identity.
#pragma once

#include "settings/CurveBlock.h"

namespace imgproc {

constexpr const char* kChromaFileName = "Duvidu.zkcp";
constexpr const char* kChromaKindText = "Zokuna Chroma File";
constexpr int32_t kChromaKind = 1;

constexpr int kLowestChromaLevel = 0;
constexpr int kHighestChromaLevel = 40;

// The 256-entry curve of a level 0..40 from the chroma file of the printer-driver directory.
int LoadChromaCurve(int32_t level, CurveBlock& curve);

}  // namespace imgproc
