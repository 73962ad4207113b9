// The Vok500 record's rules: the check every export runs on the caller's record, the
// normalisation of a checked copy, and the pass count, relative print time and whiteness derived
// from the normalised record.
#pragma once

#include <cstdint>

#include "Vok500Api.h"

namespace vok500 {

// The film rules: a DTF print method, or the film-rules bit on a DTG job.
bool FilmRules(const PrintOption& record);

// 0, or the code of the first failing step. Reads "SetupMode" of the Vok500 tools key at every
// call (bit value 2 lowers the minimum whiteness to 0) and, for transfer layer 2, the transfer
// file's header. Never changes the record.
int32_t CheckOptionRecord(const PrintOption& record);

// Clears and fixes the settings that the print method and the inks make meaningless.
void NormalizeOptionRecord(PrintOption& record);

// The estimates of a normalised record.
int32_t CountPasses(const PrintOption& record);
// In hundredths of one unit.
int32_t EstimatePrintTime(const PrintOption& record);
// In percent.
int32_t EstimateWhiteness(const PrintOption& record);

// Checks the caller's record (its code on failure, nothing written), then writes the print time
// and the whiteness of a normalised copy into the outputs that are not null; 0.
int32_t CalcOptionImpl(const PrintOption& record, int32_t* printTime, int32_t* whiteness);

}  // namespace vok500
