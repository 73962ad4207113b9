/*
 * Describes one status query as constant data for the shared printerquery code; nothing here sends
 * a request or reads a record itself. Every table row gives a label, a byte offset, a kind that
 * chooses the text form, the bytes of one value and the number of values. Three tables cut up the
 * same 720-byte record and so must agree on its layout, while the fourth covers the ink-version
 * data. The profile function ties the tables to both requests and to the firmware conditions for
 * the ink versions.
 */
#include "vok8family/Vok8StatusQuery.h"

namespace vok8family {
namespace {

using printerquery::FieldKind;
using printerquery::StatusField;

// Row order is the order of the text lines, not of the record: Platen Status at 428 is printed
// second. The six error rows are adjoining blocks of 20 two-byte words, 40 bytes each, from 8 to
// 247, so the last word of Warning lies at 208 + 19 x 2 = 246. Offsets are written out, so
// resizing one row moves no other.
constexpr StatusField kStatusFields[] = {
    {"Printer Status", 4, FieldKind::Hex, 4, 1},
    {"Platen Status", 428, FieldKind::Hex, 4, 1},
    {"Fatal Error", 8, FieldKind::Hex, 2, 20},
    {"Fatal Error2", 48, FieldKind::Hex, 2, 20},
    {"Usal Error", 88, FieldKind::Hex, 2, 20},
    {"Wait OK", 128, FieldKind::Hex, 2, 20},
    {"Wait OK2", 168, FieldKind::Hex, 2, 20},
    {"Warning", 208, FieldKind::Hex, 2, 20},
    {"Current File", 432, FieldKind::Text, 128, 1},
    {"Current JobID", 560, FieldKind::Hex, 4, 1},
    {"Circulation Start Time", 696, FieldKind::Dec, 4, 1},
    {"Cleaning End Time", 700, FieldKind::Dec, 4, 1},
    {"Print End Time", 704, FieldKind::Dec, 4, 1},
    {"Platen Height Notification", 708, FieldKind::Dec, 1, 1},
    {"Platen Height Position", 709, FieldKind::Dec, 1, 1},
    {"Platen Height Difference", 710, FieldKind::SignedBe, 2, 1},
};

// The 16 one-byte settings fill 248 to 263 without a gap; the host name takes 32 bytes up to 295
// and the three addresses end at 307, just before Total Print in the next table.
constexpr StatusField kSettingsFields[] = {
    {"Print Direction", 248, FieldKind::Dec, 1, 1},
    {"Back Light", 249, FieldKind::Dec, 1, 1},
    {"Auto Screen Erase Time", 250, FieldKind::Dec, 1, 1},
    {"Menu TimeOut Setting", 251, FieldKind::Dec, 1, 1},
    {"Speaker Volume", 252, FieldKind::Dec, 1, 1},
    {"Temperature", 253, FieldKind::Dec, 1, 1},
    {"Low Temperature Mode", 254, FieldKind::Dec, 1, 1},
    {"Auto Cleaning Setting", 255, FieldKind::Dec, 1, 1},
    {"Auto Cleaning Start Timing", 256, FieldKind::Dec, 1, 1},
    {"Flushing Interval Setting", 257, FieldKind::Dec, 1, 1},
    {"Flushing Volume Setting", 258, FieldKind::Dec, 1, 1},
    {"Auto Job Delete", 259, FieldKind::Dec, 1, 1},
    {"Rcvng Prnt Setting", 260, FieldKind::Dec, 1, 1},
    {"Print Button Disable", 261, FieldKind::Dec, 1, 1},
    {"Menu Lock", 262, FieldKind::Dec, 1, 1},
    {"DHCP", 263, FieldKind::Dec, 1, 1},
    {"Host Name", 264, FieldKind::Text, 32, 1},
    {"IP Address", 296, FieldKind::Ip, 4, 1},
    {"Subnet Mask", 300, FieldKind::Ip, 4, 1},
    {"Default Gateway", 304, FieldKind::Ip, 4, 1},
};

// An offset here cannot be found by counting rows: bytes 392 to 399 and 404 to 411 belong to no
// row, and the ink levels take two bytes where the other rows take four.
constexpr StatusField kInformationFields[] = {
    {"Total Print", 308, FieldKind::Dec, 4, 1},
    {"Firm Version (Main PCB)", 312, FieldKind::Ver, 4, 1},
    {"Firm Version (Actuator)", 316, FieldKind::Ver, 4, 1},
    {"Firm Version (LCD)", 320, FieldKind::Ver, 4, 1},
    {"Firm Version (Head)", 324, FieldKind::Ver, 4, 1},
    {"Firm Version (Message data)", 328, FieldKind::Ver, 4, 1},
    {"Firm Version (Font data)", 332, FieldKind::Ver, 4, 1},
    {"Firm Version (Test print data)", 336, FieldKind::Ver, 4, 1},
    {"Remaining Ink (K)", 340, FieldKind::Ink, 2, 1},
    {"Remaining Ink (Y)", 342, FieldKind::Ink, 2, 1},
    {"Remaining Ink (C)", 344, FieldKind::Ink, 2, 1},
    {"Remaining Ink (M)", 346, FieldKind::Ink, 2, 1},
    {"Remaining Ink (W)", 348, FieldKind::Ink, 2, 1},
    {"Remaining Ink (CS)", 350, FieldKind::Ink, 2, 1},
    {"Auto Cleaning (Start Timing)", 352, FieldKind::Dec, 4, 1},
    {"Auto Cleaning (Last Date)", 356, FieldKind::Time, 4, 1},
    {"White Ink Circulation", 360, FieldKind::Time, 4, 1},
    {"White Ink Refilling", 364, FieldKind::Time, 4, 1},
    {"Cap/Wiper Cleaning (Last Date)", 368, FieldKind::Time, 4, 1},
    {"Cap/Wiper Cleaning (Start Timing)", 372, FieldKind::Dec, 4, 1},
    {"Nozzle Guards Cleaning (Last Date)", 376, FieldKind::Time, 4, 1},
    {"Nozzle Guards Cleaning (Start Timing)", 380, FieldKind::Dec, 4, 1},
    {"Replace Wiper Cleaner (Last Date)", 384, FieldKind::Time, 4, 1},
    {"Replace Wiper Cleaner (Start Timing)", 388, FieldKind::Dec, 4, 1},
    {"Replace Flushing Foam", 400, FieldKind::Dec, 4, 1},
    {"V-rating's settings (Last Date)", 412, FieldKind::Time, 4, 1},
    {"Firing Adjustment (Last Date)", 416, FieldKind::Time, 4, 1},
    {"Platen-rolling adjustment (Last Date)", 420, FieldKind::Time, 4, 1},
    {"White/Color Alignment (Last Date)", 424, FieldKind::Time, 4, 1},
};

// Slots of the ink-version table.
constexpr StatusField kInkVersionFields[] = {
    {"ICStickVerK", 0, FieldKind::Dec, 1, 1}, {"ICStickVerY", 1, FieldKind::Dec, 1, 1},
    {"ICStickVerC", 2, FieldKind::Dec, 1, 1}, {"ICStickVerM", 3, FieldKind::Dec, 1, 1},
    {"ICStickVerW", 4, FieldKind::Dec, 1, 1}, {"ICStickVerCS", 7, FieldKind::Dec, 1, 1},
};

}  // namespace

// The 0x2D0 of the record request is 720 and has to match recordLength; the highest row, Platen
// Height Difference, ends at 711, inside it. Designated initializers must follow the member order
// of the profile type, or the code does not compile.
const printerquery::StatusQueryProfile& Vok8StatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile{
      .recordRequest = {0x0D, 728, 0x2D0},
      .recordLength = 720,
      .inkVersionRequest = {0x19, 24, 0x10},
      // By address from main firmware 4.0 on, through the library from 5.0 on; only for the
      // information text.
      .inkRuleByAddress = {.onlyWithCounterOutput = true, .firmwareThreshold = 0x04000000},
      .inkRuleByName = {.onlyWithCounterOutput = true, .firmwareThreshold = 0x05000000},
      .inkRequestOnNewConnection = true,
      .inkForm = printerquery::InkVersionForm::Unpacked,
      .libraryRecordCall = printerquery::LibraryStatusCall::RealtimeStatus,
      .libraryInkFailureFails = true,
      // Through the library the record keeps the length it came with: a shorter one ends each
      // text at the first line it cannot fill.
      .padLibraryRecord = false,
      .addressOrder = printeraccess::AddressOrder::PortFirst,
      .statusFields = kStatusFields,
      .settingsFields = kSettingsFields,
      .counterFields = kInformationFields,
      .inkVersionFields = kInkVersionFields,
      .fieldRules = {.markUnknownKinds = true, .skipUnlistedSizes = false},
  };
  // The static is built once, on the first call, even if threads race for it; callers share that
  // one constant object and need not release it.
  return profile;
}

}  // namespace vok8family
