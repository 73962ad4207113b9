// The print-file editing exports' bodies, shared by every API library that edits print files as
// the Vok pro library does: the wide paths (a null path is the empty one, which the body then
// reports it cannot open) and the level bytes handed to the print-file editor, inside the export
// frame. A library that includes this links the print-file module.
#pragma once

#include <cstdint>
#include <string>

#include "JobEditor.h"
#include "frame/ExportFrame.h"

namespace duviduapi::editing {

inline std::u16string PathOf(const char16_t* path) { return path != nullptr ? std::u16string(path) : std::u16string(); }

// The editor reads its level and page values as bytes.
inline uint8_t ByteOf(int32_t value) { return static_cast<uint8_t>(value); }

inline int32_t MergeData(const char16_t* in1, const char16_t* in2, const char16_t* out) {
  return RunExport([&] { return printfile::MergeDataImpl(PathOf(in1), PathOf(in2), PathOf(out)); });
}

inline int32_t StackData(const char16_t* in1, const char16_t* in2, int32_t value, const char16_t* out) {
  return RunExport([&] { return printfile::StackDataImpl(PathOf(in1), PathOf(in2), value, PathOf(out)); });
}

inline int32_t StackDataMmb(const char16_t* in1, const char16_t* in2, int32_t value, int32_t level,
                            const char16_t* out) {
  return RunExport(
      [&] { return printfile::StackDataMmbImpl(PathOf(in1), PathOf(in2), value, ByteOf(level), PathOf(out)); });
}

inline int32_t SeparateData(const char16_t* in, const char16_t* out1, const char16_t* out2) {
  return RunExport([&] { return printfile::SeparateDataImpl(PathOf(in), PathOf(out1), PathOf(out2)); });
}

inline int32_t ReversalData(const char16_t* in, const char16_t* out, int32_t value) {
  return RunExport([&] { return printfile::ReversalDataImpl(PathOf(in), PathOf(out), value); });
}

inline int32_t ModifyDivide2(const char16_t* in, const char16_t* out, int32_t first, int32_t second) {
  return RunExport(
      [&] { return printfile::ModifyDivide2Impl(PathOf(in), PathOf(out), ByteOf(first), ByteOf(second)); });
}

inline int32_t PolyEData(const char16_t* in, const char16_t* out, int32_t level) {
  return RunExport([&] { return printfile::PolyEDataImpl(PathOf(in), PathOf(out), level); });
}

inline int32_t PrintTime(const char16_t* file, const char16_t* out) {
  return RunExport([&] { return printfile::PrintTimeImpl(PathOf(file), PathOf(out)); });
}

}  // namespace duviduapi::editing
