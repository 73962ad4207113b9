// The maintenance and operation codes the Vok8 family's logs keep, and the line each writes.
#pragma once

#include <cstdint>
#include <string>

#include "vok8log/Vok8LogEntries.h"
#include "vok8log/Vok8LogFile.h"

namespace vok8log {

inline constexpr uint32_t kFirmwareUpdateUsb = Code(0x12, 0x62);
inline constexpr uint32_t kVRatingAssigned = Code(0x30, 0x66);

// The Vok8e's text of a cleaning target; "Unknown" for a value no row holds.
const char* Vok8eCleaningTargetName(uint32_t target);

// Exactly the codes of the maintenance table.
bool IsVok8MaintenanceCode(uint32_t code);

// Appends the entry's line, or nothing where its values name no line.
void AppendVok8MaintenanceLine(std::string& out, const Vok8LogEntry& entry, Vok8LogBuild build);

}  // namespace vok8log
