// The check-pattern jobs: sent whole, as the program carries them, through a job channel on the
// selected printer (the spooler, or the printer's job port when it cannot be administered).
#include "access/PrintFileSenders.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "platform/Spooler.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"

namespace maintenance {

int32_t CWukeSheet::SendTestPattern(uint16_t resourceId) {
  if (IsDemoMode()) return 0;
  const ui::Module* module = GetVariant().module();
  const printeraccess::ResourceLookup lookup = [module](int id) -> std::optional<std::span<const uint8_t>> {
    if (module == nullptr) return std::nullopt;
    const ui::RawResource* raw = module->FindRaw("ZKP", id);
    if (raw == nullptr) return std::nullopt;
    return raw->data;
  };
  return printeraccess::SendResourceJob(GetPrinterName(), resourceId, lookup, platform::SystemSpooler());
}

}  // namespace maintenance
