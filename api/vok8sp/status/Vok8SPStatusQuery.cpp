#include "vok8family/Vok8SPStatusQuery.h"

#include <span>
#include <vector>

#include "vok8family/Vok8StatusQuery.h"

namespace vok8family {
namespace {

using printerquery::FieldKind;
using printerquery::StatusField;

// The two remaining-ink values follow the colour ink's at 350: every value from 352 on lies four
// bytes further than in the Vok8 record.
constexpr size_t kFirstMovedOffset = 352;
constexpr size_t kMovedBy = 4;
constexpr size_t kColourInkOffset = 350;

constexpr StatusField kExtraInkRows[] = {
    {"Remaining Ink (GR)", 352, FieldKind::Ink, 2, 1},
    {"Remaining Ink (OR)", 354, FieldKind::Ink, 2, 1},
};

// Ink-version slots: the extra inks' come after the white ink's.
constexpr size_t kWhiteInkSlot = 4;
constexpr StatusField kExtraInkVersionRows[] = {
    {"ICStickVerGr", 5, FieldKind::Dec, 1, 1},
    {"ICStickVerOr", 6, FieldKind::Dec, 1, 1},
};

// The Vok8 rows, record offsets from kFirstMovedOffset on moved (when `move`), with `added`
// after the row at `addAfter`.
std::vector<StatusField> Vok8RowsWith(std::span<const StatusField> vok8Rows, bool move, size_t addAfter = SIZE_MAX,
                                      std::span<const StatusField> added = {}) {
  std::vector<StatusField> rows;
  for (StatusField row : vok8Rows) {
    if (move && row.offset >= kFirstMovedOffset) row.offset += kMovedBy;
    rows.push_back(row);
    if (row.offset == addAfter) rows.insert(rows.end(), added.begin(), added.end());
  }
  return rows;
}

printerquery::StatusQueryProfile MakeProfile() {
  const printerquery::StatusQueryProfile& vok8 = Vok8StatusQueryProfile();
  static const std::vector<StatusField> status = Vok8RowsWith(vok8.statusFields, true);
  static const std::vector<StatusField> counters =
      Vok8RowsWith(vok8.counterFields, true, kColourInkOffset, kExtraInkRows);
  static const std::vector<StatusField> inkVersions =
      Vok8RowsWith(vok8.inkVersionFields, false, kWhiteInkSlot, kExtraInkVersionRows);
  printerquery::StatusQueryProfile profile = vok8;
  profile.recordRequest = {0x13, 732, 0x2D4};
  profile.recordLength = 724;
  profile.statusFields = status;
  profile.counterFields = counters;
  profile.inkVersionFields = inkVersions;
  return profile;
}

}  // namespace

const printerquery::StatusQueryProfile& Vok8SPStatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile = MakeProfile();
  return profile;
}

}  // namespace vok8family
