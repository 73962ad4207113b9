// The Vok8e build's option operations on its 741-byte record.
#pragma once

#include <array>
#include <cstdint>

#include "Vok8ModelLibrary.h"
#include "Vok8eApi.h"
#include "vok8family/Build.h"

namespace vok8family {

// The Vok8e build's profile.
const Build& Vok8eBuild();

inline constexpr size_t kVok8eWhiteInkBlockSize = 108;

int32_t Vok8eCheckOptionRecord(const Vok8ePrintOption& record);
void Vok8eNormalizeOptionRecord(Vok8ePrintOption& record);
int32_t Vok8eCountPrintPasses(const Vok8ePrintOption& record);
int32_t Vok8eCalcWhitenessPercent(const Vok8ePrintOption& record);
int32_t Vok8eCalcPrintTimeFactor(const Vok8ePrintOption& record);
std::array<uint8_t, kVok8eWhiteInkBlockSize> Vok8eFillImageParams(const Vok8ePrintOption& record);
Vok8eImgDescriptor Vok8eFillPlatenParams(const Vok8ePrintOption& record);
// `fileOutput`: the printer's port class is file output.
Vok8eImgParams Vok8eFillDriverParams(const Vok8ePrintOption& record, bool fileOutput);
// The record of the dialog's Default button.
Vok8ePrintOption Vok8eDefaultPrintOption();

}  // namespace vok8family
