// The job-information record and the garment colour, from what a parsed Zub5 job set.
#pragma once

#include <cstdint>

#include "Zk5File.h"
#include "Zub5Api.h"

namespace zub5 {

// Fills every field of `info` (cleared first) from the reader's state.
void FillJobInfo(const Zk5JobState& state, Zub5JobInfo& info);

// The colour a preview is tinted with (0x00BBGGRR): black with white ink, white without, or the
// driver's colour when it is set for a job that is not colour-only.
uint32_t GarmentColour(const Zk5JobState& state);

// The driver's print time as "%m/%d/%Y %H:%M" in local time into `out` (`size` bytes with the
// terminator); empty without driver settings or when the time cannot be converted.
void FormatPrintTime(const Zk5JobState& state, char* out, size_t size);

}  // namespace zub5
