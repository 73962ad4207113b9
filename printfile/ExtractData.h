// What a saved print file holds, learned without printing it: the job-information record and, on
// request, a PNG picture of the whole job.
#pragma once

#include <cstddef>
#include <cstdint>

#include "JobInfoFlow.h"
#include "JobInfoRecord.h"

namespace printfile {

class CZkpFile;

// The flow as DuviduApi runs it over `reader`: its background rule and renderer choice, its
// record. A model build with another record replaces recordSize and fillRecord.
JobInfoBuild CanonicalJobInfoBuild(CZkpFile& reader);

// Reads `printFile`, fills `record` (cleared first) and, when `pngName` is given, writes the job
// picture at the size `sizeRequest` asks for (low 32 bits width, high 32 bits height, 0 for the
// picture's own). A parse failure's text goes to `errorText` (of `errorTextLength` characters)
// when the caller gives one. Returns 0, -2201, -2202, -2303, -2304 or -2305; with the last three
// the record has been filled.
int ExtractDataImpl(const char16_t* printFile, JobInfoRecord* record, const char16_t* pngName, uint64_t sizeRequest,
                    char16_t* errorText = nullptr, size_t errorTextLength = 0);

}  // namespace printfile
