// The print-file editing exports: the Vok pro library's bodies with their 10,240-byte padding.
#include "Vok500Api.h"
#include "frame/EditingExports.h"

extern "C" {

// The arguments go through unchecked and the body's code comes back as it is. All three paths
// share one type, so swapped arguments would still compile.
VOK500_API int32_t Vok500MergeData(const char16_t* in1, const char16_t* in2, const char16_t* out) {
  return duviduapi::editing::MergeData(in1, in2, out);
}

VOK500_API int32_t Vok500StackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out) {
  return duviduapi::editing::StackData(in1, in2, value, out);
}

// Like Vok500StackData, with level placed between value and the output path.
VOK500_API int32_t Vok500StackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                       const char16_t* out) {
  return duviduapi::editing::StackDataMmb(in1, in2, value, level, out);
}

VOK500_API int32_t Vok500SeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2) {
  return duviduapi::editing::SeparateData(in, out1, out2);
}

// Here value follows the output path, whereas the stacking exports take it before.
VOK500_API int32_t Vok500ReversalData(const char16_t* in, const char16_t* out, int32_t value) {
  return duviduapi::editing::ReversalData(in, out, value);
}

// first and second have the same type, so their order must be kept by hand.
VOK500_API int32_t Vok500ModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second) {
  return duviduapi::editing::ModifyDivide2(in, out, first, second);
}

VOK500_API int32_t Vok500PolyEData(const char16_t* in, const char16_t* out, int32_t level) {
  return duviduapi::editing::PolyEData(in, out, level);
}

VOK500_API int32_t Vok500PrintTime(const char16_t* file, const char16_t* out) {
  return duviduapi::editing::PrintTime(file, out);
}

}  // extern "C"
