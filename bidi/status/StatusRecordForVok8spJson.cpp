// The status documents of the Vok8sp record: the plain document, and the realtime and live
// documents that add their extension's members to it.
#include "status/FieldLayout.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/Vok8FamilyExtensions.h"

namespace ZubBidi {

namespace {

using R = StatusRecordForVok8sp;
using X = RealtimeStatusRecordForVok8sp;
using L = LiveStatusRecordForVok8sp;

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
    {"ink_level_special1", WriteMember<&R::ink_level_special1>},
    {"ink_level_special2", WriteMember<&R::ink_level_special2>},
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

// Replaces the content of j with the plain document. The header gives 28 members and the table
// above 29, which makes the 57 the header file states; an entry added to either table changes that
// count and the two extended ones.
void StatusCoreForVok8spToJson(nlohmann::json& j, const StatusRecordForVok8sp& r) {
  j = nlohmann::json::object();
  ExtendDocument<R>(j, r, kStatusHeaderMembers<R>);
  ExtendDocument<R>(j, r, kPlainMembers);
}

// Adds the three counters to the plain document: 57 + 3 = 60 members. They are written whatever
// the parse reported, so counters that were not read appear with the 0 they are initialised to.
void RealtimeStatusForVok8spToJson(nlohmann::json& j, const RealtimeStatusRecordForVok8sp& r) {
  // Must precede the extension, because it assigns a new object to j.
  StatusCoreForVok8spToJson(j, r);
  ExtendDocument<X>(j, r, kRemainingTimeMembers<X>);
}

// Adds the six members of the live block, from maintaining_status to the three environments: 57 +
// 6 = 63. The remaining-time counters are not among them, since the live record derives from the
// plain record and not from the realtime one.
void LiveStatusForVok8spToJson(nlohmann::json& j, const LiveStatusRecordForVok8sp& r) {
  StatusCoreForVok8spToJson(j, r);
  ExtendDocument<L>(j, r, kVok8LiveMembers<L>);
}

// Lets a plain record be assigned straight to a json value. The two overloads below keep the
// derived records from falling back to this one through their base class.
void to_json(nlohmann::json& j, const StatusRecordForVok8sp& r) { StatusCoreForVok8spToJson(j, r); }
void to_json(nlohmann::json& j, const RealtimeStatusRecordForVok8sp& r) {
  RealtimeStatusForVok8spToJson(j, r);
}
void to_json(nlohmann::json& j, const LiveStatusRecordForVok8sp& r) { LiveStatusForVok8spToJson(j, r); }

}  // namespace ZubBidi
