// The extra-colour build's option operations on its 753-byte record.
#pragma once

#include <array>
#include <cstdint>

#include "Vok8ModelLibrary.h"
#include "Vok8SPApi.h"
#include "vok8family/Build.h"

namespace vok8family {

// The extra-colour build's profile.
const Build& Vok8SPBuild();

inline constexpr size_t kVok8SPWhiteInkBlockSize = 88;

int32_t Vok8SPCheckOptionRecord(const Vok8SPPrintOption& record);
void Vok8SPNormalizeOptionRecord(Vok8SPPrintOption& record);
int32_t Vok8SPCountPrintPasses(const Vok8SPPrintOption& record);
int32_t Vok8SPCalcWhitenessPercent(const Vok8SPPrintOption& record);
int32_t Vok8SPCalcPrintTimeFactor(const Vok8SPPrintOption& record);
std::array<uint8_t, kVok8SPWhiteInkBlockSize> Vok8SPFillImageParams(const Vok8SPPrintOption& record);
Vok8SpImgDescriptor Vok8SPFillPlatenParams(const Vok8SPPrintOption& record);
// `fileOutput`: the printer's port class is file output.
Vok8SpImgParams Vok8SPFillDriverParams(const Vok8SPPrintOption& record, bool fileOutput);
// The record of the dialog's Default button.
Vok8SPPrintOption Vok8SPDefaultPrintOption();

}  // namespace vok8family
