#include "vok8family/Vok8eStatusQuery.h"

namespace vok8family {
namespace {

using printerquery::FieldKind;
using printerquery::StatusField;

// The Vok8e record keeps the platen word, the current job and the three remaining times further
// back than the Vok8 record, and has no platen-height fields.
constexpr StatusField kStatusFields[] = {
    {"Printer Status", 4, FieldKind::Hex, 4, 1},
    {"Platen Status", 500, FieldKind::Hex, 4, 1},
    {"Fatal Error", 8, FieldKind::Hex, 2, 20},
    {"Fatal Error2", 48, FieldKind::Hex, 2, 20},
    {"Usal Error", 88, FieldKind::Hex, 2, 20},
    {"Wait OK", 128, FieldKind::Hex, 2, 20},
    {"Wait OK2", 168, FieldKind::Hex, 2, 20},
    {"Warning", 208, FieldKind::Hex, 2, 20},
    {"Current File", 504, FieldKind::Text, 128, 1},
    {"Current JobID", 632, FieldKind::Hex, 4, 1},
    {"Circulation Start Time", 768, FieldKind::Dec, 4, 1},
    {"Cleaning End Time", 772, FieldKind::Dec, 4, 1},
    {"Print End Time", 776, FieldKind::Dec, 4, 1},
};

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

// The finishing-fluid levels follow the six ink levels after the two extra-ink words (352 to 355,
// not shown), and push the maintenance block back to 360.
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
    {"Remaining Ink (FF1)", 356, FieldKind::Ink, 2, 1},
    {"Remaining Ink (FF2)", 358, FieldKind::Ink, 2, 1},
    {"Auto Cleaning (Number of prints)", 360, FieldKind::Dec, 4, 1},
    {"Auto Cleaning (Last Date)", 364, FieldKind::Time, 4, 1},
    {"White Ink Circulation", 368, FieldKind::Time, 4, 1},
    {"White Ink Refilling", 372, FieldKind::Time, 4, 1},
    {"Cap/Wiper Cleaning (Last Date)", 376, FieldKind::Time, 4, 1},
    {"Cap/Wiper Cleaning (Number of prints)", 380, FieldKind::Dec, 4, 1},
    {"Nozzle Guards Cleaning (Last Date)", 384, FieldKind::Time, 4, 1},
    {"Nozzle Guards Cleaning (Number of prints)", 388, FieldKind::Dec, 4, 1},
    {"Replace Wiper Cleaner (Last Date)", 392, FieldKind::Time, 4, 1},
    {"Replace Wiper Cleaner (Number of prints)", 396, FieldKind::Dec, 4, 1},
    {"Replace Mist Fan Filter (Number of prints)", 408, FieldKind::Dec, 4, 1},
    {"V-rating's settings (Last Date)", 420, FieldKind::Time, 4, 1},
    {"Firing Adjustment (Last Date)", 424, FieldKind::Time, 4, 1},
    {"Platen-rolling adjustment (Last Date)", 428, FieldKind::Time, 4, 1},
    {"White/Color Alignment (Last Date)", 432, FieldKind::Time, 4, 1},
};

// Slots of the ink-version table; the two finishing fluids take its last two.
constexpr StatusField kInkVersionFields[] = {
    {"ICStickVerK", 0, FieldKind::Dec, 1, 1},   {"ICStickVerY", 1, FieldKind::Dec, 1, 1},
    {"ICStickVerC", 2, FieldKind::Dec, 1, 1},   {"ICStickVerM", 3, FieldKind::Dec, 1, 1},
    {"ICStickVerW", 4, FieldKind::Dec, 1, 1},   {"ICStickVerCS", 7, FieldKind::Dec, 1, 1},
    {"ICStickVerFF1", 8, FieldKind::Dec, 1, 1}, {"ICStickVerFF2", 9, FieldKind::Dec, 1, 1},
};

// The ink versions are asked for whatever the firmware and whichever texts are written.
constexpr printerquery::InkVersionRule kAlways = {.onlyWithCounterOutput = false, .firmwareThreshold = std::nullopt};

}  // namespace

const printerquery::StatusQueryProfile& Vok8eStatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile{
      .recordRequest = {0x18, 800, 0x318},
      .recordLength = 792,
      .inkVersionRequest = {0x19, 28, 0x14},
      .inkRuleByAddress = kAlways,
      .inkRuleByName = kAlways,
      .inkRequestOnNewConnection = true,
      .inkForm = printerquery::InkVersionForm::Unpacked,
      .libraryRecordCall = printerquery::LibraryStatusCall::RealtimeStatus,
      .libraryInkFailureFails = true,
      // Through the library the record keeps the length it came with.
      .padLibraryRecord = false,
      .addressOrder = printeraccess::AddressOrder::PortFirst,
      .statusFields = kStatusFields,
      .settingsFields = kSettingsFields,
      .counterFields = kInformationFields,
      .inkVersionFields = kInkVersionFields,
      // The shared writer: no row of these tables uses a kind it lacks.
      .fieldRules = {.markUnknownKinds = true, .skipUnlistedSizes = false},
  };
  return profile;
}

}  // namespace vok8family
