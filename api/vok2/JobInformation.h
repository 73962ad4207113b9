// The body of Vok2ExtractData: the shared job-information flow over the Vok2 print-file reader,
// with the Vok2 record, background colour and renderer choice.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Vok2Api.h"

namespace printfile {
class CZkpFile;
}

namespace vok2 {

// Clears the record and fills it from what a parsed reader kept.
void FillVok2JobInfo(const printfile::CZkpFile& reader, Vok2JobInfoRecord& record);

// The colour the preview is drawn over: black in file mode 2, else white; the driver settings'
// colour when they set one for a job whose start byte 7 is not 16.
uint32_t Vok2Background(const printfile::CZkpFile& reader);

// Reads `path`, fills `record` and writes the picture when `png` is given. A parse failure's
// message replaces the text of `path`, at most as long as that text (and at most 47 characters).
int ExtractData(char16_t* path, Vok2JobInfoRecord* record, const char16_t* png, uint64_t size);

}  // namespace vok2
