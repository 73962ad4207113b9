// The job-settings record fields the models' logs share: the settings record 0x1190 (ids,
// creation time, platen, inks, image settings, dot counts and used ink), the job name of 0x0890,
// and the pass item of 0x1290. Each model's profile adds its own fields and its own bound on the
// pass item.
#pragma once

#include <cstdint>

#include "printerlog/LogEntries.h"
#include "printerlog/LogRecord.h"

namespace printerlog {

// A new job from a 0x1190 record: the fields every model reads there. The used-ink amounts only
// when the record's length is at least 196 bytes.
JobEntry JobFromSettingsRecord(const LogRecord& r);

// The job name of a 0x0890 record.
void ReadJobName(const LogRecord& r, JobEntry& job);

// Resolution, multipass, pause and double level of the 0x1290 pass item at `offset`; the caller
// has checked that the item lies in the record.
void ReadPassItem(const LogRecord& r, uint64_t offset, JobEntry& job);

}  // namespace printerlog
