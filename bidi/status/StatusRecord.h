// The status record of the printers without a model suffix, in its three stages: the core record
// (realtime query, at least 428 bytes), the core plus the platen and job block (extended query,
// up to byte 696) and that plus the live block (live query, up to byte 864). Record offsets count
// from the first byte of the reply data, the result code included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "status/InkCartridge.h"
#include "status/MaintenanceRecords.h"
#include "status/SequenceRef.h"
#include "status/StatusEnums.h"
#include "status/StatusFlags.h"
#include "status/WireValues.h"

namespace ZubBidi {

// The shortest record each query's decoder accepts.
inline constexpr std::size_t kRealtimeStatusLength = 428;
inline constexpr std::size_t kRealtimeStatusExLength = 692;
inline constexpr std::size_t kLiveStatusLength = 860;

// Fields are named as their keys in the status documents.
struct StatusRecord {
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
  Version maintenance_firmware_version;
  Version lcd_firmware_version;
  Version head_firmware_version;
  Version message_data_version;
  Version font_data_version;
  Version test_print_data_version;
  int16_t ink_level_black = 0;
  int16_t ink_level_yellow = 0;
  int16_t ink_level_cyan = 0;
  int16_t ink_level_magenta = 0;
  int16_t ink_level_white_12 = 0;
  int16_t ink_level_white_34 = 0;
  MaintenanceRecord auto_cleaning;
  MaintenanceTime white_ink_circulation;
  MaintenanceTime white_ink_refill;
  CleaningRecord cap_wiper;
  CleaningRecord nozzle_guards;
  ReplacementRecord wiper_cleaner_for_color;
  ReplacementRecord wiper_cleaner_for_white;
  UsageCount flushing_foam_for_color;
  UsageCount flushing_foam_for_white;
  AdjustmentRecord carriage_speed_adjustment;
  AdjustmentRecord v_rating_setting;
  AdjustmentRecord firing_adjustment;
  AdjustmentRecord platen_rolling_adjustment;
  AdjustmentRecord white_color_alignment;

  friend bool operator==(const StatusRecord&, const StatusRecord&) = default;
};

struct StatusRecordEx : StatusRecord {
  PlatenStatus platen_status;
  JobInfo current_job;
  JobInfo reserved_job;

  friend bool operator==(const StatusRecordEx&, const StatusRecordEx&) = default;
};

struct LiveStatusRecord : StatusRecordEx {
  MaintainingStatus maintaining_status;
  InkCartridgeStatus ink_cartridge_status;
  std::string digits_18_code;
  std::string serial_number;
  int32_t temperature = 0;
  int32_t humidity = 0;

  friend bool operator==(const LiveStatusRecord&, const LiveStatusRecord&) = default;
};

// False, with nothing filled, for a record under kRealtimeStatusLength bytes.
bool DecodeStatusRecord(SequenceRef record, StatusRecord& out);

// Fill the block in stages; a record that ends before a stage returns false and keeps what the
// stages before filled. The ex block is complete from kRealtimeStatusExLength bytes, the live
// block from kLiveStatusLength. A live record of 856 to 859 bytes throws std::out_of_range
// ("SequenceRef::substr"): its humidity field starts past its end.
bool DecodeRealtimeStatusExExtension(SequenceRef record, StatusRecordEx& out);
bool DecodeLiveStatusExtension(SequenceRef record, LiveStatusRecord& out);

// Each returns the record also when ok is false; the caller turns false into the
// unexpected-reply error.
StatusRecord ParseRealtimeStatus(SequenceRef record, bool& ok);
StatusRecordEx ParseRealtimeStatusEx(SequenceRef record, bool& ok);
LiveStatusRecord ParseLiveStatus(SequenceRef record, bool& ok);

// The core document has 55 members, the extended one 58 and the live one 64; each extended
// document is the one before plus its block's members.
void StatusCoreToJson(nlohmann::json& j, const StatusRecord& r);
void RealtimeStatusExToJson(nlohmann::json& j, const StatusRecordEx& r);
void LiveStatusToJson(nlohmann::json& j, const LiveStatusRecord& r);

void to_json(nlohmann::json& j, const StatusRecord& r);
void to_json(nlohmann::json& j, const StatusRecordEx& r);
void to_json(nlohmann::json& j, const LiveStatusRecord& r);

}  // namespace ZubBidi
