// Decoders of the firmware-version reply (0x04): a result code, then 16-byte entries, each a
// big-endian part identifier (bytes 0-1) and version number (bytes 4-7). Each model family names
// its parts by its own identifiers.
#pragma once

#include "status/FirmwareVersions.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

// A reply length other than 4 plus a multiple of 16 → Error 1006. Identifiers outside the form's
// set are passed over; a later entry of the same identifier replaces an earlier one.
FirmwareVersions DecodeFirmwareVersion(SequenceRef data);
FirmwareVersionsForVok8 DecodeFirmwareVersionForVok8(SequenceRef data);
FirmwareVersionsForVok500 DecodeFirmwareVersionForVok500(SequenceRef data);

}  // namespace ZubBidi
