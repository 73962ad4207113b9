// The Zub5 preview tables: tone curves over colour counts 0..64, the power table
// trunc((v / 255)^1.05 x 255) and the 33 x 33 x 33 colour table, made by
// data/generators/preview_colour_tables.py (Zub5PreviewTables.cpp is its output), and their
// table set for the shared preview renderers.
#pragma once

#include <array>
#include <cstdint>

#include "PreviewTables.h"

namespace zub5 {

using printfile::Curve;

extern const Curve kCurveC600a;
extern const Curve kCurveM600a;
extern const Curve kCurveYa;  // both resolutions
extern const Curve kCurveCM600b;
extern const Curve kCurveY600b;
extern const Curve kCurveW;  // both resolutions
extern const Curve kCurveCM1200a;
extern const Curve kCurveK1200a;
extern const Curve kCurveK1200b;
extern const Curve kCurveW1200b;
extern const Curve kCurveP;
extern const Curve kCurveQ;
extern const Curve kCurveR;
extern const Curve kCurveK600;  // 4 x count, 255 at 64
extern const std::array<uint8_t, 256> kPowerTable;
// Red, green, blue of tone levels c, m, y (0..32) at ((c * 33 + m) * 33 + y) * 3.
extern const std::array<uint8_t, 33 * 33 * 33 * 3> kZub5ColourCube;

// The dimmed variant leaves full ink at 255.
inline constexpr printfile::PreviewTableSet kZub5Tables{
    &kCurveC600a,   &kCurveM600a, &kCurveYa,     &kCurveK600,  &kCurveCM1200a, &kCurveYa, &kCurveK1200a,
    &kCurveCM600b,  &kCurveY600b, &kCurveK600,   &kCurveP,     &kCurveQ,       &kCurveR,  &kCurveK1200b,
    &kPowerTable,   &kCurveW,     &kCurveW1200b, &kCurveQ,     &kCurveR,       &kCurveK1200a,
    &kZub5ColourCube, false};

}  // namespace zub5
