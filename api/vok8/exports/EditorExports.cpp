// The print-data editor's exports that every Vok8-family library offers, written once: the shared
// editor bodies with the build's editor rules. Each library compiles this file with its build's
// export header (VOK8FAMILY_BUILD_EXPORTS).
#include VOK8FAMILY_BUILD_EXPORTS

#include "EditorExportPaths.h"
#include "JobEditor.h"
#include "frame/ExportFrame.h"

namespace {

using printfile::StdioFileSystem;
using vok8family::editorexports::ByteOf;
using vok8family::editorexports::PathOf;

// The build's own editor rules, passed to each body below except PrintTimeImpl. They are how one
// shared body can write different bytes for two builds: a zero run read as 3 bytes is written as 4
// under the Vok8 rules and as 3 under the Vok8e rules.
const printfile::EditorRules& Rules() { return vok8family::ThisBuild::EditorRules(); }

}  // namespace

extern "C" {

// The paths are converted inside the lambda, so a string copy that throws does so within RunExport
// and not ahead of it. A null input1 reaches the body as an empty path and comes back as -2801.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(MergeData)(const char16_t* input1, const char16_t* input2,
                                                  const char16_t* output) {
  return apiframe::RunExport([&] {
    return printfile::MergeDataImpl(PathOf(input1), PathOf(input2), PathOf(output), StdioFileSystem(),
                                    Rules());
  });
}

// `value` goes to the body at full width, so the body sees a negative or large number as the
// caller gave it.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(StackData)(const char16_t* input1, const char16_t* input2,
                                                  int32_t value, const char16_t* output) {
  return apiframe::RunExport([&] {
    return printfile::StackDataImpl(PathOf(input1), PathOf(input2), value, PathOf(output), StdioFileSystem(),
                                    Rules());
  });
}

// Only `level` is cut to its low 8 bits: 3 stays 3, but 259 also arrives as 3 and -1 as 255, so
// the body cannot tell such values apart.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(StackData_MMB)(const char16_t* input1, const char16_t* input2,
                                                      int32_t value, int32_t level, const char16_t* output) {
  return apiframe::RunExport([&] {
    return printfile::StackDataMmbImpl(PathOf(input1), PathOf(input2), value, ByteOf(level), PathOf(output),
                                       StdioFileSystem(), Rules());
  });
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(SeparateData)(const char16_t* input, const char16_t* output1,
                                                     const char16_t* output2) {
  return apiframe::RunExport([&] {
    return printfile::SeparateDataImpl(PathOf(input), PathOf(output1), PathOf(output2), StdioFileSystem(),
                                       Rules());
  });
}

// Both page values are narrowed to bytes, so 257 selects the same page as 1.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ModifyDivide2)(const char16_t* input, const char16_t* output,
                                                      int32_t first, int32_t second) {
  return apiframe::RunExport([&] {
    return printfile::ModifyDivide2Impl(PathOf(input), PathOf(output), ByteOf(first), ByteOf(second),
                                        StdioFileSystem(), Rules());
  });
}

// Unlike the level of StackData_MMB, this one is not narrowed.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PolyEData)(const char16_t* input, const char16_t* output,
                                                  int32_t level) {
  return apiframe::RunExport([&] {
    return printfile::PolyEDataImpl(PathOf(input), PathOf(output), level, StdioFileSystem(), Rules());
  });
}

// `value` is not narrowed, so the body can refuse an out-of-range number: 9 gives -3400.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ReversalData)(const char16_t* input, const char16_t* output,
                                                     int32_t value) {
  return apiframe::RunExport([&] {
    return printfile::ReversalDataImpl(PathOf(input), PathOf(output), value, StdioFileSystem(), Rules());
  });
}

// The body takes neither a file system nor the build's rules.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PrintTime)(const char16_t* input, const char16_t* output) {
  return apiframe::RunExport([&] { return printfile::PrintTimeImpl(PathOf(input), PathOf(output)); });
}

}  // extern "C"
