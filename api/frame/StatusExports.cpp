// The small exports with no module of their own: the load status, the printer enumeration and
// the custom setting.
#include <string>

#include "DuviduApi.h"
#include "access/ModelPrinters.h"
#include "frame/ExportFrame.h"
#include "frame/ImgProcModule.h"
#include "toolsregistry/ToolsRegistry.h"

namespace duviduapi {
namespace {

// The Vok pro model on any port kind: network, local and file output.
constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000004;
constexpr int32_t kEnumerationCodeBase = -1300;

int32_t CheckStatusImpl() { return ImgProcModule() != nullptr ? 0 : DUVIDU_E_NOT_LOADED; }

// Hands each printer's name to the caller's callback as a NUL-terminated wide string and its
// answer back to the enumeration.
struct EnumPrintersAdapter {
  DuviduEnumPrintersCallback callback;
  int32_t operator()(printeraccess::ModelMask, std::u16string_view printerName) const {
    const std::u16string name(printerName);
    return callback(name.c_str());
  }
};

int32_t EnumPrintersImpl(DuviduEnumPrintersCallback callback) {
  if (callback == nullptr) return kEnumerationCodeBase + printeraccess::kEnumerationCallbackThrew;
  const int32_t result = printeraccess::ForEachModelPrinter(kEnumeratedPrinters, EnumPrintersAdapter{callback});
  return result < 0 ? kEnumerationCodeBase + result : 0;
}

int32_t GetCustomImpl() {
  return static_cast<int32_t>(toolsregistry::GetSetupModeOfModel(toolsregistry::kVokProModelBit));
}

}  // namespace
}  // namespace duviduapi

extern "C" {

DUVIDU_API int32_t DuviduCheckStatus(void) {
  return duviduapi::RunExport([] { return duviduapi::CheckStatusImpl(); });
}

DUVIDU_API int32_t DuviduEnumPrinters(DuviduEnumPrintersCallback callback) {
  return duviduapi::RunExport([callback] { return duviduapi::EnumPrintersImpl(callback); });
}

DUVIDU_API int32_t DuviduGetCustom(int32_t /*ignored*/) {
  return duviduapi::RunExport([] { return duviduapi::GetCustomImpl(); });
}

}  // extern "C"
