// The field tables of the status, settings and counter texts and of the ink-cartridge versions.
#include "printerquery/StatusFields.h"

namespace printerquery {
namespace {

using enum FieldKind;

// Each row gives the label, the byte offset in the record, the kind, the size of one element and
// the number of elements. Fatal Error starts at 8 with 20 elements of 2 bytes, so it ends at 47
// and Fatal Error2 starts at 48. Rows are written in table order, not by offset, so moving a row
// moves its line in the text.
constexpr StatusField kStatus[] = {
    {"Printer Status", 4, Hex, 4, 1},  {"Platen Status", 428, Hex, 4, 1}, {"Fatal Error", 8, Hex, 2, 20},
    {"Fatal Error2", 48, Hex, 2, 20},  {"Usal Error", 88, Hex, 2, 20},    {"Wait OK", 128, Hex, 2, 20},
    {"Wait OK2", 168, Hex, 2, 20},     {"Warning", 208, Hex, 2, 20},      {"Current File", 432, Text, 128, 1},
    {"Current JobID", 560, Hex, 4, 1}, {"End Status", 698, Hex, 1, 1},
};

// Except for the last row, these fields lie back to back from byte 248 to 307: sixteen single
// bytes, a 32-byte name and three 4-byte addresses. A wrong size in one row would therefore read
// into its neighbour.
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
    {"Roll Attaching", 697, Dec, 1, 1},
};

// The fields fill bytes 308 to 427 without a gap, ending just before Platen Status at 428. The six
// ink levels take 2 bytes each, from 340 to 351; every other field takes 4.
constexpr StatusField kCounters[] = {
    {"Total Print", 308, Dec, 4, 1},
    {"Firm Version (Main PCB)", 312, Ver, 4, 1},
    {"Firm Version (Maintenance PCB)", 316, Ver, 4, 1},
    {"Firm Version (LCD)", 320, Ver, 4, 1},
    {"Firm Version (Head)", 324, Ver, 4, 1},
    {"Firm Version (Message data)", 328, Ver, 4, 1},
    {"Firm Version (Font data)", 332, Ver, 4, 1},
    {"Firm Version (Test print data)", 336, Ver, 4, 1},
    {"Remaining Ink (K)", 340, Ink, 2, 1},
    {"Remaining Ink (Y)", 342, Ink, 2, 1},
    {"Remaining Ink (C)", 344, Ink, 2, 1},
    {"Remaining Ink (M)", 346, Ink, 2, 1},
    {"Remaining Ink (W12)", 348, Ink, 2, 1},
    {"Remaining Ink (W34)", 350, Ink, 2, 1},
    {"Auto Cleaning (Start Timing)", 352, Dec, 4, 1},
    {"Auto Cleaning (Last Date)", 356, Time, 4, 1},
    {"White Ink Circulation", 360, Time, 4, 1},
    {"White Ink Refilling", 364, Time, 4, 1},
    {"Cap/Wiper Cleaning (Last Date)", 368, Time, 4, 1},
    {"Cap/Wiper Cleaning (Start Timing)", 372, Dec, 4, 1},
    {"Nozzle Guards Cleaning (Last Date)", 376, Time, 4, 1},
    {"Nozzle Guards Cleaning (Start Timing)", 380, Dec, 4, 1},
    {"Replace Wiper Cleaner for Color (Last Date)", 384, Time, 4, 1},
    {"Replace Wiper Cleaner for Color (Start Timing)", 388, Dec, 4, 1},
    {"Replace Wiper Cleaner for White (Last Date)", 392, Time, 4, 1},
    {"Replace Wiper Cleaner for White (Start Timing)", 396, Dec, 4, 1},
    {"Replace Flushing Foam for Color", 400, Dec, 4, 1},
    {"Replace Flushing Foam for White", 404, Dec, 4, 1},
    {"CR Speed Adjustment (Last Date)", 408, Time, 4, 1},
    {"V-rating's settings (Last Date)", 412, Time, 4, 1},
    {"Firing Adjustment (Last Date)", 416, Time, 4, 1},
    {"Platen-rolling adjustment (Last Date)", 420, Time, 4, 1},
    {"White/Color Alignment (Last Date)", 424, Time, 4, 1},
};

// These offsets count from the start of the separate ink-version data, not of the status record,
// so the table must be used only with that data.
constexpr StatusField kInkVersions[] = {
    {"ICStickVerK", 0, Dec, 1, 1},   {"ICStickVerY", 1, Dec, 1, 1},   {"ICStickVerC", 2, Dec, 1, 1},
    {"ICStickVerM", 3, Dec, 1, 1},   {"ICStickVerW12", 4, Dec, 1, 1}, {"ICStickVerW34", 5, Dec, 1, 1},
};

// Catches a row added or lost by accident; a deliberate change must update the count here too.
// Offsets are not checked at this point but against the record's length when the text is
// formatted.
static_assert(std::size(kStatus) == 11 && std::size(kSettings) == 21 && std::size(kCounters) == 33 &&
              std::size(kInkVersions) == 6);

}  // namespace

// The spans point at the arrays above, which last as long as the program, so they can be kept and
// passed around freely.
const std::span<const StatusField> kStatusFileFields{kStatus};
const std::span<const StatusField> kSettingsFileFields{kSettings};
const std::span<const StatusField> kCounterFileFields{kCounters};
const std::span<const StatusField> kInkVersionFields{kInkVersions};

}  // namespace printerquery
