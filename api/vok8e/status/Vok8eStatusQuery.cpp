#include "vok8family/Vok8eStatusQuery.h"

#include <span>
#include <vector>

#include "vok8family/Vok8StatusQuery.h"

namespace vok8family {
namespace {

using printerquery::FieldKind;
using printerquery::StatusField;

// The Vok8e record keeps the platen word, the current job and the three remaining times 72 bytes
// further back than the Vok8 record, and has no platen-height fields.
constexpr size_t kFirstMovedStatusOffset = 428;
constexpr size_t kStatusMovedBy = 72;
constexpr size_t kFirstPlatenHeightOffset = 708;

// The information rows up to the colour ink's remaining ink are the Vok8's; the finishing-fluid
// levels follow after the two extra-ink words (352 to 355, not shown), and push the maintenance
// block back to 360.
constexpr size_t kColourInkOffset = 350;
constexpr StatusField kInformationRowsAfterInks[] = {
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

// The Vok8 ink-version slots, then the two finishing fluids in the table's last two.
constexpr StatusField kFinishingInkVersionRows[] = {
    {"ICStickVerFF1", 8, FieldKind::Dec, 1, 1},
    {"ICStickVerFF2", 9, FieldKind::Dec, 1, 1},
};

std::vector<StatusField> StatusRows(std::span<const StatusField> vok8Rows) {
  std::vector<StatusField> rows;
  for (StatusField row : vok8Rows) {
    if (row.offset >= kFirstPlatenHeightOffset) continue;
    if (row.offset >= kFirstMovedStatusOffset) row.offset += kStatusMovedBy;
    rows.push_back(row);
  }
  return rows;
}

std::vector<StatusField> InformationRows(std::span<const StatusField> vok8Rows) {
  std::vector<StatusField> rows;
  for (const StatusField& row : vok8Rows) {
    if (row.offset <= kColourInkOffset) rows.push_back(row);
  }
  rows.insert(rows.end(), std::begin(kInformationRowsAfterInks), std::end(kInformationRowsAfterInks));
  return rows;
}

std::vector<StatusField> InkVersionRows(std::span<const StatusField> vok8Rows) {
  std::vector<StatusField> rows(vok8Rows.begin(), vok8Rows.end());
  rows.insert(rows.end(), std::begin(kFinishingInkVersionRows), std::end(kFinishingInkVersionRows));
  return rows;
}

// The ink versions are asked for whatever the firmware and whichever texts are written.
constexpr printerquery::InkVersionRule kAlways = {.onlyWithCounterOutput = false, .firmwareThreshold = std::nullopt};

printerquery::StatusQueryProfile MakeProfile() {
  const printerquery::StatusQueryProfile& vok8 = Vok8StatusQueryProfile();
  static const std::vector<StatusField> status = StatusRows(vok8.statusFields);
  static const std::vector<StatusField> information = InformationRows(vok8.counterFields);
  static const std::vector<StatusField> inkVersions = InkVersionRows(vok8.inkVersionFields);
  // The Vok8's calls otherwise: through the library the record keeps the length it came with,
  // and a failed ink-version read fails the query.
  printerquery::StatusQueryProfile profile = vok8;
  profile.recordRequest = {0x18, 800, 0x318};
  profile.recordLength = 792;
  profile.inkVersionRequest = {0x19, 28, 0x14};
  profile.inkRuleByAddress = kAlways;
  profile.inkRuleByName = kAlways;
  profile.statusFields = status;
  profile.counterFields = information;
  profile.inkVersionFields = inkVersions;
  return profile;
}

}  // namespace

const printerquery::StatusQueryProfile& Vok8eStatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile = MakeProfile();
  return profile;
}

}  // namespace vok8family
