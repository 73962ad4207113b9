// The counters and times of maintenance work, the print jobs and the environment readings that
// status records carry, each written as a JSON object whose members are named as its fields.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "status/PrinterTime.h"

namespace ZubBidi {

struct MaintenanceRecord {
  uint32_t prints_since_last_maintained = 0;
  PrinterTime last_maintained_at;
  friend bool operator==(const MaintenanceRecord&, const MaintenanceRecord&) = default;
};

struct MaintenanceTime {
  PrinterTime last_maintained_at;
  friend bool operator==(const MaintenanceTime&, const MaintenanceTime&) = default;
};

struct CleaningRecord {
  uint32_t prints_since_last_cleaned = 0;
  PrinterTime last_cleaned_at;
  friend bool operator==(const CleaningRecord&, const CleaningRecord&) = default;
};

// Same fields and form as CleaningRecord, kept apart so that a record cannot take one for the
// other.
struct MaintenanceUnitPartsRecord {
  uint32_t prints_since_last_cleaned = 0;
  PrinterTime last_cleaned_at;
  friend bool operator==(const MaintenanceUnitPartsRecord&, const MaintenanceUnitPartsRecord&) = default;
};

struct ReplacementRecord {
  uint32_t usages_since_last_replaced = 0;
  PrinterTime last_replaced_at;
  friend bool operator==(const ReplacementRecord&, const ReplacementRecord&) = default;
};

struct UsageCount {
  uint32_t usages_since_last_replaced = 0;
  friend bool operator==(const UsageCount&, const UsageCount&) = default;
};

struct PrintCount {
  uint32_t prints_since_last_replaced = 0;
  friend bool operator==(const PrintCount&, const PrintCount&) = default;
};

struct AdjustmentRecord {
  PrinterTime last_updated_at;
  friend bool operator==(const AdjustmentRecord&, const AdjustmentRecord&) = default;
};

// The name holds the record's text bytes unchanged; invalid UTF-8 is replaced only when the
// document is written as text.
struct JobInfo {
  std::string name;
  uint32_t job_id = 0;
  friend bool operator==(const JobInfo&, const JobInfo&) = default;
};

// Readings pass through in the printer's own units.
struct Environment {
  int32_t temperature = 0;
  int32_t humidity = 0;
  friend bool operator==(const Environment&, const Environment&) = default;
};

void to_json(nlohmann::json& j, const MaintenanceRecord& r);
void to_json(nlohmann::json& j, const MaintenanceTime& r);
void to_json(nlohmann::json& j, const CleaningRecord& r);
void to_json(nlohmann::json& j, const MaintenanceUnitPartsRecord& r);
void to_json(nlohmann::json& j, const ReplacementRecord& r);
void to_json(nlohmann::json& j, const UsageCount& r);
void to_json(nlohmann::json& j, const PrintCount& r);
void to_json(nlohmann::json& j, const AdjustmentRecord& r);
void to_json(nlohmann::json& j, const JobInfo& r);
void to_json(nlohmann::json& j, const Environment& r);

}  // namespace ZubBidi
