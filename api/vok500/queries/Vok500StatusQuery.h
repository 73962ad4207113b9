// The Vok500 status query: its 704-byte record, the field tables of its three status texts and
// what it asks the printer.
#pragma once

#include <cstddef>
#include <span>

#include "printerquery/StatusFields.h"
#include "printerquery/StatusQueryProfile.h"

namespace vok500 {

inline constexpr size_t kStatusRecordLength = 704;
// The ink-cartridge version bytes of a control-port reply.
inline constexpr size_t kInkVersionRecordLength = 14;

extern const std::span<const printerquery::StatusField> kStatusFileFields;    // first text
extern const std::span<const printerquery::StatusField> kSettingsFileFields;  // second text
extern const std::span<const printerquery::StatusField> kCounterFileFields;   // third text
extern const std::span<const printerquery::StatusField> kInkVersionFields;    // appended to the third

// An unknown kind writes "-", a size its kind does not list writes nothing.
inline constexpr printerquery::FieldTableRules kStatusFieldRules{.markUnknownKinds = true, .skipUnlistedSizes = true};

const printerquery::StatusQueryProfile& StatusQueryProfile();

}  // namespace vok500
