// The job-information exports: a saved print file's record and preview, and the preview's release.
#include "ExtractData.h"
#include "PreviewBitmap.h"
#include "Zub5Api.h"
#include "frame/ExportFrame.h"

extern "C" {

ZUB5_API int32_t Zub5ExtractData(const char16_t* path, Zub5JobInfo* info, DuviduBitmap** bitmap) {
  return duviduapi::RunExport([&] { return zub5::ExtractData(path, info, bitmap); }, ZUB5_E_EXTRACT_NO_BITMAP,
                              ZUB5_E_UNEXPECTED);
}

ZUB5_API int32_t Zub5FreeBitmap(DuviduBitmap* bitmap) {
  zub5::FreePreviewBitmap(bitmap);
  return 0;
}

}  // extern "C"
