// Result codes of the ink context, the line ink processing and the ink limit.
#pragma once

namespace imgproc {

constexpr int kInkProcessingNoContext = -65;
constexpr int kRawInkNoContext = -66;
constexpr int kInkContextNoMemory = -67;
constexpr int kWhiteCapacityInvalid = -68;  // a white capacity of 0 gives no white ratio
constexpr int kStoreLineNoContext = -69;

constexpr int kCurveTableMissingAtFree = -100;
constexpr int kRawInkNoCurveTable = -101;
constexpr int kFivePlaneCurvesNoTable = -106;
constexpr int kFourPlaneCurvesNoTable = -107;

constexpr int kInkLimitMissingAtFree = -120;
constexpr int kInkLimitNoMemory = -122;
constexpr int kInkLimitMissing = -123;
constexpr int kInkLimitInvalid = -124;  // percent outside 0..400 or divisor outside 1..1000

}  // namespace imgproc
