// The print-option record's rules: its default, the check every export runs on it, the
// normalisation that clears settings the chosen method and ink make meaningless, and the derived
// pass count, relative print time and whiteness.
#pragma once

#include <cstdint>

#include "DuviduPrintOption.h"

namespace printoptions {

inline constexpr uint8_t kMethodDtg = 0;
inline constexpr uint8_t kMethodDtfRoll = 1;
inline constexpr uint8_t kMethodDtfCutSheet = 2;

inline constexpr uint8_t kInkColour = 0;
inline constexpr uint8_t kInkWhite = 1;
inline constexpr uint8_t kInkColourAndWhite = 2;
inline constexpr uint8_t kInkBlack = 3;

// uiReserved1 bits.
inline constexpr uint32_t kWideChokeBit = 0x10000;
inline constexpr uint32_t kFilmPrintBit = 0x20000;
inline constexpr uint32_t kDtgOnlyBit = 0x40000;

// The platens, indexed by byPlatenSize.
inline constexpr PlatenEntry kPlatenTable[] = {
    {"16x21", 1600, 2100, -100, -100}, {"16x18", 1600, 1800, -100, -100}, {"14x16", 1400, 1600, 0, 0},
    {"10x12", 1000, 1200, 200, 200},   {"7 x 8", 700, 800, 350, 300},
};

// The record the dialog's Default button gives.
PrintOption DefaultPrintOption();

bool UsesWhite(const PrintOption& record);
bool UsesColour(const PrintOption& record);
// DTF-Roll, DTF Cut Sheet, or any print with the film-print bit.
bool IsFilmPrint(const PrintOption& record);

// 0, or the first failing option error (DUVIDU_E_OPTION_...). A non-zero `relaxation`, like bit 1
// of the Vok pro "SetupMode" value, lowers the minimum whiteness bound to 0. Never changes the
// record.
int32_t CheckOptionRecord(const PrintOption& record, int32_t relaxation);

// Applied to a checked copy before its parameters or estimates are computed.
void NormalizeOption(PrintOption& record);

int32_t CalcPassCount(PrintOption record);
// 100 stands for a factor of 1.
int32_t CalcPrintTime(const PrintOption& record);
// In percent.
int32_t CalcWhiteness(const PrintOption& record);

// Checks the record (its code on failure, nothing written), then writes the print time and the
// whiteness of a normalised copy into the outputs that are not null; 0.
int32_t CalcOptionImpl(const PrintOption& record, int32_t* printTime, int32_t* whiteness);

}  // namespace printoptions
