// The job-information export: a saved print file's record and, on request, its PNG picture.
#include "JobInformation.h"
#include "Vok2Api.h"
#include "frame/ExportFrame.h"

extern "C" {

VOK2_API int32_t Vok2ExtractData(char16_t* path, JobInfoRecord* info, const char16_t* png, uint64_t size) {
  return apiframe::RunExport([&] { return vok2::ExtractData(path, info, png, size); });
}

}  // extern "C"
