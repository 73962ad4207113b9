#include "frame/FrameExports.h"

#include <string>
#include <string_view>

#include "access/ModelPrinters.h"
#include "toolsregistry/ToolsRegistry.h"

namespace apiframe {
namespace {

constexpr int32_t kEnumerationCodeBase = -1300;

// Hands each printer's name to the caller's callback as a NUL-terminated wide string and its
// answer back to the enumeration.
struct EnumPrintersAdapter {
  PrinterNameCallback callback;
  int32_t operator()(printeraccess::ModelMask, std::u16string_view printerName) const {
    const std::u16string name(printerName);
    return callback(name.c_str());
  }
};

}  // namespace

int32_t CheckStatusImpl(const ModelLibrary& library) { return library.IsLoaded() ? 0 : kModelLibraryNotLoaded; }

int32_t EnumPrintersImpl(printeraccess::ModelMask accepted, PrinterNameCallback callback) {
  if (callback == nullptr) return kEnumerationCodeBase + printeraccess::kEnumerationCallbackThrew;
  const int32_t result = printeraccess::ForEachModelPrinter(accepted, EnumPrintersAdapter{callback});
  return result < 0 ? kEnumerationCodeBase + result : 0;
}

int32_t GetCustomImpl(uint32_t modelBit) { return static_cast<int32_t>(toolsregistry::GetSetupModeOfModel(modelBit)); }

}  // namespace apiframe
