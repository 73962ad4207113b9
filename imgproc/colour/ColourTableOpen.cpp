/*
 * Loads the look-up table the settings name, reshapes it in place and returns it in a holder with
 * the job's flags. The steps run in a fixed order, improvement, chroma, then brightness, and each
 * resamples the table the one before left. The first negative code ends the work, and no holder
 * comes back.
 */
#include "colour/ColourTableOpen.h"

#include <new>

#include "colour/ColourCodes.h"
#include "colour/TablePreparation.h"
#include "settings/ImprovementFile.h"

namespace imgproc {
namespace {

// A contrast or brightness of 0 skips its step and leaves that curve in the table all zero, which
// the grey separation takes as no curve.
int PrepareTable(ColourTable& table, const ColourTableSettings& settings) {
  if (settings.contrast != 0) {
    CurveBlock curve;
    const int code = LoadImprovementCurve(settings.improvementPath, settings.contrast, curve);
    if (code < 0) return code;
    if (const int applied = ApplyImprovementToTable(&table, curve); applied < 0) return applied;
  }
  if (settings.saturation != 0) {
    if (const int code = ApplyChromaToTable(&table, settings.saturation, settings.doubleChroma); code < 0) {
      return code;
    }
  }
  if (settings.brightness != 0) {
    if (const int code = ApplyLevelToTable(&table, settings.whiteInk, settings.brightness); code < 0)
      return code;
  }
  return 0;
}

}  // namespace

std::unique_ptr<ColourTableHolder> CreateColourTableHolder(const ColourTableSettings& settings, int& code) {
  std::unique_ptr<ColourTableHolder> holder(new (std::nothrow) ColourTableHolder());
  std::unique_ptr<ColourTable> table(new (std::nothrow) ColourTable());
  if (!holder || !table) {
    code = kColourHolderNoMemory;
    return nullptr;
  }
  holder->whiteInk = settings.whiteInk;
  holder->doubleChroma = settings.doubleChroma;
  holder->monochrome = settings.monochrome;

  Loaded<LookUpTableData> loaded = LoadLookUpTable(settings.lookUpTablePath, settings.whiteInk);
  if (loaded.code < 0) {
    code = loaded.code;
    return nullptr;
  }
  table->data = std::move(*loaded.value);
  code = PrepareTable(*table, settings);
  if (code < 0) return nullptr;
  // The holder receives the table only once every step has succeeded.
  holder->table = std::move(table);
  return holder;
}

}  // namespace imgproc
