// The exports without a job: the load status, the custom setting and the option check.
#include "ModelLibrary.h"
#include "OptionCheck.h"
#include "Vok2Api.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"

extern "C" {

VOK2_API int32_t Vok2CheckStatus(void) {
  return apiframe::RunExport([] { return apiframe::CheckStatusImpl(vok2::ImgProcLibrary()); });
}

VOK2_API int32_t Vok2GetCustom(void) {
  return apiframe::RunExport([] { return apiframe::GetCustomImpl(vok2::kVok2ModelBit); });
}

VOK2_API int32_t Vok2CheckOption(PrintOption option) {
  return apiframe::RunExport([&option] { return vok2::CheckOptionRecord(option); });
}

}  // extern "C"
