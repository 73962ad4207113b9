/*
 * Builds the requests that set and read the polyester printing expiration time, and reads their
 * replies. For an update, both times are range-checked and turned into printer seconds, stored in
 * a fixed command, and that command is placed behind the opening command. The fetch takes the same
 * route without any times.
 */
#include "commands/operations/PolyesterOperations.h"

#include <limits>

#include "platform/ByteOrder.h"
#include "commands/FixedCommands.h"
#include "commands/operations/ResultReply.h"
#include "communications/Error.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {

int32_t ToPrinterFieldSeconds(std::chrono::system_clock::time_point timePoint) {
  // Checked on the time point itself, so half a second before the epoch is refused rather than
  // rounded to second 0.
  RequireValidArgument(timePoint >= kPrinterEpoch);
  const int64_t seconds = ToPrinterSeconds(timePoint);
  // Must precede the cast: 2147483647 still fits, while 2147483648 would turn negative in 32 bits.
  RequireValidArgument(seconds <= std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(seconds);
}

// The opening command has to be pushed first, since the vector's order is the order of the
// commands in the request.
Request WithOpeningCommand(uint32_t transactionId, RequestCommand command) {
  Request request = MakeRequest(transactionId);
  request.commands.push_back(MakeFixedCommand(kOpeningCommandCode));
  request.commands.push_back(std::move(command));
  return request;
}

}  // namespace

// Takes seconds as given, without a range check; the request builder below does that.
RequestCommand MakeUpdatePolyesterPrintingExpirationTimeCommand(int32_t expirationSeconds, int32_t printerSeconds) {
  RequestCommand command = MakeFixedCommand(kUpdatePolyesterPrintingExpirationTimeTraits.request_code);
  // Overwrites bytes 0 to 3 of the fixed command's data; the next store fills bytes 4 to 7. One
  // day after the epoch is 86400 seconds, stored as 00 01 51 80.
  platform::StoreBe32(command.command.data.data(), static_cast<uint32_t>(expirationSeconds));
  platform::StoreBe32(command.command.data.data() + 4, static_cast<uint32_t>(printerSeconds));
  return command;
}

Request MakeUpdatePolyesterPrintingExpirationTimeRequest(uint32_t transactionId,
                                                         std::chrono::system_clock::time_point expirationTime,
                                                         std::chrono::system_clock::time_point printerTime) {
  const int32_t expiration = ToPrinterFieldSeconds(expirationTime);
  const int32_t printer = ToPrinterFieldSeconds(printerTime);
  return WithOpeningCommand(transactionId, MakeUpdatePolyesterPrintingExpirationTimeCommand(expiration, printer));
}

int32_t ExtractUpdatePolyesterPrintingExpirationTimeResult(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdatePolyesterPrintingExpirationTimeTraits,
                            kUpdatePolyesterPrintingExpirationTimeMinimumResult);
}

RequestCommand MakeFetchPolyesterPrintingExpirationTimeCommand() {
  return MakeFixedCommand(kFetchPolyesterPrintingExpirationTimeTraits.request_code);
}

Request MakeFetchPolyesterPrintingExpirationTimeRequest(uint32_t transactionId) {
  return WithOpeningCommand(transactionId, MakeFetchPolyesterPrintingExpirationTimeCommand());
}

PolyesterPrintingExpirationTimeReply ExtractPolyesterPrintingExpirationTime(const std::vector<Reply>& replies) {
  return DecodePolyesterPrintingExpirationTime(
      RequireReplyCommand(replies, kFetchPolyesterPrintingExpirationTimeTraits.reply_code).data);
}

}  // namespace ZubBidi
