// The body of Vok500ExtractData: the shared job-information flow over the reader with the Vok500
// rules, with the Vok500 record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Vok500Api.h"

namespace printfile {
class CZkpFile;
}

namespace vok500 {

// Clears the record and fills it from what a parsed reader kept: the DuviduApi record's values
// at their Vok500 offsets, with the Vok500 print quality and settings2 values.
void FillVok500JobInfo(const printfile::CZkpFile& reader, Vok500JobInfoRecord& record);

// Reads `path`, fills `record` and writes the picture when `png` is given. A parse failure's
// message replaces the text of `path`, at most as long as that text (and at most 47 characters).
int ExtractData(char16_t* path, Vok500JobInfoRecord* record, const char16_t* png, uint64_t size);

}  // namespace vok500
