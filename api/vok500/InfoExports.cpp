// The job-information export: a saved print file's record and, on request, its PNG picture.
#include "JobInformation.h"
#include "Vok500Api.h"
#include "frame/ExportFrame.h"

extern "C" {

VOK500_API int32_t Vok500ExtractData(char16_t* path, JobInfoRecord* info, const char16_t* png, uint64_t size) {
  return apiframe::RunExport([&] { return vok500::ExtractData(path, info, png, size); });
}

}  // extern "C"
