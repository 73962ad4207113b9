/*
 * Walks the family's printers and passes the callback each one's name with a model number and port
 * class worked out from its mask.
 */
#include "FamilyPrinters.h"

#include <bit>
#include <string>

#include "access/ModelPrinters.h"

namespace ormagix {

// Port bits are cut off before counting, so 0x8 gives 3; a mask without a model bit gives its bit
// width.
int ModelIndexOf(printeraccess::ModelMask mask) { return std::countr_zero(mask & kAnyModelAnyPort & 0x7FF); }

int PortClassOf(printeraccess::ModelMask mask) {
  if ((mask & printeraccess::kFileOutputPort) != 0) return kFileOutputClass;
  if ((mask & printeraccess::kLocalPort) != 0) return kLocalClass;
  return kNetworkClass;
}

int32_t EnumFamilyPrinters(const FamilyPrinterCallback& callback) {
  return printeraccess::ForEachModelPrinter(
      kAnyModelAnyPort, [&](printeraccess::ModelMask mask, std::u16string_view printerName) -> int32_t {
        // The callback takes a NUL-terminated name, valid during the call.
        const std::u16string name(printerName);
        return callback(ModelIndexOf(mask), name.c_str(), PortClassOf(mask), mask);
      });
}

}  // namespace ormagix
