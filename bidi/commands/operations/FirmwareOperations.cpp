/*
 * Builds the update in two passes: the first validates entries and collects their sizes, the
 * second serialises them. Without entries, just the opening command remains.
 */
#include "commands/operations/FirmwareOperations.h"

#include "commands/FixedCommands.h"
#include "commands/operations/RequestSizeLimit.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {
constexpr uint64_t kPartOverhead = 16;
}  // namespace

Request MakeUpdateFirmwareRequest(const FirmwareUpdateEntry* entries, size_t count, uint32_t transactionId,
                                  uint32_t lastPartId) {
  RequireValidArgument(entries != nullptr || count == 0);
  // The first element accounts for the opening command.
  std::vector<uint64_t> commandSizes{kMinimumCommandData};
  for (size_t i = 0; i < count; ++i) {
    RequireValidFirmwareUpdateEntry(entries[i], lastPartId);
    // Widened before adding; in 32 bits, 4294967295 + 16 would wrap to 15 and slip under the
    // limit.
    commandSizes.push_back(uint64_t{entries[i].length} + kPartOverhead);
  }
  RequireRequestFits(commandSizes);

  Request request = MakeRequest(transactionId);
  request.commands.push_back(MakeFixedCommand(kOpeningCommandCode));
  for (size_t i = 0; i < count; ++i) {
    AppendCommand(request, kFirmwarePartTraits.request_code, MakeFirmwareUpdatePayload(entries[i], lastPartId), false);
  }
  return request;
}

}  // namespace ZubBidi
