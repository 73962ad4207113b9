// The small exports with no module of their own: the load status, the printer enumeration and
// the custom setting, on the frame's bodies with the Vok pro model.
#include "DuviduApi.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "frame/LibraryAttach.h"
#include "toolsregistry/ToolsRegistry.h"

namespace {

// The Vok pro model on any port kind: network, local and file output.
constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000004;

}  // namespace

extern "C" {

DUVIDU_API int32_t DuviduCheckStatus(void) {
  return duviduapi::RunExport([] { return apiframe::CheckStatusImpl(apiframe::HeldModelLibrary()); });
}

DUVIDU_API int32_t DuviduEnumPrinters(DuviduEnumPrintersCallback callback) {
  return duviduapi::RunExport([callback] { return apiframe::EnumPrintersImpl(kEnumeratedPrinters, callback); });
}

DUVIDU_API int32_t DuviduGetCustom(int32_t /*ignored*/) {
  return duviduapi::RunExport([] { return apiframe::GetCustomImpl(toolsregistry::kVokProModelBit); });
}

}  // extern "C"
