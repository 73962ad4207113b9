// Curve blocks of the setting files (256 values, one per 8-bit input), their expansion to the
// 4081 entries the 12-bit ink amounts index, and the five-point level families.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

namespace imgproc {

constexpr size_t kCurveBlockEntries = 256;
constexpr size_t kCurveBlockBytes = 512;
constexpr size_t kExpandedCurveEntries = 4081;

using CurveBlock = std::array<uint16_t, kCurveBlockEntries>;
using ExpandedCurve = std::array<uint16_t, kExpandedCurveEntries>;

// Reads one little-endian block; false when the file holds fewer than 512 more bytes.
bool ReadCurveBlock(std::FILE* file, CurveBlock& block);

// Entry 16j + s interpolates between v[j] and v[j+1]; entry 4080 is v[255].
void ExpandCurveBlock(const CurveBlock& block, ExpandedCurve& curve);

// The curve for a level 0..40 from the curves for levels 0, 10, 20, 30 and 40: those levels are
// copied, levels between two of them are blended linearly. The caller checks the level.
CurveBlock BlendFivePointFamily(const std::array<CurveBlock, 5>& family, int level);

// 4·i: the identity of the 10-bit improvement and chroma curves.
CurveBlock IdentityPositionCurve();

}  // namespace imgproc
