// The status record of the Vok8 model, in its three forms: the plain record (696 bytes), the
// realtime status (the plain record and three remaining-time counters, 708 bytes) and the live
// status (the plain record and the live block, 760 bytes). Record offsets count from the first
// byte of the reply data, the result code included.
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

inline constexpr std::size_t kStatusRecordForVok8Length = 696;
// The realtime counters follow the plain record; the parse is ok once the third one's offset is
// reached (it reads 0 when the record ends inside it).
inline constexpr std::size_t kRealtimeStatusForVok8Length = 704;
// The live block is complete once the left side's reading starts; its humidity reads 0 before 760.
inline constexpr std::size_t kLiveStatusForVok8Length = 756;

// Fields are named as their keys in the status documents.
struct StatusRecordForVok8 {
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

  friend bool operator==(const StatusRecordForVok8&, const StatusRecordForVok8&) = default;
};

struct RealtimeStatusRecordForVok8 : StatusRecordForVok8 {
  int32_t white_ink_circulation_time_until_next_run = 0;
  int32_t long_time_maintenance_time_remaining = 0;
  int32_t printing_time_remaining = 0;

  friend bool operator==(const RealtimeStatusRecordForVok8&, const RealtimeStatusRecordForVok8&) = default;
};

struct LiveStatusRecordForVok8 : StatusRecordForVok8 {
  MaintainingStatus maintaining_status;
  std::string digits_18_code;
  std::string serial_number;
  Environment outside;
  Environment right_side;
  Environment left_side;

  friend bool operator==(const LiveStatusRecordForVok8&, const LiveStatusRecordForVok8&) = default;
};

// False, with nothing filled, for a record under kStatusRecordForVok8Length bytes.
bool DecodeStatusRecordForVok8(SequenceRef record, StatusRecordForVok8& out);

// Fills the live block in stages and leaves the plain part alone; a record that ends before a
// stage returns false and keeps what the stages before filled. A record of {'Vok8': '736 to 739, 744 to 747
// or 752 to 755', 'Vok8sp': '740 to 743, 748 to 751 or 756 to 759', 'Vok8spEnhance': '808 to 811, 816 to 819
// or 824 to 827'} bytes throws std::out_of_range ("SequenceRef::substr"): it ends before an environment's
// humidity field.
bool DecodeLiveStatusExtensionForVok8(SequenceRef record, LiveStatusRecordForVok8& out);

// Each returns the record also when ok is false; the caller turns false into the
// unexpected-reply error.
RealtimeStatusRecordForVok8 ParseRealtimeStatusForVok8(SequenceRef record, bool& ok);
LiveStatusRecordForVok8 ParseLiveStatusForVok8(SequenceRef record, bool& ok);

// The plain document has 55 members, the realtime one 58 and the live one 61; each
// extended document is the plain one plus its extension's members.
void StatusCoreForVok8ToJson(nlohmann::json& j, const StatusRecordForVok8& r);
void RealtimeStatusForVok8ToJson(nlohmann::json& j, const RealtimeStatusRecordForVok8& r);
void LiveStatusForVok8ToJson(nlohmann::json& j, const LiveStatusRecordForVok8& r);

void to_json(nlohmann::json& j, const StatusRecordForVok8& r);
void to_json(nlohmann::json& j, const RealtimeStatusRecordForVok8& r);
void to_json(nlohmann::json& j, const LiveStatusRecordForVok8& r);

}  // namespace ZubBidi
