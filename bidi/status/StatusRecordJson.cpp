// The status documents of the base models' record: the core document, and the extended and live
// documents that add their blocks' members to it.
#include "status/FieldLayout.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecord.h"

namespace ZubBidi {

namespace {

using R = StatusRecord;
using X = StatusRecordEx;
using L = LiveStatusRecord;

// The members after the header every family shares.
const DocumentMember<R> kCoreMembers[] = {
    {"main_firmware_version", WriteMember<&R::main_firmware_version>},
    {"maintenance_firmware_version", WriteMember<&R::maintenance_firmware_version>},
    {"lcd_firmware_version", WriteMember<&R::lcd_firmware_version>},
    {"head_firmware_version", WriteMember<&R::head_firmware_version>},
    {"message_data_version", WriteMember<&R::message_data_version>},
    {"font_data_version", WriteMember<&R::font_data_version>},
    {"test_print_data_version", WriteMember<&R::test_print_data_version>},
    {"ink_level_black", WriteMember<&R::ink_level_black>},
    {"ink_level_yellow", WriteMember<&R::ink_level_yellow>},
    {"ink_level_cyan", WriteMember<&R::ink_level_cyan>},
    {"ink_level_magenta", WriteMember<&R::ink_level_magenta>},
    {"ink_level_white_12", WriteMember<&R::ink_level_white_12>},
    {"ink_level_white_34", WriteMember<&R::ink_level_white_34>},
    {"auto_cleaning", WriteMember<&R::auto_cleaning>},
    {"white_ink_circulation", WriteMember<&R::white_ink_circulation>},
    {"white_ink_refill", WriteMember<&R::white_ink_refill>},
    {"cap_wiper", WriteMember<&R::cap_wiper>},
    {"nozzle_guards", WriteMember<&R::nozzle_guards>},
    {"wiper_cleaner_for_color", WriteMember<&R::wiper_cleaner_for_color>},
    {"wiper_cleaner_for_white", WriteMember<&R::wiper_cleaner_for_white>},
    {"flushing_foam_for_color", WriteMember<&R::flushing_foam_for_color>},
    {"flushing_foam_for_white", WriteMember<&R::flushing_foam_for_white>},
    {"carriage_speed_adjustment", WriteMember<&R::carriage_speed_adjustment>},
    {"v_rating_setting", WriteMember<&R::v_rating_setting>},
    {"firing_adjustment", WriteMember<&R::firing_adjustment>},
    {"platen_rolling_adjustment", WriteMember<&R::platen_rolling_adjustment>},
    {"white_color_alignment", WriteMember<&R::white_color_alignment>},
};

// These members belong to the extended record, whose fields start at byte 428, after the core. In
// the Vok8 family the same three names are part of the plain document, so they are absent only
// from the core document here.
const DocumentMember<X> kExMembers[] = {
    {"platen_status", WriteMember<&X::platen_status>},
    {"current_job", WriteMember<&X::current_job>},
    {"reserved_job", WriteMember<&X::reserved_job>},
};

// The live record has a single temperature and humidity pair, written as two top-level members,
// where the Vok8 family has three environments.
const DocumentMember<L> kLiveMembers[] = {
    {"maintaining_status", WriteMember<&L::maintaining_status>},
    {"ink_cartridge_status", WriteMember<&L::ink_cartridge_status>},
    {"digits_18_code", WriteMember<&L::digits_18_code>},
    {"serial_number", WriteMember<&L::serial_number>},
    {"temperature", WriteMember<&L::temperature>},
    {"humidity", WriteMember<&L::humidity>},
};

}  // namespace

// Writes the header and the 27 core members. The functions below stack on this one, each passing
// its record on as its base class.
void StatusCoreToJson(nlohmann::json& j, const StatusRecord& r) {
  // Clears j once for the whole chain. The later steps only add to the object, so nothing may be
  // written to j before this call.
  j = nlohmann::json::object();
  ExtendDocument<R>(j, r, kStatusHeaderMembers<R>);
  ExtendDocument<R>(j, r, kCoreMembers);
}

// Core document plus the platen status and the two jobs, which makes 30 members after the header.
void RealtimeStatusExToJson(nlohmann::json& j, const StatusRecordEx& r) {
  StatusCoreToJson(j, r);
  ExtendDocument<X>(j, r, kExMembers);
}

void LiveStatusToJson(nlohmann::json& j, const LiveStatusRecord& r) {
  // Unlike the live documents of the Vok8 family, this one builds on the extended document,
  // because LiveStatusRecord derives from StatusRecordEx. A live document therefore holds the
  // platen status and the jobs too: 27 + 3 + 6 = 36 members after the header.
  RealtimeStatusExToJson(j, r);
  ExtendDocument<L>(j, r, kLiveMembers);
}

// Picks the document by the static type of the record. The derived types need their own overloads
// below, or they would be written as core documents.
void to_json(nlohmann::json& j, const StatusRecord& r) { StatusCoreToJson(j, r); }
void to_json(nlohmann::json& j, const StatusRecordEx& r) { RealtimeStatusExToJson(j, r); }
void to_json(nlohmann::json& j, const LiveStatusRecord& r) { LiveStatusToJson(j, r); }

}  // namespace ZubBidi
