// The Vok8 build's option operations on its 739-byte record.
#pragma once

#include <array>
#include <cstdint>

#include "Vok8Api.h"
#include "Vok8ModelLibrary.h"
#include "vok8family/Build.h"

namespace vok8family {

// The Vok8 build's profile.
const Build& Vok8Build();

inline constexpr size_t kVok8WhiteInkBlockSize = 84;

int32_t Vok8CheckOptionRecord(const Vok8PrintOption& record);
void Vok8NormalizeOptionRecord(Vok8PrintOption& record);
int32_t Vok8CountPrintPasses(const Vok8PrintOption& record);
int32_t Vok8CalcWhitenessPercent(const Vok8PrintOption& record);
int32_t Vok8CalcPrintTimeFactor(const Vok8PrintOption& record);
std::array<uint8_t, kVok8WhiteInkBlockSize> Vok8FillImageParams(const Vok8PrintOption& record);
Vok8ImgDescriptor Vok8FillPlatenParams(const Vok8PrintOption& record);
// `fileOutput`: the printer's port class is file output.
Vok8ImgParams Vok8FillDriverParams(const Vok8PrintOption& record, bool fileOutput);
// The record of the dialog's Default button.
Vok8PrintOption Vok8DefaultPrintOption();

}  // namespace vok8family
