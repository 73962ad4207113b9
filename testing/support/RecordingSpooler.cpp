/*
 * Passes calls on to the local spooler and, for the calls that build up a job, notes them in a log
 * on the way. OpenPrinter wraps the printer it gets in a RecordingPrinter, which keeps a reference
 * to the spooler's one log, so the RecordingSpooler must outlive the printers it opened. A job
 * call is recorded first and then compared with the refusal set in the log, so a refused call is
 * counted but does not reach the inner printer. Settings, queries and job deletion go straight
 * through and leave no trace.
 */
#include "RecordingSpooler.h"

namespace test_support {

// The count rises here and falls in the destructor, so a nonzero openPrinters after a job means
// that some printer object is still alive.
RecordingPrinter::RecordingPrinter(std::unique_ptr<platform::SpoolerPrinter> inner, SpoolerLog& log)
    : inner_(std::move(inner)), log_(log) {
  ++log_.openPrinters;
}

RecordingPrinter::~RecordingPrinter() { --log_.openPrinters; }

// Equality makes the refusal strike once: after Refuse(SpoolerStep::Write, 3) the third write
// fails and the fourth goes through. Callers must record before asking, since counts start at 1.
bool RecordingPrinter::Refused(SpoolerStep step, size_t count) const {
  return log_.refused == step && log_.refusedCall == count;
}

std::optional<std::string> RecordingPrinter::PortName() { return inner_->PortName(); }
std::optional<std::string> RecordingPrinter::DriverName() { return inner_->DriverName(); }
platform::SpoolerResult<platform::PrinterDataValue> RecordingPrinter::GetPrinterData(std::string_view name) {
  return inner_->GetPrinterData(name);
}
platform::SpoolerStatus RecordingPrinter::SetPrinterData(std::string_view name, const platform::PrinterDataValue& value) {
  return inner_->SetPrinterData(name, value);
}
platform::SpoolerStatus RecordingPrinter::SetPort(std::string_view port) { return inner_->SetPort(port); }
platform::SpoolerStatus RecordingPrinter::SetDefaultJobOption(std::string_view option, std::string_view value) {
  return inner_->SetDefaultJobOption(option, value);
}
std::optional<std::string> RecordingPrinter::DefaultJobOption(std::string_view option) {
  return inner_->DefaultJobOption(option);
}

uint32_t RecordingPrinter::StartDocument(std::string_view name) {
  log_.documents.emplace_back(name);
  if (Refused(SpoolerStep::StartDocument, log_.documents.size())) return 0;
  return inner_->StartDocument(name);
}

bool RecordingPrinter::StartPage() {
  ++log_.pages;
  if (Refused(SpoolerStep::StartPage, static_cast<size_t>(log_.pages))) return false;
  return inner_->StartPage();
}

// Logs the size offered, not the size the inner printer took, so a short write still shows its
// full length here.
std::optional<size_t> RecordingPrinter::Write(std::span<const uint8_t> bytes) {
  log_.writes.push_back(bytes.size());
  if (Refused(SpoolerStep::Write, log_.writes.size())) return std::nullopt;
  return inner_->Write(bytes);
}

bool RecordingPrinter::EndPage() {
  ++log_.pagesEnded;
  if (Refused(SpoolerStep::EndPage, static_cast<size_t>(log_.pagesEnded))) return false;
  return inner_->EndPage();
}

bool RecordingPrinter::EndDocument() {
  ++log_.ended;
  if (Refused(SpoolerStep::EndDocument, static_cast<size_t>(log_.ended))) return false;
  return inner_->EndDocument();
}

// There is no step for refusing an abort, so it reaches the inner printer even after another step
// was refused.
void RecordingPrinter::AbortDocument() {
  ++log_.aborted;
  inner_->AbortDocument();
}

std::vector<platform::SpoolerJob> RecordingPrinter::Jobs() { return inner_->Jobs(); }
platform::JobQuery RecordingPrinter::QueryJob(uint32_t id) { return inner_->QueryJob(id); }
bool RecordingPrinter::DeleteJob(uint32_t id) { return inner_->DeleteJob(id); }

// A failed open is handed back as it came, with the local spooler's own status, and is not counted
// as an open printer.
platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>> RecordingSpooler::OpenPrinter(
    std::string_view name, platform::SpoolerAccess access) {
  auto opened = local_.OpenPrinter(name, access);
  if (!opened.value) return opened;
  return decltype(opened)::Of(std::make_unique<RecordingPrinter>(std::move(*opened.value), log));
}
platform::SpoolerResult<std::vector<platform::SpoolerPrinterInfo>> RecordingSpooler::Printers() {
  return local_.Printers();
}
platform::SpoolerStatus RecordingSpooler::AddPrinter(const platform::NewPrinter& printer) {
  return local_.AddPrinter(printer);
}
platform::SpoolerResult<std::vector<std::string>> RecordingSpooler::Drivers() { return local_.Drivers(); }
platform::SpoolerResult<std::vector<platform::SpoolerPort>> RecordingSpooler::Ports() { return local_.Ports(); }
platform::SpoolerResult<std::string> RecordingSpooler::PortHostAddress(std::string_view port) {
  return local_.PortHostAddress(port);
}

}  // namespace test_support
