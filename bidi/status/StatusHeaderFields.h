// Bytes 0 to 311 of a status record and their document members: the flags, the error words, the
// panel settings, the host name, the addresses and the print count. Every model family's record
// lays these out alike, so each family's tables start with these, instantiated for its record
// type (the records share the member names, not a base class).
#pragma once

#include "status/FieldLayout.h"
#include "status/FieldReaders.h"
#include "status/MaintenanceRecords.h"
#include "status/StatusEnums.h"
#include "status/WireValues.h"

namespace ZubBidi {

// Bytes 0 to 3 hold the result code, which the command layer judges before any decoding.
template <class R>
inline constexpr RecordField<R> kStatusHeaderFields[] = {
    {4, 4, ReadInto<field::PrinterFlags, &R::printer_status>},
    {8, 40, ReadInto<ReadErrorWords, &R::errors_fatal>},
    {48, 40, ReadInto<ReadErrorWords, &R::errors_fatal_2>},
    {88, 40, ReadInto<ReadErrorWords, &R::errors_usual>},
    {128, 40, ReadInto<ReadErrorWords, &R::errors_wait_ok>},
    {168, 40, ReadInto<ReadErrorWords, &R::errors_wait_ok_2>},
    {208, 40, ReadInto<ReadErrorWords, &R::warnings>},
    {248, 1, ReadInto<field::ByteCode<PrintDirection>, &R::print_direction>},
    {249, 1, ReadInto<field::Byte, &R::backlight>},
    {250, 1, ReadInto<field::ByteCode<ScreenTimeout>, &R::screen_timeout>},
    {251, 1, ReadInto<field::ByteCode<MenuTimeout>, &R::menu_timeout>},
    {252, 1, ReadInto<field::Byte, &R::speaker_volume>},
    {253, 1, ReadInto<field::ByteCode<TemperatureUnit>, &R::temperature_in>},
    {254, 1, ReadInto<field::Flag, &R::low_temperature_mode_enabled>},
    {255, 1, ReadInto<field::Byte, &R::auto_cleaning_setting>},
    {256, 1, ReadInto<field::ByteCode<AutoCleaningStartTiming>, &R::auto_cleaning_start_timing>},
    {257, 1, ReadInto<field::Byte, &R::flushing_interval>},
    {258, 1, ReadInto<field::Byte, &R::flushing_volume>},
    {259, 1, ReadInto<field::Flag, &R::auto_job_delete_enabled>},
    {260, 1, ReadInto<field::Flag, &R::receiving_print_enabled>},
    {261, 1, ReadInto<field::Flag, &R::print_button_enabled>},
    {262, 1, ReadInto<field::Flag, &R::menu_operation_locked>},
    {263, 1, ReadInto<field::Flag, &R::dhcp_enabled>},
    {264, 32, ReadInto<TextUpToNul, &R::hostname>},
    {296, 4, ReadInto<ReadIpv4Address, &R::ip_address>},
    {300, 4, ReadInto<ReadIpv4Address, &R::subnet_mask>},
    {304, 4, ReadInto<ReadIpv4Address, &R::default_gateway>},
    {308, 4, ReadInto<field::Unsigned32, &R::total_prints>},
};

// Pairs each document key with a writer bound at compile time to the record member of the same
// name, so R must have every member listed or the instantiation fails. The 28 rows match the 28 of
// kStatusHeaderFields, but nothing ties the two tables together: a field added only there is
// decoded and never written, and a row added only here writes the member's default. The rows
// supply 28 of the 55 members of a core or plain document; the other 27 are the family's own.
// Changing a key changes the document for both families, as the table is shared.
template <class R>
inline constexpr DocumentMember<R> kStatusHeaderMembers[] = {
    {"printer_status", WriteMember<&R::printer_status>},
    {"errors_fatal", WriteMember<&R::errors_fatal>},
    {"errors_fatal_2", WriteMember<&R::errors_fatal_2>},
    {"errors_usual", WriteMember<&R::errors_usual>},
    {"errors_wait_ok", WriteMember<&R::errors_wait_ok>},
    {"errors_wait_ok_2", WriteMember<&R::errors_wait_ok_2>},
    {"warnings", WriteMember<&R::warnings>},
    {"print_direction", WriteMember<&R::print_direction>},
    {"backlight", WriteMember<&R::backlight>},
    {"screen_timeout", WriteMember<&R::screen_timeout>},
    {"menu_timeout", WriteMember<&R::menu_timeout>},
    {"speaker_volume", WriteMember<&R::speaker_volume>},
    {"temperature_in", WriteMember<&R::temperature_in>},
    {"low_temperature_mode_enabled", WriteMember<&R::low_temperature_mode_enabled>},
    {"auto_cleaning_setting", WriteMember<&R::auto_cleaning_setting>},
    {"auto_cleaning_start_timing", WriteMember<&R::auto_cleaning_start_timing>},
    {"flushing_interval", WriteMember<&R::flushing_interval>},
    {"flushing_volume", WriteMember<&R::flushing_volume>},
    {"auto_job_delete_enabled", WriteMember<&R::auto_job_delete_enabled>},
    {"receiving_print_enabled", WriteMember<&R::receiving_print_enabled>},
    {"print_button_enabled", WriteMember<&R::print_button_enabled>},
    {"menu_operation_locked", WriteMember<&R::menu_operation_locked>},
    {"dhcp_enabled", WriteMember<&R::dhcp_enabled>},
    {"hostname", WriteMember<&R::hostname>},
    {"ip_address", WriteMember<&R::ip_address>},
    {"subnet_mask", WriteMember<&R::subnet_mask>},
    {"default_gateway", WriteMember<&R::default_gateway>},
    {"total_prints", WriteMember<&R::total_prints>},
};

}  // namespace ZubBidi
