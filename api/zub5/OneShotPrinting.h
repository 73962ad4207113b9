// Printing in one call: a saved print-data file sent as it is, and a bitmap or a PNG file placed
// on the platen and printed as one Zub-5 job (a PNG with alpha as a mask pass into a layer file
// and a colour pass with it), on the shared senders and picture printing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Zub5Api.h"
#include "job/PrintPicture.h"
#include "platform/Dib.h"
#include "platform/Spooler.h"

namespace zub5 {

// 0 or -1801 (the file) … -1809 (the document's end).
int32_t PrintData(std::u16string_view printerName, std::u16string_view path, platform::Spooler& spooler);

// 0, -1901 for no bitmap, -1903 when a band cannot be made, or a code of the job's calls.
int32_t PrintBitmap(std::u16string_view printerName, const Zub5PrintOption& option,
                    const apijob::Placement& placement, const std::optional<platform::Dib>& bitmap,
                    platform::Spooler& spooler);

// 0, -2001 … -2004, -402 when no layer file name can be made, or a code of PrintBitmap.
int32_t PrintFile(std::u16string_view printerName, const Zub5PrintOption& option,
                  const apijob::Placement& placement, std::u16string_view pngPath, int32_t whiteFlag,
                  platform::Spooler& spooler);

}  // namespace zub5
