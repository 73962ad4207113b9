// The status documents of the Vok8 record: the plain document, and the realtime and live
// documents that add their extension's members to it.
#include "status/FieldLayout.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecordForVok8.h"
#include "status/Vok8FamilyExtensions.h"

namespace ZubBidi {

namespace {

using R = StatusRecordForVok8;
using X = RealtimeStatusRecordForVok8;
using L = LiveStatusRecordForVok8;

// The members after the header every family shares.
const DocumentMember<R> kPlainMembers[] = {
    {"main_firmware_version", WriteMember<&R::main_firmware_version>},
    {"actuator_firmware_version", WriteMember<&R::actuator_firmware_version>},
    {"lcd_firmware_version", WriteMember<&R::lcd_firmware_version>},
    {"head_firmware_version", WriteMember<&R::head_firmware_version>},
    {"message_data_version", WriteMember<&R::message_data_version>},
    {"font_data_version", WriteMember<&R::font_data_version>},
    {"test_print_data_version", WriteMember<&R::test_print_data_version>},
    {"ink_level_black", WriteMember<&R::ink_level_black>},
    {"ink_level_yellow", WriteMember<&R::ink_level_yellow>},
    {"ink_level_cyan", WriteMember<&R::ink_level_cyan>},
    {"ink_level_magenta", WriteMember<&R::ink_level_magenta>},
    {"ink_level_white", WriteMember<&R::ink_level_white>},
    {"cleaning_solution_level", WriteMember<&R::cleaning_solution_level>},
    {"auto_cleaning", WriteMember<&R::auto_cleaning>},
    {"white_ink_circulation", WriteMember<&R::white_ink_circulation>},
    {"white_ink_refill", WriteMember<&R::white_ink_refill>},
    {"cap_wiper", WriteMember<&R::cap_wiper>},
    {"nozzle_guards", WriteMember<&R::nozzle_guards>},
    {"maintenance_unit_parts", WriteMember<&R::maintenance_unit_parts>},
    {"mist_fan_filter", WriteMember<&R::mist_fan_filter>},
    {"v_rating_setting", WriteMember<&R::v_rating_setting>},
    {"firing_adjustment", WriteMember<&R::firing_adjustment>},
    {"platen_rolling_adjustment", WriteMember<&R::platen_rolling_adjustment>},
    {"white_color_alignment", WriteMember<&R::white_color_alignment>},
    {"platen_status", WriteMember<&R::platen_status>},
    {"current_job", WriteMember<&R::current_job>},
    {"reserved_job", WriteMember<&R::reserved_job>},
};

}  // namespace

// Starts from an empty object and adds two tables of name and writer pairs: the header shared by
// the families, then the 27 members of this record. A field added to the record reaches the
// document only through an entry in one of these tables.
void StatusCoreForVok8ToJson(nlohmann::json& j, const StatusRecordForVok8& r) {
  // Drops whatever j held before, so it has to run before anything is added. Run after an
  // extension's members, it would wipe them.
  j = nlohmann::json::object();
  ExtendDocument<R>(j, r, kStatusHeaderMembers<R>);
  ExtendDocument<R>(j, r, kPlainMembers);
}

void RealtimeStatusForVok8ToJson(nlohmann::json& j, const RealtimeStatusRecordForVok8& r) {
  // Writes the plain part through the base-class reference, and has to come first because it
  // resets j.
  StatusCoreForVok8ToJson(j, r);
  ExtendDocument<X>(j, r, kRemainingTimeMembers<X>);
}

// Builds on the plain document, not on the realtime one, so a live document carries the live block
// but no remaining-time counters.
void LiveStatusForVok8ToJson(nlohmann::json& j, const LiveStatusRecordForVok8& r) {
  StatusCoreForVok8ToJson(j, r);
  ExtendDocument<L>(j, r, kVok8LiveMembers<L>);
}

// nlohmann::json finds these overloads by argument-dependent lookup, so they belong in the
// namespace of the record types. If the overload for a derived record were missing, this one would
// still accept it and its extension's members would be left out without an error.
void to_json(nlohmann::json& j, const StatusRecordForVok8& r) { StatusCoreForVok8ToJson(j, r); }
void to_json(nlohmann::json& j, const RealtimeStatusRecordForVok8& r) { RealtimeStatusForVok8ToJson(j, r); }
void to_json(nlohmann::json& j, const LiveStatusRecordForVok8& r) { LiveStatusForVok8ToJson(j, r); }

}  // namespace ZubBidi
