// The two extensions that every record of the Vok8 family appends to its plain record, at the
// record's own length: the three remaining-time counters of the realtime form and the live block
// (maintenance activity, the printer's identifiers and three temperature and humidity readings).
// Their inner layout is the same in every family; only where they start differs.
#pragma once

#include <cstddef>

#include "status/FieldLayout.h"
#include "status/FieldReaders.h"
#include "status/MaintenanceRecords.h"

namespace ZubBidi {

// Each counter needs the record to reach its own offset; one that the record cuts short reads 0.
template <class X, std::size_t At>
inline constexpr RecordField<X> kRemainingTimeFields[] = {
    {At, 4, ReadInto<field::Signed32, &X::white_ink_circulation_time_until_next_run>, At},
    {At + 4, 4, ReadInto<field::Signed32, &X::long_time_maintenance_time_remaining>, At + 4},
    {At + 8, 4, ReadInto<field::Signed32, &X::printing_time_remaining>, At + 8},
};

// An environment's temperature and humidity are one stage: a record that reaches the temperature
// but ends before the humidity's offset makes the humidity's sub-view throw std::out_of_range
// ("SequenceRef::substr"), as the printer's own reading of the block does.
template <class L, std::size_t At>
inline constexpr RecordField<L> kVok8LiveFields[] = {
    {At, 8, ReadInto<field::Maintaining, &L::maintaining_status>, At},
    {At + 8, 20, ReadInto<TextUpToNul, &L::digits_18_code>, At + 8},
    {At + 28, 12, ReadInto<TextUpToNul, &L::serial_number>, At + 28},
    {At + 40, 4, ReadInto<field::Signed32, &L::outside, &Environment::temperature>, At + 40},
    {At + 44, 4, ReadInto<field::Signed32, &L::outside, &Environment::humidity>, At + 40},
    {At + 48, 4, ReadInto<field::Signed32, &L::right_side, &Environment::temperature>, At + 48},
    {At + 52, 4, ReadInto<field::Signed32, &L::right_side, &Environment::humidity>, At + 48},
    {At + 56, 4, ReadInto<field::Signed32, &L::left_side, &Environment::temperature>, At + 56},
    {At + 60, 4, ReadInto<field::Signed32, &L::left_side, &Environment::humidity>, At + 56},
};

template <class X>
inline constexpr DocumentMember<X> kRemainingTimeMembers[] = {
    {"white_ink_circulation_time_until_next_run", WriteMember<&X::white_ink_circulation_time_until_next_run>},
    {"long_time_maintenance_time_remaining", WriteMember<&X::long_time_maintenance_time_remaining>},
    {"printing_time_remaining", WriteMember<&X::printing_time_remaining>},
};

template <class L>
inline constexpr DocumentMember<L> kVok8LiveMembers[] = {
    {"maintaining_status", WriteMember<&L::maintaining_status>},
    {"digits_18_code", WriteMember<&L::digits_18_code>},
    {"serial_number", WriteMember<&L::serial_number>},
    {"outside", WriteMember<&L::outside>},
    {"right_side", WriteMember<&L::right_side>},
    {"left_side", WriteMember<&L::left_side>},
};

}  // namespace ZubBidi
