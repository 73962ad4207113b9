// What the walks through the firing adjustment and the white/colour alignment share: the check
// patterns the program carries, the raw jobs the printer's queue port received, and the model's
// "SetupMode" value.
#pragma once

#include <string>
#include <vector>

#include "ProcedureFixture.h"
#include "maintenance/FiringAlignmentIds.h"
#include "platform/Registry.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"

namespace maintenance::testing {

using Bytes = std::vector<uint8_t>;

inline Bytes EmbeddedPattern(int id) {
  const ui::RawResource* raw = MaintenanceModule().FindRaw("ZKP", id);
  return raw != nullptr ? Bytes(raw->data.begin(), raw->data.end()) : Bytes{};
}

class FiringAlignmentFixture : public ProcedureFixture {
 protected:
  std::vector<Bytes> RawJobs() const { return simulator_.Snapshot().rawJobs; }
  // The spooler hands the job over before the printer has read it all: wait for the printer.
  bool WaitForRawJobs(ui::test::Driver& d, size_t count) const {
    return d.WaitFor([&] { return RawJobs().size() >= count; }, kWaitRounds);
  }
  static void SetSetupMode(uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(*toolsregistry::ToolsRegistryKeyOf(toolsregistry::kVokProModelBit),
                                              "SetupMode", value));
  }
  // The picture control's bitmap is not of one colour.
  static bool ShowsABitmap(ui::test::Driver& d, int id) {
    const auto* picture = dynamic_cast<const ui::Picture*>(&d.Control(id));
    if (picture == nullptr || picture->GetBitmap() == nullptr) return false;
    const ui::Bitmap& bitmap = *picture->GetBitmap();
    const auto bits = bitmap.Bits();
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width() * 3; ++x) {
        if (bits[static_cast<size_t>(y * bitmap.Stride() + x)] != bits[static_cast<size_t>(x % 3)]) return true;
      }
    }
    return false;
  }
};

}  // namespace maintenance::testing
