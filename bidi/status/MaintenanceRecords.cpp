/*
 * Gives each maintenance, job and environment record its JSON object through a to_json overload
 * that nlohmann finds by argument type. Time members are handed on to the PrinterTime conversion,
 * so they appear as text while counters stay numbers. The keys are spelled out here, so renaming a
 * field does not change the document.
 */
#include "status/MaintenanceRecords.h"

#include <nlohmann/json.hpp>

namespace ZubBidi {

void to_json(nlohmann::json& j, const MaintenanceRecord& r) {
  j = nlohmann::json{{"prints_since_last_maintained", r.prints_since_last_maintained},
                     {"last_maintained_at", r.last_maintained_at}};
}

void to_json(nlohmann::json& j, const MaintenanceTime& r) {
  j = nlohmann::json{{"last_maintained_at", r.last_maintained_at}};
}

void to_json(nlohmann::json& j, const CleaningRecord& r) {
  j = nlohmann::json{{"prints_since_last_cleaned", r.prints_since_last_cleaned},
                     {"last_cleaned_at", r.last_cleaned_at}};
}

void to_json(nlohmann::json& j, const MaintenanceUnitPartsRecord& r) {
  // Goes through CleaningRecord's conversion so that both types keep the same keys; the braces
  // fill by position, so the count must come before the time.
  j = CleaningRecord{r.prints_since_last_cleaned, r.last_cleaned_at};
}

void to_json(nlohmann::json& j, const ReplacementRecord& r) {
  j = nlohmann::json{{"usages_since_last_replaced", r.usages_since_last_replaced},
                     {"last_replaced_at", r.last_replaced_at}};
}

void to_json(nlohmann::json& j, const UsageCount& r) {
  j = nlohmann::json{{"usages_since_last_replaced", r.usages_since_last_replaced}};
}

void to_json(nlohmann::json& j, const PrintCount& r) {
  j = nlohmann::json{{"prints_since_last_replaced", r.prints_since_last_replaced}};
}

void to_json(nlohmann::json& j, const AdjustmentRecord& r) {
  j = nlohmann::json{{"last_updated_at", r.last_updated_at}};
}

void to_json(nlohmann::json& j, const JobInfo& r) {
  j = nlohmann::json{{"job_id", r.job_id}, {"name", r.name}};
}

void to_json(nlohmann::json& j, const Environment& r) {
  j = nlohmann::json{{"temperature", r.temperature}, {"humidity", r.humidity}};
}

}  // namespace ZubBidi
