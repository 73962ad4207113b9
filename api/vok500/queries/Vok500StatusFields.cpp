// The field tables of the Vok500 status texts over its 704-byte record (big-endian values).
#include <iterator>

#include "Vok500StatusQuery.h"

namespace vok500 {
namespace {

using printerquery::StatusField;
// Describes where each line of the status texts finds its value, as rows of label, byte offset,
// kind, value size and repeat count. The shared formatter walks a table in row order, so the rows
// set the order of the lines while the offsets alone pick the bytes. Three tables read the status
// record and the fourth reads the separate ink-version bytes; the spans at the end hand them to
// the query profile.
constexpr auto Dec = printerquery::FieldKind::Dec;
constexpr auto Hex = printerquery::FieldKind::Hex;
constexpr auto Ver = printerquery::FieldKind::Ver;
constexpr auto Ip = printerquery::FieldKind::Ip;
constexpr auto Time = printerquery::FieldKind::Time;
constexpr auto Text = printerquery::FieldKind::Text;
constexpr auto Ink = printerquery::FieldKind::Ink;
constexpr auto WordPair = printerquery::FieldKind::WordPair;

// The repeat count shows in the spacing: Fatal Error is 20 values of 2 bytes from 8, so it ends at
// 48, where Fatal Error2 starts. Platen Status is written second although its bytes lie at 436.
// The last row ends at 568 + 4 = 572, inside the 704-byte record.
constexpr StatusField kStatus[] = {
    {"Printer Status", 4, Hex, 4, 1},   {"Platen Status", 436, Hex, 4, 1}, {"Fatal Error", 8, Hex, 2, 20},
    {"Fatal Error2", 48, Hex, 2, 20},   {"Usal Error", 88, Hex, 2, 20},    {"Wait OK", 128, Hex, 2, 20},
    {"Wait OK2", 168, Hex, 2, 20},      {"Warning", 208, Hex, 2, 20},      {"Current File", 440, Text, 128, 1},
    {"Current JobID", 568, Hex, 4, 1},
};

// Sixteen single bytes fill 248 to 263, then the 32-byte host name runs up to the addresses at
// 296.
constexpr StatusField kSettings[] = {
    {"Print Direction", 248, Dec, 1, 1},
    {"Back Light", 249, Dec, 1, 1},
    {"Auto Screen Erase Time", 250, Dec, 1, 1},
    {"Menu TimeOut Setting", 251, Dec, 1, 1},
    {"Speaker Volume", 252, Dec, 1, 1},
    {"Temperature", 253, Dec, 1, 1},
    {"Low Temperature Mode", 254, Dec, 1, 1},
    {"Auto Cleaning Setting", 255, Dec, 1, 1},
    {"Auto Cleaning Start Timing", 256, Dec, 1, 1},
    {"Flushing Interval Setting", 257, Dec, 1, 1},
    {"Flushing Volume Setting", 258, Dec, 1, 1},
    {"Auto Job Delete", 259, Dec, 1, 1},
    {"Rcvng Prnt Setting", 260, Dec, 1, 1},
    {"Print Button Disable", 261, Dec, 1, 1},
    {"Menu Lock", 262, Dec, 1, 1},
    {"DHCP", 263, Dec, 1, 1},
    {"Host Name", 264, Text, 32, 1},
    {"IP Address", 296, Ip, 4, 1},
    {"Subnet Mask", 300, Ip, 4, 1},
    {"Default Gateway", 304, Ip, 4, 1},
};

// Offsets are not contiguous everywhere: no row covers bytes 400 to 407 or 412 to 419, so a new
// row's offset can't be derived by adding up the sizes before it.
constexpr StatusField kCounters[] = {
    {"Total Print", 308, Dec, 4, 1},
    {"Firm Version (Main PCB)", 312, Ver, 4, 1},
    {"Firm Version (Common FPGA (Maintenance, Ink))", 316, WordPair, 4, 1},
    {"Firm Version (LCD)", 320, Ver, 4, 1},
    {"Firm Version (Head)", 324, Ver, 4, 1},
    {"Firm Version (Message data)", 328, Ver, 4, 1},
    {"Firm Version (Font data)", 332, Ver, 4, 1},
    {"Firm Version (Test print data)", 336, Ver, 4, 1},
    {"Firm Version (Carriage)", 340, Ver, 4, 1},
    {"Firm Version (Platen)", 344, Ver, 4, 1},
    {"Remaining Ink (K)", 348, Ink, 2, 1},
    {"Remaining Ink (Y)", 350, Ink, 2, 1},
    {"Remaining Ink (C)", 352, Ink, 2, 1},
    {"Remaining Ink (M)", 354, Ink, 2, 1},
    {"Remaining Ink (W)", 356, Ink, 2, 1},
    {"Cleaning Solution", 358, Ink, 2, 1},
    {"Auto Cleaning (Start Timing)", 360, Dec, 4, 1},
    {"Auto Cleaning (Last Date)", 364, Time, 4, 1},
    {"White Ink Circulation", 368, Time, 4, 1},
    {"White Ink Refilling", 372, Time, 4, 1},
    {"Cap/Wiper Cleaning (Last Date)", 376, Time, 4, 1},
    {"Cap/Wiper Cleaning (Start Timing)", 380, Dec, 4, 1},
    {"Nozzle Guards Cleaning (Last Date)", 384, Time, 4, 1},
    {"Nozzle Guards Cleaning (Start Timing)", 388, Dec, 4, 1},
    {"Replace Maintenance Unit (Last Date)", 392, Time, 4, 1},
    {"Replace Maintenance Unit (Start Timing)", 396, Dec, 4, 1},
    {"Replace Mist Fun Filter (Total prints)", 408, Dec, 4, 1},
    {"V-rating's settings (Last Date)", 420, Time, 4, 1},
    {"Firing Adjustment (Last Date)", 424, Time, 4, 1},
    {"Platen-rolling adjustment (Last Date)", 428, Time, 4, 1},
    {"White/Color Alignment (Last Date)", 432, Time, 4, 1},
};

// Offsets count from the start of the ink-version bytes, not the status record. The last row reads
// byte 4, so at least 5 bytes are needed.
constexpr StatusField kInkVersions[] = {
    {"ICStickVerK", 0, Dec, 1, 1}, {"ICStickVerY", 1, Dec, 1, 1}, {"ICStickVerC", 2, Dec, 1, 1},
    {"ICStickVerM", 3, Dec, 1, 1}, {"ICStickVerW", 4, Dec, 1, 1},
};

// Adding or dropping a row stops the build until its count here is changed too.
static_assert(std::size(kStatus) == 10 && std::size(kSettings) == 20 && std::size(kCounters) == 31 &&
              std::size(kInkVersions) == 5);

}  // namespace

// The extern declarations in the header give these const spans external linkage. They only point
// at the arrays above, which last for the whole program.
const std::span<const StatusField> kStatusFileFields{kStatus};
const std::span<const StatusField> kSettingsFileFields{kSettings};
const std::span<const StatusField> kCounterFileFields{kCounters};
const std::span<const StatusField> kInkVersionFields{kInkVersions};

}  // namespace vok500
