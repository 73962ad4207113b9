// Whole-picture printing: a bitmap or a PNG file placed into a rectangle of the page, cut into
// bands of 600 lines and printed as one job through the band-by-band job bodies. A PNG file with
// alpha prints in two passes: its alpha into a temporary transfer file, then its colours with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "job/ApiJob.h"
#include "job/JobProfile.h"
#include "platform/Dib.h"
#include "platform/Spooler.h"

namespace apijob {

// Page pixels (600 dpi): the picture fills left..right and top..bottom, both ends included.
struct Placement {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

inline constexpr int32_t kBandLines = 600;

inline constexpr int32_t kPrintBitmapNotBitmap = -1901;
inline constexpr int32_t kPrintBitmapNoBand = -1903;
inline constexpr int32_t kPrintFileNotPng = -2001;
inline constexpr int32_t kPrintFileUnreadable = -2002;
inline constexpr int32_t kPrintFileNotSplit = -2003;
inline constexpr int32_t kPrintFileNoWhiteReplacement = -2004;

// Prints the bitmap (a view or an owned bitmap; empty when the caller's descriptor is not one) as
// one job. Lines max(top, 0) up to min(bottom, page height), that line excluded, are fed in bands;
// each band is white where the picture does not cover it. The job is closed on every path once
// opened, and delivered only when every band was fed; the result is the first failing step's
// code, else the close's.
int32_t PrintBitmapImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                        const Placement& placement, const std::optional<platform::Dib>& bitmap,
                        platform::Spooler& spooler);

// Prints a PNG file (-2001 not a PNG file by name and signature, -2002 unreadable). Pictures
// without alpha print in one pass with transfer layer 0; with `replaceWhite` their pure white
// becomes 254 first (-2004 for pictures other than 24 bits). Pictures with alpha are split
// (-2003), their alpha printed into a temporary transfer file beside the output file (or in the
// temporary folder; -402 when none can be made there or its name does not fit the record) and
// their colours printed with it. The temporary file is removed on every path.
int32_t PrintFileImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                      const Placement& placement, std::u16string_view pngName, int32_t replaceWhite,
                      platform::Spooler& spooler);

}  // namespace apijob
