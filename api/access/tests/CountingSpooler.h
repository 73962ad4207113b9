// The local spooler behind a wrapper that records the document calls of its printers, so that a
// test sees which documents were started, written, ended or aborted.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalSpooler.h"

namespace printeraccess_test {

// Passes spooler calls through to the real local spooler while keeping a shared tally of document
// calls. CountingSpooler owns both the tally and the spooler; a printer it opens comes back
// wrapped in a CountingPrinter that refers to that same tally, so counts run on across printers
// and documents until a test resets them. A wrapped printer must therefore not outlive the
// CountingSpooler it came from. Setting refusedWrite makes one write fail without reaching the
// real printer.
struct SpoolerLog {
  std::vector<std::string> documents;
  std::vector<size_t> writes;
  int aborted = 0;
  int ended = 0;
  // The write (counted from 1) the printer refuses; 0 refuses none.
  size_t refusedWrite = 0;
};

class CountingPrinter : public platform::SpoolerPrinter {
 public:
  CountingPrinter(std::unique_ptr<platform::SpoolerPrinter> inner, SpoolerLog& log)
      : inner_(std::move(inner)), log_(log) {}
  std::optional<std::string> PortName() override { return inner_->PortName(); }
  std::optional<std::string> DriverName() override { return inner_->DriverName(); }
  platform::SpoolerResult<platform::PrinterDataValue> GetPrinterData(std::string_view name) override {
    return inner_->GetPrinterData(name);
  }
  platform::SpoolerStatus SetPrinterData(std::string_view name, const platform::PrinterDataValue& value) override {
    return inner_->SetPrinterData(name, value);
  }
  platform::SpoolerStatus SetPort(std::string_view port) override { return inner_->SetPort(port); }
  // The name is recorded before the call is passed on, so a start that the inner printer refuses
  // is listed too.
  uint32_t StartDocument(std::string_view name) override {
    log_.documents.emplace_back(name);
    return inner_->StartDocument(name);
  }
  bool StartPage() override { return inner_->StartPage(); }
  std::optional<size_t> Write(std::span<const uint8_t> bytes) override {
    log_.writes.push_back(bytes.size());
    // The refused write is already in the log but does not reach the inner printer. With
    // refusedWrite = 2, the first write makes the size 1 and passes, the second makes it 2 and
    // returns nullopt, and the third passes again. The size is at least 1 here, so 0 matches no
    // write.
    if (log_.writes.size() == log_.refusedWrite) return std::nullopt;
    return inner_->Write(bytes);
  }
  bool EndPage() override { return inner_->EndPage(); }
  bool EndDocument() override {
    // Counted whatever the inner printer answers, so this tells of attempts, not of successful
    // ends.
    ++log_.ended;
    return inner_->EndDocument();
  }
  void AbortDocument() override {
    ++log_.aborted;
    inner_->AbortDocument();
  }
  std::vector<platform::SpoolerJob> Jobs() override { return inner_->Jobs(); }
  platform::JobQuery QueryJob(uint32_t id) override { return inner_->QueryJob(id); }
  bool DeleteJob(uint32_t id) override { return inner_->DeleteJob(id); }

 private:
  std::unique_ptr<platform::SpoolerPrinter> inner_;
  SpoolerLog& log_;
};

class CountingSpooler : public platform::Spooler {
 public:
  using Spooler::OpenPrinter;
  platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>> OpenPrinter(std::string_view name,
                                                                                 platform::SpoolerAccess access) override {
    auto opened = local_.OpenPrinter(name, access);
    // A failed open goes back unchanged; only past this check is there a printer in opened.value
    // to move out and wrap.
    if (!opened) return opened;
    return platform::SpoolerResult<std::unique_ptr<platform::SpoolerPrinter>>::Of(
        std::make_unique<CountingPrinter>(std::move(*opened.value), log));
  }
  platform::SpoolerResult<std::vector<platform::SpoolerPrinterInfo>> Printers() override { return local_.Printers(); }
  platform::SpoolerStatus AddPrinter(const platform::NewPrinter& printer) override { return local_.AddPrinter(printer); }
  platform::SpoolerResult<std::vector<std::string>> Drivers() override { return local_.Drivers(); }
  platform::SpoolerResult<std::vector<platform::SpoolerPort>> Ports() override { return local_.Ports(); }
  platform::SpoolerResult<std::string> PortHostAddress(std::string_view port) override {
    return local_.PortHostAddress(port);
  }

  SpoolerLog log;

 private:
  platform::LocalSpooler local_;
};

}  // namespace printeraccess_test
