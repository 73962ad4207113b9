// The job-settings record fields the models' logs share: the settings record 0x1190 (ids,
// creation time, platen, inks, image settings, dot counts and used ink), the job name of 0x0890,
// and the pass item of 0x1290. Each model's profile adds its own fields and its own bound on the
// pass item.
#pragma once

#include <cstdint>
#include <optional>

#include "printerlog/LogEntries.h"
#include "printerlog/LogRecord.h"

namespace printerlog {

// A new job from a 0x1190 record: the fields every model reads there. The used-ink amounts only
// when the record's length is at least 196 bytes.
JobEntry JobFromSettingsRecord(const LogRecord& r);

// What a model's job-settings records add to the shared fields: its own fields of the 0x1190
// settings and the 0x1490 machine record, and whether pass item n (from 1, at 16n) lies in a 0x1290
// record of `length` bytes.
struct JobSettingsRules {
  void (*settings)(const LogRecord& r, JobEntry& job);
  void (*machine)(const LogRecord& r, JobEntry& job);
  bool (*passItemInside)(uint64_t n, uint8_t length);
};

// The job-settings collector of a model: 0x1190 starts a new job (dropping one no print start
// listed), 0x0890, 0x1290 and 0x1490 fill the job being assembled, other records change nothing.
void CollectJobSettingsWith(const LogRecord& r, std::optional<JobEntry>& currentJob, const JobSettingsRules& rules);

}  // namespace printerlog
