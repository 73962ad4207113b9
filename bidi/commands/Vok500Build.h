// The Vok500 API library's build of the communication library: each request is framed by the
// printer's machine type, and the realtime status is fetched with 0xAC and read from reply 0x73.
#pragma once

#include "commands/LibraryBuild.h"
#include "commands/MachineType.h"
#include "commands/Request.h"
#include "communications/Connector.h"

namespace ZubBidi {

// Types 1 to 7 are padded to 2048-byte blocks and then given 2048 NUL bytes; 0, 8 and every other
// type are framed canonically.
SerializationParams SerializationTable(MachineType type);

// The machine type of the model in the device identifier. When the identifier cannot be read for
// any reason, the type of the spooler driver of the connector's printer name instead, whose
// errors leave here. A model that names no known type is 0 without that fallback.
MachineType MachineTypeOfConnector(communications::Connector& connector);

const LibraryBuild& Vok500LibraryBuild();

}  // namespace ZubBidi
