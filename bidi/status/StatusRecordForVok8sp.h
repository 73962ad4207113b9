// The status record of the Vok8 model with extra colour inks: the Vok8 record with two more ink
// levels, so that everything from byte 352 on lies 4 bytes further on. The plain record has 700
// bytes; the realtime status adds three remaining-time counters, the live status the live block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "status/MaintenanceRecords.h"
#include "status/SequenceRef.h"
#include "status/StatusEnums.h"
#include "status/StatusFlags.h"
#include "status/WireValues.h"

namespace ZubBidi {

inline constexpr std::size_t kStatusRecordForVok8spLength = 700;
// Where this printer puts its counters is not settled. They are read right after the 700-byte
// plain record, where the other Vok8 records carry theirs; read 4 bytes earlier, the first
// counter would be the reserved job's id at 696. The parse is ok from the third counter's
// offset on, and that counter reads 0 before 712.
inline constexpr std::size_t kRemainingTimesForVok8spOffset = kStatusRecordForVok8spLength;
inline constexpr std::size_t kRealtimeStatusForVok8spLength = kRemainingTimesForVok8spOffset + 8;
// The live block is complete once the left side's reading starts; its humidity reads 0 before 764.
inline constexpr std::size_t kLiveStatusForVok8spLength = 760;

// Fields are named as their keys in the status documents.
struct StatusRecordForVok8sp {
  PrinterStatusFlags printer_status;
  ErrorWords errors_fatal;
  ErrorWords errors_fatal_2;
  ErrorWords errors_usual;
  ErrorWords errors_wait_ok;
  ErrorWords errors_wait_ok_2;
  ErrorWords warnings;
  PrintDirection print_direction{};
  uint8_t backlight = 0;
  ScreenTimeout screen_timeout{};
  MenuTimeout menu_timeout{};
  uint8_t speaker_volume = 0;
  TemperatureUnit temperature_in{};
  bool low_temperature_mode_enabled = false;
  uint8_t auto_cleaning_setting = 0;
  AutoCleaningStartTiming auto_cleaning_start_timing{};
  uint8_t flushing_interval = 0;
  uint8_t flushing_volume = 0;
  bool auto_job_delete_enabled = false;
  bool receiving_print_enabled = false;
  bool print_button_enabled = false;
  bool menu_operation_locked = false;
  bool dhcp_enabled = false;
  std::string hostname;
  Ipv4Address ip_address;
  Ipv4Address subnet_mask;
  Ipv4Address default_gateway;
  uint32_t total_prints = 0;
  Version main_firmware_version;
  Version actuator_firmware_version;
  Version lcd_firmware_version;
  Version head_firmware_version;
  Version message_data_version;
  Version font_data_version;
  Version test_print_data_version;
  int16_t ink_level_black = 0;
  int16_t ink_level_yellow = 0;
  int16_t ink_level_cyan = 0;
  int16_t ink_level_magenta = 0;
  int16_t ink_level_white = 0;
  int16_t cleaning_solution_level = 0;
  int16_t ink_level_special1 = 0;
  int16_t ink_level_special2 = 0;
  MaintenanceRecord auto_cleaning;
  MaintenanceTime white_ink_circulation;
  MaintenanceTime white_ink_refill;
  CleaningRecord cap_wiper;
  CleaningRecord nozzle_guards;
  MaintenanceUnitPartsRecord maintenance_unit_parts;
  PrintCount mist_fan_filter;
  AdjustmentRecord v_rating_setting;
  AdjustmentRecord firing_adjustment;
  AdjustmentRecord platen_rolling_adjustment;
  AdjustmentRecord white_color_alignment;
  PlatenStatusForVok8 platen_status;
  JobInfo current_job;
  JobInfo reserved_job;

  friend bool operator==(const StatusRecordForVok8sp&, const StatusRecordForVok8sp&) = default;
};

struct RealtimeStatusRecordForVok8sp : StatusRecordForVok8sp {
  int32_t white_ink_circulation_time_until_next_run = 0;
  int32_t long_time_maintenance_time_remaining = 0;
  int32_t printing_time_remaining = 0;

  friend bool operator==(const RealtimeStatusRecordForVok8sp&,
                         const RealtimeStatusRecordForVok8sp&) = default;
};

struct LiveStatusRecordForVok8sp : StatusRecordForVok8sp {
  MaintainingStatus maintaining_status;
  std::string digits_18_code;
  std::string serial_number;
  Environment outside;
  Environment right_side;
  Environment left_side;

  friend bool operator==(const LiveStatusRecordForVok8sp&, const LiveStatusRecordForVok8sp&) = default;
};

// False, with nothing filled, for a record under kStatusRecordForVok8spLength bytes.
bool DecodeStatusRecordForVok8sp(SequenceRef record, StatusRecordForVok8sp& out);

// Fills the live block in stages and leaves the plain part alone; a record that ends before a
// stage returns false and keeps what the stages before filled. A record of {'Vok8': '736 to 739, 744 to 747
// or 752 to 755', 'Vok8sp': '740 to 743, 748 to 751 or 756 to 759', 'Vok8spEnhance': '808 to 811, 816 to 819
// or 824 to 827'} bytes throws std::out_of_range ("SequenceRef::substr"): it ends before an environment's
// humidity field.
bool DecodeLiveStatusExtensionForVok8sp(SequenceRef record, LiveStatusRecordForVok8sp& out);

// Each returns the record also when ok is false; the caller turns false into the
// unexpected-reply error.
RealtimeStatusRecordForVok8sp ParseRealtimeStatusForVok8sp(SequenceRef record, bool& ok);
LiveStatusRecordForVok8sp ParseLiveStatusForVok8sp(SequenceRef record, bool& ok);

// The plain document has 57 members, the realtime one 60 and the live one 63; each
// extended document is the plain one plus its extension's members.
void StatusCoreForVok8spToJson(nlohmann::json& j, const StatusRecordForVok8sp& r);
void RealtimeStatusForVok8spToJson(nlohmann::json& j, const RealtimeStatusRecordForVok8sp& r);
void LiveStatusForVok8spToJson(nlohmann::json& j, const LiveStatusRecordForVok8sp& r);

void to_json(nlohmann::json& j, const StatusRecordForVok8sp& r);
void to_json(nlohmann::json& j, const RealtimeStatusRecordForVok8sp& r);
void to_json(nlohmann::json& j, const LiveStatusRecordForVok8sp& r);

}  // namespace ZubBidi
