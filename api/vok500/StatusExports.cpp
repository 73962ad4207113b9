// The small exports on the frame's bodies with the Vok500 model: the load status and the custom
// setting.
#include "OptionRecord.h"
#include "Vok500Api.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "frame/LibraryAttach.h"

extern "C" {

VOK500_API int32_t Vok500CheckStatus(void) {
  return duviduapi::RunExport([] { return apiframe::CheckStatusImpl(apiframe::HeldModelLibrary()); });
}

VOK500_API int32_t Vok500GetCustom(int32_t /*ignored*/) {
  return duviduapi::RunExport([] { return apiframe::GetCustomImpl(vok500::kModelBit); });
}

}  // extern "C"
