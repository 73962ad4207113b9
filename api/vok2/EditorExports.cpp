// The print-data editing exports: the shared editor bodies with the Vok2 editor rules.
#include <string>

#include "Vok2Api.h"
#include "JobEditor.h"
#include "Vok2EditorRules.h"
#include "frame/ExportFrame.h"

namespace {

// A null path is the empty path: the body then reports that it cannot open that file.
std::u16string PathOf(const char16_t* path) { return path != nullptr ? std::u16string(path) : std::u16string(); }

// The editor reads its level and page values as bytes.
uint8_t ByteOf(int32_t value) { return static_cast<uint8_t>(value); }

using printfile::StdioFileSystem;
using printfile::Vok2EditorRules;

}  // namespace

extern "C" {

// The body captures the path pointers by reference and turns each into a string of its own when it
// runs, so the caller's text must stay unchanged until the call returns. Nulls are mapped path by
// path: a null in2 leaves in1 and out as given.
VOK2_API int32_t Vok2MergeData(const char16_t* in1, const char16_t* in2, const char16_t* out) {
  return apiframe::RunExport([&] {
    return printfile::MergeDataImpl(PathOf(in1), PathOf(in2), PathOf(out), StdioFileSystem(), Vok2EditorRules());
  });
}

// Here value goes to the shared body as the full 32-bit number; no range is checked at this level.
VOK2_API int32_t Vok2StackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out) {
  return apiframe::RunExport([&] {
    return printfile::StackDataImpl(PathOf(in1), PathOf(in2), value, PathOf(out), StdioFileSystem(),
                                    Vok2EditorRules());
  });
}

VOK2_API int32_t Vok2StackData_MMB(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                                   const char16_t* out) {
  return apiframe::RunExport([&] {
    // Just the low byte of level survives: 256 arrives as 0 and -1 as 255, so the body cannot tell
    // such a level from a real 0 or 255.
    return printfile::StackDataMmbImpl(PathOf(in1), PathOf(in2), value, ByteOf(level), PathOf(out), StdioFileSystem(),
                                       Vok2EditorRules());
  });
}

VOK2_API int32_t Vok2SeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2) {
  return apiframe::RunExport([&] {
    return printfile::SeparateDataImpl(PathOf(in), PathOf(out1), PathOf(out2), StdioFileSystem(), Vok2EditorRules());
  });
}

VOK2_API int32_t Vok2ReversalData(const char16_t* in, const char16_t* out, int32_t value) {
  return apiframe::RunExport([&] {
    return printfile::ReversalDataImpl(PathOf(in), PathOf(out), value, StdioFileSystem(), Vok2EditorRules());
  });
}

VOK2_API int32_t Vok2ModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second) {
  return apiframe::RunExport([&] {
    // Both values are cut to a byte before the body sees them, so 300 counts as 44.
    return printfile::ModifyDivide2Impl(PathOf(in), PathOf(out), ByteOf(first), ByteOf(second), StdioFileSystem(),
                                        Vok2EditorRules());
  });
}

VOK2_API int32_t Vok2PolyEData(const char16_t* in, const char16_t* out, int32_t level) {
  return apiframe::RunExport([&] {
    // Unlike the level of Vok2StackData_MMB, this one skips ByteOf, so a negative or large number
    // is handed over uncut.
    return printfile::PolyEDataImpl(PathOf(in), PathOf(out), level, StdioFileSystem(), Vok2EditorRules());
  });
}

}  // extern "C"
