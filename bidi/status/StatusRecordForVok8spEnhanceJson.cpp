// The status documents of the Vok8spEnhance record: the plain document, and the realtime and live
// documents that add their extension's members to it.
#include "status/FieldLayout.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecordForVok8spEnhance.h"
#include "status/Vok8FamilyExtensions.h"

namespace ZubBidi {

namespace {

using R = StatusRecordForVok8spEnhance;
using X = RealtimeStatusRecordForVok8spEnhance;
using L = LiveStatusRecordForVok8spEnhance;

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
    {"ink_level_finishing_fluid1", WriteMember<&R::ink_level_finishing_fluid1>},
    {"ink_level_finishing_fluid2", WriteMember<&R::ink_level_finishing_fluid2>},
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

// Fills j with the header and the 31 members of the table above, which are those of the Vok8sp
// document plus the two finishing fluid levels. It takes the base record, so the realtime and live
// functions can pass their own records to it.
void StatusCoreForVok8spEnhanceToJson(nlohmann::json& j, const StatusRecordForVok8spEnhance& r) {
  j = nlohmann::json::object();
  // The order of these two calls does not show in the output, since nlohmann::json keeps the keys
  // of an object sorted. Only the reset before them has a fixed place.
  ExtendDocument<R>(j, r, kStatusHeaderMembers<R>);
  ExtendDocument<R>(j, r, kPlainMembers);
}

void RealtimeStatusForVok8spEnhanceToJson(nlohmann::json& j, const RealtimeStatusRecordForVok8spEnhance& r) {
  StatusCoreForVok8spEnhanceToJson(j, r);
  // The table is instantiated for X, not R, because the counters are members of the derived record
  // alone.
  ExtendDocument<X>(j, r, kRemainingTimeMembers<X>);
}

// Uses the same live member template as the Vok8 and Vok8sp documents, so a change to that
// template shows in the live documents of all three. It works for each record type because they
// name the live fields alike.
void LiveStatusForVok8spEnhanceToJson(nlohmann::json& j, const LiveStatusRecordForVok8spEnhance& r) {
  StatusCoreForVok8spEnhanceToJson(j, r);
  ExtendDocument<L>(j, r, kVok8LiveMembers<L>);
}

// The three overloads only forward. Overload resolution goes by the static type: a realtime or
// live record held through a reference to the plain record is written as the plain document,
// without its extension's members.
void to_json(nlohmann::json& j, const StatusRecordForVok8spEnhance& r) {
  StatusCoreForVok8spEnhanceToJson(j, r);
}
void to_json(nlohmann::json& j, const RealtimeStatusRecordForVok8spEnhance& r) {
  RealtimeStatusForVok8spEnhanceToJson(j, r);
}
// An exact match for the live record, and so preferred to the plain overload, which a live record
// could also convert to.
void to_json(nlohmann::json& j, const LiveStatusRecordForVok8spEnhance& r) {
  LiveStatusForVok8spEnhanceToJson(j, r);
}

}  // namespace ZubBidi
