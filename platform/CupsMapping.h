// How the CUPS back end reads what cupsd says: job states into job status bits or end states,
// IPP status codes into the spooler's error classes, and printer-data values into queue options
// and back. Kept apart from the requests so that it can be checked without a cupsd.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Spooler.h"

namespace platform {

// IPP job-state values.
enum class IppJobState : int {
  Pending = 3,
  PendingHeld = 4,
  Processing = 5,
  ProcessingStopped = 6,
  Canceled = 7,
  Aborted = 8,
  Completed = 9,
};

// `incoming`: the job-state-reasons hold "job-incoming" (its document is still arriving).
JobQuery JobQueryFromIpp(int jobState, bool incoming);

struct SpoolerFailure {
  SpoolerError error = SpoolerError::Failed;
  uint32_t code = 0;
};
// A failed request: not found → unknown printer (1801); forbidden, not authenticated or not
// authorized → access denied (5); anything else → Failed with the IPP status code itself.
SpoolerFailure FailureFromIppStatus(int ippStatus);

// Queue names: not empty, at most 127 bytes, printable, without blanks, "/", "#" or "\".
bool IsValidCupsQueueName(std::string_view name);

// The queue option that holds a printer-data value: "duvidu-data-" + the name in lower case.
std::string PrinterDataOptionName(std::string_view valueName);

// cupsd writes each option into its own file through a 2048-byte line; longer encoded values are
// split into pieces of at most this many characters.
inline constexpr size_t kPrinterDataPieceSize = 1900;

// The options that store a value: the main option, then its pieces "<option>.1", "<option>.2", ...
// when the encoded text is longer than one piece (the main option then holds "t<type>-n<count>").
std::vector<std::pair<std::string, std::string>> PrinterDataOptions(std::string_view valueName, const PrinterDataValue& value);

// A value read back through `lookup` (option name → its text, empty when the queue has none).
// NoValue when the main option is missing, Corrupt when it or a piece cannot be decoded.
enum class PrinterDataRead { Found, NoValue, Corrupt };
std::pair<PrinterDataRead, PrinterDataValue> ReadPrinterDataOptions(
    std::string_view valueName, const std::function<std::optional<std::string>(const std::string&)>& lookup);

// The number of pieces a value's main option text announces, 0 when it holds the value whole.
size_t PrinterDataPieceCount(std::string_view mainText, bool firstPieceExists);

}  // namespace platform
