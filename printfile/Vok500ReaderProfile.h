// The print-file reader rules of the Vok500 library: DuviduApi's reader with the ".zkxp" mark,
// platen sizes in fractions of an inch, the density factors only for indexes 1-12 and a white
// boost that depends on the mark and the roll mode.
#pragma once

#include "ReaderProfile.h"

namespace printfile {

// 0.95 for a marked file or a roll job, else 0.88.
double Vok500WhiteBoostDivisor(const CZkpFile& reader);

const ReaderProfile& Vok500ReaderProfile();

}  // namespace printfile
