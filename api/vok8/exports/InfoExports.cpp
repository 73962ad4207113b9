// The job-information export every Vok8-family library offers, written once: a saved print file's
// record and, on request, its preview as a PNG file. Each library compiles this file with its
// build's export header (VOK8FAMILY_BUILD_EXPORTS), which names the record and its build.
#include VOK8FAMILY_BUILD_EXPORTS

#include "frame/ExportFrame.h"
#include "vok8family/JobInformation.h"

// The public record is the one the build fills.
static_assert(sizeof(VOK8FAMILY_NAME(JobInfo)) == vok8family::ThisBuild::kJobInfoSize);

extern "C" {

// `path` is not const: a parse failure's text comes back in it, never longer than the path was.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ExtractData)(char16_t* path, VOK8FAMILY_NAME(JobInfo) * info,
                                                    const char16_t* png, uint64_t size) {
  return apiframe::RunExport(
      [&] { return vok8family::ExtractData(path, info, png, size, vok8family::ThisBuild::JobInformation()); });
}

}  // extern "C"
