// Decoder of the system-status reply (0x00).
#pragma once

#include "status/PrinterStatus.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

// Each field from its offset when the reply holds all its bytes, else 0: the result code at 0,
// single bytes at 4-15, big-endian words at 16, 20, 24 and 28. Never fails; bytes past 31 are
// ignored.
PrinterStatus DecodePrinterStatus(SequenceRef data);

}  // namespace ZubBidi
