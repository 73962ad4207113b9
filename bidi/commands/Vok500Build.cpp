/*
 * Chooses request framing per printer: the build's framing function asks the connector for its
 * model, maps that to a machine type and looks the type up.
 */
#include "commands/Vok500Build.h"

#include "commands/CommandTraits.h"
#include "commands/DriverMachineType.h"

namespace ZubBidi {
namespace {

constexpr SerializationParams kBlocksOf2048{6528, 2048, 2048, false};

SerializationParams FramingByMachineType(communications::Connector& connector) {
  return SerializationTable(MachineTypeOfConnector(connector));
}

constexpr LibraryBuild kVok500Build{FramingByMachineType, kFetchRealtimeStatusForVok500Traits};

}  // namespace

SerializationParams SerializationTable(MachineType type) {
  // Type 7 gets the 2048-byte blocks; 0 and 8 fall through.
  if (type >= 1 && type <= 7) return kBlocksOf2048;
  return kCanonicalSerialization;
}

MachineType MachineTypeOfConnector(communications::Connector& connector) {
  std::string model;
  try {
    model = connector.GetModelName();
  } catch (...) {
    // No identifier (no answer, a time-out, a spooler without the query): the driver tells.
    return FallbackMachineType(connector);
  }
  // Outside the try, so an unknown model yields 0 and canonical framing, not the driver fallback.
  return MachineTypeOfName(model);
}

const LibraryBuild& Vok500LibraryBuild() { return kVok500Build; }

}  // namespace ZubBidi
