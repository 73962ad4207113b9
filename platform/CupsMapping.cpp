/*
 * Translates between cupsd's terms and the spooler's without sending anything: job states, status
 * codes, queue names and printer-data values. A printer-data value becomes one queue option, or a
 * main option that announces a count plus numbered pieces when its text is too long. Writing and
 * reading must agree on the option name, the piece size and the numbering from 1, and reading also
 * relies on unused pieces having been deleted.
 */
#include "CupsMapping.h"

#include <charconv>

#include "PrinterDataText.h"

namespace platform {
namespace {

// IPP status codes of the refusals the spooler tells apart.
constexpr int kIppForbidden = 0x0401;
constexpr int kIppNotAuthenticated = 0x0402;
constexpr int kIppNotAuthorized = 0x0403;
constexpr int kIppNotFound = 0x0406;
constexpr int kIppInternalError = 0x0500;
constexpr int kFirstIppError = 0x0400;

// Part of each stored option's name, so a changed prefix would no longer find the values that
// queues already hold.
constexpr std::string_view kDataOptionPrefix = "duvidu-data-";

}  // namespace

JobQuery JobQueryFromIpp(int jobState, bool incoming) {
  switch (static_cast<IppJobState>(jobState)) {
    case IppJobState::Pending:
      return {JobState::Queued, incoming ? kJobStatusSpooling : 0};
    case IppJobState::PendingHeld:
      return {JobState::Queued, kJobStatusPaused};
    case IppJobState::Processing:
      return {JobState::Queued, kJobStatusPrinting};
    case IppJobState::ProcessingStopped:
      return {JobState::Queued, kJobStatusPrinting | kJobStatusError};
    case IppJobState::Completed:
      return {JobState::Delivered, 0};
    case IppJobState::Canceled:
    case IppJobState::Aborted:
      return {JobState::NotDelivered, 0};
  }
  // Reached by a number outside the enum, such as the 0 that stands for a job whose state was not
  // sent.
  return {JobState::QueryFailed, 0};
}

SpoolerFailure FailureFromIppStatus(int ippStatus) {
  switch (ippStatus) {
    case kIppNotFound:
      return {SpoolerError::UnknownPrinter, kErrorInvalidPrinterName};
    case kIppForbidden:
    case kIppNotAuthenticated:
    case kIppNotAuthorized:
      return {SpoolerError::AccessDenied, kErrorAccessDenied};
    default:
      break;
  }
  // A request that "succeeded" without the answer it needed is still a failure.
  const int code = ippStatus >= kFirstIppError ? ippStatus : kIppInternalError;
  // For example 0x0507 is passed on unchanged, while a status of 0 becomes 0x0500, so the code
  // never looks like success.
  return {SpoolerError::Failed, static_cast<uint32_t>(code)};
}

bool IsValidCupsQueueName(std::string_view name) {
  if (name.empty() || name.size() > 127) return false;
  for (char c : name) {
    // Where char is signed, a UTF-8 byte above 0x7F would be negative and fail the comparison with
    // the blank; as unsigned it is accepted.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7F || c == '/' || c == '#' || c == '\\') return false;
  }
  return true;
}

std::string PrinterDataOptionName(std::string_view valueName) {
  std::string option(kDataOptionPrefix);
  // Only A to Z are folded, independent of the locale, so names that differ just in ASCII case
  // share one option.
  for (char c : valueName) option += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return option;
}

std::vector<std::pair<std::string, std::string>> PrinterDataOptions(std::string_view valueName, const PrinterDataValue& value) {
  const std::string option = PrinterDataOptionName(valueName);
  std::string text = EncodePrinterDataText(value);
  if (text.size() <= kPrinterDataPieceSize) return {{option, std::move(text)}};
  const std::string base64 = EncodeBase64(value.bytes);
  // Rounds up: 3000 bytes give 4000 base64 characters, and (4000 + 1899) / 1900 is 3, for pieces
  // of 1900, 1900 and 200. With type 3 the main option then reads "t3-n3".
  const size_t count = (base64.size() + kPrinterDataPieceSize - 1) / kPrinterDataPieceSize;
  std::vector<std::pair<std::string, std::string>> options;
  options.emplace_back(option, "t" + std::to_string(value.type) + "-n" + std::to_string(count));
  for (size_t i = 0; i < count; ++i) {
    options.emplace_back(option + "." + std::to_string(i + 1), base64.substr(i * kPrinterDataPieceSize, kPrinterDataPieceSize));
  }
  return options;
}

size_t PrinterDataPieceCount(std::string_view mainText, bool firstPieceExists) {
  // "n<count>" is also valid base64 of three bytes; a value held whole never has a first piece
  // (every write deletes the pieces it does not use), so the piece decides.
  auto head = SplitPrinterDataText(mainText);
  if (!head || !firstPieceExists || head->rest.size() < 2 || head->rest[0] != 'n') return 0;
  size_t count = 0;
  std::string_view digits = head->rest.substr(1);
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  // The digits must fill the whole rest; trailing characters or a count too large for size_t mean
  // that the text is not an announcement, and it is taken as a value held whole.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return count;
}

std::pair<PrinterDataRead, PrinterDataValue> ReadPrinterDataOptions(
    std::string_view valueName, const std::function<std::optional<std::string>(const std::string&)>& lookup) {
  const std::string option = PrinterDataOptionName(valueName);
  auto mainText = lookup(option);
  if (!mainText) return {PrinterDataRead::NoValue, {}};
  const size_t count = PrinterDataPieceCount(*mainText, lookup(option + ".1").has_value());
  if (count == 0) {
    auto value = DecodePrinterDataText(*mainText);
    if (!value) return {PrinterDataRead::Corrupt, {}};
    return {PrinterDataRead::Found, std::move(*value)};
  }
  std::string base64;
  for (size_t i = 1; i <= count; ++i) {
    auto piece = lookup(option + "." + std::to_string(i));
    // A gap makes the whole value corrupt, and it also ends the loop early when the announced
    // count is far too high.
    if (!piece) return {PrinterDataRead::Corrupt, {}};
    base64 += *piece;
  }
  auto bytes = DecodeBase64(base64);
  if (!bytes) return {PrinterDataRead::Corrupt, {}};
  // The split cannot be empty here: a count above 0 is returned only after the same text was split
  // successfully.
  return {PrinterDataRead::Found, PrinterDataValue{SplitPrinterDataText(*mainText)->type, std::move(*bytes)}};
}

}  // namespace platform
