/*
 * Holds the printer operations that are composed from more basic ones: default job options stored
 * as text printer data, a raw job sent in one call, and the lookup of a queued job. Job options
 * are validated before they are stored, and reading them back goes through the same path as other
 * text data. SubmitRawJob drives the document calls in their fixed order and aborts the document
 * when a step before the last fails.
 */
#include "platform/Spooler.h"

namespace platform {

// Plain ASCII ranges rather than the character functions of the C library, so the locale has no
// say.
bool IsValidPrinterDataName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}

bool IsValidDefaultJobOptionValue(std::string_view value) {
  constexpr size_t kMaxValueBytes = 255;  // an IPP name value
  // The size test comes first because front and back need a non-empty value. Spaces are refused
  // only at the ends.
  if (value.empty() || value.size() > kMaxValueBytes || value.front() == ' ' || value.back() == ' ') return false;
  for (char c : value) {
    // Leaves printable ASCII only. Bytes from 0x80 up fail one of the two tests whether char is
    // signed or not.
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

SpoolerStatus SpoolerPrinter::SetDefaultJobOption(std::string_view option, std::string_view value) {
  constexpr uint32_t kTextType = 1;
  if (!IsValidPrinterDataName(option) || !IsValidDefaultJobOptionValue(value)) {
    // Refused before anything is written, so an invalid pair leaves the stored option untouched.
    return SpoolerStatus::Refused(SpoolerError::Failed, kErrorInvalidParameter);
  }
  return SetPrinterData(option, {kTextType, std::vector<uint8_t>(value.begin(), value.end())});
}

std::optional<std::string> SpoolerPrinter::DefaultJobOption(std::string_view option) { return PrinterData(option); }

std::optional<std::string> SpoolerPrinter::PrinterData(std::string_view valueName) {
  constexpr uint32_t kTextType = 1;
  auto value = GetPrinterData(valueName);
  // Data of another type counts as absent instead of being reinterpreted as text.
  if (!value || value.value->type != kTextType) return std::nullopt;
  return std::string(value.value->bytes.begin(), value.value->bytes.end());
}

// Returns the job id only after every step has succeeded. A start that yields id 0 opened no
// document, so there is nothing to abort.
std::optional<uint32_t> SpoolerPrinter::SubmitRawJob(std::string_view documentName, std::span<const uint8_t> bytes) {
  const uint32_t jobId = StartDocument(documentName);
  if (jobId == 0) return std::nullopt;
  if (!StartPage()) {
    AbortDocument();
    return std::nullopt;
  }
  auto taken = Write(bytes);
  // A short write is a failure too: part of a raw job is of no use to the printer, so the document
  // is dropped.
  if (!taken || *taken != bytes.size()) {
    AbortDocument();
    return std::nullopt;
  }
  if (!EndPage()) {
    AbortDocument();
    return std::nullopt;
  }
  if (!EndDocument()) return std::nullopt;
  return jobId;
}

std::optional<SpoolerJob> SpoolerPrinter::Job(uint32_t jobId) {
  JobQuery query = QueryJob(jobId);
  // A job in any state but Queued gives nullopt; callers that need to know which state it was use
  // QueryJob.
  if (query.state != JobState::Queued) return std::nullopt;
  return SpoolerJob{jobId, query.status};
}

}  // namespace platform
