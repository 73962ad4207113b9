// AddPreview and GatherData, the editing exports of the Vok8-family libraries that carry them (not
// the finishing-ink build's), written once like EditorExports.cpp.
#include VOK8FAMILY_BUILD_EXPORTS

#include "EditorExportPaths.h"
#include "frame/ExportFrame.h"
#include "vok8family/FamilyEditor.h"

namespace {

using vok8family::editorexports::PathOf;

}  // namespace

extern "C" {

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(AddPreview)(const char16_t* input, const char16_t* png,
                                                   const char16_t* output) {
  return apiframe::RunExport([&] {
    return vok8family::AddPreviewImpl(PathOf(input), PathOf(png), PathOf(output),
                                      printfile::StdioFileSystem(), vok8family::ThisBuild::EditorRules());
  });
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(GatherData)(const char16_t* input1, const char16_t* input2,
                                                   const char16_t* output) {
  return apiframe::RunExport([&] {
    return vok8family::GatherDataImpl(PathOf(input1), PathOf(input2), PathOf(output),
                                      printfile::StdioFileSystem(), vok8family::ThisBuild::EditorRules());
  });
}

}  // extern "C"
